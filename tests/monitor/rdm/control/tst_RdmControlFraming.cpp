// Request bytes of every builder, the checksum, the pool tick and the
// traffic switch.

#include "ArtRdmPcap.h"
#include "RdmTestRig.h"

#include "RdmPoolMessage.h"
#include "RdmSensor.h"

#include <QDataStream>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <functional>

using namespace RdmTest;

using Builder = std::function<void(RdmControl &, RdmDevice *)>;
// Qt Test keeps the cells of a data table as type-erased values, so a column of std::function
// needs a metatype. Without this declaration neither addColumn<Builder> nor QFETCH(Builder, ...)
// would compile.
Q_DECLARE_METATYPE(Builder)

class tst_RdmControlFraming : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void deviceInfoPacket();
    void highUniverseKeepsFifteenBits();
    void builders_data();
    void builders();
    void labelIsCutToThirtyOneCharacters();
    void supportedParametersRange();
    void defaultInfoAsksEveryPersonality();
    void sensorValueNeedsTheSensor();
    void checksum();
    void checksumMismatchIsLogged();
    void logHeader();
    void tickSendsOnePerPortAndCounts();
    void identifyAllOff();
    void trafficSwitch();
    void savePausesTheQueue();
    void tsharkReadsTheRequests();
};

// Runs once before the first test. The Art-Net types have to be known to the meta-object system
// before a signal carrying them is recorded by a spy or queued.
void tst_RdmControlFraming::initTestCase()
{
    ArtNet::registerMetaTypes();
}

// The singleton is shut down only here, after the last test. Each test builds its Rig as a local,
// so no rig is alive any more when this runs.
void tst_RdmControlFraming::cleanupTestCase()
{
    GlobalVar::instance()->shutdown();
}

// Pins the whole datagram byte for byte, so a shift of one field shows at once. The checksum can
// be followed by hand: 1 + 24, then 618 for the destination UID, 377 for the source UID, and 2 +
// 0x20 + 0x60 for port, command and PID make 1150. Adding 0xCC (204) gives 1354, which is 0x054A.
void tst_RdmControlFraming::deviceInfoPacket()
{
    Rig rig(0x0123, 2);
    const T_Uid uid = T_Uid::fromIds(0x1234, 0x56789ABC);
    RdmDevice *device = rig.addDevice(uid, 0x0123, 2);
    rig.control.rdmGetDeviceInfo(device);
    const QList<ArtRdm> sent = rig.tick();
    QCOMPARE(sent.size(), 1);
    const quint8 expected[] = {
        'A', 'r', 't', '-', 'N', 'e', 't', 0,   // ID
        0x00, 0x83,                             // OpCode ArtRdm, little-endian
        0, 14,                                  // protocol version
        1,                                      // RdmVer
        0, 0, 0, 0, 0, 0, 0, 0,                 // filler and spare
        0x01,                                   // Net: universe bits 8..14
        0,                                      // Command: process
        0x23,                                   // Address: universe low byte
        0x01,                                   // sub-start code
        24,                                     // L = 24 + PDL
        0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC,     // destination UID
        0x7F, 0xF0, 0x01, 0x02, 0x03, 0x04,     // source UID: the controller
        0,                                      // transaction number: first of the port
        2,                                      // port id
        0,                                      // message count
        0x00, 0x00,                             // sub-device 0
        0x20,                                   // GET_COMMAND
        0x00, 0x60,                             // DEVICE_INFO
        0,                                      // PDL
        0x05, 0x4A,                             // checksum 0xCC + the 23 bytes above
        0, 0,                                   // nothing behind it
    };
    // The array holds 24 bytes of Art-Net header, 23 of RDM message, 2 of checksum and 2 zeros, 51
    // in all, and is compared as raw memory.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&sent.first()), sizeof expected),
             QByteArray(reinterpret_cast<const char *>(expected), sizeof expected));
    // The remaining 252 of the first 303 bytes must be zero too, so data left behind the checksum
    // fails the test.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&sent.first()) + sizeof expected, 303 - int(sizeof expected)),
             QByteArray(303 - int(sizeof expected), '\0'));
    // The level-0 trace line of the request.
    QCOMPARE(rig.log.size(), 1);
    // A log entry carries the text at index 0 and the level at index 1.
    QCOMPARE(rig.log.first().at(1).toInt(), 0);
    QVERIFY(rig.log.first().at(0).toString().contains("UID: 12:34:56:78:9a:bc<br/>"));
}

// A port address has 15 bits. Universe 0x8001 therefore goes out as 0x0001: bit 15 is dropped and
// must not turn up as 0x80 in Net.
void tst_RdmControlFraming::highUniverseKeepsFifteenBits()
{
    Rig rig(0x8001, 1);
    rig.control.rdmGetDeviceInfo(rig.device);
    const QList<ArtRdm> sent = rig.tick();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(int(sent.first().Net), 0x00);
    QCOMPARE(int(sent.first().Address), 0x01);
}

