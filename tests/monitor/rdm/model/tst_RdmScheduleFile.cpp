/*
 * Fills the shared device registry, saves it as rdmschedule.xml, clears it and loads it back, then
 * feeds handwritten files to the loader to pin down its defaults, its limits and what it refuses.
 * The registry comes from GlobalVar and is the same object for the whole run, so init() empties it
 * before each test and each data row. The two network nodes are loaded once in initTestCase() and
 * stay, because a device record is attached to its node by IP address. Each test writes its
 * schedule into a temporary directory of its own, and the last one also registers a controller and
 * changes a preference, both of which it puts back.
 */
#include "GlobalVar.h"
#include "NetworkDeviceData.h"
#include "NetworkPeer.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "RdmContainer.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "RdmDimmerInfo.h"
#include "RdmDmxModeInfo.h"
#include "RdmEndpointInfo.h"
#include "RdmPresetInfo.h"
#include "RdmSensor.h"
#include "RdmSensorDef.h"
#include "XmlStoreFile.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

// rdmschedule.xml: the devices of a project, written with it and recreated
// on their nodes when it is opened.
class tst_RdmScheduleFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void emptyRegistry();
    void roundTrip();
    void readRules();
    void hostileFiles_data();
    void hostileFiles();
    void restoredDevicesAskDeviceInfo_data();
    void restoredDevicesAskDeviceInfo();

private:
    static bool writeFile(const QString &path, const QByteArray &text);
    static QByteArray readFile(const QString &path);
    // The element tree as text, attributes by name (the writer's attribute
    // order is free).
    static QString canonical(const QByteArray &xml);
    static QByteArray schedule(const QByteArray &devices)
    {
        return "<!DOCTYPE RdmScheduleData>\n<RdmSchedule projectName=\"p\">\n" + devices + "</RdmSchedule>\n";
    }
    // Registers a device under the text of its UID, the key that getRdmDevice() takes later. The
    // address must belong to one of the nodes loaded in initTestCase().
    RdmDevice *addDevice(const char *ip, quint8 port, quint16 universe, const T_Uid &uid);

    // Borrowed from GlobalVar and set in initTestCase(); the tests empty it but do not delete it.
    RdmDeviceData *m_data = nullptr;
    // Holds only networkdata.xml; the schedule files go into a separate directory per test.
    QTemporaryDir m_nodes;
};

namespace {
// The manufacturer half of a UID, here 0x7ff3, comes back as the top 16 bits of the unique model
// id checked in roundTrip().
const T_Uid kUidA = T_Uid::fromIds(0x7ff3, 0x00123456);
const T_Uid kUidB = T_Uid::fromIds(0x00a1, 0x00000002);
// Holds the characters that XML must escape and a line break, which a parser turns into a space in
// an attribute unless it was written as a character reference.
const QString kMarkup = QStringLiteral("a & b < c \"q\"\nline two");
} // namespace

// True only if the whole text was accepted. The QFile closes when it goes out of scope, so the
// content is on disk before a loader opens the path.
bool tst_RdmScheduleFile::writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A missing or unreadable file gives an empty array, which does not parse as XML, so the callers'
// checks fail on it.
QByteArray tst_RdmScheduleFile::readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reduces a document to its doctype name, tags, attributes and element order; text between
// elements is left out. For example <a y="2" x="1"><b/></a> without a doctype becomes "<a x=1
// y=2><b ></b></a>". Text that does not parse gives a null string.
QString tst_RdmScheduleFile::canonical(const QByteArray &xml)
{
    QDomDocument doc;
    if (!doc.setContent(xml))
        return QString();
    // A std::function rather than auto, because the lambda calls itself by name for the child
    // elements and a variable declared with auto cannot be used in its own initializer.
    std::function<QString(const QDomElement &)> walk = [&walk](const QDomElement &e) {
        QStringList attrs;
        const QDomNamedNodeMap map = e.attributes();
        for (int n = 0; n < map.count(); ++n)
            attrs << map.item(n).nodeName() + "=" + map.item(n).nodeValue();
        attrs.sort();
        QString text = "<" + e.tagName() + " " + attrs.join(' ') + ">";
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            text += walk(c);
        return text + "</" + e.tagName() + ">";
    };
    return doc.doctype().name() + walk(doc.documentElement());
}

