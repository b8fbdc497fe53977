/*
 * Checks how RdmContainer writes its per-model data to rdmcontainer.xml and merges such a file
 * back in. One group of tests fills or creates a container, saves it and inspects the result; the
 * other writes small XML texts by hand with wrap() and writeFile() and loads them, to reach input
 * that saving does not produce. A test works in a temporary directory of its own, so no file is
 * carried from one to the next. Loading adds to what a container already holds, so the tests load
 * into a new container unless merging is the point.
 */
#include "GlobalVar.h"
#include "RdmContainer.h"
#include "RdmParamDesc.h"
#include "RdmSensorDef.h"
#include "RdmSlot.h"
#include "XmlStoreFile.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <limits>

// rdmcontainer.xml: the per-model knowledge written with a project and merged
// back when it is opened.
class tst_RdmContainerFile : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void emptyCacheWritesTwelveSections();
    void roundTrip();
    void numbers_data();
    void numbers();
    void mergeRules();
    void sectionsInAnyOrder();
    void wrongRoot_data();
    void wrongRoot();
    void statusMessagesSignalEach();

private:
    // Puts at least one entry into each section of the file. The result is the changed container;
    // the returned string is always empty.
    static QString fill(RdmContainer &c);
    static bool writeFile(const QString &dir, const QByteArray &text);
    // Supplies the document type and the root element that loading accepts, so a test spells out
    // only its sections. wrongRoot() does not use it, because it needs another root.
    static QByteArray wrap(const QByteArray &sections)
    {
        return "<!DOCTYPE RdmContainerData>\n<RdmContainer projectName=\"p\">" + sections + "</RdmContainer>\n";
    }
};

namespace {
const quint64 kModel = 0x00A1000200000007ULL;
// The largest 64-bit id, 18446744073709551615. Reading it through a signed type or a double would
// not give it back.
const quint64 kBig = std::numeric_limits<quint64>::max();
// Holds the characters XML must escape, and a line break. A raw line break inside an attribute is
// read back as a space, so the text survives only if it is written as a character reference.
const QString kMarkup = QStringLiteral("a & b < c \"q\" 'r'\nline two");
} // namespace

void tst_RdmContainerFile::cleanupTestCase()
{
    GlobalVar::instance()->shutdown();
}

