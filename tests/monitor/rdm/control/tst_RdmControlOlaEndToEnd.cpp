// The real program, with default RDM settings, against olad in a namespace
// of its own: it hears olad's ArtPollReply, asks its table of devices and
// reads every responder. tshark captures the traffic on the veth pair and
// dissects each ArtRdm: one DEVICE_INFO GET of sub-device 0 per UID, one
// SUPPORTED_PARAMETERS GET of sub-device 0 per model, valid checksums,
// nothing malformed, and never two requests to the port within one tick.

#include "MonitorOnOla.h"
#include "OlaNode.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kUniverse = 1;
constexpr int kResponders = 7;
constexpr int kReadMs = 180000;
// The program's default queue tick.
constexpr double kTickSeconds = 0.2;

// One ArtRdm as tshark dissects it.
struct Dissected
{
    QString source;
    double time = 0;
    int cc = 0;
    int pid = 0;
    int subDevice = 0;
    QString destination; // twelve hex digits, lower case
    QString checksumStatus;
    bool malformed = false;
};

const QStringList kFields { "ip.src", "frame.time_relative", "rdm.cc", "rdm.pid", "rdm.sd", "rdm.dst",
    "rdm.checksum.status", "_ws.malformed" };

int number(const QString &field)
{
    bool ok = false;
    const int value = field.toInt(&ok, 0);
    return ok ? value : -1;
}

// Every RDM message of the capture. tshark prints a UID field as bytes,
// with or without colons depending on its version; both are read.
QList<Dissected> dissect(const QString &tshark, const QString &path)
{
    QStringList args { "-r", path, "-Y", "rdm", "-T", "fields", "-E", "separator=|" };
    for (const QString &field : kFields)
        args << "-e" << field;
    QProcess run;
    run.start(tshark, args);
    // A capture still being written ends short: what was read counts.
    run.waitForFinished(60000);
    QList<Dissected> out;
    for (const QString &line : QString::fromUtf8(run.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('|'));
        if (f.size() != kFields.size())
            continue;
        Dissected d;
        d.source = f.at(0);
        d.time = f.at(1).toDouble();
        d.cc = number(f.at(2));
        d.pid = number(f.at(3));
        d.subDevice = number(f.at(4));
        d.destination = QString(f.at(5)).remove(QLatin1Char(':')).toLower();
        d.checksumStatus = f.at(6);
        d.malformed = !f.at(7).isEmpty();
        out << d;
    }
    return out;
}

} // namespace

class tst_RdmControlOlaEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void programReadsOlaResponders();

private:
    QList<Dissected> requests(const QString &path) const
    {
        QList<Dissected> out;
        for (const Dissected &d : dissect(m_tshark, path)) {
            if (d.source == OlaNode::HostAddress.toString())
                out << d;
        }
        return out;
    }

    OlaNode m_ola;
    QTemporaryDir m_dir;
    QString m_tshark;
    QProcess m_capture;
    QProcess m_program;
    QStringList m_uids;
};

void tst_RdmControlOlaEndToEnd::initTestCase()
{
    m_ola.enableRdmResponders(3);
    const QString reason = m_ola.unavailableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    m_tshark = QStandardPaths::findExecutable(QStringLiteral("tshark"));
    if (m_tshark.isEmpty())
        QSKIP("tshark is not installed (scripts/packages.d/test.txt)");
    QVERIFY(QFileInfo::exists(QStringLiteral(TESSARA_MONITOR_BIN)));
    QString error;
    QVERIFY2(m_ola.start(&error), qPrintable(error));
    // olad's discovery is over before the program asks for the table.
    m_uids = m_ola.patchRdmUniverse(kUniverse, &error);
    QVERIFY2(m_uids.size() == kResponders, qPrintable(error + m_uids.join(' ')));
}

void tst_RdmControlOlaEndToEnd::cleanupTestCase()
{
    for (QProcess *p : { &m_program, &m_capture }) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(10000);
        }
    }
    m_ola.stop();
}

