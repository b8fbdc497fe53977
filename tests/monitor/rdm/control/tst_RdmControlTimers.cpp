// The controller's own watch over the devices: the keep-alive tick polls
// every device and sends the daily mail, the snapshot tick numbers the
// snapshot, clears the status messages everywhere (twice when asked) and
// reads the polled sensors. The time of day comes through the clock seam.

#include "MonitorApplication.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "RdmSensor.h"
#include "RdmStatusMessage.h"
#include "RdmTestRig.h"
#include "SmtpTestServer.h"

#include <QSettings>
#include <QtTest>

using namespace RdmTest;

namespace {

// Calls the controller's two tick handlers directly, so no test waits for a real timer, and judges
// them by the packets they send. Preferences go in first, then a Rig is built around one device, a
// tick is run and drain() hands back what went out. Broadcast clears need a port the controller
// already knows, so the snapshot tests run a keep-alive tick beforehand. Preferences and GlobalVar
// are shared by the whole run, hence init() puts the tested preference groups back before each
// row. Tests that depend on the hour swap the clock for a local variable.
constexpr quint16 kQueuedMessage = 0x0020;
constexpr quint16 kStatusMessages = 0x0030;
constexpr quint16 kClearStatusId = 0x0032;
constexpr quint16 kSensorValue = 0x0201;

// Storing a value is not enough: the dialog pages hold their own copy, so they are made to read
// the store again. The tests here call this before they build their Rig.
void setPrefs(const QString &group, const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        Preferences::instance()->setPref(group, it.key(), it.value());
    Preferences::instance()->dialog()->readPreferences();
}

// RdmData begins at the sub-start code, not at the start code, so the destination UID lies in
// bytes 2 to 7. Copying the bytes avoids reading a T_Uid through a pointer into a raw buffer.
T_Uid dudOf(const ArtRdm &p)
{
    T_Uid uid;
    std::memcpy(&uid, p.RdmData + 2, sizeof uid);
    return uid;
}

// Offsets count from the sub-start code: 19 is the command class (0x30 is SET), 22 the parameter
// data length and 1 the message length. With no parameter data the message length is exactly 24,
// so a packet with stray data does not count as a clear.
bool isBroadcastClear(const ArtRdm &p)
{
    return pidOf(p) == kClearStatusId && p.RdmData[19] == 0x30 && dudOf(p) == T_Uid::fromIds(0xFFFF, 0xFFFFFFFF)
           && p.RdmData[22] == 0 && p.RdmData[1] == 24;
}

// Times are placed on a fixed day, 10 March 2026, so no result depends on the day of the run:
// at("09:00:00", 1) is nine o'clock on 11 March.
QDateTime at(const char *time, int dayOffset = 0)
{
    return QDateTime(QDate(2026, 3, 10).addDays(dayOffset), QTime::fromString(QLatin1String(time), "hh:mm:ss"));
}

} // namespace

class tst_RdmControlTimers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void keepAlivePollsEveryDevice_data();
    void keepAlivePollsEveryDevice();
    void silentDeviceGoesOfflineOnThirdTick();
    void keepAliveWaitsForQueuedRequests();
    void dailyMail_data();
    void dailyMail();
    void snapshotNumbersAndClears();
    void doubleClear_data();
    void doubleClear();
    void dailyDoubleClear();
    void snapshotReadsPolledSensors();

private:
    // A second device of the rig's model on another port.
    static RdmDevice *addSecond(Rig &rig, quint8 port = 3)
    {
        // 0x0123 is the port address that the snapshot test finds again as Net 0x01 and Address
        // 0x23. The rig's own device sits on port 2, so the default 3 gives a second port, while
        // passing 2 puts both devices behind one.
        return rig.addDevice(T_Uid::fromIds(rig.device->getRdmUid()->manufacturerId(), 0x00000042), 0x0123, port);
    }
    QTemporaryDir m_logs;
};

