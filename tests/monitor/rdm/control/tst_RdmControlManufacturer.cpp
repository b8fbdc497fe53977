// Manufacturer parameters: raw GET and SET, the maker's splitter requests
// and the signals their answers give, and the stored custom PID bytes.

#include "RdmTestRig.h"

#include "RdmParamDesc.h"

#include <QtTest>

#include <functional>

using namespace RdmTest;

using Builder = std::function<void(RdmControl &, RdmDevice *)>;
// Makes the function type usable as a table column, so a row can hold the very call it tests.
Q_DECLARE_METATYPE(Builder)

namespace {

// A device of the maker: each test a model of its own, so the per-model
// cache starts empty for it.
RdmDevice *makerDevice(Rig &rig)
{
    // Counts on across all rigs in the process. The first device gets UID part and model id 0x100,
    // the next 0x101, so no two share a model.
    static quint32 next = 0x100;
    RdmDevice *device = rig.addDevice(T_Uid::fromIds(Rdm::corvaneEstaId, next), 0x0123, 2);
    // The increment belongs to this last use: the UID above must have been built with the same
    // number.
    device->setDeviceModelId(quint16(next++));
    // Must come after the model id is set, because the unique id is derived from it.
    device->setUniqueModelId();
    return device;
}

// Builds the expected log line from the two numbers, so lengthText(3, 2) reads "Invalid packet
// data length 3, expected 2 (max)".
QString lengthText(int received, int expected)
{
    return QStringLiteral("Invalid packet data length %1, expected %2 (max)").arg(received).arg(expected);
}

// Bytes 0, 1, 2 and so on up to n - 1. The calls here stay below 256 bytes, so no value repeats
// and a lost or shifted byte shows in the comparison.
QByteArray counting(int n)
{
    QByteArray data;
    for (int i = 0; i < n; ++i)
        data.append(char(i));
    return data;
}

} // namespace

// Checks both directions of the manufacturer parameters with table-driven tests. Outgoing calls
// are compared byte for byte or must leave the queue empty; incoming answers must raise the right
// signal, store the right bytes or cause the right log line. Rows for the splitter's answers use a
// device with the maker's id, since the same PIDs from another maker must stay without effect.
// Each row runs in a fresh Rig.
class tst_RdmControlManufacturer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void builders_data();
    void builders();
    void refusedRequests_data();
    void refusedRequests();
    void customPidIsCheckedAgainstTheModel();
    void customPidWithoutDeviceGoesToEveryPort();
    void splitterAnswers_data();
    void splitterAnswers();
    void customPidAnswers_data();
    void customPidAnswers();
};

void tst_RdmControlManufacturer::initTestCase()
{
    // This test has a main of its own, so the types must be registered here as well before the
    // first signal spy is made.
    ArtNet::registerMetaTypes();
}

void tst_RdmControlManufacturer::cleanupTestCase()
{
    GlobalVar::instance()->shutdown();
}