// One row for each builder call. A row gives the call, the sub-device and command class expected
// in the header (0x20 is GET, 0x30 is SET), the PID, and the parameter data as hex. The arguments
// are mostly chosen so that swapped fields or a wrong byte order change the expected string. A new
// builder is covered by adding a row; builders() needs no change.
void tst_RdmControlFraming::builders_data()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<int>("subDevice");
    QTest::addColumn<int>("cc");
    QTest::addColumn<int>("pid");
    QTest::addColumn<QByteArray>("pd");

    using C = RdmControl;
    using D = RdmDevice;
    // The parameter type Builder matters: each lambda converts to std::function on the way in,
    // which is the type the "build" column was declared with. Streaming the bare lambda would put
    // another type into the cell.
    auto row = [](const char *name, Builder b, int sub, int cc, int pid, const char *pd) {
        QTest::newRow(name) << b << sub << cc << pid << hex(pd);
    };
    row("GET PROXIED_DEVICES", [](C &c, D *d) { c.rdmGetProxiedDevices(d, 0); }, 0, 0x20, 0x0010, "");
    row("GET PROXIED_DEVICE_COUNT", [](C &c, D *d) { c.rdmGetProxiedDeviceCount(d, 0); }, 0, 0x20, 0x0011, "");
    // The call names no status type, so the expected 02 is the default of the builder itself.
    row("GET QUEUED_MESSAGE advisory", [](C &c, D *d) { c.rdmGetQueuedMessage(d); }, 0, 0x20, 0x0020, "02");
    // The PID being asked about travels as data, while the PID in the header stays 0x0051. The
    // last argument, 3, ends up in the sub-device field.
    row("GET PARAMETER_DESCRIPTION", [](C &c, D *d) { c.rdmGetParameterDesciption(0x8123, d, 3); }, 3, 0x20, 0x0051,
        "8123");
    row("GET PRODUCT_DETAIL_ID_LIST", [](C &c, D *d) { c.rdmGetProductDetailIdList(d); }, 0, 0x20, 0x0070, "");
    row("GET DEVICE_MODEL_DESCRIPTION", [](C &c, D *d) { c.rdmGetDevModelDescr(d, 7); }, 7, 0x20, 0x0080, "");
    row("GET MANUFACTURER_LABEL", [](C &c, D *d) { c.rdmGetManLabel(d); }, 0, 0x20, 0x0081, "");
    row("GET DEVICE_LABEL", [](C &c, D *d) { c.rdmGetDevLabel(d); }, 0, 0x20, 0x0082, "");
    // The label needs a named QString because the builder takes it by non-const reference and may
    // shorten it. The data is the four letters plus a terminating zero, five bytes.
    row("SET DEVICE_LABEL", [](C &c, D *d) { QString l("Hall"); c.rdmSetDevLabel(l, d); }, 0, 0x30, 0x0082,
        "48616c6c00");
    row("GET FACTORY_DEFAULTS", [](C &c, D *d) { c.rdmGetFactDef(d); }, 0, 0x20, 0x0090, "");
    row("SET FACTORY_DEFAULTS", [](C &c, D *d) { c.rdmSetFactDef(d, 2); }, 2, 0x30, 0x0090, "");
    row("GET SOFTWARE_VERSION_LABEL", [](C &c, D *d) { c.rdmGetSoftVerLabel(d); }, 0, 0x20, 0x00C0, "");
    row("GET DMX_PERSONALITY", [](C &c, D *d) { c.rdmGetDmxPers(d); }, 0, 0x20, 0x00E0, "");
    row("SET DMX_PERSONALITY", [](C &c, D *d) { c.rdmSetDmxPers(3, d); }, 0, 0x30, 0x00E0, "03");
    row("GET DMX_PERSONALITY_DESCRIPTION", [](C &c, D *d) { c.rdmGetDmxPersDescr(255, d); }, 0, 0x20, 0x00E1, "ff");
    // 512 is a sub-device here and not a DMX address: it goes into the header and leaves the data
    // empty.
    row("GET DMX_START_ADDRESS", [](C &c, D *d) { c.rdmGetDmxStartAddr(d, 512); }, 512, 0x20, 0x00F0, "");
    row("SET DMX_START_ADDRESS", [](C &c, D *d) { c.rdmSetDmxStartAddr(0x01FE, d); }, 0, 0x30, 0x00F0, "01fe");
    row("GET SLOT_INFO", [](C &c, D *d) { c.rdmGetSlotInfo(d); }, 0, 0x20, 0x0120, "");
    row("GET SLOT_DESCRIPTION", [](C &c, D *d) { c.rdmGetSlotDescription(0x0102, d); }, 0, 0x20, 0x0121, "0102");
    row("GET DEFAULT_SLOT_VALUE", [](C &c, D *d) { c.rdmGetDefaultSlotValue(d); }, 0, 0x20, 0x0122, "");
    row("GET DMX_BLOCK_ADDRESS", [](C &c, D *d) { c.rdmGetDmxBlockAddr(d); }, 0, 0x20, 0x0140, "");
    row("SET DMX_BLOCK_ADDRESS", [](C &c, D *d) { c.rdmSetDmxBlockAddr(0x0010, d); }, 0, 0x30, 0x0140, "0010");
    row("GET DMX_FAIL_MODE", [](C &c, D *d) { c.rdmGetDmxFailMode(d); }, 0, 0x20, 0x0141, "");
    // Scene, delay and hold take two bytes each, high byte first, but the level takes one. 0x1280
    // is therefore sent as 80 and its upper byte is lost.
    row("SET DMX_FAIL_MODE level low byte", [](C &c, D *d) { c.rdmSetDmxFailMode(1, 0x0203, 0x0405, 0x1280, d); },
        0, 0x30, 0x0141, "00010203040580");
    row("GET DMX_STARTUP_MODE", [](C &c, D *d) { c.rdmGetDmxStartUpMode(d); }, 0, 0x20, 0x0142, "");
    // The same seven-byte layout as the fail mode: ffff, 10 as 000a, 20 as 0014, and the level 255
    // as ff.
    row("SET DMX_STARTUP_MODE", [](C &c, D *d) { c.rdmSetDmxStartUpMode(0xFFFF, 10, 20, 255, d); }, 0, 0x30, 0x0142,
        "ffff000a0014ff");
    row("GET DEVICE_HOURS", [](C &c, D *d) { c.rdmGetDevHours(d); }, 0, 0x20, 0x0400, "");
    // Counters are sent as four bytes, high byte first, whatever the byte order of the host.
    row("SET DEVICE_HOURS", [](C &c, D *d) { c.rdmSetDevHours(0x01020304, d); }, 0, 0x30, 0x0400, "01020304");
    row("GET LAMP_HOURS", [](C &c, D *d) { c.rdmGetLampHours(d); }, 0, 0x20, 0x0401, "");
    row("SET LAMP_HOURS", [](C &c, D *d) { c.rdmSetLampHours(100, d); }, 0, 0x30, 0x0401, "00000064");
    row("GET LAMP_STRIKES", [](C &c, D *d) { c.rdmGetLampStrikes(d); }, 0, 0x20, 0x0402, "");
    row("SET LAMP_STRIKES", [](C &c, D *d) { c.rdmSetLampStrikes(0xFFFFFFFF, d); }, 0, 0x30, 0x0402, "ffffffff");
    row("GET LAMP_STATE", [](C &c, D *d) { c.rdmGetLampState(d); }, 0, 0x20, 0x0403, "");
    row("SET LAMP_STATE", [](C &c, D *d) { c.rdmSetLampState(Rdm::rdm_lamp_state(1), d); }, 0, 0x30, 0x0403, "01");
    row("GET LAMP_ON_MODE", [](C &c, D *d) { c.rdmGetLampOnMode(d); }, 0, 0x20, 0x0404, "");
    row("SET LAMP_ON_MODE", [](C &c, D *d) { c.rdmSetLampOnMode(Rdm::rdm_lamp_on_mode(2), d); }, 0, 0x30, 0x0404,
        "02");
    row("GET DEVICE_POWER_CYCLES", [](C &c, D *d) { c.rdmGetDevPowerCycles(d); }, 0, 0x20, 0x0405, "");
    row("SET DEVICE_POWER_CYCLES", [](C &c, D *d) { c.rdmSetDevPowerCycles(7, d); }, 0, 0x30, 0x0405, "00000007");
    row("GET DISPLAY_INVERT", [](C &c, D *d) { c.rdmGetDisplayInvert(d); }, 0, 0x20, 0x0500, "");
    row("SET DISPLAY_INVERT", [](C &c, D *d) { c.rdmSetDisplayInvert(2, d); }, 0, 0x30, 0x0500, "02");
    row("GET DISPLAY_LEVEL", [](C &c, D *d) { c.rdmGetDisplayLevel(d); }, 0, 0x20, 0x0501, "");
    row("SET DISPLAY_LEVEL", [](C &c, D *d) { c.rdmSetDisplayLevel(0x80, d); }, 0, 0x30, 0x0501, "80");
    row("GET PAN_INVERT", [](C &c, D *d) { c.rdmGetPanInvert(d); }, 0, 0x20, 0x0600, "");
    row("SET PAN_INVERT", [](C &c, D *d) { c.rdmSetPanInvert(true, d); }, 0, 0x30, 0x0600, "01");
    row("GET TILT_INVERT", [](C &c, D *d) { c.rdmGetTiltInvert(d); }, 0, 0x20, 0x0601, "");
    row("SET TILT_INVERT", [](C &c, D *d) { c.rdmSetTiltInvert(false, d); }, 0, 0x30, 0x0601, "00");
    row("GET PAN_TILT_SWAP", [](C &c, D *d) { c.rdmGetPanTiltSwap(d); }, 0, 0x20, 0x0602, "");
    row("SET PAN_TILT_SWAP", [](C &c, D *d) { c.rdmSetPanTiltSwap(true, d); }, 0, 0x30, 0x0602, "01");
    row("GET REAL_TIME_CLOCK", [](C &c, D *d) { c.rdmGetRealTimeClock(d); }, 0, 0x20, 0x0603, "");
    // The call passes sub-device 4, yet the header must carry 0. The date and time become 2024 as
    // 07e8, then one byte each for month 03, day 05, hour 0e, minute 07 and second 09.
    row("SET REAL_TIME_CLOCK always root",
        [](C &c, D *d) {
            QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
            c.rdmSetRealTimeClock(when, d, 4);
        },
        0, 0x30, 0x0603, "07e803050e0709");
    row("GET LOCK_PIN", [](C &c, D *d) { c.rdmGetLockPin(d); }, 0, 0x20, 0x0640, "");
    // The order on the wire is the reverse of the argument order: the call takes the current PIN
    // 0x1111 first, but the new PIN 0x2222 leads the data.
    row("SET LOCK_PIN new then current", [](C &c, D *d) { c.rdmSetLockPin(0x1111, 0x2222, d); }, 0, 0x30, 0x0640,
        "22221111");
    row("GET LOCK_STATE", [](C &c, D *d) { c.rdmGetLockState(d); }, 0, 0x20, 0x0641, "");
    row("SET LOCK_STATE", [](C &c, D *d) { c.rdmSetLockState(0x0102, 3, d); }, 0, 0x30, 0x0641, "010203");
    row("GET LOCK_STATE_DESCRIPTION", [](C &c, D *d) { c.rdmGetLockStateDescr(4, d); }, 0, 0x20, 0x0642, "04");
    row("GET IDENTIFY_DEVICE", [](C &c, D *d) { c.rdmGetIdentifyDevice(d); }, 0, 0x20, 0x1000, "");
    row("SET IDENTIFY_DEVICE", [](C &c, D *d) { c.rdmSetIdentifyDevice(true, d); }, 0, 0x30, 0x1000, "01");
    row("SET RESET_DEVICE", [](C &c, D *d) { c.rdmSetResetDevice(0xFF, d); }, 0, 0x30, 0x1001, "ff");
    row("GET POWER_STATE", [](C &c, D *d) { c.rdmGetPowerState(d); }, 0, 0x20, 0x1010, "");
    row("SET POWER_STATE", [](C &c, D *d) { c.rdmSetPowerState(0xFF, d); }, 0, 0x30, 0x1010, "ff");
    row("GET PERFORM_SELFTEST", [](C &c, D *d) { c.rdmGetPerformSelfTest(d); }, 0, 0x20, 0x1020, "");
    row("SET PERFORM_SELFTEST", [](C &c, D *d) { c.rdmSetPerformSelfTest(5, d); }, 0, 0x30, 0x1020, "05");
    // All four values are 16 bits wide, which makes eight bytes of data; 0x0400 in the last place
    // shows that its high byte is kept.
    row("SET CAPTURE_PRESET", [](C &c, D *d) { c.rdmSetCapturePreset(1, 2, 3, 0x0400, d); }, 0, 0x30, 0x1030,
        "0001000200030400");
    row("GET IDENTIFY_MODE", [](C &c, D *d) { c.rdmGetIdentifyMode(d); }, 0, 0x20, 0x1040, "");
    row("SET IDENTIFY_MODE", [](C &c, D *d) { c.rdmSetIdentifyMode(Rdm::rdm_identify_mode(0xFF), d); }, 0, 0x30,
        0x1040, "ff");
    row("GET PRESET_INFO", [](C &c, D *d) { c.rdmGetPresetInfo(d); }, 0, 0x20, 0x1041, "");
    row("GET DIMMER_INFO", [](C &c, D *d) { c.rdmGetDimmerInfo(d, 1); }, 1, 0x20, 0x0340, "");
    row("GET MINIMUM_LEVEL", [](C &c, D *d) { c.rdmGetDimmerMinLevel(d); }, 0, 0x20, 0x0341, "");
    row("GET MAXIMUM_LEVEL", [](C &c, D *d) { c.rdmGetDimmerMaxLevel(d); }, 0, 0x20, 0x0342, "");
    row("GET CURVE", [](C &c, D *d) { c.rdmGetDimmerCurve(d); }, 0, 0x20, 0x0343, "");
    // The rig's plain device gets the approved numbering, 0x0900. The draft numbering uses another
    // PID for the same question and is covered by the gateway test.
    row("GET ENDPOINT_LIST approved", [](C &c, D *d) { c.rdmGetEndpointList(d); }, 0, 0x20, 0x0900, "");
    row("GET STATUS_MESSAGES", [](C &c, D *d) { c.rdmGetStatusMessages(d, Rdm::status_get_last_message); }, 0,
        0x20, 0x0030, "01");
    row("GET STATUS_ID_DESCRIPTION", [](C &c, D *d) { c.rdmGetStatusIdDescription(d, 0x8001); }, 0, 0x20, 0x0031,
        "8001");
    row("SET CLEAR_STATUS_ID", [](C &c, D *d) { c.rdmSetClearStatusId(d, 0); }, 0, 0x30, 0x0032, "");
    // The device in builders() has a single sensor, and still the definition of sensor 2 is asked
    // for: unlike GET SENSOR_VALUE, this builder does not depend on the sensor being there.
    row("GET SENSOR_DEFINITION", [](C &c, D *d) { c.rdmGetSensDef(2, d); }, 0, 0x20, 0x0200, "02");
    row("GET SENSOR_VALUE", [](C &c, D *d) { c.rdmGetSensVal(0, d); }, 0, 0x20, 0x0201, "00");
    // 0xFF addresses all sensors at once, so it has to pass although no sensor has that index.
    row("SET SENSOR_VALUE", [](C &c, D *d) { c.rdmSetSensVal(0xFF, d); }, 0, 0x30, 0x0201, "ff");
    row("SET RECORD_SENSORS", [](C &c, D *d) { c.rdmSetRecordSens(1, d, 9); }, 9, 0x30, 0x0202, "01");
    // 0xFFFF addresses all sub-devices. It fills both bytes of the header field, which is why the
    // column is an int and not a signed 16-bit type.
    row("GET DEVICE_INFO sub-device", [](C &c, D *d) { c.rdmGetDeviceInfo(d, 0xFFFF); }, 0xFFFF, 0x20, 0x0060, "");
    row("GET SUPPORTED_PARAMETERS", [](C &c, D *d) { c.rdmGetSupportedParameters(d, 512); }, 512, 0x20, 0x0050, "");
}