void tst_RdmControlOlaEndToEnd::programReadsOlaResponders()
{
    const QString pcap = m_dir.filePath(QStringLiteral("olad.pcapng"));
    m_capture.setProcessChannelMode(QProcess::SeparateChannels);
    m_capture.start(m_tshark, { "-i", "olaveth0", "-f", "udp port 6454", "-w", pcap });
    QVERIFY(m_capture.waitForStarted(10000));
    QString captureLog;
    QDeadlineTimer capturing(30000);
    while (!captureLog.contains(QLatin1String("Capturing on")) && !capturing.hasExpired()
        && m_capture.state() == QProcess::Running) {
        m_capture.waitForReadyRead(200);
        captureLog += QString::fromLocal8Bit(m_capture.readAllStandardError());
    }
    QVERIFY2(captureLog.contains(QLatin1String("Capturing on")), qPrintable(captureLog));

    // Default settings apart from the interface.
    QVERIFY(MonitorOnOla::writeSettings(QStringLiteral("02:00:00:4f:4c:41"), m_dir));
    QVERIFY(MonitorOnOla::start(m_program, m_dir));

    // Until every responder's DEVICE_INFO and label were asked for.
    QSet<QString> expected;
    for (const QString &uid : qAsConst(m_uids))
        expected << QString(uid).remove(QLatin1Char(':')).toLower();
    const auto askedOfAll = [&](int pid) {
        QSet<QString> asked;
        for (const Dissected &d : requests(pcap)) {
            if (d.cc == 0x20 && d.pid == pid && d.subDevice == 0)
                asked << d.destination;
        }
        return asked == expected;
    };
    QDeadlineTimer reading(kReadMs);
    while (
        !(askedOfAll(0x0060) && askedOfAll(0x0082)) && !reading.hasExpired() && m_program.state() == QProcess::Running)
        QTest::qWait(2000);
    QVERIFY(askedOfAll(0x0060));
    QVERIFY(askedOfAll(0x0082));
    // Time for a repeat to show, then the program ends the normal way.
    QTest::qWait(10000);
    QString errors;
    QVERIFY2(MonitorOnOla::stop(m_program, &errors), qPrintable(errors.right(4000)));
    m_capture.terminate();
    QVERIFY(m_capture.waitForFinished(30000));

    const QList<Dissected> all = dissect(m_tshark, pcap);
    const QList<Dissected> sent = requests(pcap);
    QVERIFY(sent.size() > kResponders * 3);
    // Answers too: every checksum good, nothing malformed.
    for (const Dissected &d : all) {
        QVERIFY2(d.checksumStatus == QLatin1String("1"),
            qPrintable(QStringLiteral("PID 0x%1 from %2: checksum status %3")
                           .arg(d.pid, 4, 16, QLatin1Char('0'))
                           .arg(d.source, d.checksumStatus)));
        QVERIFY(!d.malformed);
    }

    // One DEVICE_INFO GET of sub-device 0 per UID.
    QMap<QString, int> deviceInfo;
    QMap<int, int> supportedParameters; // per model
    QMap<QString, int> modelOf;
    for (const QString &uid : qAsConst(m_uids)) {
        const QString info = OlaNode::rdmGet(kUniverse, uid, { "device_info" });
        modelOf.insert(QString(uid).remove(QLatin1Char(':')).toLower(), OlaNode::field(info, "Device Model").toInt());
    }
    for (const Dissected &d : sent) {
        if (d.cc != 0x20 || d.subDevice != 0)
            continue;
        if (d.pid == 0x0060)
            ++deviceInfo[d.destination];
        else if (d.pid == 0x0050)
            ++supportedParameters[modelOf.value(d.destination, -1)];
    }
    QCOMPARE(QSet<QString>(deviceInfo.keyBegin(), deviceInfo.keyEnd()), expected);
    for (auto it = deviceInfo.cbegin(); it != deviceInfo.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(QStringLiteral("%1: %2 DEVICE_INFO GETs").arg(it.key()).arg(it.value())));
    // olad's responders share its manufacturer id: a model is its model id.
    const QList<int> models = modelOf.values();
    QCOMPARE(QSet<int>(supportedParameters.keyBegin(), supportedParameters.keyEnd()),
        QSet<int>(models.cbegin(), models.cend()));
    for (auto it = supportedParameters.cbegin(); it != supportedParameters.cend(); ++it)
        QVERIFY2(it.value() == 1,
            qPrintable(QStringLiteral("model %1: %2 SUPPORTED_PARAMETERS GETs").arg(it.key()).arg(it.value())));

    // olad has one port: one request per tick at most.
    for (int i = 1; i < sent.size(); ++i) {
        const double gap = sent.at(i).time - sent.at(i - 1).time;
        QVERIFY2(gap > kTickSeconds * 0.75,
            qPrintable(QStringLiteral("%1 s between requests %2 and %3").arg(gap).arg(i - 1).arg(i)));
    }
}

QTEST_MAIN(tst_RdmControlOlaEndToEnd)
#include "tst_RdmControlOlaEndToEnd.moc"
