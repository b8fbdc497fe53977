/*
 * Feeds a project archive with network, container and schedule XML through
 * GlobalVar::openDataFile(), looks at the resulting RDM objects, and saves them with saveDataAs().
 * The saved archive is unpacked by a separate program, and a Python script compares its container
 * and schedule with the constants below as element trees. A second test opens an archive with
 * three unreadable files and expects one warning for all of them. Both tests use the same
 * GlobalVar instance, so the devices of the first are still loaded when the second begins.
 */
#include "GlobalVar.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "PromptQueue.h"
#include "PythonZip.h"
#include "RdmContainer.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "RdmEndpointInfo.h"
#include "RdmSensor.h"
#include "RdmSensorDef.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The RDM devices and the per-model knowledge of a project through the real
// open and save: an archive made by Python's zipfile is opened, saved again,
// and the saved files unpacked by Info-ZIP equal the ones put in.
class tst_GlobalVarRdmProject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void roundTrip();
    void unreadableFilesNamedOnce();

private:
    // Shared by both tests, so each uses its own file names: in.tpj and out.tpj in one, broken.tpj
    // in the other.
    QTemporaryDir m_dir;
    // Registered by pointer in initTestCase() and taken out in cleanupTestCase(), before this
    // member is destroyed.
    MemoryCredentialStore m_credentials;
};

namespace {

// The two peer addresses are the ones the devices in kSchedule name in their ip attributes. This
// file is only input: roundTrip() compares the container and the schedule after saving, not the
// network data.
const char kNetwork[] =
    "<!DOCTYPE NetworkData>\n<NetworkData projectName=\"Tour\"><NetworkDeviceList>"
    "<NetworkDevice mac=\"aa:00:00:00:00:01\"><NetworkPeerList><NetworkPeer ip=\"10.0.0.1\"/></NetworkPeerList>"
    "</NetworkDevice><NetworkDevice mac=\"aa:00:00:00:00:02\"><NetworkPeerList><NetworkPeer ip=\"10.0.0.2\"/>"
    "</NetworkPeerList></NetworkDevice></NetworkDeviceList></NetworkData>\n";

// Model of the root below: maker 7ff3, model 0x42, software 1.
const char kContainer[] = R"(<!DOCTYPE RdmContainerData>
<RdmContainer projectName="Tour">
 <SensorDefinitions>
  <SensDefList id="9219713145625378817">
   <SubDevSensList subId="0">
    <SensorDefinition listId="0" type="0" unit="1" prefix="0" rangeMin="-40" rangeMax="125" normalMin="0" normalMax="80" recVal="3" descr="Temp &amp; &lt;core&gt;"/>
    <SensorDefinition listId="1" type="1" unit="5" prefix="19" rangeMin="-32768" rangeMax="32767" normalMin="-1" normalMax="1" recVal="0" descr="Volt &quot;in&quot;&#10;2nd"/>
   </SubDevSensList>
   <SubDevSensList subId="2"/>
  </SensDefList>
 </SensorDefinitions>
 <StatusMsgIds>
  <StatusMsgIdList id="9219713145625378817">
   <StatusMsgId statId="32769" descr="Fan &lt;stuck&gt;"/>
  </StatusMsgIdList>
 </StatusMsgIds>
 <SupParams>
  <SupParamsList id="9219713145625378817">
   <SupParam param="1024"/>
   <SupParam param="98305"/>
   <SupParam param="32769"/>
  </SupParamsList>
 </SupParams>
 <SupParamDescrs>
  <SupParamDescrList id="9219713145625378817">
   <SupParamDescr paramId="32769" pid="32769" getPdl="0" getReturnPdl="2" setPdl="2" setReturnPdl="0" dataType="6" cmdClass="3" type="0" unit="0" prefix="0" min="-5" max="70000" def="1" descr="Speed &amp; more"/>
  </SupParamDescrList>
 </SupParamDescrs>
 <Models>
  <Model id="9219713145625378817" name="Spot &lt;X&gt;"/>
 </Models>
 <Manufacturers>
  <Manufacturer id="9219713145625378817" name="Maker &amp; Sons"/>
 </Manufacturers>
 <SoftwareVerLabels>
  <SoftwareVerLabel id="9219713145625378817" name="v1 &quot;beta&quot;"/>
 </SoftwareVerLabels>
 <DmxPersFootprints>
  <DmxPersFootprintList id="9219713145625378817">
   <DmxPersFootprint persId="1" footprint="16" name="Basic"/>
   <DmxPersFootprint persId="2" footprint="24" name="Extended &amp; fine"/>
  </DmxPersFootprintList>
 </DmxPersFootprints>
 <DimmerCurves>
  <DimCurveDescrList id="9219713145625378817">
   <DevPersDimCurveList persId="1">
    <DimmerDescr curveId="1" descr="Linear"/>
    <DimmerDescr curveId="2" descr=""/>
   </DevPersDimCurveList>
  </DimCurveDescrList>
 </DimmerCurves>
 <LockStates>
  <LockStateDescrList id="9219713145625378817">
   <LockStateDescr state="0" descr="Open"/>
   <LockStateDescr state="1" descr="Locked &lt;all&gt;"/>
  </LockStateDescrList>
 </LockStates>
 <SlotInfo>
  <SubDevList id="9219713145625378817">
   <PersList subDev="0">
    <SlotList pers="1">
     <Slot offset="0" type="0" id="1" descr="Dimmer" defaultVal="0"/>
     <Slot offset="1" type="1" id="1" descr="Dimmer &amp; fine" defaultVal="255"/>
    </SlotList>
   </PersList>
  </SubDevList>
 </SlotInfo>
 <EndpointTiming>
  <SubDevList id="9219713145625378817">
   <DescrList subDev="0">
    <Descr id="1" descr="Fast"/>
    <Descr id="2" descr="Slow &lt;safe&gt;"/>
   </DescrList>
  </SubDevList>
 </EndpointTiming>
</RdmContainer>
)";