// Runs once for each row with a fresh Rig, so one builder's queue and transaction numbers cannot
// affect the next. RdmData starts at the sub-start code, since Art-Net leaves out the 0xCC start
// code; every offset below is therefore one less than the slot number in the RDM standard. The
// transaction number at offset 14 is left to the tests with fixed expectations for it.
void tst_RdmControlFraming::builders()
{
    QFETCH(Builder, build);
    QFETCH(int, subDevice);
    QFETCH(int, cc);
    QFETCH(int, pid);
    QFETCH(QByteArray, pd);

    Rig rig;
    rig.support({quint16(pid)});
    // One sensor, so that index 0 exists for the GET SENSOR_VALUE row. The other rows are not
    // affected by it.
    rig.device->setSensorCount(1); // SENSOR_VALUE needs the sensor
    build(rig.control, rig.device);
    const QList<ArtRdm> sent = rig.tick();
    QCOMPARE(sent.size(), 1);
    const quint8 *m = sent.first().RdmData;
    QCOMPARE(int(m[0]), 0x01);
    // The length counts the missing start code as well: 24 without data, 29 for the "Hall" label
    // with its five bytes.
    QCOMPARE(int(m[1]), 24 + pd.size());
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(m) + 2, 6),
             QByteArray(reinterpret_cast<const char *>(rig.device->getRdmUid()), 6));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(m) + 8, 6), hex("7ff001020304"));
    QCOMPARE(int(m[15]), 2);  // port id
    QCOMPARE(int(m[16]), 0);  // message count
    // The bytes are promoted to int before the shift, so sub-device 0xFFFF compares as 65535 and
    // not as -1.
    QCOMPARE(int(m[17] << 8 | m[18]), subDevice);
    QCOMPARE(int(m[19]), cc);
    QCOMPARE(int(m[20] << 8 | m[21]), pid);
    QCOMPARE(pdOf(sent.first()), pd);
    // The sum is worked out here independently of RdmControl, so an error in calculateCheckSum
    // cannot hide itself. It starts at 0xCC for the start code that is not in the buffer.
    quint16 sum = 0xCC;
    for (int i = 0; i < m[1] - 1; ++i)
        sum = quint16(sum + m[i]);
    // Because the length includes the start code, the checksum begins at index L - 1. With no
    // data, L is 24: bytes 0 to 22 are summed and the sum sits at 23 and 24, high byte first.
    QCOMPARE(int(m[m[1] - 1] << 8 | m[m[1]]), int(sum));
}

