/*
 * Answers the switch's web pages from a handful of members, so what one request or prompt changes
 * shows in the pages read after it. handle() picks the page by exact path: a POST can store form
 * values, and the page builders turn the members into slash and bar separated text anew on each
 * read. applyPrompt() changes the same members from the wording of a prompt, so a test has to pass
 * the prompt on before it reads the page that should show the effect.
 */
#include "ScriptedStramorSwitch.h"

ScriptedStramorSwitch::ScriptedStramorSwitch(const QHostAddress &address, int ports, QObject *parent)
    : ScriptedHttpPeer(address, parent)
    , m_ports(ports)
{
}

void ScriptedStramorSwitch::applyPrompt(const QString &text)
{
    // Fragments of the text decide, the first match wins, and any other text changes nothing.
    // Mains once pulled stays off for the life of the object.
    if (text.contains(QLatin1String("connect both RPSU")))
        plugSupplies();
    else if (text.contains(QLatin1String("Disconnect Mains")))
        pullMains();
    else if (text.contains(QLatin1String("Push the RESET button")) || text.contains(QLatin1String("Push the Mode button")))
        pressButton();
}

int ScriptedStramorSwitch::fanRpm(int fan) const
{
    // A set speed of 0 counts as a speed of its own, so a fan can stand still at full PWM; only a
    // negative or missing entry follows the PWM. With override on and output 3 at 60, fan 4 reads
    // 60 * 50 = 3000; with override off it reads 0.
    if (m_fanRpm.value(fan, -1) >= 0)
        return m_fanRpm.value(fan);
    // Fans 3 and 4 share the third PWM output.
    return m_override ? m_pwm.value(qMin(fan, 3)) * RpmPerPercent : 0;
}

QByteArray ScriptedStramorSwitch::vrk() const
{
    // The button is reported in override only, except on firmware 2.3.0.
    const bool reported = m_override || m_version == QLatin1String("2.3.0");
    // A press made while override is off stays latched and shows as 1 once override is switched
    // on.
    return "Tloc/45|Trem/50|fan1/" + QByteArray::number(fanRpm(1)) + "|fan2/" + QByteArray::number(fanRpm(2))
        + "|fan3/" + QByteArray::number(fanRpm(3)) + "|fan4/" + QByteArray::number(fanRpm(4))
        + "|fr_bttn_pressed/" + QByteArray(reported && m_buttonLatched ? "1" : "0");
}

QByteArray ScriptedStramorSwitch::portTable() const
{
    QByteArray out;
    const bool up = !m_linksNeedStation || !m_links.isEmpty();
    for (int p = 1; p <= m_ports; ++p) {
        const bool linked = up && !m_deadPorts.contains(p);
        // A port that is down sends "Down//0": the field after the state is empty but still there,
        // so the later fields keep their positions.
        out += QByteArray::number(p) + "/1/1/0/0/0/0/0/0/" + (linked ? "Up/1Gfdx" : "Down/") + "/0/0/0/0/0/0/0/0|";
    }
    return out; // ends with the extra empty record
}

QByteArray ScriptedStramorSwitch::poeStatus() const
{
    QByteArray out;
    for (int p = 1; p <= m_ports; ++p) {
        // A port that was never switched on reads 0 whatever power was set for it. A port switched
        // on with a set power of 0 also reports "No PD detected".
        const int tenths = m_poeOn.value(p) ? m_poeTenths.value(p, DefaultPoeTenths) : 0;
        out += QByteArray::number(p) + "/1/" + QByteArray::number(tenths) + "/0/0/" + (tenths ? "PD" : "No PD detected")
            + '|';
    }
    return out;
}

ScriptedHttpPeer::Reply ScriptedStramorSwitch::handle(const Request &request)
{
    const QByteArray &path = request.path;
    const bool post = request.method == "POST";
    if (path == "/config/vrk") {
        if (!post)
            return {200, vrk()};
        const QString override = request.item(QStringLiteral("override"));
        if (!override.isEmpty()) {
            // Any non-empty value other than "1" switches override off, and that also forgets a
            // latched button press.
            m_override = override == QLatin1String("1");
            if (!m_override)
                m_buttonLatched = false;
        }
        for (int n = 1; n <= 3; ++n) {
            const QString pwm = request.item(QStringLiteral("pwm_%1").arg(n));
            if (!pwm.isEmpty())
                m_pwm[n] = pwm.toInt();
        }
        return {200, "OK"};
    }
    if (path == "/config/ma_led_test" || path == "/config/i2c_test") {
        if (path == "/config/i2c_test")
            m_i2cLed = request.item(QStringLiteral("state")) == QLatin1String("1");
        return {200, "OK"};
    }
    if (path == "/config/ma_fan") {
        if (post) {
            m_maFanMode = request.item(QStringLiteral("mode"));
            return {200, "OK"};
        }
        return {200, "35|40|60|5|1"};
    }
    if (path == "/config/poe_config") {
        if (post) {
            // A port whose field is empty keeps its PoE state, so one POST can switch a few ports
            // alone.
            for (int p = 1; p <= m_ports; ++p) {
                const QString mode = request.item(QStringLiteral("hidden_poe_mode_%1").arg(p));
                if (!mode.isEmpty())
                    m_poeOn[p] = mode == QLatin1String("1");
            }
            return {200, "OK"};
        }
        const bool rpsu = m_poeBench ? false : m_rpsu;
        const bool mains = m_poeBench ? true : m_mains;
        return {200, "1|48|0/0/" + QByteArray(rpsu ? "1" : "0") + '/' + QByteArray(mains ? "1" : "0") + "/0/0/0"};
    }
    // Without the RPSU the answer is 0 whatever the mains do. Plugging the supplies turns it into
    // 1, and pulling the mains after that into 2.
    if (path == "/config/switchpower")
        return {200, QByteArray::number(m_rpsu ? (m_mains ? 1 : 2) : 0)};
    if (path == "/stat/sys")
        return {200, "Stramor/" + QByteArray::number(m_ports) + "/QOR0001/v" + m_version.toUtf8() + "/up 3 min"};
    if (path == "/config/ports")
        return {200, portTable()};
    if (path == "/stat/poe_status")
        return {200, poeStatus()};
    return {404, "<html><body>no such page</body></html>"};
}
