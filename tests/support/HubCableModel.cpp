/*
 * Models the hub as two groups of connectors: the switch state decides which group an output
 * belongs to and whether it may drive at all, and receivers() works out the listeners from that
 * state on each call.
 */
#include "HubCableModel.h"

#include <QStringList>

void HubCableModel::setDead(int connector, bool dead)
{
    if (dead)
        m_dead.insert(connector);
    else
        m_dead.remove(connector);
}

bool HubCableModel::applyPrompt(const QString &text)
{
    // The number of spaces is the index of the last word: "Set zone B" has 2, so value(2) gives
    // "B". Empty text gives an empty word and ends in false.
    const QString word = text.trimmed().split(QLatin1Char(' ')).value(text.trimmed().count(QLatin1Char(' ')));
    if (word == QLatin1String("ON") || word == QLatin1String("OFF")) {
        m_inputsOn = word == QLatin1String("ON");
        return true;
    }
    if (word == QLatin1String("A") || word == QLatin1String("B")) {
        m_zoneB = word == QLatin1String("B");
        return true;
    }
    return false;
}

QList<int> HubCableModel::receivers(int driving) const
{
    QList<int> out;
    if (driving < 0 || driving >= ConnectorCount || m_dead.contains(driving))
        return out;
    const bool drivingIsOutput = driving >= 4;
    // Outputs only drive back into the hub through a bidirectional input.
    if (drivingIsOutput && !m_inputsOn)
        return out;
    // With zone B on, driving 0 reaches 3 to 13; with it off, only 3.
    auto onInputB = [this](int c) { return c == 0 || c == 3 || (c >= 4 && m_zoneB); };
    for (int c = 0; c < ConnectorCount; ++c) {
        if (c != driving && !m_dead.contains(c) && onInputB(c) == onInputB(driving))
            out << c;
    }
    return out;
}