// A label may have 31 characters. The builder shortens the caller's own string, and the device
// remembers the shortened text as its pending label, so both must agree with what is sent.
void tst_RdmControlFraming::labelIsCutToThirtyOneCharacters()
{
    Rig rig;
    rig.support({0x0082});
    QString label(40, QLatin1Char('x'));
    rig.control.rdmSetDevLabel(label, rig.device);
    QCOMPARE(label.size(), 31);
    QCOMPARE(rig.device->pendingLabel, label);
    QString empty;
    rig.control.rdmSetDevLabel(empty, rig.device);
    // Both requests have the same PID and target, yet both go out in the order they were queued;
    // the second does not replace the first.
    const QList<ArtRdm> sent = rig.drain();
    QCOMPARE(sent.size(), 2);
    // 24 + 31 characters + the terminating zero = 56.
    QCOMPARE(int(sent.at(0).RdmData[1]), 56);
    QCOMPARE(pdOf(sent.at(0)), QByteArray(31, 'x') + QByteArray(1, '\0'));
    // An empty label is still a valid request. It is sent as the terminating zero alone and not as
    // empty data.
    QCOMPARE(pdOf(sent.at(1)), QByteArray(1, '\0'));
}

// Valid targets are 0 to 512 and the broadcast value 0xFFFF. 513 is the first number outside and
// must not queue anything; the queue is counted directly, so no tick is needed.
void tst_RdmControlFraming::supportedParametersRange()
{
    Rig rig;
    rig.control.rdmGetSupportedParameters(rig.device, 513);
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
    rig.control.rdmGetSupportedParameters(rig.device, 512);
    rig.control.rdmGetSupportedParameters(rig.device, 0xFFFF);
    QCOMPARE(rig.registry->getRdmMessageCount(), 2);
}