// True only if the whole text was written. The file is closed on return, so a load that follows
// sees all of it.
bool tst_RdmContainerFile::writeFile(const QString &dir, const QByteArray &text)
{
    QFile file(dir + "/rdmcontainer.xml");
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Values differ between neighbouring fields and entries where possible, so a swapped attribute or
// a shifted index shows up after loading.
QString tst_RdmContainerFile::fill(RdmContainer &c)
{
    c.addSensorDef(kModel, 0, 5);
    for (quint8 n = 0; n < 5; ++n) {
        RdmSensorDef *d = c.getSensorDef(kModel, 0, n);
        d->setType(Rdm::rdm_sensor_type(n + 1));
        d->setUnit(Rdm::rdm_sensor_unit(2));
        d->setPrefix(Rdm::rdm_sensor_unit_prefix(0x13));
        d->setRangeMin(-40);
        d->setRangeMax(125);
        // Runs from -10 for sensor 0 to -14 for sensor 4, which checks the sign and the position
        // in the list together.
        d->setNormalMin(qint16(-10 - n));
        d->setNormalMax(80);
        d->setRecordSupport(3);
        d->setDescription(n == 4 ? kMarkup : QStringLiteral("sensor %1").arg(n));
    }
    c.addSensorDef(kModel, 3, 0); // an empty list of a sub-device is kept
    c.addStatusMsgId(kModel, 0x8001, kMarkup);
    c.addDevSupParam(kModel, 0x0400);
    // This is 0x8000 with the sub-device bit 0x10000, so the entry needs more than 16 bits in the
    // file.
    c.addDevSupParam(kModel, 0x18000);
    c.addDevSupParam(kBig, 0x8001);
    c.addDevSupParam(42); // an empty list
    RdmParamDesc *p = c.addDevParamDesc(kModel, 0x8001);
    p->setPid(0x8001);
    p->setGetPdl(1);
    p->setGetReturnPdl(2);
    p->setSetPdl(3);
    p->setSetReturnPdl(4);
    // Set to values other than 0 on purpose: roundTrip() expects 0 after loading, which shows that
    // the two ids are not stored.
    p->setVarSetPdlId(9);
    p->setVarGetPdlId(8);
    p->setDataType(Rdm::rdm_data_type(6));
    p->setCmdClass(Rdm::rdm_param_cmd(3));
    p->setType(Rdm::rdm_sensor_type(1));
    p->setUnit(Rdm::rdm_sensor_unit(1));
    p->setPrefix(Rdm::rdm_sensor_unit_prefix(1));
    // The limits lie beyond 16 bits, so a field read as a short would not return them.
    p->setMin(-100000);
    p->setMax(100000);
    p->setDef(-1);
    p->setDescription(kMarkup);
    c.addDevModel(kModel, kMarkup);
    c.addDevModel(kBig, QStringLiteral("big"));
    c.addDevMan(kModel, QStringLiteral("Maker"));
    c.addDevSoftVerLabel(kModel, QStringLiteral("1.2.3"));
    c.addDevDmxPers(kModel, 1, 12, QStringLiteral("12 channel"));
    c.addDevDmxPers(kModel, 2, 512, kMarkup);
    c.addDevDimmerCurveDescr(kModel, 1, 1, QStringLiteral("linear"));
    // A curve without a text. It must still count when the file is read, giving two curves.
    c.addDevDimmerCurveDescr(kModel, 1, 2, QString());
    // Starts at 1, because state 0 is supplied by the container as "Unlocked". Five states result
    // from four texts.
    for (quint8 n = 1; n <= 4; ++n)
        c.addDevLockStateDescr(kModel, n, QStringLiteral("lock %1").arg(n));
    auto *slot = new RdmSlot(Rdm::rdm_slot_type(1), Rdm::rdm_slot_id(0x0101));
    slot->setDescription(kMarkup);
    slot->setDefaultVal(200);
    // The pointer is handed to the container; fill() neither keeps nor deletes it.
    c.addDevSlotInfo(kModel, 2, 1, 511, slot);
    c.addDevSlotInfo(kModel, 0, 3, 0, new RdmSlot(Rdm::rdm_slot_type(0), Rdm::rdm_slot_id(1)));
    c.addDevEndpointTimingDescr(kModel, 0, 1, QStringLiteral("fast"));
    c.addDevEndpointTimingDescr(kModel, 7, 2, kMarkup);
    return QString();
}

// Even with nothing learned the file has its root and all twelve sections, in a fixed order and
// without children.
void tst_RdmContainerFile::emptyCacheWritesTwelveSections()
{
    QTemporaryDir dir;
    RdmContainer c;
    QVERIFY(c.saveRdmContainerData(dir.path()));
    QFile file(dir.filePath("rdmcontainer.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The file begins without an XML declaration, and this keeps it that way.
    QVERIFY(!text.startsWith("<?xml"));
    QDomDocument doc;
    QVERIFY(doc.setContent(text));
    QCOMPARE(doc.doctype().name(), QStringLiteral("RdmContainerData"));
    const QDomElement root = doc.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("RdmContainer"));
    // The attribute must be there even though no project was set up here. Its value is not
    // compared.
    QVERIFY(root.hasAttribute("projectName"));
    QStringList names;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        names << e.tagName();
        QVERIFY(!e.hasChildNodes());
    }
    QCOMPARE(names, (QStringList{"SensorDefinitions", "StatusMsgIds", "SupParams", "SupParamDescrs", "Models",
                                 "Manufacturers", "SoftwareVerLabels", "DmxPersFootprints", "DimmerCurves",
                                 "LockStates", "SlotInfo", "EndpointTiming"}));
}

// Saves a filled container, loads the file into a new one, and then saves that one again. The
// getters show that values arrive; the final byte comparison covers what the getters leave out.
void tst_RdmContainerFile::roundTrip()
{
    QTemporaryDir dir;
    RdmContainer saved;
    fill(saved);
    QVERIFY(saved.saveRdmContainerData(dir.path()));

    // A separate container, so whatever is found below can only have come from the file.
    RdmContainer c;
    QVERIFY(c.loadRdmContainerData(dir.path()));
    for (quint8 n = 0; n < 5; ++n) {
        const RdmSensorDef *d = c.getSensorDef(kModel, 0, n);
        QVERIFY(d);
        QCOMPARE(int(d->getType()), n + 1);
        QCOMPARE(int(d->getUnit()), 2);
        QCOMPARE(int(d->getPrefix()), 0x13);
        QCOMPARE(d->getRangeMin(), qint16(-40));
        QCOMPARE(d->getRangeMax(), qint16(125));
        QCOMPARE(d->getNormalMin(), qint16(-10 - n));
        QCOMPARE(d->getNormalMax(), qint16(80));
        QCOMPARE(d->getRecordSupport(), quint8(3));
        QCOMPARE(d->getDescription(), n == 4 ? kMarkup : QStringLiteral("sensor %1").arg(n));
    }
    QVERIFY(!c.getSensorDef(kModel, 0, 5));
    QCOMPARE(c.getManStatusMsgId(kModel, 0x8001), kMarkup);
    // Both the order and the sub-device bit survive, not just the set of parameters.
    QCOMPARE(*c.getDevSupParam(kModel), (QList<unsigned int>{0x0400, 0x18000}));
    QCOMPARE(*c.getDevSupParam(kBig), (QList<unsigned int>{0x8001}));
    // An empty list is written but makes no list when read.
    QVERIFY(!c.devSupParamContains(42));
    const RdmParamDesc *p = c.getDevParamDesc(kModel, 0x8001);
    QVERIFY(p);
    QCOMPARE(p->getPid(), quint16(0x8001));
    QCOMPARE(p->getGetPdl(), quint8(1));
    QCOMPARE(p->getGetReturnPdl(), quint8(2));
    QCOMPARE(p->getSetPdl(), quint8(3));
    QCOMPARE(p->getSetReturnPdl(), quint8(4));
    QCOMPARE(p->getVarSetPdlId(), quint8(0)); // not written
    QCOMPARE(p->getVarGetPdlId(), quint8(0));
    QCOMPARE(int(p->getDataType()), 6);
    QCOMPARE(int(p->getCmdClass()), 3);
    QCOMPARE(p->getMin(), -100000);
    QCOMPARE(p->getMax(), 100000);
    QCOMPARE(p->getDef(), -1);
    QCOMPARE(p->getDescription(), kMarkup);
    QCOMPARE(c.getDevModel(kModel), kMarkup);
    QCOMPARE(c.getDevModel(kBig), QStringLiteral("big"));
    QCOMPARE(c.getDevMan(kModel), QStringLiteral("Maker"));
    QCOMPARE(c.getDevSoftVerLabel(kModel), QStringLiteral("1.2.3"));
    QCOMPARE(c.getDevDmxPersFootprint(kModel, 2), quint16(512));
    QCOMPARE(c.getDevDmxPersDescr(kModel, 2), kMarkup);
    QCOMPARE(c.getDevDimmerCurveDescr(kModel, 1, 1), QStringLiteral("linear"));
    QCOMPARE(c.getDevNoDimmerCurves(kModel, 1), quint8(2));
    QCOMPARE(c.getDevNoLockStates(kModel), quint8(5));
    // Compared through tr() in the container's own context, since this text comes from the program
    // and not from fill().
    QCOMPARE(c.getDevLockStateDescr(kModel, 0), RdmContainer::tr("Unlocked"));
    QCOMPARE(c.getDevLockStateDescr(kModel, 4), QStringLiteral("lock 4"));
    const RdmSlot *slot = c.getDevSlotInfoSlot(kModel, 2, 1, 511);
    QVERIFY(slot);
    QCOMPARE(int(slot->getType()), 1);
    QCOMPARE(int(slot->getId()), 0x0101);
    QCOMPARE(slot->getDescription(), kMarkup);
    QCOMPARE(slot->getDefaultVal(), quint8(200));
    QVERIFY(c.getDevSlotInfoSlot(kModel, 0, 3, 0));
    QCOMPARE(c.getDevEndpointTimingDescr(kModel, 0, 1), QStringLiteral("fast"));
    QCOMPARE(c.getDevEndpointTimingDescr(kModel, 7, 2), kMarkup);

    // Written again from what was read: the same file, but for the empty
    // supported list and the variable-field ids, which do not come back.
    QTemporaryDir again;
    // Identical bytes also require a stable order of the entries, so the output must not depend on
    // the order of a hash.
    QVERIFY(c.saveRdmContainerData(again.path()));
    QFile a(dir.filePath("rdmcontainer.xml"));
    QFile b(again.filePath("rdmcontainer.xml"));
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QByteArray first = a.readAll();
    // The pattern includes the indentation and the line end. If the layout of the file changes,
    // nothing is removed here and the comparison below fails.
    first.replace("  <SupParamsList id=\"42\"/>\n", "");
    QCOMPARE(b.readAll(), first);
}

// The column named what selects the check in numbers(), and expected is compared only for ranges
// and footprints. The model rows are settled by where the name turns up.
void tst_RdmContainerFile::numbers_data()
{
    QTest::addColumn<QByteArray>("sections");
    QTest::addColumn<QString>("what");
    QTest::addColumn<qint64>("expected");
    // %1 is a plain placeholder, filled with QByteArray::replace() on a copy in the first three
    // rows.
    const QByteArray sens = "<SensorDefinitions><SensDefList id=\"1\"><SubDevSensList subId=\"0\">"
                            "<SensorDefinition listId=\"0\" rangeMin=\"%1\"/></SubDevSensList></SensDefList>"
                            "</SensorDefinitions>";
    QTest::newRow("negative range") << QByteArray(sens).replace("%1", "-40") << "rangeMin" << qint64(-40);
    // 40000 is above 32767, the largest 16-bit signed value. It is read as 0 and not wrapped to
    // -25536.
    QTest::newRow("range beyond 16 bits") << QByteArray(sens).replace("%1", "40000") << "rangeMin" << qint64(0);
    // Only decimal is accepted: the hex form gives 0, not 16.
    QTest::newRow("range not a number") << QByteArray(sens).replace("%1", "0x10") << "rangeMin" << qint64(0);
    QTest::newRow("largest model id") << QByteArray("<Models><Model id=\"18446744073709551615\" name=\"m\"/></Models>")
                                      << "model max" << qint64(1);
    // An id that is not a valid unsigned number becomes 0. The entry is kept under model 0 and not
    // dropped, and the same holds for "abc" in the next row.
    QTest::newRow("model id -1") << QByteArray("<Models><Model id=\"-1\" name=\"m\"/></Models>") << "model 0" << qint64(1);
    QTest::newRow("model id abc") << QByteArray("<Models><Model id=\"abc\" name=\"m\"/></Models>") << "model 0"
                                  << qint64(1);
    // Unlike a range, a personality id that is too large is cut to its low byte: 300 - 256 = 44.
    // The footprint is then found under 44.
    QTest::newRow("personality cut to 8 bits")
        << QByteArray("<DmxPersFootprints><DmxPersFootprintList id=\"1\"><DmxPersFootprint persId=\"300\" "
                      "footprint=\"9\" name=\"n\"/></DmxPersFootprintList></DmxPersFootprints>")
        << "footprint 44" << qint64(9);
    // Five definitions are listed, but the last one claims number 7. Its 9 must not end up in
    // definition 0, which keeps its 5.
    QTest::newRow("listId beyond the list")
        << QByteArray("<SensorDefinitions><SensDefList id=\"1\"><SubDevSensList subId=\"0\">"
                      "<SensorDefinition listId=\"0\" rangeMin=\"5\"/><SensorDefinition listId=\"1\"/>"
                      "<SensorDefinition listId=\"2\"/><SensorDefinition listId=\"3\"/>"
                      "<SensorDefinition listId=\"7\" rangeMin=\"9\"/></SubDevSensList></SensDefList>"
                      "</SensorDefinitions>")
        << "rangeMin" << qint64(5);
}

void tst_RdmContainerFile::numbers()
{
    QFETCH(QByteArray, sections);
    QFETCH(QString, what);
    QFETCH(qint64, expected);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.path(), wrap(sections)));
    RdmContainer c;
    QVERIFY(c.loadRdmContainerData(dir.path()));
    // A new row needs a what that has a branch here. With any other text the test would load the
    // file and check nothing.
    if (what == "rangeMin") {
        QVERIFY(c.getSensorDef(1, 0, 0));
        QCOMPARE(qint64(c.getSensorDef(1, 0, 0)->getRangeMin()), expected);
    } else if (what == "model max") {
        // The id in the file must arrive as the full 64-bit value, or the name would be found
        // under another model.
        QCOMPARE(c.getDevModel(kBig), QStringLiteral("m"));
    } else if (what == "model 0") {
        QCOMPARE(c.getDevModel(0), QStringLiteral("m"));
    } else if (what == "footprint 44") {
        QCOMPARE(qint64(c.getDevDmxPersFootprint(1, 44)), expected);
    }
}