void tst_RdmControlTimers::initTestCase()
{
    // Comes before init(), whose QSettings is built without arguments and so takes its store from
    // the application's identity.
    MonitorApplication::setIdentity();
    ArtNet::registerMetaTypes();
    QVERIFY(m_logs.isValid());
    // init() and setPrefs() use the dialog without checking it, so a missing one has to stop the
    // run here.
    QVERIFY(Preferences::instance()->dialog());
}

void tst_RdmControlTimers::init()
{
    QSettings settings;
    // Removing a group drops its keys too, among them logSequenceNo, which is why the snapshot
    // test can expect the number 1 after its first tick.
    settings.remove(QStringLiteral("RdmLogPref"));
    settings.remove(QStringLiteral("RdmGeneralPref"));
    // Logs go to a temporary directory of this run, which lets a test assert that no file was
    // written.
    settings.setValue(QStringLiteral("RdmLogPref/storageLocation"), m_logs.path());
    // The pages keep what they held for keys the store lacks: the defaults.
    settings.setValue(QStringLiteral("RdmGeneralPref/keepAliveModeQueued"), true);
    for (const char *key : {"dailyOnlineEmail", "doubleClearCheck", "snapshotLogProj", "snapshotLogDev",
                            "snapshotReadSensor"})
        settings.setValue(QStringLiteral("RdmLogPref/") + QLatin1String(key), false);
    settings.sync();
    Preferences::instance()->dialog()->readPreferences();
}

void tst_RdmControlTimers::cleanupTestCase()
{
    // GlobalVar is shared by the Rigs of all tests, so it is shut down once at the very end and
    // not after each test.
    GlobalVar::instance()->shutdown();
}

void tst_RdmControlTimers::keepAlivePollsEveryDevice_data()
{
    QTest::addColumn<bool>("queuedMode");
    QTest::addColumn<quint16>("pid");

    // Both polls carry the status type STATUS_ADVISORY.
    QTest::newRow("queued messages (default)") << true << kQueuedMessage;
    QTest::newRow("status messages") << false << kStatusMessages;
}

void tst_RdmControlTimers::keepAlivePollsEveryDevice()
{
    QFETCH(bool, queuedMode);
    QFETCH(quint16, pid);
    setPrefs(QStringLiteral("RdmGeneralPref"), {{QStringLiteral("keepAliveModeQueued"), queuedMode}});
    Rig rig;
    // Status messages are supported in both rows, so the preference alone decides which poll is
    // sent.
    rig.support({kStatusMessages});
    RdmDevice *second = addSecond(rig);

    rig.control.handleRdmKeepAliveTimeOut();
    const QList<ArtRdm> sent = rig.drain();
    QCOMPARE(sent.size(), 2);
    QSet<QString> polled;
    for (const ArtRdm &p : sent) {
        QCOMPARE(pidOf(p), pid);
        QCOMPARE(int(p.RdmData[19]), 0x20); // GET
        QCOMPARE(pdOf(p), hex("02"));
        polled << dudOf(p).toString();
    }
    // Two packets to the same device would also pass the size check; comparing the set of UIDs
    // shows that both devices were polled.
    QCOMPARE(polled, (QSet<QString>{rig.device->getUid(), second->getUid()}));
}

void tst_RdmControlTimers::silentDeviceGoesOfflineOnThirdTick()
{
    Rig rig;
    RdmDevice *silent = rig.device;
    // Draining after each tick matters: a request still in the queue would keep the device from
    // being counted as silent. Ticks 1 and 2 leave it not offline, tick 3 takes it offline.
    for (int tick = 1; tick <= 3; ++tick) {
        rig.control.handleRdmKeepAliveTimeOut();
        QCOMPARE(rig.drainPids(), QList<quint16>{kQueuedMessage}); // still polled every tick
        QCOMPARE(silent->getOnlineState() == RdmDevice::StateOffline, tick == 3);
    }
    // An offline device goes on being polled, otherwise it would never get the chance to answer
    // and come back.
    rig.control.handleRdmKeepAliveTimeOut();
    QCOMPARE(rig.drainPids(), QList<quint16>{kQueuedMessage});
    QCOMPARE(silent->getOnlineState(), int(RdmDevice::StateOffline));

    // Any answer brings it back; the count starts again.
    rig.get(kQueuedMessage, QByteArray(), 0, 0x00);
    QCOMPARE(silent->getOnlineState(), int(RdmDevice::StateOnline));
    // Two unanswered ticks are one short of the limit of three. Had the old count survived the
    // answer, the device would be offline again by now.
    rig.control.handleRdmKeepAliveTimeOut();
    rig.drain();
    rig.control.handleRdmKeepAliveTimeOut();
    rig.drain();
    QCOMPARE(silent->getOnlineState(), int(RdmDevice::StateOnline));
}

