// The real program driven by RDM text commands on UDP 51000 while olad, in a
// namespace of its own, is its Art-Net node: switching traffic, refresh and
// discovery are answered "OK", a SET of IDENTIFY_DEVICE to "*" reaches every
// responder and a label SET reaches the moving light, both read back with
// ola_rdm_get.

#include "MonitorOnOla.h"
#include "OlaNode.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QNetworkDatagram>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kUniverse = 1;
constexpr int kReplyMs = 20000;
constexpr int kReadBackMs = 120000;
// A command without reply is sent again this often until its effect shows.
constexpr int kRepeatMs = 3000;
const QByteArray kLabel("Truss 3 left");

} // namespace

class tst_RdmControlTextOlaEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void textCommandsDriveOlaResponders();

private:
    // The reply to one command, or empty when none came.
    QByteArray command(const QByteArray &text);
    // Sends text until check holds or the time is up.
    bool repeatUntil(const QByteArray &text, const std::function<bool()> &check);

    OlaNode m_ola;
    QTemporaryDir m_dir;
    QProcess m_program;
    QStringList m_uids;
    MonitorOnOla::Commands m_commands;
};

void tst_RdmControlTextOlaEndToEnd::initTestCase()
{
    m_ola.enableRdmResponderKinds({{"dummy_device_count", 1}, {"moving_light_count", 1}, {"dimmer_count", 1}});
    const QString reason = m_ola.unavailableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    if (qEnvironmentVariable("TESSARA_TEST_NETNS") != QLatin1String("1"))
        QSKIP("binds the fixed text-command ports: needs the namespace of tests/support/isolated-run");
    QVERIFY(QFileInfo::exists(QStringLiteral(TESSARA_MONITOR_BIN)));
    QString error;
    QVERIFY2(m_ola.start(&error), qPrintable(error));
    m_uids = m_ola.patchRdmUniverse(kUniverse, &error);
    QVERIFY2(m_uids.size() == 3, qPrintable(error + m_uids.join(' ')));
    QVERIFY(m_commands.bind());
}

void tst_RdmControlTextOlaEndToEnd::cleanupTestCase()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished(10000);
    }
    m_ola.stop();
}

QByteArray tst_RdmControlTextOlaEndToEnd::command(const QByteArray &text)
{
    m_commands.send(text);
    QDeadlineTimer deadline(kReplyMs);
    while (!deadline.hasExpired()) {
        if (m_commands.answers.hasPendingDatagrams())
            return m_commands.answers.receiveDatagram().data();
        m_commands.answers.waitForReadyRead(100);
    }
    return QByteArray();
}

bool tst_RdmControlTextOlaEndToEnd::repeatUntil(const QByteArray &text, const std::function<bool()> &check)
{
    QDeadlineTimer deadline(kReadBackMs);
    while (!deadline.hasExpired() && m_program.state() == QProcess::Running) {
        m_commands.send(text);
        QDeadlineTimer again(kRepeatMs);
        while (!again.hasExpired()) {
            if (check())
                return true;
            QTest::qWait(500);
        }
    }
    return check();
}

void tst_RdmControlTextOlaEndToEnd::textCommandsDriveOlaResponders()
{
    QVERIFY(MonitorOnOla::writeSettings(QStringLiteral("02:00:00:4f:4c:42"), m_dir));
    QVERIFY(MonitorOnOla::start(m_program, m_dir));

    // The channel is open once the first command is answered.
    QDeadlineTimer starting(60000);
    QByteArray reply;
    while (reply.isEmpty() && !starting.hasExpired() && m_program.state() == QProcess::Running) {
        m_commands.send("RDM|DISABLE");
        if (m_commands.answers.waitForReadyRead(1000))
            reply = m_commands.answers.receiveDatagram().data();
    }
    QCOMPARE(reply, QByteArray("RDM|DISABLE|OK"));
    QCOMPARE(command("RDM|ENABLE"), QByteArray("RDM|ENABLE|OK"));
    QCOMPARE(command("RDM|REFRESH"), QByteArray("RDM|REFRESH|OK"));
    QCOMPARE(command("RDM|DISCOVERY"), QByteArray("RDM|DISCOVERY|OK"));

    // Every responder the program has found is asked; it finds them all
    // within a few refreshes.
    const auto identifying = [this] {
        for (const QString &uid : qAsConst(m_uids)) {
            const QString output = OlaNode::rdmGet(kUniverse, uid, {"identify_device"});
            if (OlaNode::field(output, "Identify State") != QLatin1String("true"))
                return false;
        }
        return true;
    };
    QVERIFY2(repeatUntil("RDM|SET|1000|*|0|1|01", identifying),
             qPrintable(OlaNode::rdmGet(kUniverse, m_uids.first(), {"identify_device"})));

    QString light;
    for (const QString &uid : qAsConst(m_uids)) {
        if (OlaNode::rdmGet(kUniverse, uid, {"device_label"}).trimmed() == QLatin1String("Dummy Moving Light"))
            light = uid;
    }
    QVERIFY(!light.isEmpty());
    const QByteArray set = "RDM|SET|82|" + OlaNode::uidText(light).toLatin1() + "|0|1|" + kLabel.toHex();
    QVERIFY2(repeatUntil(set,
                         [&light] {
                             return OlaNode::rdmGet(kUniverse, light, {"device_label"}).trimmed()
                                 == QString::fromLatin1(kLabel);
                         }),
             qPrintable(OlaNode::rdmGet(kUniverse, light, {"device_label"})));
    QString errors;
    QVERIFY2(MonitorOnOla::stop(m_program, &errors), qPrintable(errors.right(4000)));
}

QTEST_MAIN(tst_RdmControlTextOlaEndToEnd)
#include "tst_RdmControlTextOlaEndToEnd.moc"
