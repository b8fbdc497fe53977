/*
 * Qt Test cases that pin down how the RDM data records behave: the values they start with, what
 * their setters store, when they signal, and how they read and write XML. The XML tests parse a
 * literal element, load it into a record and compare the fields, then store the record into a
 * second document and check the attributes or load them back. Signals are counted with QSignalSpy,
 * so the exact number of emissions is part of the expected behaviour. Sensor loading also depends
 * on shared state, the definitions held by the container in the GlobalVar singleton, which have to
 * be there before the sensor is loaded.
 */
#include "GlobalVar.h"
#include "RdmContainer.h"
#include "RdmDimmerInfo.h"
#include "RdmDmxModeInfo.h"
#include "RdmEndpointInfo.h"
#include "RdmNetInfo.h"
#include "RdmNetInterface.h"
#include "RdmPresetInfo.h"
#include "RdmSensor.h"
#include "RdmSensorDef.h"
#include "RdmSlot.h"

#include <QDomDocument>
#include <QSignalSpy>
#include <QtTest>

// The small records hanging off a sub-device: sensors, DMX modes, presets,
// slots, dimmer data, endpoints and network interfaces.
class tst_RdmRecords : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the tests through the meta-object, so a new one runs only if it is declared
    // among these private slots. A slot with the _data suffix fills the table for its namesake,
    // which then runs once per row.
    void cleanupTestCase();
    void sensorReport();
    void sensorDefinitionSupport_data();
    void sensorDefinitionSupport();
    void dmxModeElement_data();
    void dmxModeElement();
    void presetElement();
    void freshRecords();
    void endpointSignals_data();
    void endpointSignals();
    void endpointResponders();
    void netInterfaces();
    void sensorElement();
    void dimmerElement_data();
    void dimmerElement();
    void endpointElement();
};

// Qt Test calls this by name once, after the last test function. Shutting down the singleton any
// earlier would take the container away from sensorElement.
void tst_RdmRecords::cleanupTestCase()
{
    GlobalVar::instance()->shutdown();
}

void tst_RdmRecords::sensorReport()
{
    RdmSensor s;
    QCOMPARE(s.getPresentVal(), short(0));
    QVERIFY(!s.getPolling() && !s.udpAlarm() && !s.mailAlarm() && !s.getUpdated());
    QVERIFY(!s.getDefinition());

    QSignalSpy updated(&s, &RdmSensor::sensorUpdated);
    // Stored first so that the report has something to overwrite: after updateValues the minimum
    // alarm is 180, the reported low, and not 100.
    s.setMinAlarm(100); // typed by the user
    s.updateValues(215, 180, 260, 0);
    QCOMPARE(s.getPresentVal(), short(215));
    QCOMPARE(s.getMinVal(), short(180));
    QCOMPARE(s.getMinAlarm(), short(180));
    QCOMPARE(s.getMaxVal(), short(260));
    QCOMPARE(s.getMaxAlarm(), short(260));
    QCOMPARE(s.getRecVal(), short(0));
    QVERIFY(s.getUpdated());
    // One report changes several values but emits a single signal, which carries the pointer to
    // the sensor itself.
    QCOMPARE(updated.size(), 1);
    QCOMPARE(updated.at(0).at(0).value<RdmSensor *>(), &s);

    // The plain setters store without a signal.
    s.setUpdated(false);
    // The updated flag was cleared just before, so finding it set again shows that setPresentVal
    // raises it. The spy still holds only the one signal from updateValues.
    s.setPresentVal(-5);
    QVERIFY(s.getUpdated());
    QCOMPARE(updated.size(), 1);
}

void tst_RdmRecords::sensorDefinitionSupport_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<bool>("highLow");
    QTest::newRow("none") << 0 << false << false;
    QTest::newRow("recorded") << 1 << true << false;
    QTest::newRow("high/low") << 2 << false << true;
    QTest::newRow("both") << 3 << true << true;
}