// The defId of the sensors is the id used throughout kContainer: 0x7ff3 shifted left by 48 bits,
// plus 0x42 shifted by 32, plus 1, gives 9219713145625378817. It agrees with modelId 66, swVerId 1
// and the 7f:f3 that starts the uid, so keep these in step when changing one. The first device
// fills the nested sections, the second has none of them. Line feeds stand as &#10; because an XML
// parser turns a raw line break in an attribute into a space.
const char kSchedule[] = R"(<!DOCTYPE RdmScheduleData>
<RdmSchedule projectName="Tour">
 <RdmDevice manufacturer="Maker &amp; Sons" modelId="66" modelDescr="Spot &lt;X&gt;" swVerId="1" swLabel="v1 &quot;beta&quot;" label="Spot &amp; 1&#10;left" dmxStart="1" patchMark="1" dmxFootprint="16" dmxPersAct="1" dmxPersTot="2" lockState="0" comment="&lt;check&gt; &quot;lamp&quot;" fixtureId="101" sensorCount="2" uid="7f:f3:00:00:00:01" ip="10.0.0.1" universe="3" outlet="2" portNo="2" location="Truss &amp; 1">
  <SensorInfo>
   <Sensor id="0" defId="9219713145625378817" defSubDev="0" type="0" unit="1" prefix="0" description="Temp &amp; &lt;core&gt;" rangeMin="-40" rangeMax="125" normalMin="0" normalMax="80" value="31" minValue="20" maxValue="45" recValue="30" minAlarm="10" maxAlarm="60" log="1" udpAlarm="0" mailAlarm="1"/>
   <Sensor id="1" defId="9219713145625378817" defSubDev="0" type="1" unit="5" prefix="19" description="Volt &quot;in&quot;&#10;2nd" rangeMin="-32768" rangeMax="32767" normalMin="-1" normalMax="1" value="0" minValue="0" maxValue="0" recValue="0" minAlarm="0" maxAlarm="0" log="0" udpAlarm="1" mailAlarm="0"/>
  </SensorInfo>
  <DimmerInfo minLvlLowLim="0" minLvlUpLim="100" maxLvlLowLim="200" maxLvlUpLim="65535" lvlRes="8" minLvlSplitSup="1" curveId="1"/>
  <DmxFailModeInfo>
   <DmxModeInfo scene="1" delay="10" hold="65535" lvl="255"/>
  </DmxFailModeInfo>
  <DmxStartupModeInfo>
   <DmxModeInfo scene="0" delay="5" hold="6" lvl="7"/>
  </DmxStartupModeInfo>
  <DmxPresetInfo>
   <PresetInfo lvlSup="1" seqSup="0" splitTimeSup="1" dmxFailInfDelaySup="0" dmxFailInfHoldSup="1" dmxStartupInfHoldSup="0" maxSceneNo="10" minFadeTime="1" maxFadeTime="2" minWaitTime="3" maxWaitTime="4" minDmxFailDelayTime="5" maxDmxFailDelayTime="6" minDmxFailHoldTime="7" maxDmxFailHoldTime="8" minStartupDelayTime="9" maxStartupDelayTime="10" minStartupHoldTime="11" maxStartupHoldTime="12"/>
  </DmxPresetInfo>
  <EndpointInfo>
   <Endpoint id="1" label="Out &amp; A" activeTiming="1" noTimings="2" univ="4" phys="1" mode="2" filterEnabled="1" discoveryState="4" devCount="2" backgroundDisc="1" backgroundDiscSup="1" listChangeNumber="5" listAgeTime="6">
    <device id="00a1:00000001"/>
    <device id="00a1:00000002"/>
   </Endpoint>
  </EndpointInfo>
  <RdmSubDeviceInfo>
   <RdmSubDevice id="1" manufacturer="" modelId="67" modelDescr="Sub &lt;1&gt;" swVerId="1" swLabel="" label="Cell 1" dmxStart="17" patchMark="2" dmxFootprint="4" dmxPersAct="1" dmxPersTot="1" lockState="0" comment="sub &amp; note" fixtureId="7" sensorCount="0"/>
   <RdmSubDevice id="2" manufacturer="" modelId="67" modelDescr="" swVerId="1" swLabel="" label="" dmxStart="21" patchMark="0" dmxFootprint="4" dmxPersAct="255" dmxPersTot="0" lockState="0" comment="" fixtureId="0" sensorCount="0"/>
  </RdmSubDeviceInfo>
 </RdmDevice>
 <RdmDevice manufacturer="Maker &amp; Sons" modelId="66" modelDescr="Spot &lt;X&gt;" swVerId="1" swLabel="v1 &quot;beta&quot;" label="" dmxStart="65535" patchMark="0" dmxFootprint="0" dmxPersAct="255" dmxPersTot="0" lockState="0" comment="" fixtureId="0" sensorCount="0" uid="7f:f3:00:00:00:02" ip="10.0.0.2" universe="0" outlet="5" portNo="1" location=""/>
