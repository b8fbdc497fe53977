/*
 * Reads on from a byte offset that moves only past complete lines.
 */
#include "PromptLogFollower.h"

#include <QFile>

void PromptLogFollower::poll()
{
    QFile log(m_path);
    if (m_path.isEmpty() || !log.open(QIODevice::ReadOnly) || !log.seek(m_readUpTo))
        return;
    const QByteArray fresh = log.readAll();
    const int end = fresh.lastIndexOf('\n');
    if (end < 0)
        return; // wait for the whole line
    m_readUpTo += end + 1;
    // Taking everything from section 2 keeps any '|' inside the text: "a|b|c|d" gives "c|d".
    for (const QByteArray &line : fresh.left(end).split('\n'))
        m_onText(QString::fromUtf8(line).section(QLatin1Char('|'), 2));
}