void tst_RdmControlManufacturer::builders_data()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<int>("cc");
    QTest::addColumn<int>("pid");
    QTest::addColumn<QByteArray>("pd");

    using C = RdmControl;
    using D = RdmDevice;
    // The parameter type Builder converts each lambda to the std::function type that the column
    // expects.
    auto row = [](const char *name, Builder b, int cc, int pid, const QByteArray &pd) {
        QTest::newRow(name) << b << cc << pid << pd;
    };
    // The length argument decides, not the size of the array: bytes 4 and 5 are left out.
    row("GET custom, 3 of 5 bytes",
        [](C &c, D *d) { QByteArray data = hex("0102030405"); c.rdmGetCustomPid(0x8001, data, 3, d); }, 0x20, 0x8001,
        hex("010203"));
    // With length 0 the existing three bytes are ignored and the request goes out without data.
    row("GET custom, length 0", [](C &c, D *d) { QByteArray data("xyz"); c.rdmGetCustomPid(0x8001, data, 0, d); },
        0x20, 0x8001, QByteArray());
    // 231 bytes is the most that one RDM packet can carry, and 0xFFDF is the last PID of the
    // manufacturer range.
    row("SET custom, 231 bytes",
        [](C &c, D *d) { QByteArray data = counting(231); c.rdmSetCustomPid(0xFFDF, data, 231, d); }, 0x30, 0xFFDF,
        counting(231));
    // One byte followed by a 32-bit value, high byte first.
    row("upgrade start", [](C &c, D *d) { c.rdmSetKestrixUpgradeStartProcedure(0x5A, 0x00012345, d); }, 0x30, 0xDFFE,
        hex("5a00012345"));
    // The offset sits between the first byte and the data as 32 bits, high byte first: 384 is
    // 0x00000180.
    row("upgrade data at 384",
        [](C &c, D *d) { QByteArray data(128, '\x11'); c.rdmSetKestrixUpgradeData(2, 384, data, d); }, 0x30, 0xDFFD,
        hex("0200000180") + QByteArray(128, '\x11'));
    // The largest block that fits: 1 byte + 4 bytes of offset + 226 bytes of data = 231.
    row("upgrade data, 226 bytes",
        [](C &c, D *d) { QByteArray data = counting(226); c.rdmSetKestrixUpgradeData(1, 0x01020304, data, d); },
        0x30, 0xDFFD, hex("0101020304") + counting(226));
    row("upgrade checksum", [](C &c, D *d) { c.rdmSetKestrixUpgradeChecksum(3, 0xBEEF, d); }, 0x30, 0xDFFC,
        hex("03beef"));
    row("upgrade apply", [](C &c, D *d) { c.rdmSetKestrixUpgradeApply(4, d); }, 0x30, 0xDFFB, hex("04"));
    row("test mode on", [](C &c, D *d) { c.rdmSetKestrixEnableTestMode(true, d); }, 0x30, 0xDFFA, hex("01"));
    row("test mode off", [](C &c, D *d) { c.rdmSetKestrixEnableTestMode(false, d); }, 0x30, 0xDFFA, hex("00"));
    row("recall preset", [](C &c, D *d) { c.rdmSetKestrixRecallPreset(2, d); }, 0x30, 0xDFF6, hex("02"));
    // This request has no header, yet its limit is 226 bytes as well and not 231; the refused rows
    // contain the 227-byte case.
    row("LED colour, 226 bytes",
        [](C &c, D *d) { QByteArray data = counting(226); c.rdmSetKestrixLedColour(data, d); }, 0x30, 0xDFF9,
        counting(226));
    row("current button", [](C &c, D *d) { c.rdmGetKestrixCurrentButton(d); }, 0x20, 0xDFF8, QByteArray());
    row("pushed button", [](C &c, D *d) { c.rdmGetKestrixPushedButton(d); }, 0x20, 0xDFF7, QByteArray());
}

void tst_RdmControlManufacturer::builders()
{
    QFETCH(Builder, build);
    QFETCH(int, cc);
    QFETCH(int, pid);
    QFETCH(QByteArray, pd);

    Rig rig;
    // The splitter requests are sent whatever the model lists; the custom
    // ones only when listed.
    rig.support({0x8001, 0xFFDF});
    build(rig.control, rig.device);
    const QList<ArtRdm> sent = rig.tick();
    // Exactly one packet must leave, so a call that queued its request twice would fail here.
    QCOMPARE(sent.size(), 1);
    checkRequest(sent.first(), cc, pid, pd);
}

void tst_RdmControlManufacturer::refusedRequests_data()
{
    QTest::addColumn<Builder>("build");
    using C = RdmControl;
    using D = RdmDevice;
    // The length claims three bytes where there are two. The call must refuse this instead of
    // reading past the end of the array.
    QTest::newRow("GET custom, data shorter than length")
        << Builder([](C &c, D *d) { QByteArray data = hex("0102"); c.rdmGetCustomPid(0x8001, data, 3, d); });
    QTest::newRow("SET custom, data shorter than length")
        << Builder([](C &c, D *d) { QByteArray data = hex("0102"); c.rdmSetCustomPid(0x8001, data, 3, d); });
    // One byte above the limit of 231. The array really has 232 bytes, so the size limit is the
    // reason for the refusal and not a short array.
    QTest::newRow("GET custom, 232 bytes")
        << Builder([](C &c, D *d) { QByteArray data = counting(232); c.rdmGetCustomPid(0x8001, data, 232, d); });
    QTest::newRow("SET custom, 232 bytes")
        << Builder([](C &c, D *d) { QByteArray data = counting(232); c.rdmSetCustomPid(0x8001, data, 232, d); });
    // 227 data bytes and the 5 header bytes make 232, one more than a packet can hold.
    QTest::newRow("upgrade data, 227 bytes")
        << Builder([](C &c, D *d) { QByteArray data = counting(227); c.rdmSetKestrixUpgradeData(1, 0, data, d); });
    QTest::newRow("LED colour, 227 bytes")
        << Builder([](C &c, D *d) { QByteArray data = counting(227); c.rdmSetKestrixLedColour(data, d); });
}