</RdmSchedule>
)";

// Both files as element trees, children in a canonical order: where the
// writer walks a hash the order is free.
const QString kCompare = QStringLiteral(
    "import json, sys\n"
    "import xml.etree.ElementTree as ET\n"
    "def canon(e):\n"
    "    a = dict(e.attrib); a.pop('projectName', None)\n"
    "    kids = sorted(json.dumps(canon(c), sort_keys=True) for c in e)\n"
    "    return [e.tag, a, kids]\n"
    "a, b = sys.stdin.read().split('\\n')\n"
    "ca, cb = canon(ET.parse(a).getroot()), canon(ET.parse(b).getroot())\n"
    "print('same' if ca == cb else json.dumps([ca, cb], indent=1))\n");

} // namespace

// The identity is set before the settings are opened, and they are emptied before GlobalVar and
// the dialog are first asked for, so values stored by an earlier run cannot affect the tests. The
// credential store is also registered before the first GlobalVar::instance() call.
void tst_GlobalVarRdmProject::initTestCase()
{
    MonitorApplication::setIdentity();
    CredentialStore::setInstance(&m_credentials);
    QSettings().clear();
    QVERIFY(GlobalVar::instance());
    QVERIFY(Preferences::instance()->dialog());
}

void tst_GlobalVarRdmProject::cleanupTestCase()
{
    // The devices go while GlobalVar is still up. The credential store is unregistered last, so it
    // is available during shutdown().
    GlobalVar::instance()->rdmDeviceData()->clearData();
    GlobalVar::instance()->shutdown();
    CredentialStore::setInstance(nullptr);
}

