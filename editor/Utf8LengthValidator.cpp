#include "Utf8LengthValidator.h"

#include "ExportText.h"

Utf8LengthValidator::Utf8LengthValidator(QObject* parent)
    : QValidator(parent)
{
}

void Utf8LengthValidator::setMaximumBytes(int maximumBytes)
{
    if (m_maximumBytes == maximumBytes)
        return;
    m_maximumBytes = maximumBytes;
    emit maximumBytesChanged(m_maximumBytes);
    emit changed();
}

QValidator::State Utf8LengthValidator::validate(QString& input, int& pos) const
{
    const int over = input.toUtf8().size() - m_maximumBytes;
    if (over <= 0)
        return Acceptable;
    // Drop what was just put in before the cursor, as a maximum length does,
    // by whole characters; a text already too long loses its end.
    const int cursor = qBound(0, pos, input.size());
    const QString before = input.left(cursor);
    const QString after = input.mid(cursor);
    const int room = m_maximumBytes - after.toUtf8().size();
    if (room < 0) {
        input = QString::fromUtf8(ExportText::utf8Prefix(input, m_maximumBytes));
        pos = qMin(pos, input.size());
        return Acceptable;
    }
    const QString kept = QString::fromUtf8(ExportText::utf8Prefix(before, room));
    input = kept + after;
    pos = kept.size();
    return Acceptable;
}

QString Utf8LengthValidator::cut(const QString& text) const
{
    return QString::fromUtf8(ExportText::utf8Prefix(text, m_maximumBytes));
}
