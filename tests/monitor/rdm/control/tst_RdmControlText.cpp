// RDM text commands over the real text channel: datagrams to UDP 51000 from
// this computer (the allow-list's default), replies on 51001, and the
// requests each command queues as they leave the queue.

#include "PreferenceDialog.h"
#include "Preferences.h"
#include "RdmTestRig.h"
#include "UdpMessageEngine.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtTest>

using namespace RdmTest;

// Checks what a text command does from end to end: a datagram goes in over UDP, the channel passes
// it to the control by signal, and both the replies and the queued requests are compared with what
// is expected. Each test, and each data row, gets a new rig, channel and pair of sockets from
// init(), so no queue or registered device carries over. A test calls send() first, which returns
// once the command has been handled, and only then looks at the queue. Preferences are shared by
// the whole process, so cleanup() puts back the values a test may have changed.
class tst_RdmControlText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void commands_data();
    void commands();
    void rawRequestGoesFirst();
    void enableAndDisable();
    void discoveryIsForwarded();

private:
    // Sends one command; the replies that reached 51001 before the answer to
    // a sentinel command sent after it.
    QStringList send(const QByteArray &text);
    // A request as it left the queue: "<device>@<port> <cc> <pid> <data>",
    // the device named A, B or C, or its destination UID.
    QString describe(const ArtRdm &p) const;

    // Declared before the channel and the sockets, so it is also destroyed after them if cleanup()
    // has not reset it already.
    std::unique_ptr<Rig> m_rig;
    // m_b and m_c come from m_rig->addDevice(); init() sets them anew for each test, and they are
    // of no use once m_rig is reset.
    RdmDevice *m_b = nullptr;
    RdmDevice *m_c = nullptr;
    std::unique_ptr<UdpMessageEngine> m_channel;
    std::unique_ptr<QUdpSocket> m_sender;
    std::unique_ptr<QUdpSocket> m_answers;
};

void tst_RdmControlText::initTestCase()
{
    ArtNet::registerMetaTypes();
    // A skip here skips every test of the class. The command and answer ports are fixed numbers,
    // so outside a private network namespace the binds in init() could collide with another
    // program that holds them.
    if (qEnvironmentVariable("TESSARA_TEST_NETNS") != QLatin1String("1"))
        QSKIP("binds the fixed text-command ports: needs the namespace of tests/support/isolated-run");
}

void tst_RdmControlText::init()
{
    // A and B: one model, ports 2 and 3; C: another maker, port 2.
    m_rig = std::make_unique<Rig>(0x0123, 2);
    const quint16 maker = m_rig->device->getRdmUid()->manufacturerId();
    m_b = m_rig->addDevice(T_Uid::fromIds(maker, 0x00000042), 0x0123, 3);
    // C differs from A in its maker but shares port 2 with it. This lets the rows tell "one
    // maker's devices" (A and B) from "one request per port" (2 and 3).
    m_c = m_rig->addDevice(T_Uid::fromIds(freshManufacturer(), 0x00000007), 0x0123, 2);
    // The ports become known with the first requests.
    m_rig->control.handleRdmKeepAliveTimeOut();
    // Empties the queue of the start-up requests, so that a test later counts only what its own
    // command queued.
    m_rig->drain();

    m_channel = std::make_unique<UdpMessageEngine>(QHostAddress::AnyIPv4);
    QVERIFY(m_channel->connectSocket(UdpMessageEngine::kCommandPort));
    // These two connections are the whole path under test: command text from the channel into the
    // control, and reply text from the control back out through the channel.
    connect(m_channel.get(), &UdpMessageEngine::receivedRdmMessage, &m_rig->control, &RdmControl::processUdpRdmMsg);
    connect(&m_rig->control, &RdmControl::sendUdpMessage, m_channel.get(), &UdpMessageEngine::sendMessage);
    m_sender = std::make_unique<QUdpSocket>();
    // Bound to the loopback address with a port the system picks, so that the commands come from
    // this computer, as the allow-list's default asks.
    QVERIFY(m_sender->bind(QHostAddress(QHostAddress::LocalHost), 0));
    m_answers = std::make_unique<QUdpSocket>();
    // Must be bound before the first command is sent, because a reply to a port nobody listens on
    // is lost.
    QVERIFY(m_answers->bind(QHostAddress::AnyIPv4, UdpMessageEngine::kAnswerPort));
}