// 255 personalities is the most a byte can express, and it is the awkward case: a loop counting in
// eight bits up to and including 255 would wrap to 0 and never end.
void tst_RdmControlFraming::defaultInfoAsksEveryPersonality()
{
    Rig rig;
    rig.support({0x0080, 0x00C0, 0x0081, 0x0120, 0x00E1});
    rig.device->setDmxPersTot(255);
    rig.control.rdmGetDefaultInfo(rig.device);
    const QList<ArtRdm> sent = rig.drain();
    // Four single questions, then one description request for each personality, 259 packets in
    // total.
    QCOMPARE(sent.size(), 4 + 255);
    QCOMPARE(pidOf(sent.at(0)), quint16(0x0080));
    QCOMPARE(pidOf(sent.at(1)), quint16(0x00C0));
    QCOMPARE(pidOf(sent.at(2)), quint16(0x0081));
    QCOMPARE(pidOf(sent.at(3)), quint16(0x0120));
    // Personalities are numbered from 1, so the first description asks for 01 and the last for ff;
    // there is no request for 0.
    QCOMPARE(pdOf(sent.at(4)), hex("01"));
    QCOMPARE(pdOf(sent.last()), hex("ff"));
}

// Sensors are counted from 0. With two of them, index 2 is the first that does not exist, and such
// a request must be dropped before it reaches the queue.
void tst_RdmControlFraming::sensorValueNeedsTheSensor()
{
    Rig rig;
    rig.support({0x0201});
    rig.device->setSensorCount(2);
    // Set by hand so that the clearing below can be seen.
    rig.device->getRdmSensor(1)->setUpdated(true);
    rig.control.rdmGetSensVal(2, rig.device);     // no such sensor
    rig.control.rdmGetSensVal(0, rig.device, 3);  // no such sub-device
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
    rig.control.rdmGetSensVal(1, rig.device);
    // Queueing the question already resets the flag, without waiting for the packet to be sent or
    // answered.
    QVERIFY(!rig.device->getRdmSensor(1)->getUpdated());
    QCOMPARE(rig.registry->getRdmMessageCount(), 1);
}