void tst_RdmControlTimers::keepAliveWaitsForQueuedRequests()
{
    // A device with requests still waiting is neither polled again nor
    // counted: a long queue must not take answering devices offline.
    Rig rig;
    rig.control.rdmGetDevLabel(rig.device);
    rig.control.rdmGetManLabel(rig.device);
    for (int tick = 0; tick < 5; ++tick)
        rig.control.handleRdmKeepAliveTimeOut();
    // Five ticks are more than the three that take a silent device offline, yet the queue still
    // holds just the two label requests and no poll was added.
    QCOMPARE(rig.registry->getRdmMessageCount(), 2);
    QVERIFY(rig.device->getOnlineState() != RdmDevice::StateOffline);
    rig.drain();
    rig.control.handleRdmKeepAliveTimeOut();
    QCOMPARE(rig.drainPids(), QList<quint16>{kQueuedMessage});
}

void tst_RdmControlTimers::dailyMail_data()
{
    // mailsAfterTick is a running total: entry i is the number of mails the server holds after
    // tick i. The time must have passed, not just been reached: at 10:00:00 the total is still 0,
    // at 10:00:01 it is 1.
    QTest::addColumn<QDateTime>("startedAt");
    QTest::addColumn<QList<QDateTime>>("ticks");
    QTest::addColumn<QList<int>>("mailsAfterTick");

    // The mail is set for 10:00:00.
    QTest::newRow("started before the time")
        << at("09:00:00")
        << QList<QDateTime>{at("09:59:59"), at("10:00:00"), at("10:00:01"), at("10:30:00"), at("23:59:59")}
        << QList<int>{0, 0, 1, 1, 1};
    // A start after the set time does not skip that day: the first tick sends the mail and the
    // second adds none.
    QTest::newRow("started after the time") << at("15:00:00") << QList<QDateTime>{at("15:00:02"), at("16:00:00")}
                                            << QList<int>{1, 1};
    QTest::newRow("once each day") << at("09:00:00")
                                   << QList<QDateTime>{at("11:00:00"), at("09:00:00", 1), at("10:00:01", 1),
                                                       at("12:00:00", 1), at("10:00:01", 2)}
                                   << QList<int>{1, 1, 2, 2, 3};
    // Days without a tick are not caught up: the first tick after the
    // time on a later day sends one mail.
    QTest::newRow("days without a tick") << at("09:00:00")
                                         << QList<QDateTime>{at("08:00:00", 3), at("10:30:00", 3), at("11:00:00", 3)}
                                         << QList<int>{0, 1, 1};
}