// Record support is a bit mask: bit 0 stands for the recorded value, bit 1 for the high and low
// values. With 3 both queries answer true, with 2 only supportsHighLow does.
void tst_RdmRecords::sensorDefinitionSupport()
{
    QFETCH(int, bits);
    QFETCH(bool, recorded);
    QFETCH(bool, highLow);
    RdmSensorDef d(0x7FF3002C00000001ULL, 2);
    QCOMPARE(int(d.getType()), 0x7F);
    QCOMPARE(int(d.getUnit()), 0);
    QCOMPARE(d.getRangeMin(), qint16(0));
    QCOMPARE(d.getSubDev(), quint16(2));
    d.setRecordSupport(quint8(bits));
    QCOMPARE(d.supportsRecValue(), recorded);
    QCOMPARE(d.supportsHighLow(), highLow);
}

void tst_RdmRecords::dmxModeElement_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QList<int>>("fields"); // scene, delay, hold, lvl

    using L = QList<int>;
    QTest::newRow("scene only") << R"(<DmxModeInfo scene="3"/>)" << L{3, 0, 0, 0};
    QTest::newRow("all") << R"(<DmxModeInfo scene="1" delay="20" hold="65535" lvl="300"/>)" << L{1, 20, 65535, 300};
    // The stored fields are 16 bits wide, so 70000 becomes 70000 - 65536 = 4464 instead of being
    // clamped to 65535 or rejected. The attributes left out read 0.
    QTest::newRow("cut to 16 bits") << R"(<DmxModeInfo delay="70000"/>)" << L{0, 4464, 0, 0};
    // A wrong tag name must leave the record alone, so the 9s set before loading are expected to
    // survive.
    QTest::newRow("other element") << R"(<PresetInfo scene="3"/>)" << L{9, 9, 9, 9};
}

void tst_RdmRecords::dmxModeElement()
{
    QFETCH(QString, xml);
    QFETCH(QList<int>, fields);
    QDomDocument doc;
    QVERIFY(doc.setContent(xml));
    QDomNode node = doc.documentElement();
    RdmDmxModeInfo m;
    // Starting from 9 instead of 0 separates a field that was reset from one that was never
    // touched. The list of member pointers compiles only while the four setters share one
    // signature.
    for (auto set : {&RdmDmxModeInfo::setScene, &RdmDmxModeInfo::setDelay, &RdmDmxModeInfo::setHold,
                     &RdmDmxModeInfo::setLvl})
        (m.*set)(9);
    m.loadDmxModeInfo(&node);
    QCOMPARE((QList<int>{m.scene(), m.delay(), m.hold(), m.lvl()}), fields);

    // What is written reads back the same.
    QDomDocument out;
    QDomElement e = m.storeDmxModeInfo(&out);
    QCOMPARE(e.tagName(), QString("DmxModeInfo"));
    // The element is created from the document but not attached to it; the caller has to append it
    // where it belongs.
    QVERIFY(e.parentNode().isNull());
    RdmDmxModeInfo back;
    QDomNode en = e;
    back.loadDmxModeInfo(&en);
    QCOMPARE((QList<int>{back.scene(), back.delay(), back.hold(), back.lvl()}), fields);
    // A null node has to be tolerated; the test passes this step simply by returning from the
    // call.
    m.loadDmxModeInfo(nullptr);
}

