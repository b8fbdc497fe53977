#pragma once

#include <QValidator>

// Whole numbers from `bottom` to `top` (both not negative), typed digit by
// digit. Unlike QIntValidator, which lets any text with no more digits than
// `top` stand as intermediate (so a field took 5000 for 2 to 4095), a text
// that no further digit can bring into the range is refused: the field never
// holds more than its range allows.
class IntRangeValidator : public QValidator
{
    Q_OBJECT
    Q_PROPERTY(int bottom READ bottom WRITE setBottom NOTIFY bottomChanged)
    Q_PROPERTY(int top READ top WRITE setTop NOTIFY topChanged)

public:
    explicit IntRangeValidator(QObject* parent = nullptr);

    int bottom() const { return m_bottom; }
    int top() const { return m_top; }
    void setBottom(int bottom);
    void setTop(int top);

    State validate(QString& input, int& pos) const override;

signals:
    void bottomChanged(int bottom);
    void topChanged(int top);

private:
    int m_bottom = 0;
    int m_top = 2147483647;
};