void tst_RdmControlTimers::dailyMail()
{
    QFETCH(QDateTime, startedAt);
    QFETCH(QList<QDateTime>, ticks);
    QFETCH(QList<int>, mailsAfterTick);

    SmtpTestServer server;
    QVERIFY(server.start(SmtpTestServer::Options()));
    // The account goes straight into the store before setPrefs(), so it is in place when the
    // dialog reads its pages again.
    QSettings settings;
    settings.setValue("MailAccountPref/smtpServer", "127.0.0.1");
    settings.setValue("MailAccountPref/smtpPort", server.port());
    settings.setValue("MailAccountPref/security", 0);
    settings.setValue("MailAccountPref/senderEmail", "rdm@example.test");
    settings.setValue("MailAccountPref/authReq", false);
    settings.sync();
    setPrefs(QStringLiteral("RdmLogPref"), {{"dailyOnlineEmail", true},
                                            {"dailyOnlineEmailHour", 10},
                                            {"dailyOnlineEmailMinute", 0},
                                            {"dailyOnlineEmailSecond", 0},
                                            {"dailyOnlineEmailToAddress", "boss@example.test"}});
    GlobalVar::instance()->rdmDeviceData()->setMailStepTimeout(10000);

    Rig rig;
    QDateTime now = startedAt;
    // The clock reads now by reference, so assigning to now moves the controller's time. It holds
    // startedAt while the clock is installed.
    rig.control.setClock([&now] { return now; });
    for (int i = 0; i < ticks.size(); ++i) {
        now = ticks.at(i);
        rig.control.handleRdmKeepAliveTimeOut();
        rig.drain();
        if (mailsAfterTick.at(i) > 0)
            QVERIFY(server.waitForEvents(QStringLiteral("message"), mailsAfterTick.at(i), 20000));
        // The wait above gives delivery its time; the exact comparison then also catches a mail
        // too many.
        QCOMPARE(server.messages().size(), mailsAfterTick.at(i));
    }
    QVERIFY(server.messages().constFirst().contains("Subject: RDM online status report"));
}

void tst_RdmControlTimers::snapshotNumbersAndClears()
{
    // Device logs off: the status messages are still cleared, here and in
    // the devices, with one broadcast per port.
    Rig rig;
    RdmDevice *second = addSecond(rig);
    rig.control.handleRdmKeepAliveTimeOut(); // the two ports become known
    rig.drain();
    for (RdmDevice *d : {rig.device, second}) {
        // A message in each device makes the empty lists after the first tick mean something;
        // later rounds start with empty lists and check the numbering and the broadcasts.
        d->addStatusMessage(new RdmStatusMessage(0, Rdm::status_warning, 0x0001, 0, 0, 1));
    }

    for (uint expected = 1; expected <= 3; ++expected) {
        rig.control.handleRdmSnapShotTimeOut();
        QCOMPARE(Preferences::instance()->getPref(QStringLiteral("RdmLogPref"), QStringLiteral("logSequenceNo")).toUInt(),
                 expected);
        const QList<ArtRdm> sent = rig.drain();
        QCOMPARE(sent.size(), 2);
        QSet<int> ports;
        for (const ArtRdm &p : sent) {
            QVERIFY(isBroadcastClear(p));
            // Both broadcasts carry the same port address, so the port id alone tells them apart.
            QCOMPARE(p.Net, quint8(0x01));
            QCOMPARE(p.Address, quint8(0x23));
            ports << p.RdmData[15]; // port id of the RDM header
        }
        QCOMPARE(ports, (QSet<int>{2, 3}));
        QVERIFY(rig.device->getStatusMessages().isEmpty());
        QVERIFY(second->getStatusMessages().isEmpty());
    }
    QVERIFY(QDir(m_logs.path()).entryList(QDir::Files).isEmpty()); // no device log asked for
}

void tst_RdmControlTimers::doubleClear_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("broadcasts");
    QTest::addColumn<int>("deviceClears"); // the listed devices that exist

    QTest::newRow("no command") << QString() << 1 << 0;
    QTest::newRow("for all") << QStringLiteral("RDM|SNAPSHOT|DOUBLECLEAR") << 2 << 0;
    // Three UIDs are listed but the last belongs to no device of the rig, so two directed clears
    // follow beside the usual broadcast.
    QTest::newRow("for a list, any case") << QStringLiteral("RDM|snapshot|doubleclear|%1,%2,7f:f3:00:00:99:99")
                                          << 1 << 2;
}