void tst_RdmControlText::cleanup()
{
    Preferences *prefs = Preferences::instance();
    // enableAndDisable() sets both intervals to an hour. Putting them back here rather than at the
    // end of that test also covers the case where one of its checks fails and returns early.
    prefs->setPref(QStringLiteral("RdmTimingPref"), QStringLiteral("outletTrafficTime"), 200);
    prefs->setPref(QStringLiteral("RdmTimingPref"), QStringLiteral("keepAliveInterval"), 2);
    prefs->dialog()->readPreferences();
    m_answers.reset();
    m_sender.reset();
    // The channel goes before the rig whose control it is connected to.
    m_channel.reset();
    m_rig.reset();
}

void tst_RdmControlText::cleanupTestCase()
{
    GlobalVar::instance()->shutdown();
}

QStringList tst_RdmControlText::send(const QByteArray &text)
{
    // No command has this name, so it is answered with the unknown-parameter error that the
    // "unknown command" row also expects. Commands are answered in the order sent, so once this
    // reply arrives, any reply to the real command has arrived too. An empty result thus shows
    // that the command got no reply, without a fixed waiting time.
    const QByteArray sentinel = "RDM|SENTINEL";
    m_sender->writeDatagram(text, QHostAddress::LocalHost, UdpMessageEngine::kCommandPort);
    m_sender->writeDatagram(sentinel, QHostAddress::LocalHost, UdpMessageEngine::kCommandPort);
    QStringList replies;
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (!m_answers->hasPendingDatagrams()) {
            // Waiting in the event loop, rather than blocking, lets the channel and the control in
            // this thread handle the datagrams.
            QTest::qWait(10);
            continue;
        }
        const QNetworkDatagram d = m_answers->receiveDatagram();
        const QString reply = QString::fromLatin1(d.data());
        if (reply == QLatin1String("RDM|ERROR|UNKNOWN_PARAMETER|SENTINEL"))
            return replies;
        replies << reply;
    }
    // On timeout the list gets an entry that no row expects, so the caller's comparison fails even
    // where no reply was expected.
    replies << QStringLiteral("(no answer to the sentinel)");
    return replies;
}

QString tst_RdmControlText::describe(const ArtRdm &p) const
{
    T_Uid dud;
    // Copies the raw bytes of the destination UID, which relies on T_Uid having the same byte
    // layout as the message. RdmData starts after the RDM start code, so every offset here is one
    // less than in a full RDM packet.
    std::memcpy(&dud, p.RdmData + 2, sizeof dud);
    QString name = dud.toString();
    if (dud == *m_rig->device->getRdmUid())
        name = QStringLiteral("A");
    else if (dud == *m_b->getRdmUid())
        name = QStringLiteral("B");
    else if (dud == *m_c->getRdmUid())
        name = QStringLiteral("C");
    // High byte first: 0x00 and 0x1f give 31. It is printed in decimal, while the command class
    // and the PID are printed in hexadecimal.
    const quint16 sub = quint16(p.RdmData[17] << 8 | p.RdmData[18]);
    return QStringLiteral("%1@%2 %3 %4 %5 %6")
        .arg(name)
        .arg(p.RdmData[15])
        .arg(p.RdmData[19], 2, 16, QLatin1Char('0'))
        .arg(pidOf(p), 4, 16, QLatin1Char('0'))
        .arg(sub)
        .arg(QString::fromLatin1(pdOf(p).toHex()));
}