void tst_RdmScheduleFile::initTestCase()
{
    m_data = GlobalVar::instance()->rdmDeviceData();
    // Two nodes, as a project's networkdata.xml brings them.
    QVERIFY(writeFile(m_nodes.filePath("networkdata.xml"),
                      "<!DOCTYPE NetworkData>\n<NetworkData><NetworkDeviceList>"
                      "<NetworkDevice mac=\"aa:00:00:00:00:01\"><NetworkPeerList><NetworkPeer ip=\"10.0.0.1\"/>"
                      "</NetworkPeerList></NetworkDevice>"
                      "<NetworkDevice mac=\"aa:00:00:00:00:02\"><NetworkPeerList><NetworkPeer ip=\"10.0.0.2\"/>"
                      "</NetworkPeerList></NetworkDevice></NetworkDeviceList></NetworkData>\n"));
    // Has to succeed before any test runs: addDevice() looks its peer up by address here, and the
    // loader drops records whose address no node has.
    QVERIFY(GlobalVar::instance()->networkDeviceData()->loadNetworkDeviceData(m_nodes.path()));
}

void tst_RdmScheduleFile::init()
{
    // QtTest calls this before every row of a data-driven test too, so the device counts and key
    // lists below start from zero.
    m_data->clearData();
}

void tst_RdmScheduleFile::cleanupTestCase()
{
    // The registry was obtained through GlobalVar, so it is emptied before GlobalVar shuts down.
    m_data->clearData();
    GlobalVar::instance()->shutdown();
}

RdmDevice *tst_RdmScheduleFile::addDevice(const char *ip, quint8 port, quint16 universe, const T_Uid &uid)
{
    NetworkPeer *peer = GlobalVar::instance()->networkDeviceData()->getUniquePeer(QHostAddress(QLatin1String(ip)));
    auto *device = new RdmDevice(peer, port, universe, uid.toString(), uid);
    m_data->addRdmDevice(uid.toString(), device);
    return device;
}

// Saving without devices still writes a complete document, a root with its projectName attribute
// and no children, and loading that file succeeds with a count of 0.
void tst_RdmScheduleFile::emptyRegistry()
{
    QTemporaryDir dir;
    QVERIFY(m_data->saveRdmDeviceData(dir.path()));
    QDomDocument doc;
    QVERIFY(doc.setContent(readFile(dir.filePath("rdmschedule.xml"))));
    QCOMPARE(doc.doctype().name(), QStringLiteral("RdmScheduleData"));
    QCOMPARE(doc.documentElement().tagName(), QStringLiteral("RdmSchedule"));
    QVERIFY(doc.documentElement().hasAttribute("projectName"));
    QVERIFY(!doc.documentElement().hasChildNodes());
    QVERIFY(m_data->loadRdmDeviceData(dir.path()));
    QCOMPARE(m_data->deviceCount(), 0);
}

