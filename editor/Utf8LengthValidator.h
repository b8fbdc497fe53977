#pragma once

#include <QValidator>

// Text of at most `maximumBytes` bytes in UTF-8: the length a device record
// keeps of a name or legend, so that the field shows what the file holds.
// What would run over is cut at the cursor, where it was typed or pasted,
// and never inside a character.
class Utf8LengthValidator : public QValidator
{
    Q_OBJECT
    Q_PROPERTY(int maximumBytes READ maximumBytes WRITE setMaximumBytes NOTIFY maximumBytesChanged)

public:
    explicit Utf8LengthValidator(QObject* parent = nullptr);

    int maximumBytes() const { return m_maximumBytes; }
    void setMaximumBytes(int maximumBytes);

    State validate(QString& input, int& pos) const override;
    // `text` as the record keeps it: a value from a document shows its cut.
    Q_INVOKABLE QString cut(const QString& text) const;

signals:
    void maximumBytesChanged(int maximumBytes);

private:
    int m_maximumBytes = 32767;
};