// Runs before init() has built a rig, so the rows hold placeholders that commands() fills in
// later. A request without data ends in a space, because its last field is empty.
void tst_RdmControlText::commands_data()
{
    QTest::addColumn<QString>("command"); // %A, %B: the UID texts, %M: A's maker as "hh:hh"
    QTest::addColumn<QStringList>("replies");
    QTest::addColumn<QStringList>("requests");

    // 231 bytes, or 462 hex digits, is the most parameter data one RDM message can carry. The "231
    // bytes" row must pass whole and the "232 bytes" row, one byte longer, must be refused whole.
    const QString bytes231 = QStringLiteral("ab").repeated(231);
    QTest::newRow("nothing but RDM") << "RDM" << QStringList{"ERROR|UNSUFICIENT_PARAMETERS|1"} << QStringList();
    QTest::newRow("unknown command") << "RDM|Foo" << QStringList{"RDM|ERROR|UNKNOWN_PARAMETER|Foo"}
                                     << QStringList();
    // Every registered device is asked its DEVICE_INFO again.
    QTest::newRow("refresh") << "rdm|refresh" << QStringList{"RDM|REFRESH|OK"}
                             << QStringList{"A@2 20 0060 0 ", "B@3 20 0060 0 ", "C@2 20 0060 0 "};
    QTest::newRow("snapshot alone") << "RDM|SNAPSHOT" << QStringList{"RDM|SNAPSHOT|PARSE_ERROR"} << QStringList();
    QTest::newRow("snapshot, other word") << "RDM|SNAPSHOT|CLEAR" << QStringList{"RDM|SNAPSHOT|PARSE_ERROR"}
                                          << QStringList();
    QTest::newRow("double clear for all") << "RDM|Snapshot|DoubleClear" << QStringList{"RDM|SNAPSHOT|DOUBLECLEAR|OK"}
                                          << QStringList();
    // Unlike the form for all devices, the form with a list gets no reply.
    QTest::newRow("double clear for a list") << "RDM|SNAPSHOT|DOUBLECLEAR|%A,%B" << QStringList() << QStringList();
    // The command word comes back as it was typed, here in lower case, while the refresh reply is
    // in capitals however it was typed.
    QTest::newRow("get, too few fields") << "RDM|get|60" << QStringList{"RDM|get|ERROR|PARSE_ERROR"}
                                         << QStringList();
    QTest::newRow("bad PID") << "RDM|GET|zz|%A|0|1|" << QStringList{"RDM|ERROR|INVALID_PID"} << QStringList();
    QTest::newRow("bad sub-device") << "RDM|GET|60|%A|x|1|" << QStringList{"RDM|ERROR|INVALID_SUBDEV"}
                                    << QStringList();
    QTest::newRow("bad transaction") << "RDM|GET|60|%A|0|q|" << QStringList{"RDM|ERROR|INVALID_TRANSACTIONID"}
                                     << QStringList();
    // Without the closing bar there are six fields, and the command is dropped with neither a
    // reply nor a request. The next row adds the bar, which makes an empty seventh field, and its
    // request is sent.
    QTest::newRow("six fields") << "RDM|GET|60|%A|0|1" << QStringList() << QStringList();
    QTest::newRow("get of a device") << "RDM|GET|60|%A|0|1|" << QStringList() << QStringList{"A@2 20 0060 0 "};
    // Sub-device 1f is read as hexadecimal and shows up as 31 in the request.
    QTest::newRow("UID in capitals, sub-device")
        << "RDM|SET|0082|%UA|1f|ff|4c6162656c" << QStringList() << QStringList{"A@2 30 0082 31 4c6162656c"};
    // Numbers past 16 bits and data that is not hexadecimal are refused,
    // never cut or read as something else.
    QTest::newRow("PID past 16 bits") << "RDM|SET|10082|%A|1f|ff|4c" << QStringList{"RDM|ERROR|INVALID_PID"}
                                      << QStringList();
    QTest::newRow("sub-device past 16 bits") << "RDM|GET|60|%A|10000|1|" << QStringList{"RDM|ERROR|INVALID_SUBDEV"}
                                             << QStringList();
    QTest::newRow("negative sub-device") << "RDM|GET|60|%A|-1|1|" << QStringList{"RDM|ERROR|INVALID_SUBDEV"}
                                         << QStringList();
    QTest::newRow("transaction past 16 bits") << "RDM|GET|60|%A|0|1ffff|"
                                              << QStringList{"RDM|ERROR|INVALID_TRANSACTIONID"} << QStringList();
    QTest::newRow("PID the model did not list") << "RDM|GET|8001|%B|0|1|" << QStringList()
                                                << QStringList{"B@3 20 8001 0 "};
    // Five digits make the pairs 0a and 0B; the single 1 left over is dropped and the rest is
    // sent.
    QTest::newRow("odd data") << "RDM|SET|8002|%A|0|1|0a0B1" << QStringList() << QStringList{"A@2 30 8002 0 0a0b"};
    QTest::newRow("data, bad pair") << "RDM|SET|8002|%A|0|1|0a0Bzz1" << QStringList{"RDM|SET|ERROR|PARSE_ERROR"}
                                    << QStringList();
    QTest::newRow("data, bad last digit of a pair") << "RDM|set|8002|%A|0|1|0a0g"
                                                    << QStringList{"RDM|set|ERROR|PARSE_ERROR"} << QStringList();
    QTest::newRow("231 bytes") << "RDM|SET|8002|%A|0|1|" + bytes231 << QStringList()
                               << QStringList{"A@2 30 8002 0 " + bytes231};
    QTest::newRow("232 bytes") << "RDM|SET|8002|%A|0|1|" + bytes231 + "cd"
                               << QStringList{"RDM|SET|ERROR|PARSE_ERROR"} << QStringList();
    // The star yields one request addressed to each device, not a broadcast, so port 2 appears
    // twice.
    QTest::newRow("every device") << "RDM|SET|1000|*|0|1|01" << QStringList()
                                  << QStringList{"A@2 30 1000 0 01", "B@3 30 1000 0 01", "C@2 30 1000 0 01"};
    QTest::newRow("one maker's devices") << "RDM|SET|1000|%M:*|0|1|00" << QStringList()
                                         << QStringList{"A@2 30 1000 0 00", "B@3 30 1000 0 00"};
    // Matches the maker and a first device byte of 00, which B has with its id 0x00000042. The zz
    // would be an invalid byte before the star.
    QTest::newRow("pattern, parts after the star ignored") << "RDM|GET|60|%M:00:*:zz|0|1|" << QStringList()
                                                           << QStringList{"B@3 20 0060 0 "};
    QTest::newRow("pattern matching nothing") << "RDM|GET|60|01:*|0|1|" << QStringList() << QStringList();
    QTest::newRow("pattern, bad byte") << "RDM|GET|60|7g:*|0|1|" << QStringList{"RDM|ERROR|WILDC_UID_INVALID_VALUE"}
                                       << QStringList();
    // The maker's two bytes and 00:00:00:42 already make B's full UID, so the 01 is a seventh byte
    // and the pattern is refused instead of matching B.
    QTest::newRow("pattern, seven bytes") << "RDM|GET|60|%M:00:00:00:42:01:*|0|1|"
                                          << QStringList{"RDM|ERROR|WILDC_UID_INVALID_VALUE"} << QStringList();
    // A broadcast goes out once per port, not once per device: A and C share port 2, so three
    // devices give two requests.
    QTest::newRow("broadcast") << "RDM|GET|60|ff:ff:ff:ff:ff:ff|0|1|" << QStringList()
                               << QStringList{"ff:ff:ff:ff:ff:ff@2 20 0060 0 ", "ff:ff:ff:ff:ff:ff@3 20 0060 0 "};
    QTest::newRow("one maker's broadcast") << "RDM|SET|1000|7F:F3:FF:FF:FF:FF|0|1|01" << QStringList()
                                           << QStringList{"7f:f3:ff:ff:ff:ff@2 30 1000 0 01",
                                                          "7f:f3:ff:ff:ff:ff@3 30 1000 0 01"};
    QTest::newRow("broadcast, two parts") << "RDM|GET|60|ff:ff|0|1|"
                                          << QStringList{"RDM|ERROR|BCAST_UID_INCORRECT_FORMAT"} << QStringList();
    QTest::newRow("broadcast, bad part") << "RDM|GET|60|ff:ff:ff:ff:ff:fg|0|1|"
                                         << QStringList{"RDM|ERROR|BCAST_UID_INVALID_VALUE"} << QStringList();
    // No port is known for this UID, so the request goes to both ports in use.
    QTest::newRow("device not registered yet") << "RDM|GET|60|12:34:56:78:9a:bc|0|1|" << QStringList()
                                               << QStringList{"12:34:56:78:9a:bc@2 20 0060 0 ",
                                                              "12:34:56:78:9a:bc@3 20 0060 0 "};
    // An empty UID field gets the same error as a broadcast with too few parts.
    QTest::newRow("no UID at all") << "RDM|GET|60||0|1|" << QStringList{"RDM|ERROR|BCAST_UID_INCORRECT_FORMAT"}
                                   << QStringList();
}