// With a count of 0 the pointer is not read, so null is allowed and the result is the bare start
// code. Three times 0xFF gives 204 + 765 = 969, or 0x03C9: the sum carries into the high byte, and
// the bytes count as 255 and not as -1.
void tst_RdmControlFraming::checksum()
{
    QCOMPARE(RdmControl::calculateCheckSum(nullptr, 0), quint16(0xCC));
    const uchar bytes[] = {0xFF, 0xFF, 0xFF};
    QCOMPARE(RdmControl::calculateCheckSum(bytes, 3), quint16(0xCC + 3 * 0xFF));

    // L = 1: nothing is summed; the stored sum is read at offsets 24 and 25.
    auto p = ArtNet::makeRecord<ArtRdm>(ArtNet::OpRdm);
    p.RdmData[0] = 0x00;
    // This byte does double duty: it is the length and also the low byte of the stored checksum.
    p.RdmData[1] = 0x01;
    QCOMPARE(RdmControl::calculateCheckSum(&p), quint16(0xCC));
    // The stored sum is read at index L - 1, here 0, so bytes 00 and 01 give 0x0001. A length this
    // short must not make the index negative.
    QCOMPARE(RdmControl::getCheckSum(&p), quint16(0x0001));
}

// isCheckSumOk logs only when the sums differ. The first call therefore has to leave the log
// empty, otherwise the entry checked afterwards could be the wrong one.
void tst_RdmControlFraming::checksumMismatchIsLogged()
{
    Rig rig;
    ArtRdm p = rig.response(0x21, 0x0060, QByteArray());
    const quint16 sum = RdmControl::calculateCheckSum(&p);
    QCOMPARE(RdmControl::getCheckSum(&p), sum);
    QVERIFY(rig.control.isCheckSumOk(&p));
    QVERIFY(rig.log.isEmpty());
    // The response has no data, so its checksum sits at 23 and 24. Swapping the two bytes damages
    // only the stored sum; the computed one stays as it was, which holds as a test only while the
    // two bytes differ.
    std::swap(p.RdmData[23], p.RdmData[24]);
    QVERIFY(!rig.control.isCheckSumOk(&p));
    QCOMPARE(rig.levels(), QList<int>({2}));
    // The numbers are padded to four places with spaces, not zeros, so 0x3c9 would be printed with
    // a blank in front.
    const QString swapped = QString::number(quint16(sum << 8 | sum >> 8), 16).rightJustified(4, QLatin1Char(' '));
    // The first number is the sum computed over the packet, and the one after "expected" is the
    // sum the packet carried. The text is matched letter for letter.
    QCOMPARE(rig.details().first(),
             QStringLiteral("Incorrect checkum 0x%1, expected 0x%2")
                 .arg(QString::number(sum, 16).rightJustified(4, QLatin1Char(' ')), swapped));
    // The check is given a packet and no device, so the header has no UID to show.
    QVERIFY(rig.log.first().at(0).toString().contains("UID: Undefined<br/>"));
}

