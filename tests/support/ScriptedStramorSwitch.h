#pragma once

#include "ScriptedHttpPeer.h"

#include <QMap>
#include <QSet>

// A managed switch of the production tests, from a small state: LED
// override, fan PWM to speeds, power supplies, the front button, PoE power
// per port and the links that the test station switches. Its pages answer
// in the switch's own text formats. Operator prompts act on it
// (applyPrompt): supplies plugged, mains pulled, button pressed.
class ScriptedStramorSwitch : public ScriptedHttpPeer
{
    Q_OBJECT
public:
    static constexpr int RpmPerPercent = 50;
    static constexpr int DefaultPoeTenths = 72;

    ScriptedStramorSwitch(const QHostAddress &address, int ports, QObject *parent = nullptr);

    int ports() const { return m_ports; }
    void setVersion(const QString &version) { m_version = version; }
    // A fan with a speed of its own whatever its PWM (-1: follows the PWM).
    void setFanRpm(int fan, int rpm) { m_fanRpm[fan] = rpm; }
    void setDeadPort(int port) { m_deadPorts.insert(port); }
    bool portDead(int port) const { return m_deadPorts.contains(port); }
    void setPoePower(int port, int tenths) { m_poeTenths[port] = tenths; }
    // On a PoE bench the PoE supply reads the same through the supply checks.
    void setPoeBench(bool bench) { m_poeBench = bench; }
    // Links come up only once a station chose SFP or copper (26-port model).
    void setLinksNeedStation(bool need) { m_linksNeedStation = need; }
    void setLinks(const QString &kind) { m_links = kind; }
    QString links() const { return m_links; }

    // What an operator does when the prompt asks.
    void applyPrompt(const QString &text);
    void plugSupplies() { m_rpsu = true; }
    void pullMains() { m_mains = false; }
    void pressButton() { m_buttonLatched = true; }

    bool override() const { return m_override; }
    bool i2cLed() const { return m_i2cLed; }
    QString maFanMode() const { return m_maFanMode; }
    bool poeOn(int port) const { return m_poeOn.value(port); }
    int pwm(int output) const { return m_pwm.value(output); }

protected:
    Reply handle(const Request &request) override;

private:
    int fanRpm(int fan) const;
    QByteArray vrk() const;
    QByteArray portTable() const;
    QByteArray poeStatus() const;

    int m_ports;
    QString m_version = QStringLiteral("2.4.1");
    bool m_override = false;
    QMap<int, int> m_pwm;
    QMap<int, int> m_fanRpm;
    QSet<int> m_deadPorts;
    QMap<int, int> m_poeTenths;
    QMap<int, bool> m_poeOn;
    bool m_poeBench = false;
    bool m_rpsu = false;
    bool m_mains = true;
    bool m_buttonLatched = false;
    bool m_i2cLed = false;
    bool m_linksNeedStation = false;
    QString m_links;
    QString m_maFanMode = QStringLiteral("auto");
};