void tst_RdmControlManufacturer::refusedRequests()
{
    QFETCH(Builder, build);
    Rig rig;
    // Lists the PID used by the custom rows. They would be refused without it too, and the length
    // check would not be what is tested.
    rig.support({0x8001});
    build(rig.control, rig.device);
    // A refusal shows in the queue alone: nothing may have been added.
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
}

void tst_RdmControlManufacturer::customPidIsCheckedAgainstTheModel()
{
    Rig rig;
    rig.support({0x8001});
    QByteArray data;
    // The length is valid, so the one thing wrong with this call is that the model does not list
    // 0x8002.
    rig.control.rdmGetCustomPid(0x8002, data, 0, rig.device);
    rig.control.rdmGetCustomPid(0x8001, data, 0, rig.device);
    QCOMPARE(rig.drainPids(), QList<quint16>{0x8001});
}

void tst_RdmControlManufacturer::customPidWithoutDeviceGoesToEveryPort()
{
    Rig rig;
    // A second device on another universe and port gives the controller two ports to send on.
    rig.addDevice(T_Uid::fromIds(0x4444, 1), 0x0007, 1);
    rig.control.rdmGetDimmerInfo(rig.device);
    rig.control.rdmGetDimmerInfo(rig.registry->getRdmDevice(T_Uid::fromIds(0x4444, 1).toString()));
    // Without a device the request is queued once for each port. Together with the two dimmer
    // requests that makes four messages.
    rig.control.rdmSetKestrixEnableTestMode(true, nullptr);
    QCOMPARE(rig.registry->getRdmMessageCount(), 4);
    // Both ports send it first (priority), addressed to nobody in particular.
    const QList<ArtRdm> first = rig.tick();
    // One packet from each port in the same tick. The dimmer requests were queued earlier but have
    // to wait.
    QCOMPARE(first.size(), 2);
    for (const ArtRdm &p : first) {
        QCOMPARE(pidOf(p), quint16(0xDFFA));
        // The destination UID takes the six bytes from offset 2, after the sub start code and the
        // length. All zeros there means that no device is named.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(p.RdmData) + 2, 6), QByteArray(6, '\0'));
    }
}