void tst_RdmControlTimers::doubleClear()
{
    QFETCH(QString, command);
    QFETCH(int, broadcasts);
    QFETCH(int, deviceClears);
    Rig rig;
    rig.support({kClearStatusId});
    // Sharing port 2 means one broadcast serves both devices, so a count of 2 can come from
    // nothing but the doubling.
    RdmDevice *second = addSecond(rig, 2);
    rig.control.handleRdmKeepAliveTimeOut(); // the port becomes known
    rig.drain();

    if (!command.isEmpty()) {
        const QString text = command.arg(rig.device->getUid().toUpper(), second->getUid());
        rig.control.processUdpRdmMsg(text.split(QLatin1Char('|')), QHostAddress::LocalHost);
        QVERIFY(rig.control.isDoubleClearDue());
    }
    rig.control.handleRdmSnapShotTimeOut();
    int seenBroadcasts = 0;
    QSet<QString> cleared;
    for (const ArtRdm &p : rig.drain()) {
        QCOMPARE(pidOf(p), kClearStatusId);
        if (isBroadcastClear(p))
            ++seenBroadcasts;
        else
            cleared << dudOf(p).toString();
    }
    QCOMPARE(seenBroadcasts, broadcasts);
    QCOMPARE(cleared.size(), deviceClears);

    // The tick after is normal again.
    QVERIFY(!rig.control.isDoubleClearDue());
    // The request is used up by one snapshot: this tick sends a single broadcast and no directed
    // clears, even after a list.
    rig.control.handleRdmSnapShotTimeOut();
    const QList<ArtRdm> after = rig.drain();
    QCOMPARE(after.size(), 1);
    QVERIFY(isBroadcastClear(after.at(0)));
}

void tst_RdmControlTimers::dailyDoubleClear()
{
    setPrefs(QStringLiteral("RdmLogPref"), {{"doubleClearCheck", true},
                                            {"doubleClearHour", 12},
                                            {"doubleClearMinute", 0},
                                            {"doubleClearSecond", 0}});
    Rig rig;
    QDateTime now = at("11:00:00");
    rig.control.setClock([&now] { return now; });
    rig.control.handleRdmKeepAliveTimeOut();
    rig.drain();

    // Moves the clock, runs one snapshot tick and counts its broadcasts. With a single known port,
    // 1 is a normal clear and 2 a double one.
    const auto broadcastsAt = [&](const QDateTime &when) {
        now = when;
        rig.control.handleRdmSnapShotTimeOut();
        int n = 0;
        for (const ArtRdm &p : rig.drain())
            n += isBroadcastClear(p) ? 1 : 0;
        return n;
    };
    QCOMPARE(broadcastsAt(at("11:59:59")), 1);
    // Noon itself is not yet past, so the double clear starts at 12:00:01. It then moves the due
    // date to the next day, which keeps 13:00:00 at one broadcast.
    QCOMPARE(broadcastsAt(at("12:00:00")), 1);
    QCOMPARE(broadcastsAt(at("12:00:01")), 2);
    QCOMPARE(broadcastsAt(at("13:00:00")), 1);
    QCOMPARE(rig.control.doubleClearDate(), at("00:00:00", 1).date());
    QCOMPARE(broadcastsAt(at("12:30:00", 1)), 2);
    // Traffic was off for days: the first tick after noon clears twice, once.
    QCOMPARE(broadcastsAt(at("12:30:00", 5)), 2);
    QCOMPARE(broadcastsAt(at("12:40:00", 5)), 1);
}

void tst_RdmControlTimers::snapshotReadsPolledSensors()
{
    setPrefs(QStringLiteral("RdmLogPref"), {{"snapshotReadSensor", true}});
    Rig rig;
    rig.support({kSensorValue});
    // Two sensors, numbered 0 and 1, with polling on for 1 alone: a tick that read them all would
    // also send "00".
    rig.device->setSensorCount(2);
    rig.device->getRdmSensor(1)->setPolling(true);
    rig.registry->updateRdmPollSensorList();
    rig.control.handleRdmKeepAliveTimeOut();
    rig.drain();

    rig.control.handleRdmSnapShotTimeOut();
    // The same tick sends its clear broadcast, so the reads are picked out by PID before they are
    // compared.
    QList<QByteArray> reads;
    for (const ArtRdm &p : rig.drain()) {
        if (pidOf(p) == kSensorValue)
            reads << pdOf(p);
    }
    QCOMPARE(reads, QList<QByteArray>{hex("01")});
}

QTEST_MAIN(tst_RdmControlTimers)
#include "tst_RdmControlTimers.moc"