void tst_RdmControlText::commands()
{
    QFETCH(QString, command);
    QFETCH(QStringList, replies);
    QFETCH(QStringList, requests);
    const T_Uid *a = m_rig->device->getRdmUid();
    // The first five characters of the UID text are the two maker bytes with their colon.
    const QString maker = a->toString().left(5);
    command.replace(QStringLiteral("%UA"), m_rig->device->getUid().toUpper())
        .replace(QStringLiteral("%A"), m_rig->device->getUid())
        .replace(QStringLiteral("%B"), m_b->getUid())
        .replace(QStringLiteral("%M"), maker);

    // Has to come before drain(): when send() returns, the command has been handled and its
    // requests are in the queue.
    QCOMPARE(send(command.toLatin1()), replies);
    QStringList sent;
    for (const ArtRdm &p : m_rig->drain()) {
        QVERIFY(RdmControl::calculateCheckSum(&p) == RdmControl::getCheckSum(&p));
        // The 0x0123 given to the rig and its devices is split here into Net 0x01 and Address
        // 0x23.
        QCOMPARE(p.Net, quint8(0x01));
        QCOMPARE(p.Address, quint8(0x23));
        sent << describe(p);
    }
    // The order among devices is not part of the check. Sorting keeps duplicates, so a request
    // sent twice still fails.
    sent.sort();
    requests.sort();
    QCOMPARE(sent, requests);
}