void tst_RdmControlManufacturer::splitterAnswers_data()
{
    QTest::addColumn<bool>("maker");
    QTest::addColumn<int>("cc");
    QTest::addColumn<int>("pid");
    QTest::addColumn<QByteArray>("pd");
    // Holds a key of the spy map in splitterAnswers. An empty text means that none of the signals
    // may be emitted.
    QTest::addColumn<QString>("signal");
    // The expected first argument of the signal. -1 stands for no check, as with signals that
    // report just the device.
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("lines");

    const QString unknown = QStringLiteral("Unknown custom PID");
    auto row = [](const char *name, bool maker, int cc, int pid, const char *pd, const char *signal, int value,
                  QStringList lines) {
        QTest::newRow(name) << maker << cc << pid << hex(pd) << QString::fromLatin1(signal) << value << lines;
    };
    // Two bytes are read as a 16-bit value, high byte first: 0x01f4 is 500. One byte is taken as
    // it is, and an empty answer counts as 0.
    row("start, 2 bytes", true, 0x31, 0xDFFE, "01f4", "start", 500, {});
    row("start, 1 byte", true, 0x31, 0xDFFE, "07", "start", 7, {});
    row("start, none", true, 0x31, 0xDFFE, "", "start", 0, {});
    // Above two bytes the answer is refused: a log line and no signal.
    row("start, 3 bytes", true, 0x31, 0xDFFE, "01f400", "", -1, {lengthText(3, 2)});
    // The handler passes the byte on without judging it, so 0 and 3 both raise the signal and the
    // receiver has to tell them apart.
    row("checksum good", true, 0x31, 0xDFFC, "00", "checksum", 0, {});
    row("checksum wrong", true, 0x31, 0xDFFC, "03", "checksum", 3, {});
    row("checksum, 2 bytes", true, 0x31, 0xDFFC, "0000", "", -1, {lengthText(2, 1)});
    row("checksum, none", true, 0x31, 0xDFFC, "", "", -1, {lengthText(0, 1)});
    row("data", true, 0x31, 0xDFFD, "", "data", -1, {});
    // Surplus bytes in this acknowledgement are ignored, in contrast to the start and checksum
    // answers, which check the length.
    row("data with bytes", true, 0x31, 0xDFFD, "0102", "data", -1, {});
    row("apply", true, 0x31, 0xDFFB, "", "apply", -1, {});
    row("test mode", true, 0x31, 0xDFFA, "", "test", -1, {});
    row("LED colour", true, 0x31, 0xDFF9, "", "led", -1, {});
    row("recall preset", true, 0x31, 0xDFF6, "", "preset", -1, {});
    // Button answers also take the manufacturer path, which knows no
    // description of them.
    row("current button", true, 0x21, 0xDFF8, "0000", "current", 0, {unknown});
    // A button answer without its two bytes gives a state no check accepts.
    row("current button, 1 byte", true, 0x21, 0xDFF8, "05", "current", 0xFFFF, {unknown});
    row("current button, none", true, 0x21, 0xDFF8, "", "current", 0xFFFF, {unknown});
    row("pushed button", true, 0x21, 0xDFF7, "0001", "pushed", 1, {unknown});
    row("pushed button, 4095", true, 0x21, 0xDFF7, "0fff", "pushed", 4095, {unknown});
    row("pushed button, 1 byte", true, 0x21, 0xDFF7, "01", "pushed", 0xFFFF, {unknown});
    row("pushed button, none", true, 0x21, 0xDFF7, "", "pushed", 0xFFFF, {unknown});
    // Two log lines in this order: the length error of the button handler, then the unknown PID
    // from the manufacturer path. A too long answer raises no signal, while a too short one does.
    row("pushed button, 3 bytes", true, 0x21, 0xDFF7, "000100", "", -1, {lengthText(3, 2), unknown});
    // Test mode is acknowledged through a SET response. The same PID in a GET response raises no
    // signal and is treated as an unknown parameter.
    row("GET of a SET parameter", true, 0x21, 0xDFFA, "01", "", -1, {unknown});
    // The reverse case: a button state comes with a GET response, so a SET response for it is
    // dropped without signal or log line.
    row("SET of a button", true, 0x31, 0xDFF8, "", "", -1, {});
    // The PID alone is not enough. From a device with another manufacturer id the same bytes raise
    // no signal.
    row("another maker's button", false, 0x21, 0xDFF8, "0000", "", -1, {unknown});
    row("another maker's start", false, 0x31, 0xDFFE, "01f4", "", -1, {});
    row("another maker's data", false, 0x31, 0xDFFD, "", "", -1, {});
}