void tst_RdmRecords::presetElement()
{
    QDomDocument doc;
    QVERIFY(doc.setContent(QStringLiteral(R"(<PresetInfo lvlSup="2" maxSceneNo="70000" maxWaitTime="12"/>)")));
    QDomNode node = doc.documentElement();
    RdmPresetInfo p;
    // Set beforehand so that the check after loading proves the missing attribute clears the flag,
    // not merely that it starts out false.
    p.seqSup = true;
    p.loadPresetInfo(&node);
    QVERIFY(p.lvlSup);
    QVERIFY(!p.seqSup); // a missing attribute reads 0
    QCOMPARE(p.maxSceneNo, quint16(4464));
    QCOMPARE(p.maxWaitTime, quint16(12));

    RdmPresetInfo all;
    all.lvlSup = all.seqSup = all.splitTimeSup = all.dmxFailInfDelaySup = all.dmxFailInfHoldSup =
        all.dmxStartupInfHoldSup = true;
    all.maxStartupHoldTime = 600;
    QDomDocument out;
    const QDomElement e = all.storePresetInfo(&out);
    QCOMPARE(e.tagName(), QString("PresetInfo"));
    for (const char *flag : {"lvlSup", "seqSup", "splitTimeSup", "dmxFailInfDelaySup", "dmxFailInfHoldSup",
                             "dmxStartupInfHoldSup"})
        QCOMPARE(e.attribute(flag), QString("1"));
    QCOMPARE(e.attribute("maxStartupHoldTime"), QString("600"));
    // Only seven fields were given a value, yet 19 attributes are expected: fields still at their
    // defaults are written too. Adding or dropping an attribute in storePresetInfo means changing
    // this number.
    QCOMPARE(e.attributes().size(), 19);

    QDomDocument other;
    QVERIFY(other.setContent(QStringLiteral(R"(<DmxModeInfo lvlSup="1"/>)")));
    QDomNode otherNode = other.documentElement();
    RdmPresetInfo untouched;
    untouched.loadPresetInfo(&otherNode);
    QVERIFY(!untouched.lvlSup);
}

void tst_RdmRecords::freshRecords()
{
    const RdmDimmerInfo d;
    // The limits of a fresh dimmer record are wide open, 0 below and 0xFFFF above. dimmerElement
    // expects the same values for limits missing from the XML.
    QCOMPARE(d.maxLvlLowLim(), quint16(0xFFFF));
    QCOMPARE(d.maxLvlUpLim(), quint16(0xFFFF));
    QCOMPARE(d.minLvlLowLim(), quint16(0));
    QCOMPARE(d.minLvlUpLim(), quint16(0));
    QCOMPARE(d.activeCurve(), quint8(0));
    QCOMPARE(d.pendingMinLevelSet, quint8(0));

    const RdmSlot s(Rdm::st_sec_fine, Rdm::rdm_slot_id(0x8001));
    // This asks for a null string, which is stricter than an empty one in Qt.
    QVERIFY(s.getDescription().isNull());
    QCOMPARE(s.getDefaultVal(), quint8(0));
    QCOMPARE(int(s.getId()), 0x8001);

    const RdmNetInterface i(7, 1);
    QCOMPARE(int(i.currDhcpMode()), 2);
    QVERIFY(i.dnsHostName().isEmpty() && i.dnsDomainName().isEmpty());

    const RdmEndpointInfo e(4, nullptr, nullptr);
    QCOMPARE(e.objectName(), QString("RdmEndpointInfo"));
    // The 4 is the discovery state, not the endpoint number, which happens to be 4 as well.
    // endpointSignals relies on the starting state being discovery_not_active, because setting
    // that value must stay silent.
    QCOMPARE(int(e.getDiscoveryState()), 4);
    QCOMPARE(e.getListChangeNumber(), 0xFFFFFFFFu);
    QCOMPARE(int(e.getMode()), 0);
}

void tst_RdmRecords::endpointSignals_data()
{
    QTest::addColumn<int>("field");
    QTest::newRow("identify") << 0;
    QTest::newRow("label") << 1;
    QTest::newRow("timing") << 2;
    QTest::newRow("universe") << 3;
    QTest::newRow("physical") << 4;
    QTest::newRow("mode") << 5;
    QTest::newRow("traffic") << 6;
    QTest::newRow("discovery state") << 7;
    QTest::newRow("background discovery") << 8;
    QTest::newRow("background support") << 9;
}

