#pragma once

#include <QList>
#include <QSet>
#include <QString>

// The DMX hub between jig ports 0 to 13 (0 "Input B back", 1 "Input A back",
// 2 "Input A front", 3 "Input B front", 4 to 13 the outputs): inputs A and B
// each join their back and front connector; the output switches put all
// outputs on input A or B; with the input switches ON (bidirectional) an
// output also drives its input's group. A dead connector neither sends nor
// receives.
class HubCableModel
{
public:
    static constexpr int ConnectorCount = 14;

    void setInputsBidirectional(bool on) { m_inputsOn = on; }
    void setOutputZoneB(bool zoneB) { m_zoneB = zoneB; }
    void setDead(int connector, bool dead = true);
    bool inputsBidirectional() const { return m_inputsOn; }
    bool outputZoneB() const { return m_zoneB; }

    // Sets the switches an operator prompt asks for ("... ON", "... OFF",
    // "... zone A", "... zone B": its last word); false for any other text.
    bool applyPrompt(const QString &text);

    QList<int> receivers(int driving) const;

private:
    bool m_inputsOn = true;
    bool m_zoneB = false;
    QSet<int> m_dead;
};