// Loading into a container that already knows the model follows a rule per section: a known model
// name stays, a curve description is overwritten, supported parameters are united, and sensor
// definitions are updated in place.
void tst_RdmContainerFile::mergeRules()
{
    QTemporaryDir dir;
    RdmContainer c;
    c.addDevModel(1, QStringLiteral("known"));
    c.addDevDimmerCurveDescr(1, 1, 1, QStringLiteral("old"));
    c.addDevSupParam(1, 0x0400);
    c.addSensorDef(1, 0, 2);
    // Remembered so that the test can tell an updated object from a new one with equal contents.
    RdmSensorDef *kept = c.getSensorDef(1, 0, 0);
    QVERIFY(writeFile(dir.path(),
                      wrap("<Models><Model id=\"1\" name=\"file\"/></Models>"
                           "<DimmerCurves><DimCurveDescrList id=\"1\"><DevPersDimCurveList persId=\"1\">"
                           "<DimmerDescr curveId=\"1\" descr=\"new\"/></DevPersDimCurveList></DimCurveDescrList>"
                           "</DimmerCurves>"
                           "<SupParams><SupParamsList id=\"1\"><SupParam param=\"1024\"/><SupParam param=\"96\"/>"
                           "<SupParam param=\"96\"/></SupParamsList></SupParams>"
                           "<SensorDefinitions><SensDefList id=\"1\"><SubDevSensList subId=\"0\">"
                           "<SensorDefinition listId=\"0\" descr=\"same object\"/><SensorDefinition listId=\"1\"/>"
                           "</SubDevSensList></SensDefList></SensorDefinitions>")));
    QVERIFY(c.loadRdmContainerData(dir.path()));
    QCOMPARE(c.getDevModel(1), QStringLiteral("known"));
    QCOMPARE(c.getDevDimmerCurveDescr(1, 1, 1), QStringLiteral("new"));
    // The file lists 1024, which is 0x0400 and already known, and 96, which is 0x60, twice. Each
    // ends up in the list once, new ones after those already there.
    QCOMPARE(*c.getDevSupParam(1), (QList<unsigned int>{0x0400, 0x60}));
    // A list of the same length keeps its objects: sensors point at them.
    QCOMPARE(c.getSensorDef(1, 0, 0), kept);
    // The old pointer shows the text from the file, so the object was filled in place.
    QCOMPARE(kept->getDescription(), QStringLiteral("same object"));
}