// Each of the four header fields ends with a line break tag, so splitting gives five parts and the
// last is empty. Null in place of the device is allowed and prints "Undefined".
void tst_RdmControlFraming::logHeader()
{
    Rig rig;
    const ArtRdm p = rig.response(0x21, 0x0060, QByteArray());
    S_RdmStd msg;
    std::memcpy(&msg, p.RdmData, sizeof msg);
    const QStringList parts = rig.control.formatErrorMsgHearder(&msg, nullptr).split(QStringLiteral("<br/>"));
    QCOMPARE(parts.size(), 5);
    // The time is that of the call, so only its format can be checked.
    QVERIFY(QDateTime::fromString(parts.at(0), QStringLiteral("dd/MM/yyyy - hh:mm:ss")).isValid());
    QCOMPARE(parts.at(1), QStringLiteral("UID: Undefined"));
    QCOMPARE(parts.at(2), QStringLiteral("PID: 0x0060  ->  ") + rig.container->getPidName(Rdm::pid_device_info));
    QCOMPARE(parts.at(3), QStringLiteral("CMD: 0x21  ->  ") + rig.container->getCmdName(Rdm::get_command_response));
    QCOMPARE(parts.at(4), QString());
}

// Two ports share one universe: three requests wait for port 1 and one for port 2. A tick takes at
// most one from each port, so the first sends 2 and leaves 2, and the next two send one each.
void tst_RdmControlFraming::tickSendsOnePerPortAndCounts()
{
    Rig rig(0x0001, 1);
    RdmDevice *other = rig.addDevice(T_Uid::fromIds(0x1111, 1), 0x0001, 2);
    // The spies must exist before the first tick, as they record only signals emitted after their
    // creation.
    QSignalSpy pools(&rig.control, &RdmControl::rdmPoolCount);
    QSignalSpy taken(&rig.control, &RdmControl::rdmMsgProcessCount);
    QSignalSpy left(&rig.control, &RdmControl::rdmMsgCount);
    for (int i = 0; i < 3; ++i)
        rig.control.rdmGetDeviceInfo(rig.device);
    rig.control.rdmGetDeviceInfo(other);

    QList<ArtRdm> sent = rig.tick();
    QCOMPARE(sent.size(), 2); // one per port
    QCOMPARE(pools.last().at(0).toInt(), 2);
    QCOMPARE(taken.last().at(0).toInt(), 2);
    QCOMPARE(left.last().at(0).toInt(), 2);
    QList<int> transNos;
    for (int i = 0; i < 2; ++i) {
        sent = rig.tick();
        QCOMPARE(sent.size(), 1);
        transNos.append(sent.first().RdmData[14]);
    }
    // Port 1 used number 0 in the first tick, so 1 and 2 follow. The packet for port 2 did not use
    // up a number of port 1.
    QCOMPARE(transNos, QList<int>({1, 2}));
    // The device expects the number of the request sent last, not the one that comes next.
    QCOMPARE(int(rig.device->getExpectedTransNo()), 2);

    // Nothing due: the three counts, nothing sent.
    QVERIFY(rig.tick().isEmpty());
    QCOMPARE(taken.last().at(0).toInt(), 0);
    QCOMPARE(left.last().at(0).toInt(), 0);
}

// Turns identify off with one broadcast for each port instead of one request for each device. The
// first call finds a registered device but a queue that was never used, and adds nothing.
void tst_RdmControlFraming::identifyAllOff()
{
    Rig rig(0x0003, 1);
    rig.control.identifyAllOff();
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);

    rig.addDevice(T_Uid::fromIds(0x1111, 2), 0x0003, 2);
    rig.support({0x0082});
    rig.control.rdmGetDevLabel(rig.device);
    rig.control.rdmGetDevLabel(rig.registry->getRdmDevice(1)); // port 2
    rig.control.identifyAllOff();
    // The label requests were queued earlier, yet the tick yields only identify packets: they must
    // not wait behind ordinary traffic.
    const QList<ArtRdm> sent = rig.tick();
    QCOMPARE(sent.size(), 2);
    // A set, because the order in which the ports are served is not part of the promise.
    QSet<int> ports;
    for (const ArtRdm &p : sent) {
        QCOMPARE(pidOf(p), quint16(0x1000));
        QCOMPARE(int(p.RdmData[1]), 25);
        // The destination is the broadcast UID, so responders the controller does not know are
        // reached as well.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(p.RdmData) + 2, 6), QByteArray(6, char(0xFF)));
        QCOMPARE(int(p.RdmData[19]), 0x30);
        QCOMPARE(pdOf(p), hex("00"));
        QCOMPARE(int(p.Address), 0x03);
        ports.insert(p.RdmData[15]);
    }
    QCOMPARE(ports, QSet<int>({1, 2}));
}

