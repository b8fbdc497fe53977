/*
 * Works out the station's results from the state of the switch object it was given. A ping command
 * is matched, logged and turned at once into a summary stored under the output path it names, and
 * read.cgi hands that text back by the same path. The 26-port pages keep only a started flag, and
 * their results are computed when they are read. newRun() moves both kinds into the last run's
 * store. The switch is held by plain pointer and must outlive any request served here.
 */
#include "ScriptedTestStation.h"

#include "ScriptedStramorSwitch.h"

#include <QRegularExpression>

namespace {

// The one command line the tests may send; nothing else reaches a shell.
const QRegularExpression kPingCommand(QStringLiteral(
    "^/usr/bin/ping -I eth0\\.[2-5] -i 0\\.0001 -c 5000 -w 8 -q "
    "((?:[0-9]{1,3}\\.){3}[0-9]{1,3}) > (/tmp/test([0-9]{1,2})_([0-9]{1,2})) &$"));

} // namespace

ScriptedTestStation::ScriptedTestStation(const QHostAddress &address, ScriptedStramorSwitch *dut, QObject *parent)
    : ScriptedHttpPeer(address, parent)
    , m_dut(dut)
{
}

QString ScriptedTestStation::summary(int lostPackets)
{
    // The percentage is an integer division: 5000 lost packets give 100, but 49 give 4900 / 5000 =
    // 0. A fractional loss therefore has to come through m_lossText.
    return QStringLiteral("--- ping statistics ---\n5000 packets transmitted, %1 received, %2% packet loss, time 801ms\n")
        .arg(5000 - lostPackets)
        .arg(lostPackets * 100 / 5000);
}

QByteArray ScriptedTestStation::trafficRecord(int a, int b, const QString &summary)
{
    return "test_" + QByteArray::number(a) + '_' + QByteArray::number(b) + '_' + summary.toUtf8();
}

void ScriptedTestStation::newRun()
{
    // Files are merged into the last run's store: a name written again replaces the older content,
    // and other names from earlier runs stay readable.
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
        m_lastRun.insert(it.key(), it.value());
    m_files.clear();
    // This has to come before the flag is cleared. The results are computed here, so ports marked
    // dead after newRun() do not alter the stored copy.
    if (m_started)
        m_lastRun.insert(QStringLiteral("26D"), trafficResults());
    m_started = false;
}

QByteArray ScriptedTestStation::pingSummary(int from, int to) const
{
    // A dead port at either end loses everything and takes precedence over a loss text.
    if (m_dut->portDead(from) || m_dut->portDead(to))
        return summary(5000).toUtf8();
    if (!m_lossText.isEmpty())
        return QStringLiteral("5000 packets transmitted, 4999 received, %1% packet loss, time 801ms\n")
            .arg(m_lossText)
            .toUtf8();
    return summary(0).toUtf8();
}

QByteArray ScriptedTestStation::trafficResults() const
{
    QByteArray out;
    // Each port with the next one, as the 26-port test expects.
    for (int a = 1; a < m_dut->ports(); ++a) {
        // A switch with 26 ports gives 25 records, and a dead port in the middle spoils two of
        // them: port 5 fails in 4-5 and in 5-6. Each record ends with a bar, the last one too.
        const int b = a + 1;
        QString text = (m_dut->portDead(a) || m_dut->portDead(b)) ? summary(5000) : summary(0);
        if (!m_lossText.isEmpty())
            text = QStringLiteral("5000 packets transmitted, 4999 received, %1% packet loss").arg(m_lossText);
        out += trafficRecord(a, b, text) + '|';
    }
    return out;
}

ScriptedHttpPeer::Reply ScriptedTestStation::handle(const Request &request)
{
    const QByteArray &path = request.path;
    if (path == "/cgi-bin/command.cgi") {
        const QString command = request.item(QStringLiteral("cmd"));
        const QRegularExpressionMatch match = kPingCommand.match(command);
        if (!match.hasMatch() || request.item(QStringLiteral("run")) != QLatin1String("run")) {
            ++m_rejected;
            return {400, "<html><body>bad command</body></html>"};
        }
        m_commands << command;
        // An output path of /tmp/test3_4 gives from = 3 and to = 4, and the whole path becomes the
        // key that read.cgi looks up.
        const int from = match.captured(3).toInt();
        int to = match.captured(4).toInt();
        if (m_portOf) {
            // The port behind the address actually pinged.
            const int target = m_portOf(match.captured(1));
            // With a resolver set, the pinged address decides the destination, not the number in
            // the file name. An unknown address becomes 0, which is stored as a total loss without
            // asking the switch.
            to = target > 0 ? target : 0;
        }
        m_files.insert(match.captured(2), to > 0 ? pingSummary(from, to) : summary(5000).toUtf8());
        return {200, QByteArray()};
    }
    if (path == "/cgi-bin/read.cgi") {
        const QString file = request.item(QStringLiteral("file"));
        // This run's file comes first even when stale files are served; the last run's is only a
        // fallback.
        if (m_files.contains(file))
            return {200, m_files.value(file)};
        if (m_serveStale && m_lastRun.contains(file))
            return {200, m_lastRun.value(file)};
        return {404, QByteArray()};
    }
    if (path == "/setSFP.php" || path == "/setcopper.php") {
        m_dut->setLinks(path == "/setSFP.php" ? QStringLiteral("SFP") : QStringLiteral("copper"));
        return {200, "OK"};
    }
    // /test.php both starts and reads: its first call in a run starts the traffic, and later calls
    // fall through to the results below until newRun() clears the flag.
    if (path == "/26Dtest.php" || (path == "/test.php" && !m_started)) {
        m_started = true;
        return {200, "started"};
    }
    if (path == "/26Dreadlogs.php" || path == "/test.php") {
        if (m_started)
            return {200, trafficResults()};
        return {200, m_serveStale ? m_lastRun.value(QStringLiteral("26D")) : QByteArray()};
    }
    return {404, "<html><body>no such page</body></html>"};
}