void tst_RdmControlText::rawRequestGoesFirst()
{
    // Two requests wait ahead of the text command, yet the single request of the next tick must be
    // the command's SET.
    m_rig->control.rdmGetDeviceInfo(m_rig->device);
    m_rig->control.rdmGetDeviceInfo(m_rig->device);
    QCOMPARE(send("RDM|SET|1000|" + m_rig->device->getUid().toLatin1() + "|0|1|01"), QStringList());
    const QList<ArtRdm> first = m_rig->tick();
    QCOMPARE(first.size(), 1);
    QCOMPARE(describe(first.at(0)), QStringLiteral("A@2 30 1000 0 01"));
}

void tst_RdmControlText::enableAndDisable()
{
    RdmControl &control = m_rig->control;
    QVERIFY(!control.isRdmEnabled());
    // Timers that do not fire while the queue is counted.
    Preferences *prefs = Preferences::instance();
    // One hour in milliseconds, and below it one hour in seconds. Both must be in force before
    // ENABLE starts the timers, or a tick could take a request out between two counts.
    prefs->setPref(QStringLiteral("RdmTimingPref"), QStringLiteral("outletTrafficTime"), 3600000);
    prefs->setPref(QStringLiteral("RdmTimingPref"), QStringLiteral("keepAliveInterval"), 3600);
    prefs->dialog()->readPreferences();
    control.handleSettingsChanged();

    // DISABLE with traffic off: nothing changes, the reply comes anyway.
    control.rdmGetDeviceInfo(m_rig->device);
    QCOMPARE(send("RDM|DISABLE"), QStringList{"RDM|DISABLE|OK"});
    QCOMPARE(m_rig->registry->getRdmMessageCount(), 1);

    // Switched on: the queue starts afresh and every device is asked again.
    control.rdmGetDmxPers(m_rig->device);
    QCOMPARE(send("rdm|enable"), QStringList{"RDM|ENABLE|OK"});
    QVERIFY(control.isRdmEnabled());
    QVERIFY(control.queueTimer()->isActive());
    QVERIFY(control.keepAliveTimer()->isActive());
    const int afterEnable = m_rig->registry->getRdmMessageCount();
    // Two requests were waiting before ENABLE. Had they been kept, the count would be above 3.
    QCOMPARE(afterEnable, 3); // DEVICE_INFO of A, B and C

    // Already on: the queue is kept and nothing is asked again.
    control.rdmGetDmxPers(m_rig->device);
    QCOMPARE(send("RDM|ENABLE"), QStringList{"RDM|ENABLE|OK"});
    // 3 + 1 = 4: the waiting requests stay, the new one is added, and no second round of
    // DEVICE_INFO follows.
    QCOMPARE(m_rig->registry->getRdmMessageCount(), afterEnable + 1);

    QCOMPARE(send("RDM|DISABLE"), QStringList{"RDM|DISABLE|OK"});
    QVERIFY(!control.isRdmEnabled());
    // With traffic on, DISABLE drops all four waiting requests, unlike the first DISABLE above,
    // which left its one in place.
    QCOMPARE(m_rig->registry->getRdmMessageCount(), 0);
    QVERIFY(!control.queueTimer()->isActive());
    QVERIFY(!control.keepAliveTimer()->isActive());
    QVERIFY(!control.snapshotTimer()->isActive());
}

void tst_RdmControlText::discoveryIsForwarded()
{
    // The spy must exist before the command is sent. The control only emits the signal here, so
    // the OK means that discovery was requested, not that it has finished.
    QSignalSpy discovery(&m_rig->control, &RdmControl::requestForceDiscovery);
    QCOMPARE(send("RDM|DISCOVERY"), QStringList{"RDM|DISCOVERY|OK"});
    QCOMPARE(discovery.count(), 1);
}

QTEST_MAIN(tst_RdmControlText)
#include "tst_RdmControlText.moc"
