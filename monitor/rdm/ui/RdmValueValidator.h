#pragma once

#include <QValidator>

// The check of one typed field of a manufacturer parameter: a text shorter
// than the parameter, or a number (decimal, lower-case "0x" hexadecimal or
// "0b" binary) of the value width within the description's limits.
class RdmValueValidator : public QValidator
{
    Q_OBJECT
public:
    enum class Mode { Text, Number };

    explicit RdmValueValidator(QObject *parent = nullptr);

    // width: bytes of a number (1, 2 or 4), 0 for text. The limits are
    // 64-bit so that unsigned 32-bit limits keep their value.
    void configure(Mode mode, quint16 length, quint8 width, qint64 min, qint64 max);

    State validate(QString &input, int &pos) const override;

    Mode mode() const { return m_mode; }
    qint64 minimum() const { return m_min; }
    qint64 maximum() const { return m_max; }

private:
    State inRange(qint64 value) const;

    Mode m_mode = Mode::Number;
    quint16 m_length = 0;
    quint8 m_width = 1;
    qint64 m_min = 0;
    qint64 m_max = 0;
};