void tst_GlobalVarRdmProject::roundTrip()
{
    const QString input = m_dir.filePath("in.tpj");
    QVERIFY(PythonZip::write(input, {{"TessaraData/networkdata.xml", QString::fromUtf8(kNetwork)},
                                     {"TessaraData/rdmcontainer.xml", QString::fromUtf8(kContainer)},
                                     {"TessaraData/rdmschedule.xml", QString::fromUtf8(kSchedule)}}));
    GlobalVar *g = GlobalVar::instance();
    // Has to exist before openDataFile() to collect its prompts, and stays in scope until the end
    // of the test. The list is checked once, right after opening; a prompt raised while saving
    // would not fail the test.
    PromptQueue prompts;
    QVERIFY(g->openDataFile(input));
    QVERIFY(prompts.requests.isEmpty());

    RdmDeviceData *devices = g->rdmDeviceData();
    // Only top-level devices count: the schedule also holds two sub-devices, which belong to the
    // first device and are reached through getSubDevice().
    QCOMPARE(devices->deviceCount(), 2);
    RdmDevice *spot = devices->getRdmDevice(0);
    QCOMPARE(spot->getUid(), QStringLiteral("7f:f3:00:00:00:01"));
    // The getters must return decoded text: the file has "Spot &amp; 1&#10;left", the object an
    // ampersand and a real line feed. The writer has to escape both again for the comparison
    // further down to succeed.
    QCOMPARE(spot->getLabel(), QStringLiteral("Spot & 1\nleft"));
    QCOMPARE(spot->getManLabel(), QStringLiteral("Maker & Sons"));
    // Read through the sensor's definition, not the sensor itself. Container and schedule carry
    // the same text for it, so this check does not tell which of the two supplied it.
    QCOMPARE(spot->getRdmSensor(1)->getDefinition()->getDescription(), QStringLiteral("Volt \"in\"\n2nd"));
    // The argument is the sub-device id, not a position counted from zero: id 1 has this comment,
    // while the second entry, id 2, has an empty one.
    QCOMPARE(spot->getSubDevice(1)->comment(), QStringLiteral("sub & note"));
    // An endpoint must point back to the device that owns it, by identity and not just by equal
    // content.
    QCOMPARE(spot->getRdmEndpoint(1)->device(), spot);
    // QCOMPARE wants the same type on both sides, hence the quint8.
    QCOMPARE(devices->getRdmDevice(1)->getOutletNo(), quint8(5));
    QCOMPARE(devices->rdmPollSensList().size(), 1);

    // A new name leaves the input archive untouched and makes sure that what is unpacked below was
    // written by this save.
    const QString output = m_dir.filePath("out.tpj");
    QVERIFY(g->saveDataAs(output));
    const QString unpacked = m_dir.filePath("unpacked");
    QProcess unzip;
    // With -o unzip overwrites without asking, so it cannot stall on a question nobody answers. If
    // the program is not installed, waitForFinished() returns false and the test fails there.
    unzip.start("unzip", {"-q", "-o", output, "-d", unpacked});
    QVERIFY(unzip.waitForFinished(30000));
    // Info-ZIP also returns a nonzero code for mere warnings, so the archive has to unpack without
    // one.
    QCOMPARE(unzip.exitCode(), 0);

    const QString given = m_dir.filePath("given");
    QVERIFY(QDir().mkpath(given));
    // make_pair turns the char arrays, which differ in length, into plain pointers. Both pairs
    // thus have the same type, as the braced list requires.
    for (const auto &file : {std::make_pair("rdmcontainer.xml", kContainer), std::make_pair("rdmschedule.xml", kSchedule)}) {
        QFile in(given + "/" + file.first);
        QVERIFY(in.open(QIODevice::WriteOnly));
        // Writes up to the terminating zero, so the constants must not contain a zero byte.
        in.write(file.second);
        // Closing flushes the buffer; without it Python could read an incomplete file.
        in.close();
        // The script splits its input at line feeds and expects exactly two paths, so no line feed
        // may follow the second. It compares tags, attributes and children, ignoring text between
        // elements and any projectName attribute. Children are sorted but not merged, so a lost or
        // doubled element still shows. Attribute values are compared as strings: 07 would differ
        // from 7.
        const QString result = PythonZip::run(kCompare, (in.fileName() + "\n" + unpacked + "/TessaraData/" + file.first).toUtf8());
        // On a mismatch the script prints both trees instead of "same", and they end up in the
        // failure message.
        QVERIFY2(result.trimmed() == "same", qPrintable(QString(file.first) + "\n" + result));
    }
}