void tst_RdmContainerFile::sectionsInAnyOrder()
{
    // Repeated sections, comments and foreign elements, in another order.
    QTemporaryDir dir;
    // Unknown elements are skipped at both levels, beside the sections and beside the entries. The
    // second EndpointTiming section names the same model and sub-device as the first.
    QVERIFY(writeFile(dir.path(),
                      wrap("<!-- note --><Other/><EndpointTiming><SubDevList id=\"5\"><DescrList subDev=\"1\">"
                           "<Descr id=\"3\" descr=\"t3\"/><Junk/></DescrList></SubDevList></EndpointTiming>"
                           "<LockStates><LockStateDescrList id=\"5\"><LockStateDescr state=\"2\" descr=\"two\"/>"
                           "</LockStateDescrList></LockStates>"
                           "<EndpointTiming><SubDevList id=\"5\"><DescrList subDev=\"1\"><Descr id=\"4\" descr=\"t4\"/>"
                           "</DescrList></SubDevList></EndpointTiming>")));
    RdmContainer c;
    QVERIFY(c.loadRdmContainerData(dir.path()));
    QCOMPARE(c.getDevEndpointTimingDescr(5, 1, 3), QStringLiteral("t3"));
    // The repeated section adds to the first one: timing 3 is still there beside 4.
    QCOMPARE(c.getDevEndpointTimingDescr(5, 1, 4), QStringLiteral("t4"));
    // Only state 2 is in the file, so the list is filled up to it: 0, 1 and 2 make three, with
    // "Unlocked" at 0.
    QCOMPARE(c.getDevNoLockStates(5), quint8(3));
    QCOMPARE(c.getDevLockStateDescr(5, 0), RdmContainer::tr("Unlocked"));
    QCOMPARE(c.getDevLockStateDescr(5, 2), QStringLiteral("two"));
}