// Takes one setter per row through the rule that a signal is sent only on a real change. The false
// values must equal the defaults of a fresh endpoint, or the first check fails.
void tst_RdmRecords::endpointSignals()
{
    QFETCH(int, field);
    RdmEndpointInfo e(12, nullptr, nullptr);
    QSignalSpy updated(&e, &RdmEndpointInfo::endpointUpdated);
    // Each setter once with the stored value (silent), then twice with a new one.
    auto set = [&](bool fresh) {
        // The row number picks the setter. There is no default branch, so a new row without its
        // own case emits nothing and fails the count of 1.
        switch (field) {
        case 0: e.setIdentifyState(fresh); break;
        case 1: e.setLabel(fresh ? "Out A" : ""); break;
        case 2: e.setActiveTiming(fresh ? 2 : 0); break;
        case 3: e.setUniverse(fresh ? 300 : 0); break;
        case 4: e.setPhysical(fresh); break;
        case 5: e.setMode(fresh ? Rdm::endpoint_mode_output : Rdm::endpoint_mode_disabled); break;
        case 6: e.setStartCodeFilterEnabled(fresh); break;
        case 7: e.setDiscoveryState(fresh ? Rdm::discovery_full : Rdm::discovery_not_active); break;
        case 8: e.setBackGroundDiscovery(fresh); break;
        case 9: e.setBackgroundDiscoverySupport(fresh); break;
        }
    };
    set(false);
    QCOMPARE(updated.size(), 0);
    set(true);
    set(true);
    // The second identical call must add nothing, hence 1 and not 2. The signal carries the number
    // given to the constructor, 12, unlike the sensor's signal, which carries a pointer.
    QCOMPARE(updated.size(), 1);
    QCOMPARE(updated.at(0).at(0).toUInt(), 12u);
}

void tst_RdmRecords::endpointResponders()
{
    RdmEndpointInfo e(1, nullptr, nullptr);
    QSignalSpy updated(&e, &RdmEndpointInfo::endpointUpdated);
    // Clearing emits even though the list is already empty, in contrast to the setters, which stay
    // silent when nothing changes.
    e.clearUidList();
    QCOMPARE(updated.size(), 1);
    QCOMPARE(e.getDevCount(), quint16(0));

    e.addUidToList("7ff3:00000001");
    e.addUidToList("7ff3:00000001");
    QCOMPARE(e.getDevCount(), quint16(1));
    // One signal for the clear and one for the first add; the duplicate is dropped without a
    // signal.
    QCOMPARE(updated.size(), 2);
    e.addUidToList("7FF3:00000001"); // another letter case is another text
    QCOMPARE(e.getDevCount(), quint16(2));
    QCOMPARE(e.getUidStringList().size(), 2);
    // The count can be overwritten without touching the list, and the total stays at 3: the clear
    // and two accepted adds.
    e.setDevCount(9); // no signal
    QCOMPARE(updated.size(), 3);

    RdmEndpointInfo parent(0, nullptr, nullptr);
    e.setParentItem(&parent);
    // A null parent is ignored, so this call cannot detach the item from its parent.
    e.setParentItem(nullptr);
    QCOMPARE(e.parentItem(), &parent);
}

void tst_RdmRecords::netInterfaces()
{
    RdmNetInfo info;
    QVERIFY(!info.getRdmNetInterface(3));
    auto *first = new RdmNetInterface(3, 1);
    info.addRdmNetInterface(3, first);
    // Adding the same pointer again must not run the replacement path, which would delete the very
    // object being stored.
    info.addRdmNetInterface(3, first); // the one held: kept
    QCOMPARE(info.getRdmNetInterface(3), first);
    auto *second = new RdmNetInterface(3, 6);
    // The container owns what it holds under an id, so the pointer in first is dangling from here
    // on and must not be used.
    info.addRdmNetInterface(3, second); // deletes first
    QCOMPARE(info.getRdmNetInterface(3), second);
    // Null neither replaces nor removes the entry.
    info.addRdmNetInterface(3, nullptr);
    QCOMPARE(info.getRdmNetInterface(3), second);
}