// Gives one device a value in nearly every kind of record and a second device very little, then
// checks the restored objects by getter and the whole file by saving it again.
void tst_RdmScheduleFile::roundTrip()
{
    RdmContainer *container = GlobalVar::instance()->rdmContainer();
    RdmDevice *a = addDevice("10.0.0.1", 2, 0x0123, kUidA);
    a->setDeviceModelId(0x0042);
    a->setSoftwareVersionId(0x01020304);
    // Called after the model and software ids because it combines them with the manufacturer:
    // 0x7ff3, 0x0042 and 0x01020304 give 0x7ff3004201020304, the value expected after loading.
    a->setUniqueModelId();
    a->setManLabel(QStringLiteral("Maker"));
    a->setModelDescription(kMarkup);
    a->setLabel(kMarkup);
    a->setDmxStartAddr(17);
    a->setPatched(RdmSubDevice::Patched);
    a->setDmxFootprint(12);
    a->setDmxPersAct(2);
    a->setDmxPersTot(4);
    a->setLockState(1);
    a->setComment(kMarkup);
    // Above 2147483647, so the id survives only if it is read as an unsigned 32-bit number.
    a->setFixtureId(4000000000u);
    a->setLocation(kMarkup);
    // One definition for two sensors: the second has none to link.
    container->addSensorDef(a->getUniqueModelId(), 0, 1);
    // Comes before the getRdmSensor() calls, which reach sensors 0 and 1.
    a->setSensorCount(2);
    a->checkCorrectSensorDefPointer(0);
    // The first two arguments are the present value and the minimum; the negative minimum shows
    // that the sign is kept in the file.
    a->getRdmSensor(0)->updateValues(21, -5, 40, 7);
    a->getRdmSensor(0)->setPolling(true);
    a->getRdmSensor(1)->setMailAlarm(true);
    auto *dimmer = new RdmDimmerInfo;
    dimmer->setMinLvlUpLim(100);
    dimmer->setMaxLvlLowLim(200);
    dimmer->setActiveCurve(3);
    a->setRdmDimmerInfo(dimmer);
    auto *fail = new RdmDmxModeInfo;
    fail->setScene(1);
    fail->setDelay(2);
    fail->setHold(3);
    // Does not fit in 8 bits: a level cut to one byte would come back as 44.
    fail->setLvl(300);
    a->setRdmDmxFailModeInfo(fail);
    auto *startup = new RdmDmxModeInfo;
    startup->setScene(9);
    a->setRdmDmxStartupModeInfo(startup);
    a->rdmPresetInfo = new RdmPresetInfo;
    a->rdmPresetInfo->seqSup = true;
    a->rdmPresetInfo->maxSceneNo = 70;
    // Device and sub-device are the same object here, meaning the endpoint belongs to the root
    // device; the loader has to set both links again.
    auto *endpoint = new RdmEndpointInfo(5, a, a, nullptr);
    endpoint->setLabel(kMarkup);
    endpoint->setUniverse(33);
    endpoint->addUidToList(QStringLiteral("00a1:00000001"));
    endpoint->addUidToList(QStringLiteral("00a1:00000002"));
    a->addRdmEndpoint(5, endpoint);
    a->addSubDevice(1);
    // The numbers 1 and 512 leave a gap, so a sub-device must be restored by its saved number and
    // not by its position. 512 also needs more than 8 bits.
    a->addSubDevice(512);
    RdmSubDevice *sub = a->getSubDevice(512);
    sub->setDeviceModelId(0x0043);
    sub->setUniqueModelId();
    sub->setModelDescription(QStringLiteral("sub model"));
    sub->setComment(QStringLiteral("sub comment"));
    sub->setFixtureId(77);
    sub->setDmxStartAddr(100);
    sub->setPatched(RdmSubDevice::PatchedByOther);
    sub->setSensorCount(1);
    RdmDevice *b = addDevice("10.0.0.2", 1, 7, kUidB);
    b->setOutletNo(6);

    QTemporaryDir dir;
    QVERIFY(m_data->saveRdmDeviceData(dir.path()));
    const QByteArray saved = readFile(dir.filePath("rdmschedule.xml"));
    // A sensor without a definition names its own record's model.
    QDomDocument doc;
    QVERIFY(doc.setContent(saved));
    // elementsByTagName() lists elements in document order, so index 1 is the second sensor of the
    // first device. The id check below confirms it, since the sub-device's only sensor has id 0.
    const QDomElement unlinked = doc.elementsByTagName("Sensor").at(1).toElement();
    QCOMPARE(unlinked.attribute("id"), QStringLiteral("1"));
    QCOMPARE(unlinked.attribute("defId"), QString::number(a->getUniqueModelId()));
    QVERIFY(!unlinked.hasAttribute("type"));
    // From here on a, b and sub must not be used until they have been fetched again from the
    // registry.
    m_data->clearData();

    // Created after the registry was cleared and just before the load, so it counts only the
    // additions made by loading, one signal per device.
    QSignalSpy added(m_data, &RdmDeviceData::rdmDeviceAdded);
    QVERIFY(m_data->loadRdmDeviceData(dir.path()));
    QCOMPARE(added.size(), 2);
    QCOMPARE(m_data->deviceCount(), 2);
    a = m_data->getRdmDevice(kUidA.toString());
    QVERIFY(a);
    QCOMPARE(a->getPeerIp(), QStringLiteral("10.0.0.1"));
    QCOMPARE(a->getPortNo(), quint8(2));
    QCOMPARE(a->getUniverse(), quint16(0x0123));
    QCOMPARE(a->getUniqueModelId(), 0x7ff3004201020304ULL);
    QCOMPARE(a->getModelDescription(), kMarkup);
    QCOMPARE(a->getLabel(), kMarkup);
    QCOMPARE(a->getDmxStartAddr(), quint16(17));
    QCOMPARE(a->getPatched(), RdmSubDevice::Patched);
    QCOMPARE(a->getDmxPersAct(), quint8(2));
    QCOMPARE(a->comment(), kMarkup);
    QCOMPARE(a->fixtureId(), 4000000000u);
    QCOMPARE(a->getLocation(), kMarkup);
    QCOMPARE(a->getSensorCount(), quint8(2));
    // Compares pointers: the sensor must be linked to the definition held by the container, not to
    // an equal copy.
    QCOMPARE(a->getRdmSensor(0)->getDefinition(), container->getSensorDef(a->getUniqueModelId(), 0, 0));
    QVERIFY(!a->getRdmSensor(1)->getDefinition());
    QCOMPARE(a->getRdmSensor(0)->getPresentVal(), short(21));
    QCOMPARE(a->getRdmSensor(0)->getMinVal(), short(-5));
    QVERIFY(a->getRdmSensor(0)->getPolling());
    QVERIFY(a->getRdmSensor(1)->mailAlarm());
    // Only sensor 0 was saved with polling on. The flag must also bring the sensor back into the
    // registry's poll list, not just into the sensor itself.
    QCOMPARE(m_data->rdmPollSensList().size(), 1);
    QCOMPARE(a->getRdmDimmerInfo()->maxLvlLowLim(), quint16(200));
    QCOMPARE(a->getRdmDimmerInfo()->activeCurve(), quint8(3));
    QCOMPARE(a->getRdmDmxFailModeInfo()->lvl(), quint16(300));
    QCOMPARE(a->getRdmDmxStartupModeInfo()->scene(), quint16(9));
    QVERIFY(a->rdmPresetInfo->seqSup);
    QCOMPARE(a->rdmPresetInfo->maxSceneNo, quint16(70));
    RdmEndpointInfo *restored = a->getRdmEndpoint(5);
    QVERIFY(restored);
    QCOMPARE(restored->device(), a);
    // The cast gives both sides the same type, which QCOMPARE needs for its comparison.
    QCOMPARE(restored->subDevice(), static_cast<RdmSubDevice *>(a));
    QCOMPARE(restored->getLabel(), kMarkup);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(restored->getUidStringList(), (QStringList{"00a1:00000001", "00a1:00000002"}));
    QCOMPARE(a->getSubDeviceCount(), quint16(2));
    // Both sub-devices came back with their records, so none is left to be found; readRules()
    // shows the opposite case.
    QCOMPARE(a->getNoSubDevToFind(), quint16(0));
    sub = a->getSubDevice(512);
    QVERIFY(sub);
    QCOMPARE(sub->comment(), QStringLiteral("sub comment"));
    QCOMPARE(sub->fixtureId(), 77u);
    QCOMPARE(sub->getPatched(), RdmSubDevice::PatchedByOther);
    QCOMPARE(sub->getModelDescription(), QStringLiteral("sub model"));
    QCOMPARE(sub->getSensorCount(), quint8(1));
    b = m_data->getRdmDevice(kUidB.toString());
    QVERIFY(b);
    QCOMPARE(b->getPortNo(), quint8(1));
    QCOMPARE(b->getOutletNo(), quint8(6)); // as saved, the bind offset not added again

    // Written again: the same file.
    QTemporaryDir again;
    QVERIFY(m_data->saveRdmDeviceData(again.path()));
    // Also catches saved values that are lost on loading but have no getter check above.
    QCOMPARE(canonical(readFile(again.filePath("rdmschedule.xml"))), canonical(saved));

    // The placeholders shown for a model without labels were not filed as
    // its labels: the device's first real report still gets in.
    container->addDevMan(b->getUniqueModelId(), QStringLiteral("Real maker"));
    container->addDevModel(b->getUniqueModelId(), QStringLiteral("Real model"));
    QCOMPARE(b->getManLabel(), QStringLiteral("Real maker"));
    QCOMPARE(b->getModelDescription(), QStringLiteral("Real model"));
}