// Names that are close but wrong: the first is the document type's name, which is not the root's,
// and the second shows that case matters.
void tst_RdmContainerFile::wrongRoot_data()
{
    QTest::addColumn<QString>("root");
    QTest::newRow("document type name") << "RdmContainerData";
    QTest::newRow("lower case") << "rdmcontainer";
}

void tst_RdmContainerFile::wrongRoot()
{
    QFETCH(QString, root);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.path(), QStringLiteral("<%1><Models><Model id=\"1\" name=\"m\"/></Models></%1>")
                                      .arg(root)
                                      .toUtf8()));
    RdmContainer c;
    // Has to be set before loading. It also demands the warning: if loading failed silently, Qt
    // Test would report the missing message.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^loadRdmContainerData: invalid root element: " + root + " "));
    QVERIFY(!c.loadRdmContainerData(dir.path()));
    // The section inside is well formed, so this shows that a refused file leaves the container as
    // it was.
    QCOMPARE(c.getDevModel(1), RdmContainer::tr("Unknown"));
}

// A listener has to hear of each text that comes from a file, just as when a device supplies it.
// 32769 and 32770 are 0x8001 and 0x8002, and 1 is a standard id.
void tst_RdmContainerFile::statusMessagesSignalEach()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.path(), wrap("<StatusMsgIds><StatusMsgIdList id=\"77\"><StatusMsgId statId=\"32769\" "
                                       "descr=\"a\"/><StatusMsgId statId=\"32770\" descr=\"b\"/>"
                                       "<StatusMsgId statId=\"1\" descr=\"std\"/></StatusMsgIdList></StatusMsgIds>")));
    RdmContainer c;
    // Connected before loading, since the signals are emitted while the file is being read.
    QSignalSpy added(&c, &RdmContainer::rdmMessageDescriptionAdded);
    QVERIFY(c.loadRdmContainerData(dir.path()));
    // The standard id counts too, which makes three.
    QCOMPARE(added.size(), 3);
    QCOMPARE(added.at(0).at(0).toULongLong(), 77ULL);
    QCOMPARE(c.getManStatusMsgId(77, 0x8002), QStringLiteral("b"));
    // The text from the file replaces the built-in one for id 1, "%L failed calibration".
    QCOMPARE(c.getStatusMsgId(77, 1), QStringLiteral("std"));
}

// Gives this source its own main(), so it is built as a separate test program.
QTEST_MAIN(tst_RdmContainerFile)
#include "tst_RdmContainerFile.moc"
