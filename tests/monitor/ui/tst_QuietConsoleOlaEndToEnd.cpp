// The real program started as a user starts it, with default logging,
// against olad with ten RDM responders in a namespace of its own: while it
// finds them all and reads them, and for a while after, it writes no debug
// or info line on its terminal. Its diagnostic lines go through the
// tessara.* categories, whose debug lines are off unless QT_LOGGING_RULES
// asks for them; warnings stay visible (the test lists them).

#include "MonitorOnOla.h"
#include "OlaNode.h"
#include "TextCommands.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kUniverse = 1;
constexpr int kResponders = 10;
constexpr int kStartMs = 60000;
constexpr int kFindMs = 120000;
// A command is sent again this often until its effect shows.
constexpr int kRepeatMs = 3000;
// Once all are found the program goes on reading them: the lines are
// watched at least until the first minute is over.
constexpr int kFirstMinuteMs = 60000;
// Each line as "type|category|message", so that its kind shows.
const char *const kPattern = "%{type}|%{category}|%{message}";

} // namespace

class tst_QuietConsoleOlaEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void noDebugLineWhileReadingTenResponders();

private:
    OlaNode m_ola;
    QTemporaryDir m_dir;
    QProcess m_program;
    QStringList m_uids;
    MonitorOnOla::Commands m_commands;
};

void tst_QuietConsoleOlaEndToEnd::initTestCase()
{
    m_ola.enableRdmResponderKinds({{"dummy_device_count", 3},
                                   {"moving_light_count", 2},
                                   {"dimmer_count", 1},
                                   {"advanced_dimmer_count", 1},
                                   {"sensor_device_count", 1},
                                   {"network_device_count", 1},
                                   {"ack_timer_count", 1}},
                                  2);
    const QString reason = m_ola.unavailableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    QVERIFY(QFileInfo::exists(QStringLiteral(TESSARA_MONITOR_BIN)));
    QString error;
    QVERIFY2(m_ola.start(&error), qPrintable(error));
    m_uids = m_ola.patchRdmUniverse(kUniverse, &error);
    QVERIFY2(m_uids.size() == kResponders, qPrintable(error + m_uids.join(' ')));
    QVERIFY(m_commands.bind());
}

void tst_QuietConsoleOlaEndToEnd::cleanupTestCase()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished(10000);
    }
    m_ola.stop();
}

void tst_QuietConsoleOlaEndToEnd::noDebugLineWhileReadingTenResponders()
{
    QVERIFY(MonitorOnOla::writeSettings(QStringLiteral("02:00:00:4f:4c:43"), m_dir));
    // The logging a user has: no rules of the test's own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    environment.remove(QStringLiteral("QT_LOGGING_CONF"));
    environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QLatin1String(kPattern));
    QVERIFY(MonitorOnOla::start(m_program, m_dir, environment));
    const QDeadlineTimer firstMinute(kFirstMinuteMs);

    // The channel is open once a command is answered.
    bool open = false;
    QDeadlineTimer starting(kStartMs);
    while (!open && !starting.hasExpired() && m_program.state() == QProcess::Running)
        TextCommands::sendUntilAnswer(m_commands.sender, m_commands.answers, MonitorOnOla::Commands::Program,
                                      "RDM|ENABLE", "RDM|ENABLE|OK", 1000, &open);
    QVERIFY(open);

    // Found all ten: each identifies on the program's SET to every UID it knows.
    const auto identifying = [this] {
        for (const QString &uid : qAsConst(m_uids)) {
            if (OlaNode::field(OlaNode::rdmGet(kUniverse, uid, {"identify_device"}), "Identify State")
                != QLatin1String("true"))
                return false;
        }
        return true;
    };
    bool found = false;
    QDeadlineTimer finding(kFindMs);
    while (!found && !finding.hasExpired() && m_program.state() == QProcess::Running) {
        m_commands.send("RDM|SET|1000|*|0|1|01");
        found = QTest::qWaitFor(identifying, kRepeatMs);
    }
    QVERIFY(found);
    if (!firstMinute.hasExpired())
        QTest::qWait(int(firstMinute.remainingTime()));

    QString errors;
    QVERIFY2(MonitorOnOla::stop(m_program, &errors), qPrintable(errors.right(4000)));
    QStringList chatter;
    QStringList warnings;
    for (const QString &line : errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("debug|")) || line.startsWith(QLatin1String("info|")))
            chatter << line;
        else
            warnings << line;
    }
    if (!warnings.isEmpty())
        qInfo().noquote() << "The program's warnings:\n" + warnings.join(QLatin1Char('\n'));
    QVERIFY2(chatter.isEmpty(), qPrintable(QStringLiteral("%1 debug and info lines, the first:\n").arg(chatter.size())
                                           + chatter.mid(0, 40).join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_QuietConsoleOlaEndToEnd)
#include "tst_QuietConsoleOlaEndToEnd.moc"