// Pins what the loader does with absent, oversized, repeated and contradictory values, using three
// records of which one has to be dropped.
void tst_RdmScheduleFile::readRules()
{
    RdmContainer *container = GlobalVar::instance()->rdmContainer();
    // The id that the first record below works out to: manufacturer 0x00a1 from its UID, modelId 9
    // and swVerId 1.
    const quint64 model = 0x00a1000900000001ULL;
    // Filed before the load, so that the record's own modelDescr meets an existing label; the
    // container's text has to win.
    container->addDevModel(model, QStringLiteral("from the container"));
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("rdmschedule.xml"), schedule(
        // portNo absent, outlet 6; location absent; patch mark without address
        "<RdmDevice uid=\"00:a1:00:00:00:01\" ip=\"10.0.0.1\" universe=\"70000\" outlet=\"6\" patchMark=\"1\""
        " dmxStart=\"65535\" modelId=\"9\" swVerId=\"1\" modelDescr=\"from the file\" sensorCount=\"4\">"
        "<SensorInfo><Sensor id=\"5\" value=\"9\"/><Sensor id=\"3\" value=\"-2\"/></SensorInfo>"
        "<DimmerInfo maxLvlLowLim=\"10\"/>"
        "<EndpointInfo><Endpoint id=\"1\" devCount=\"7\"><device id=\"u1\"/><device id=\"u2\"/><device id=\"u1\"/>"
        "</Endpoint></EndpointInfo>"
        "<RdmSubDeviceInfo><Other/><Other/><Other/></RdmSubDeviceInfo></RdmDevice>\n"
        // a node the store does not know
        "<RdmDevice uid=\"00:a1:00:00:00:02\" ip=\"10.9.9.9\"/>\n"
        // upper-case UID text: the key is the lower-case text
        "<RdmDevice uid=\"00:A1:00:00:00:0B\" ip=\"10.0.0.2\" portNo=\"3\" location=\"here\"/>\n")));
    // Succeeds although one record is dropped: an unknown node costs only its own device, leaving
    // 2 of 3.
    QVERIFY(m_data->loadRdmDeviceData(dir.path()));
    QCOMPARE(m_data->deviceCount(), 2);
    RdmDevice *d = m_data->getRdmDevice(QStringLiteral("00:a1:00:00:00:01"));
    QVERIFY(d);
    // With portNo absent the port is derived from the outlet: outlet 6 gives port 2, while the
    // outlet itself stays 6.
    QCOMPARE(d->getPortNo(), quint8(2));
    QCOMPARE(d->getOutletNo(), quint8(6));
    // Only the low 16 bits are kept: 70000 - 65536 = 4464.
    QCOMPARE(d->getUniverse(), quint16(70000 & 0xFFFF));
    QCOMPARE(d->getLocation(), QString());
    QCOMPARE(d->getPatched(), RdmSubDevice::NotPatched);
    QCOMPARE(d->getModelDescription(), QStringLiteral("from the container"));
    // Sensors are matched by id and not by position. With sensorCount 4 the valid ids are 0 to 3,
    // so id 5 is skipped and the second entry still lands in sensor 3.
    QCOMPARE(d->getRdmSensor(3)->getPresentVal(), short(-2));
    // A limit missing from the file reads as 65535, while the one that is present keeps its 10.
    QCOMPARE(d->getRdmDimmerInfo()->maxLvlUpLim(), quint16(65535));
    QCOMPARE(d->getRdmDimmerInfo()->maxLvlLowLim(), quint16(10));
    // The count comes from the distinct ids listed, u1 and u2; the repeated u1 and the devCount of
    // 7 have no effect.
    QCOMPARE(d->getRdmEndpoint(1)->getDevCount(), quint16(2));
    // Three child elements without a usable record create no sub-devices, but their number is kept
    // as the amount still to be found.
    QCOMPARE(d->getNoSubDevToFind(), quint16(3));
    QVERIFY(d->getSubDeviceIdList().isEmpty());
    RdmDevice *upper = m_data->getRdmDevice(QStringLiteral("00:a1:00:00:00:0b"));
    QVERIFY(upper);
    QCOMPARE(upper->getUid(), QStringLiteral("00:a1:00:00:00:0b"));
    QCOMPARE(upper->getRdmUid()->deviceId(), 0x0bu);
    QCOMPARE(upper->getPortNo(), quint8(3));
    QCOMPARE(upper->getLocation(), QStringLiteral("here"));
}