// Switching off empties the queue, and switching on asks each device for DEVICE_INFO. The event
// loop does not run here, so the timer cannot fire and the counts stay exact.
void tst_RdmControlFraming::trafficSwitch()
{
    Rig rig;
    QSignalSpy tod(&rig.control, &RdmControl::requestArtTod);
    rig.control.enableRdmTraffic(true);
    QVERIFY(rig.control.queueTimer()->isActive());
    rig.control.rdmGetDeviceInfo(rig.device);
    const int before = rig.sent.size();
    rig.control.enableRdmTraffic(true); // already on: nothing changes
    // One request came from switching on and one from the explicit call; switching on a second
    // time must not add a third.
    QCOMPARE(rig.registry->getRdmMessageCount(), 2);
    rig.control.enableRdmTraffic(false);
    QVERIFY(!rig.control.queueTimer()->isActive());
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
    rig.control.enableRdmTraffic(true);
    // Switched on again: every registered device is asked DEVICE_INFO anew.
    QCOMPARE(rig.registry->getRdmMessageCount(), 1);
    QCOMPARE(rig.sent.size(), before);
    rig.control.enableRdmTraffic(false);
}

// A save stops the timer as switching off does, but keeps the queue. The pause is driven through
// the signal of the singleton, the way the control hears of it in the program.
void tst_RdmControlFraming::savePausesTheQueue()
{
    Rig rig;
    rig.control.enableRdmTraffic(true);
    rig.control.rdmGetDeviceInfo(rig.device);
    emit GlobalVar::instance()->savingData(true);
    QVERIFY(!rig.control.isRdmEnabled());
    QVERIFY(!rig.control.queueTimer()->isActive());
    QCOMPARE(rig.registry->getRdmMessageCount(), 2); // kept for after the save
    emit GlobalVar::instance()->savingData(false);
    QVERIFY(rig.control.isRdmEnabled());
    QCOMPARE(rig.registry->getRdmMessageCount(), 2); // ours and the refresh's
    // Both requests are for the same port, so one tick sends only one of them.
    QCOMPARE(rig.tick().size(), 1);
    rig.control.enableRdmTraffic(false);
}

// Lets an independent dissector judge the packets, so a misreading of the standard shared by the
// builders and the tests above can still be noticed. It is skipped where tshark is not installed.
void tst_RdmControlFraming::tsharkReadsTheRequests()
{
    const QString tshark = QStandardPaths::findExecutable(QStringLiteral("tshark"));
    if (tshark.isEmpty())
        QSKIP("tshark is not installed (scripts/packages.d/test.txt)");
    Rig rig;
    // One PID for each request below; the size of this list is later the expected number of
    // packets.
    const QList<quint16> pids = {0x0060, 0x0082, 0x00F0, 0x0603, 0x0030, 0x0201, 0x0641, 0x1030, 0x0050, 0x0051};
    rig.support(pids);
    rig.device->setSensorCount(1);
    QString label("Front truss");
    QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
    RdmControl &c = rig.control;
    c.rdmGetDeviceInfo(rig.device);
    c.rdmSetDevLabel(label, rig.device);
    c.rdmSetDmxStartAddr(512, rig.device);
    c.rdmSetRealTimeClock(when, rig.device);
    c.rdmGetStatusMessages(rig.device, Rdm::status_advisory);
    c.rdmGetSensVal(0, rig.device);
    c.rdmSetLockState(1234, 1, rig.device);
    c.rdmSetCapturePreset(1, 10, 20, 30, rig.device);
    c.rdmGetSupportedParameters(rig.device, 3);
    c.rdmGetParameterDesciption(0x8001, rig.device);
    const QList<ArtRdm> sent = rig.drain();
    QCOMPARE(sent.size(), pids.size());

    QTemporaryDir dir;
    const QString pcap = dir.filePath("rdm.pcap");
    QVERIFY(ArtRdmPcap::write(pcap, sent));
    const QStringList fields{"rdm.cc", "rdm.pid", "rdm.pdl", "rdm.checksum.status", "_ws.malformed"};
    const QStringList lines = ArtRdmPcap::dissect(tshark, pcap, fields);
    QCOMPARE(lines.size(), sent.size());
    for (int i = 0; i < lines.size(); ++i) {
        const ArtRdm &p = sent.at(i);
        // The columns follow the order of the fields list. The label request, for example, must
        // read "0x30,0x0082,12,1,": SET, the PID, 11 characters plus the zero, and a good
        // checksum. Nothing follows the last comma because the malformed field is empty.
        const QString expected = QStringLiteral("0x%1,0x%2,%3,1,")
                                     .arg(p.RdmData[19], 2, 16, QLatin1Char('0'))
                                     .arg(pidOf(p), 4, 16, QLatin1Char('0'))
                                     .arg(p.RdmData[22]);
        QCOMPARE(lines.at(i), expected);
    }
}

// The test class is declared in a .cpp, so its moc output has to be included at the end or the
// link fails.
QTEST_MAIN(tst_RdmControlFraming)
#include "tst_RdmControlFraming.moc"