void tst_RdmControlManufacturer::splitterAnswers()
{
    QFETCH(bool, maker);
    QFETCH(int, cc);
    QFETCH(int, pid);
    QFETCH(QByteArray, pd);
    QFETCH(QString, signal);
    QFETCH(int, value);
    QFETCH(QStringList, lines);

    Rig rig;
    RdmDevice *device = maker ? makerDevice(rig) : rig.device;
    RdmControl &c = rig.control;
    QMap<QString, QSignalSpy *> spies;
    QSignalSpy start(&c, &RdmControl::kestrixUpgradeStartProcedureAck);
    QSignalSpy checksum(&c, &RdmControl::kestrixUpgradeChecksumAck);
    QSignalSpy current(&c, &RdmControl::kestrixCurrentButtonAck);
    QSignalSpy pushed(&c, &RdmControl::kestrixPushedButtonAck);
    QSignalSpy data(&c, &RdmControl::kestrixUpgradeDataAck);
    QSignalSpy apply(&c, &RdmControl::kestrixUpgradeApply);
    QSignalSpy test(&c, &RdmControl::kestrixTestModeEnableAck);
    QSignalSpy led(&c, &RdmControl::kestrixLedColourAck);
    QSignalSpy preset(&c, &RdmControl::kestrixTestRcallPresetAck);
    // Maps the names used in the signal column to the spies. A new row must use one of these keys,
    // as an unlisted name would match no spy and the loop would expect silence from all of them.
    spies = {{"start", &start}, {"checksum", &checksum}, {"current", &current}, {"pushed", &pushed},
             {"data", &data},   {"apply", &apply},       {"test", &test},       {"led", &led},
             {"preset", &preset}};

    // Comes after the spies are set up, because a spy records nothing that was emitted before it
    // existed.
    rig.receive(responseFrom(device, quint8(cc), quint16(pid), pd));
    for (auto it = spies.cbegin(); it != spies.cend(); ++it) {
        // All nine spies are checked, so a signal raised in addition to the expected one fails the
        // row too.
        QCOMPARE((*it)->size(), it.key() == signal ? 1 : 0);
        if (it.key() != signal)
            continue;
        const QList<QVariant> args = (*it)->first();
        // The device is the last argument of each of these signals, whether or not a value
        // precedes it.
        QCOMPARE(args.last().value<RdmDevice *>(), device);
        if (value >= 0)
            QCOMPARE(args.first().toInt(), value);
    }
    QCOMPARE(rig.details(), lines);
}

void tst_RdmControlManufacturer::customPidAnswers_data()
{
    QTest::addColumn<int>("pid");
    QTest::addColumn<QByteArray>("pd");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("within the return length") << 0x8001 << hex("01020304") << true << QStringList();
    QTest::newRow("shorter") << 0x8001 << hex("01") << true << QStringList();
    QTest::newRow("empty") << 0x8001 << QByteArray() << true << QStringList();
    // One byte above the return length of 4 that the test sets on the description. The answer is
    // reported and not stored.
    QTest::newRow("too long") << 0x8001 << hex("0102030405") << false << QStringList{lengthText(5, 4)};
    // No description exists for 0x8002 under this model, so there is no length to check against
    // and the bytes are not kept.
    QTest::newRow("no description") << 0x8002 << hex("01") << false << QStringList{"Unknown custom PID"};
    // 0xFFE0 is the first PID past the manufacturer range, which ends at 0xFFDF. It is ignored
    // without the unknown-PID line.
    QTest::newRow("above the range") << 0xFFE0 << hex("01") << false << QStringList();
}

void tst_RdmControlManufacturer::customPidAnswers()
{
    QFETCH(int, pid);
    QFETCH(QByteArray, pd);
    QFETCH(bool, stored);
    QFETCH(QStringList, lines);

    Rig rig;
    rig.container->addDevParamDesc(rig.model(), 0x8001);
    // The return length is an upper limit: answers of 0, 1 and 4 bytes pass, 5 do not.
    rig.container->getDevParamDesc(rig.model(), 0x8001)->setGetReturnPdl(4);
    rig.get(quint16(pid), pd);
    // A null pointer means that nothing was stored. An empty answer still gives a pointer, to an
    // empty array, so the two cases stay distinct.
    QByteArray *kept = rig.device->getRdmCustomPidData(quint16(pid));
    QCOMPARE(kept != nullptr, stored);
    if (stored)
        QCOMPARE(*kept, pd);
    QCOMPARE(rig.details(), lines);
    // A later answer replaces the bytes.
    if (stored) {
        rig.get(quint16(pid), hex("ff"));
        // Fetched anew instead of using the earlier pointer, which does not have to stay valid
        // when the entry is replaced.
        QCOMPARE(*rig.device->getRdmCustomPidData(quint16(pid)), hex("ff"));
    }
}

QTEST_MAIN(tst_RdmControlManufacturer)
#include "tst_RdmControlManufacturer.moc"