// Each row but the wrong-root one builds on the same good record. Where the document itself is
// refused, no device may remain, not even that good one; where a single record is refused, the
// records around it must still load.
void tst_RdmScheduleFile::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("devices"); // registry keys afterwards, in order
    QTest::addColumn<QString>("warning");     // pattern of the one warning line expected
    const QByteArray good = "<RdmDevice uid=\"00:a1:00:00:00:01\" ip=\"10.0.0.1\"/>\n";
    const QByteArray whole = schedule(good);

    // Cutting 8 bytes leaves "</RdmSc" of the closing root tag, so the error comes after the good
    // record has already been complete.
    QTest::newRow("truncated") << whole.left(whole.size() - 8) << QStringList()
                               << "LoadRdmScheduleData: .*rdmschedule.xml: .* \\(line \\d+, column \\d+\\)";
    QTest::newRow("wrong root") << QByteArray("<RdmScheduleData>" + good + "</RdmScheduleData>") << QStringList()
                                << "LoadRdmScheduleData: invalid root element: RdmScheduleData .*";
    // The entity is declared but not used: the declaration alone is enough to refuse the file,
    // while the plain DOCTYPE written by schedule() is accepted.
    QTest::newRow("entity declaration")
        << QByteArray("<!DOCTYPE RdmSchedule [<!ENTITY e \"x\">]>\n<RdmSchedule>" + good + "</RdmSchedule>")
        << QStringList() << "LoadRdmScheduleData: .*entity declarations are not accepted.*";
    QByteArray deep = "<RdmSchedule>" + good;
    // Opening and closing tags add 700,000 bytes. The default size limit is in force for this row,
    // so the expected warning is the one about depth and not the one about size.
    for (int n = 0; n < 100000; ++n)
        deep += "<a>";
    for (int n = 0; n < 100000; ++n)
        deep += "</a>";
    deep += "</RdmSchedule>";
    QTest::newRow("100,000 nested elements") << deep << QStringList()
                                             << "LoadRdmScheduleData: .*nested deeper than 64.*";
    QByteArray over = schedule(good);
    // Pads the file to exactly 4097 bytes: a schedule of 120 bytes, for example, gets 3977 spaces.
    // Blanks before the closing root tag are valid XML, which leaves the size as the only reason
    // to refuse it.
    over.insert(over.indexOf("</RdmSchedule>"), QByteArray(4096 - over.size() + 1, ' '));
    QTest::newRow("one byte over the limit") << over << QStringList() << "LoadRdmScheduleData: .*larger than 4096.*";
    // The first extra record has five bytes in its UID instead of six; the valid one after it must
    // still be read.
    QTest::newRow("malformed UID")
        << schedule(good + "<RdmDevice uid=\"00:a1:00:00:00\" ip=\"10.0.0.1\"/>\n"
                           "<RdmDevice uid=\"00:a1:00:00:00:02\" ip=\"10.0.0.1\"/>\n")
        << QStringList{"00:a1:00:00:00:01", "00:a1:00:00:00:02"} << "LoadRdmScheduleData: .*not a UID.*";
    QTest::newRow("broadcast UID")
        << schedule(good + "<RdmDevice uid=\"00:a1:ff:ff:ff:ff\" ip=\"10.0.0.1\"/>\n")
        << QStringList{"00:a1:00:00:00:01"} << "LoadRdmScheduleData: .*broadcast UID.*";
    // Differs from the first UID only in letter case, and keys are lower-case, so it names the
    // same device. The first record wins, and the label "second" must not show up.
    QTest::newRow("duplicate UID")
        << schedule(good + "<RdmDevice uid=\"00:A1:00:00:00:01\" ip=\"10.0.0.2\" label=\"second\"/>\n")
        << QStringList{"00:a1:00:00:00:01"} << "LoadRdmScheduleData: .*already read.*";
}