namespace {
// Returns a null element if the text does not parse. The document belongs to the caller, so the
// tree stays in the caller's scope while the element is being read.
QDomElement parse(QDomDocument &doc, const QString &xml)
{
    if (!doc.setContent(xml))
        return {};
    return doc.documentElement();
}
} // namespace

void tst_RdmRecords::sensorElement()
{
    // The definition comes from the per-model knowledge, found by a model id
    // above 2^32, the sub-device and the sensor number.
    const quint64 model = 0x7FF3002C00000007ULL;
    RdmContainer *c = GlobalVar::instance()->rdmContainer();
    // The definition has to exist before loadSensor runs, since loading looks it up by model,
    // sub-device 2 and sensor number 1.
    c->addSensorDef(model, 2, 2);
    RdmSensorDef *def = c->getSensorDef(model, 2, 1);
    def->setDescription("Fan");
    def->setRangeMin(-40);

    QDomDocument doc;
    QDomNode node = parse(doc, QStringLiteral(
        R"(<Sensor id="1" defId="%1" defSubDev="2" value="-12" minValue="-20" maxValue="80" recValue="3")"
        R"( minAlarm="-5" maxAlarm="70" log="1" udpAlarm="0" mailAlarm="2" type="9" description="ignored"/>)")
                                      .arg(model));
    RdmSensor s;
    s.loadSensor(&node);
    // The sensor refers to the container's own object, not to a copy, which is why the pointers
    // are compared.
    QCOMPARE(s.getDefinition(), def);
    QCOMPARE(s.getPresentVal(), short(-12));
    QCOMPARE(s.getMinVal(), short(-20));
    QCOMPARE(s.getMaxVal(), short(80));
    QCOMPARE(s.getRecVal(), short(3));
    QCOMPARE(s.getMinAlarm(), short(-5)); // the stored limits win over the extremes
    QCOMPARE(s.getMaxAlarm(), short(70));
    // The flags come from the numbers 1, 0 and 2; the 2 for mailAlarm counts as true.
    QVERIFY(s.getPolling() && !s.udpAlarm() && s.mailAlarm());

    QDomDocument out;
    const QDomElement e = s.storeSensor(&out);
    QCOMPARE(e.attribute("defId"), QString::number(model));
    // The descriptive attributes are written from the definition: "Fan" comes out although the
    // loaded element said "ignored".
    QCOMPARE(e.attribute("description"), QString("Fan"));
    QCOMPARE(e.attribute("rangeMin"), QString("-40"));
    QCOMPARE(e.attribute("value"), QString("-12"));
    QCOMPARE(e.attribute("log"), QString("1"));
    // The sensor number is not part of what storeSensor writes, although loadSensor needs it to
    // find the definition.
    QVERIFY(!e.hasAttribute("id"));

    // A model the knowledge does not hold: no definition, values still read.
    QDomNode unknown = parse(doc, R"(<Sensor id="0" defId="5" value="7"/>)");
    RdmSensor t;
    t.loadSensor(&unknown);
    QVERIFY(!t.getDefinition());
    QCOMPARE(t.getPresentVal(), short(7));
    // Without a definition the model id is written as 0; the 5 from the input is not carried over.
    QCOMPARE(t.storeSensor(&out).attribute("defId"), QString("0"));
}

void tst_RdmRecords::dimmerElement_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QList<int>>("fields"); // minLow, minUp, maxLow, maxUp, res, split, curve
    using L = QList<int>;
    QTest::newRow("no upper limit") << R"(<DimmerInfo minLvlLowLim="1" maxLvlLowLim="200" curveId="3"/>)"
                                    << L{1, 0, 200, 65535, 0, 0, 3};
    // Missing attributes do not all read 0: both upper-end limits come out as 65535, so an empty
    // element describes the full range.
    QTest::newRow("empty") << "<DimmerInfo/>" << L{0, 0, 65535, 65535, 0, 0, 0};
    QTest::newRow("all") << R"(<DimmerInfo minLvlLowLim="1" minLvlUpLim="2" maxLvlLowLim="3" maxLvlUpLim="4")"
                            R"( lvlRes="16" minLvlSplitSup="1" curveId="5"/>)"
                         << L{1, 2, 3, 4, 16, 1, 5};
}