// Each file fails for a different reason. The container is cut after 300 characters, inside the
// descr of its first SensorDefinition. The schedule is well-formed but declares an entity, which
// the loader refuses. The generators file parses, but has the wrong root element.
void tst_GlobalVarRdmProject::unreadableFilesNamedOnce()
{
    const QString input = m_dir.filePath("broken.tpj");
    QVERIFY(PythonZip::write(input, {{"TessaraData/networkdata.xml", QString::fromUtf8(kNetwork)},
                                     {"TessaraData/rdmcontainer.xml", QString::fromUtf8(kContainer).left(300)},
                                     {"TessaraData/rdmschedule.xml",
                                      "<!DOCTYPE RdmSchedule [<!ENTITY x \"y\">]><RdmSchedule/>"},
                                     {"TessaraData/generators.xml", "<Generator/>"}}));
    PromptQueue prompts;
    // These must be registered before the file is opened. They do more than hide output: QtTest
    // fails the test if an announced message does not arrive, so each loader has to report its own
    // cause.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^loadRdmContainerData: .*rdmcontainer.xml: .*"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^LoadRdmScheduleData: .*entity declarations.*"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^LoadGeneratorData: invalid root element: Generator .*"));
    // Opening still succeeds, since files that cannot be read are left out and do not stop the
    // rest.
    QVERIFY(GlobalVar::instance()->openDataFile(input));
    // One prompt for three failures, naming the files in the order container, schedule,
    // generators. A changed loading order or wording shows up in the text comparison.
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.at(0).kind, Prompt::Kind::Warning);
    QCOMPARE(prompts.requests.at(0).text, QStringLiteral("These files of the project could not be read and were left "
                                                         "out:\nrdmcontainer.xml\nrdmschedule.xml\ngenerators.xml"));
    // The schedule was left out, so it adds no device, and the two that roundTrip() left loaded
    // must be gone as well. QtTest runs the slots in the order of their declaration, so the second
    // half of this check depends on roundTrip() coming first.
    QCOMPARE(GlobalVar::instance()->rdmDeviceData()->deviceCount(), 0);
}

QTEST_MAIN(tst_GlobalVarRdmProject)
#include "tst_GlobalVarRdmProject.moc"