void tst_RdmScheduleFile::hostileFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, devices);
    QFETCH(QString, warning);
    // The limit is static and outlives this test, so the old value is kept to be put back.
    const qint64 limit = XmlStoreFile::maxFileSize();
    XmlStoreFile::setMaxFileSize(QTest::currentDataTag() == QLatin1String("one byte over the limit") ? 4096 : limit);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("rdmschedule.xml"), content));
    // Must be set up before the load. QtTest fails the row if the message does not arrive, so this
    // also checks that the warning is given; the anchors make the pattern cover the whole line.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + warning + "$"));
    m_data->loadRdmDeviceData(dir.path());
    // Put back before the comparisons, because a failing QCOMPARE returns at once and would leave
    // 4096 in force for later rows.
    XmlStoreFile::setMaxFileSize(limit);
    QStringList keys;
    for (int n = 0; n < m_data->deviceCount(); ++n)
        keys << m_data->getRdmDevice(n)->getUid();
    QCOMPARE(keys, devices);
    if (!devices.isEmpty())
        QCOMPARE(m_data->getRdmDevice(0)->getLabel(), QString());
}

void tst_RdmScheduleFile::restoredDevicesAskDeviceInfo_data()
{
    QTest::addColumn<bool>("defaultInfo");
    QTest::newRow("default info on") << true;
    QTest::newRow("default info off") << false;
}