void tst_RdmRecords::dimmerElement()
{
    QFETCH(QString, xml);
    QFETCH(QList<int>, fields);
    QDomDocument doc;
    QDomNode node = parse(doc, xml);
    auto read = [](const RdmDimmerInfo &d) {
        return QList<int>{d.minLvlLowLim(), d.minLvlUpLim(), d.maxLvlLowLim(), d.maxLvlUpLim(),
                          d.lvlRes(),       d.minLvlSplitSup(), d.activeCurve()};
    };
    RdmDimmerInfo d;
    d.loadDimmerInfo(&node);
    QCOMPARE(read(d), fields);
    QDomDocument out;
    // Written from the record and loaded into a fresh one, so an attribute name that differs
    // between storing and loading shows up as a default value in the second comparison.
    QDomNode written = d.storeDimmerInfo(&out);
    RdmDimmerInfo back;
    back.loadDimmerInfo(&written);
    QCOMPARE(read(back), fields);
}

void tst_RdmRecords::endpointElement()
{
    QDomDocument doc;
    QDomNode node = parse(doc, QStringLiteral(
        R"(<Endpoint id="3" label="Out 3" activeTiming="2" noTimings="4" univ="513" phys="1" mode="2")"
        R"( filterEnabled="1" discoveryState="2" devCount="7" backgroundDisc="1" backgroundDiscSup="1")"
        R"( listChangeNumber="9" listAgeTime="11">)"
        R"(<device id="7ff3:00000001"/><device id="7ff3:00000002"/><device id="7ff3:00000001"/></Endpoint>)"));
    RdmEndpointInfo e(3, nullptr, nullptr);
    QSignalSpy updated(&e, &RdmEndpointInfo::endpointUpdated);
    e.loadEndpoint(&node);
    QCOMPARE(e.getLabel(), QString("Out 3"));
    QCOMPARE(e.getActiveTiming(), quint8(2));
    QCOMPARE(e.getNoTimings(), quint8(4));
    QCOMPARE(e.getUniverse(), quint16(513));
    QVERIFY(e.getPhysical());
    QCOMPARE(e.getMode(), Rdm::endpoint_mode_output);
    QVERIFY(e.getStartCodeFilterEnabled());
    QCOMPARE(e.getDiscoveryState(), Rdm::discovery_full);
    QVERIFY(e.getBackGroundDiscovery() && e.getBackgroundDiscoverySupport());
    QCOMPARE(e.getListChangeNumber(), 9u);
    QCOMPARE(e.getListAgeTime(), 11u);
    // The attribute says 7, but the count follows the listed devices: three entries, one of them a
    // duplicate, leave 2.
    QCOMPARE(e.getDevCount(), quint16(2));
    QCOMPARE(e.getUidStringList(), (QStringList{"7ff3:00000001", "7ff3:00000002"}));
    // Nine changed values, the clear and two responders.
    QCOMPARE(updated.size(), 12);

    QDomDocument out;
    QDomNode written = e.storeEndpoint(&out);
    // The count written is the corrected 2, matching the two child elements, not the 7 that was
    // read.
    QCOMPARE(written.toElement().attribute("devCount"), QString("2"));
    QCOMPARE(written.childNodes().size(), 2);
    RdmEndpointInfo back(3, nullptr, nullptr);
    back.loadEndpoint(&written);
    QCOMPARE(back.getUidStringList(), e.getUidStringList());
    QCOMPARE(back.getUniverse(), quint16(513));
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included after
// it; otherwise the meta-object code would be missing at link time.
QTEST_MAIN(tst_RdmRecords)
#include "tst_RdmRecords.moc"