// With a controller, each restored device is asked its DEVICE_INFO before
// the network answers, when the RDM page asks for default information.
void tst_RdmScheduleFile::restoredDevicesAskDeviceInfo()
{
    QFETCH(bool, defaultInfo);
    RdmControl control(GlobalVar::instance()->networkDeviceData(), m_data);
    control.enableRdmTraffic(false);
    // The controller lives on this function's stack, so it has to be unregistered again before the
    // function ends.
    GlobalVar::instance()->setRdmController(&control);
    const QVariant before = Preferences::instance()->getPref("Rdm", "RdmGeneralPref", "defaultInfo");
    Preferences::instance()->setPref("RdmGeneralPref", "defaultInfo", defaultInfo);
    // setPref() changes the stored value; the dialog then has to read it again. The check below
    // makes sure the value arrived before anything is loaded.
    Preferences::instance()->dialog()->readPreferences();
    QCOMPARE(Preferences::instance()->getPref("Rdm", "RdmGeneralPref", "defaultInfo").toBool(), defaultInfo);

    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("rdmschedule.xml"),
                      schedule("<RdmDevice uid=\"00:a1:00:00:00:01\" ip=\"10.0.0.1\"/>\n"
                               "<RdmDevice uid=\"00:a1:00:00:00:02\" ip=\"10.0.0.2\"/>\n")));
    QVERIFY(m_data->loadRdmDeviceData(dir.path()));
    QCOMPARE(m_data->deviceCount(), 2);
    // With two devices this makes 2 + 2 = 4 requests; with the preference off, loading must add
    // none.
    if (defaultInfo)
        // One per device from the restore, one more from the table refresh
        // that follows it.
        QCOMPARE(m_data->getRdmMessageCount(), 4);
    else
        QCOMPARE(m_data->getRdmMessageCount(), 0);

    Preferences::instance()->setPref("RdmGeneralPref", "defaultInfo", before);
    Preferences::instance()->dialog()->readPreferences();
    // The registry is emptied while the controller is still registered and alive; only then is the
    // pointer withdrawn.
    m_data->clearData();
    GlobalVar::instance()->setRdmController(nullptr);
}

// Supplies main(). The .moc include after it is needed because the Q_OBJECT class is defined in
// this .cpp and not in a header.
QTEST_MAIN(tst_RdmScheduleFile)
#include "tst_RdmScheduleFile.moc"
