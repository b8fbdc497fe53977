/*
 * Tests the XML log written for each device, the same entry inside a project log, and the HTML
 * online report. init() clears the registry, restores the log settings and empties the log folder.
 * Tests then build devices, call the logging methods of the shared RdmDeviceData and read the
 * result back as raw bytes, through Python's XML parser or through XmlStoreFile. Snapshots are
 * written on a separate thread, so a test has to call waitForDeviceLogs() before it looks at their
 * files. Several tests add a second entry, because a first entry creates the file and later ones
 * are appended.
 */
#include "GlobalVar.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"
#include "NetworkDeviceData.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "PromptQueue.h"
#include "PythonZip.h"
#include "RdmContainer.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "RdmSensor.h"
#include "RdmSensorDef.h"
#include "RdmStatusMessage.h"
#include "TessaraLineCollector.h"
#include "XmlStoreFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// The device log files, the project log's RdmData and the online report.
class tst_RdmDeviceLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void firstAndSecondEntry();
    void entryContent_data();
    void entryContent();
    void foreignFileLeftAlone_data();
    void foreignFileLeftAlone();
    void fileReplacedAfterAnAppend();
    void failedWriteKeepsFile();
    void appendLeavesTheFileInPlace();
    void entryAsTheDomWritesIt_data();
    void entryAsTheDomWritesIt();
    void logOfAnotherShape_data();
    void logOfAnotherShape();
    void noFolderOneBox();
    void snapshotBacklogCapped();
    void onlineReport();

private:
    RdmDevice *addDevice(quint32 id, quint16 maker = 0x7ff3);
    // An invalid QVariant removes its key. Keys that are not named keep their values, also across
    // tests, unless init() sets them again.
    static void setSettings(const QVariantMap &values);
    // The file as Python's xml.dom reads it: {doctype, root: {tag, attrs, children}}.
    static QJsonObject pythonRead(const QString &path);

    // Installed as the global credential store for the run. It is a member, so the global pointer
    // has to be reset before this object goes away.
    MemoryCredentialStore m_credentials;
    // One folder for the whole run; init() empties it between tests.
    QTemporaryDir m_logs;
    RdmDeviceData *m_data = nullptr;
};

namespace {
// A file that can't be opened gives the same empty result as an empty file, so tests compare with
// known content or counts.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The nth child element as pythonRead() returns it. An index past the end gives an empty object
// instead of failing.
QJsonObject child(const QJsonObject &e, int n)
{
    return e.value("children").toArray().at(n).toObject();
}
} // namespace

void tst_RdmDeviceLog::setSettings(const QVariantMap &values)
{
    QSettings settings;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.value().isValid())
            settings.setValue(it.key(), it.value());
        else
            settings.remove(it.key());
    }
    // The dialog reads the stored settings again, so the new values take effect without a restart
    // of the program.
    settings.sync();
    Preferences::instance()->dialog()->readPreferences();
}

QJsonObject tst_RdmDeviceLog::pythonRead(const QString &path)
{
    // The path goes in on standard input and the parsed tree comes back as JSON. Text nodes are
    // left out. If the file can't be parsed, no JSON object arrives and the result is empty, which
    // makes the callers' comparisons fail. Using a second parser shows that the file is proper XML
    // and not just readable by the code that wrote it.
    const QString script = QStringLiteral(
        "import json, sys\n"
        "from xml.dom import minidom\n"
        "def walk(e):\n"
        "    return {'tag': e.tagName, 'attrs': dict(e.attributes.items()),\n"
        "            'children': [walk(c) for c in e.childNodes if c.nodeType == c.ELEMENT_NODE]}\n"
        "d = minidom.parse(sys.stdin.read())\n"
        "print(json.dumps({'doctype': d.doctype.name if d.doctype else '', 'root': walk(d.documentElement)}))\n");
    return QJsonDocument::fromJson(PythonZip::run(script, path.toUtf8()).toUtf8()).object();
}

void tst_RdmDeviceLog::initTestCase()
{
    // Local time 5:45 ahead of UTC, so the two clocks give different stamps.
    qputenv("TZ", "XYZ-05:45");
    tzset();
    MonitorApplication::setIdentity();
    // Set before the preferences dialog is first asked for below.
    CredentialStore::setInstance(&m_credentials);
    m_data = GlobalVar::instance()->rdmDeviceData();
    QVERIFY(Preferences::instance()->dialog());
}

void tst_RdmDeviceLog::init()
{
    m_data->clearData();
    // The folder "sub" is not created, so the system could not follow this path as it stands. The
    // logs must still turn up directly in m_logs, which means the path is cleaned before use.
    setSettings({{"RdmLogPref/storageLocation", m_logs.path() + "//sub/.."},
                 {"RdmLogPref/placeLocation", "Hall <A>"},
                 {"RdmLogPref/logInUTC", false},
                 {"RdmLogPref/logSequenceNo", 12}});
    // Logs grow by appending, so a file left from another test or data row would add its entries
    // to the counts.
    QDir(m_logs.path()).removeRecursively();
    QDir().mkpath(m_logs.path());
}

void tst_RdmDeviceLog::cleanupTestCase()
{
    m_data->clearData();
    GlobalVar::instance()->shutdown();
    // m_credentials is destroyed with the test object, so nothing global may still point at it.
    CredentialStore::setInstance(nullptr);
}

RdmDevice *tst_RdmDeviceLog::addDevice(quint32 id, quint16 maker)
{
    // Maker 0x7ff3 and id 0x00123456 give UID 7f:f3:00:12:34:56. The log file has the same name
    // with dashes for the colons, plus ".xml". These devices have no node, since logging needs
    // none.
    const T_Uid uid = T_Uid::fromIds(maker, id);
    auto *device = new RdmDevice(nullptr, 0, 0, uid.toString(), uid);
    m_data->addRdmDevice(uid.toString(), device);
    return device;
}

void tst_RdmDeviceLog::firstAndSecondEntry()
{
    RdmDevice *device = addDevice(0x00123456);
    m_data->logRdmDeviceFile(device);
    const QString path = m_logs.filePath("7f-f3-00-12-34-56.xml");
    QJsonObject log = pythonRead(path);
    QCOMPARE(log.value("doctype").toString(), QStringLiteral("RdmDeviceLog"));
    QJsonObject root = log.value("root").toObject();
    QCOMPARE(root.value("tag").toString(), QStringLiteral("RdmDevLog"));
    QCOMPARE(root.value("children").toArray().size(), 1);
    const QJsonObject first = child(root, 0);
    QCOMPARE(first.value("tag").toString(), QStringLiteral("LogDev"));
    const QJsonObject attrs = first.value("attrs").toObject();
    // A device without sub-devices, sensors or messages: attributes only.
    QCOMPARE(QStringList(attrs.keys()),
             (QStringList{"dateTime", "location", "projectName", "seqNo", "state", "uid"}));
    QCOMPARE(attrs.value("uid").toString(), QStringLiteral("7f:f3:00:12:34:56"));
    QCOMPARE(attrs.value("state").toString(), QStringLiteral("unknown"));
    QCOMPARE(attrs.value("seqNo").toString(), QStringLiteral("12"));
    QCOMPARE(attrs.value("location").toString(), QStringLiteral("Hall <A>"));
    QVERIFY(QRegularExpression("^\\d\\d/\\d\\d/\\d\\d - \\d\\d:\\d\\d:\\d\\d$")
                .match(attrs.value("dateTime").toString()).hasMatch());
    QVERIFY(first.value("children").toArray().isEmpty());

    // Makes the device count as online, so the second entry can be told from the first by its
    // state.
    device->setIdentifyState(true);
    m_data->logRdmDeviceFile(device);
    root = pythonRead(path).value("root").toObject();
    QCOMPARE(root.value("children").toArray().size(), 2);
    // The first entry must come through the append unchanged.
    QCOMPARE(child(root, 0), first);
    QCOMPARE(child(root, 1).value("attrs").toObject().value("state").toString(), QStringLiteral("online"));
}

void tst_RdmDeviceLog::entryContent_data()
{
    QTest::addColumn<bool>("utc");
    QTest::newRow("local time") << false;
    QTest::newRow("UTC") << true;
}

void tst_RdmDeviceLog::entryContent()
{
    QFETCH(bool, utc);
    // Sets one key; folder, location and sequence number stay as init() left them.
    setSettings({{"RdmLogPref/logInUTC", utc}});
    RdmContainer *container = GlobalVar::instance()->rdmContainer();
    RdmDevice *device = addDevice(0x00000101, 0x00b7);
    device->setDeviceModelId(0x0101);
    // The two rows use different versions, and the unique model id is set after that. The
    // container outlives a row, because init() does not clear it.
    device->setSoftwareVersionId(utc ? 2 : 1);
    device->setUniqueModelId();
    const quint64 model = device->getUniqueModelId();
    // Hours are logged only if the model supports the parameter: lampHours appears with 22, while
    // devHours is left out although a value is set.
    container->addDevSupParam(model, Rdm::pid_lamp_hours); // DEVICE_HOURS not supported
    device->setDevHours(11);
    device->setLampHours(22);
    container->addSensorDef(model, 0, 2);
    RdmSensorDef *def = container->getSensorDef(model, 0, 0);
    // These two limits are logged as "NA" further down, while an ordinary value such as the 50
    // below is logged as a number.
    def->setRangeMin(-32768);
    def->setRangeMax(32767);
    def->setNormalMax(50);
    def->setDescription(QStringLiteral("Temp"));
    device->setSensorCount(2);
    device->checkCorrectSensorDefPointer(0);
    // Takes the link to its definition away from sensor 1, the state of a sensor whose definition
    // is not known yet.
    device->getRdmSensor(1)->setDefinition(nullptr);
    // The first argument is logged as value and the last as recvalue, so 20 and 5 are expected
    // below.
    device->getRdmSensor(0)->updateValues(20, 1, 30, 5);
    device->getRdmSensor(0)->setPolling(true);
    device->addSubDevice(1);
    device->addSubDevice(2);
    device->getSubDevice(2)->setSensorCount(1);
    auto *message = new RdmStatusMessage(1, Rdm::rdm_status_type(2), 0x0001, 5, -6, 7);
    // Read before the message is handed to the device and later compared with the logged time.
    const QDateTime stamp = message->getDataTime();
    device->addStatusMessage(message);

    m_data->logRdmDeviceFile(device);
    const QJsonObject entry = child(pythonRead(m_logs.filePath("00-b7-00-00-01-01.xml")).value("root").toObject(), 0);
    const QJsonObject attrs = entry.value("attrs").toObject();
    QVERIFY(!attrs.contains("devHours"));
    QCOMPARE(attrs.value("lampHours").toString(), QStringLiteral("22"));
    const QJsonArray parts = entry.value("children").toArray();
    // The parts come in a fixed order: sub-devices, the root's sensors, status messages. Parts
    // without content are left out, as sub-device 1 shows by having no children.
    QCOMPARE(parts.size(), 3);
    const QJsonObject subs = parts.at(0).toObject();
    QCOMPARE(subs.value("tag").toString(), QStringLiteral("SubDevInfo"));
    QCOMPARE(child(subs, 0).value("attrs").toObject().value("id").toString(), QStringLiteral("1"));
    QVERIFY(child(subs, 0).value("children").toArray().isEmpty());
    QCOMPARE(child(subs, 1).value("attrs").toObject().value("id").toString(), QStringLiteral("2"));
    QCOMPARE(child(child(subs, 1), 0).value("tag").toString(), QStringLiteral("SensorInfo"));
    const QJsonObject sensors = parts.at(1).toObject();
    QCOMPARE(sensors.value("tag").toString(), QStringLiteral("SensorInfo"));
    const QJsonObject s0 = child(sensors, 0).value("attrs").toObject();
    QCOMPARE(s0.value("rangeMin").toString(), QStringLiteral("NA"));
    QCOMPARE(s0.value("rangeMax").toString(), QStringLiteral("NA"));
    QCOMPARE(s0.value("normalMax").toString(), QStringLiteral("50"));
    QCOMPARE(s0.value("description").toString(), QStringLiteral("Temp"));
    QCOMPARE(s0.value("type").toString(), container->getSensorType(def->getType()));
    QCOMPARE(s0.value("value").toString(), QStringLiteral("20"));
    QCOMPARE(s0.value("recvalue").toString(), QStringLiteral("5"));
    QCOMPARE(s0.value("poll").toString(), QStringLiteral("1"));
    QCOMPARE(s0.value("updated").toString(), QStringLiteral("1"));
    // Not linked yet: values without the definition's attributes.
    const QJsonObject s1 = child(sensors, 1).value("attrs").toObject();
    QCOMPARE(s1.value("id").toString(), QStringLiteral("1"));
    QVERIFY(!s1.contains("type") && !s1.contains("rangeMin"));
    QVERIFY(s1.contains("value"));
    const QJsonObject m = child(parts.at(2).toObject(), 0).value("attrs").toObject();
    QCOMPARE(m.value("dateTime").toString(),
             (utc ? stamp.toUTC() : stamp.toLocalTime()).toString(QStringLiteral("dd/MM/yy - hh:mm:ss")));
    QCOMPARE(m.value("id").toString(), QStringLiteral("1"));
    QCOMPARE(m.value("subDev").toString(), QStringLiteral("1"));
    QCOMPARE(m.value("type").toString(), QStringLiteral("2"));
    QCOMPARE(m.value("val2").toString(), QStringLiteral("-6"));
    QCOMPARE(m.value("transNo").toString(), QStringLiteral("7"));

    // The project log holds the same entry without the file's attributes.
    QDomDocument doc;
    // The caller supplies the document that the new element is created in. The element is not
    // attached to it here, just inspected.
    const QDomElement data = m_data->logRdmProjectFile(&doc);
    QCOMPARE(data.tagName(), QStringLiteral("RdmData"));
    const QDomElement logDev = data.firstChildElement("LogDev");
    QCOMPARE(logDev.attribute("uid"), device->getUid());
    QVERIFY(!logDev.hasAttribute("seqNo") && !logDev.hasAttribute("dateTime"));
    // One device in the registry, one entry, however many entries its own log file has.
    QCOMPARE(data.elementsByTagName("LogDev").size(), 1);
}

void tst_RdmDeviceLog::foreignFileLeftAlone_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("warning");
    // The LogDev element is closed by nothing, so parsing stops with an error whose line and
    // column are part of the warning.
    QTest::newRow("not XML") << QByteArray("<RdmDevLog><LogDev uid=\"x\">")
                             << "logRdmDevice: log left as it is: .*7f-f3-00-00-00-01.xml: .*\\(line 1, column \\d+\\)";
    QTest::newRow("another root") << QByteArray("<!DOCTYPE RdmDeviceLog>\n<Notes>mine</Notes>\n")
                                  << "logRdmDevice: log left as it is: .*root element Notes, expected RdmDevLog.*";
    QTest::newRow("empty file") << QByteArray() << "logRdmDevice: log left as it is: .*";
}

void tst_RdmDeviceLog::foreignFileLeftAlone()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, warning);
    RdmDevice *device = addDevice(1);
    const QString path = m_logs.filePath("7f-f3-00-00-00-01.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    // Besides hiding the warning, ignoreMessage() fails the test if the message does not come. It
    // must be called before the code that warns.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + warning + "$"));
    m_data->logRdmDeviceFile(device);
    QCOMPARE(fileBytes(path), content);
}

// An append remembers how it left the file; a file changed since is looked
// at again before anything is written to it.
void tst_RdmDeviceLog::fileReplacedAfterAnAppend()
{
    RdmDevice *device = addDevice(5);
    const QString path = m_logs.filePath("7f-f3-00-00-00-05.xml");
    m_data->logRdmDeviceFile(device);
    // The second call is an append to the file the first one created; after it, the state of the
    // file is remembered.
    m_data->logRdmDeviceFile(device);
    QCOMPARE(fileBytes(path).count("<LogDev"), 2);
    const QByteArray foreign = "<!DOCTYPE RdmDeviceLog>\n<Notes>mine</Notes>\n";
    QFile file(path);
    // WriteOnly truncates the file and keeps its inode, so the change can't be told by the inode
    // alone.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(foreign);
    file.close();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^logRdmDevice: log left as it is: .*root element Notes.*"));
    m_data->logRdmDeviceFile(device);
    QCOMPARE(fileBytes(path), foreign);
}

void tst_RdmDeviceLog::failedWriteKeepsFile()
{
    RdmDevice *device = addDevice(2);
    // Fifty sensors make an entry large compared with the file's head, so the size limit below
    // falls inside the second entry.
    device->setSensorCount(50);
    const QString path = m_logs.filePath("7f-f3-00-00-00-02.xml");
    m_data->logRdmDeviceFile(device);
    const QByteArray before = fileBytes(path);
    QVERIFY(before.contains("<LogDev"));

    // The next file would be about twice as long: the limit cuts it off.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit limited = old;
    // One and a half times the present size: the file with one entry fits, the same file with two
    // does not.
    limited.rlim_cur = rlim_t(before.size() + before.size() / 2);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^cannot write .*"));
    m_data->logRdmDeviceFile(device);
    // Lifted before the checks, since the limit holds for the whole process and would also hit the
    // write further down.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &old), 0);
    QCOMPARE(fileBytes(path), before);
    // The failed write may not leave a helper file in the folder either.
    QCOMPARE(QDir(m_logs.path()).entryList(QDir::Files), QStringList{"7f-f3-00-00-00-02.xml"});

    m_data->logRdmDeviceFile(device);
    // Exactly two entries: nothing of the failed one is left, and logging works again without any
    // repair.
    QCOMPARE(fileBytes(path).count("<LogDev"), 2);
}

void tst_RdmDeviceLog::appendLeavesTheFileInPlace()
{
    RdmDevice *device = addDevice(3);
    device->setSensorCount(50);
    const QString path = m_logs.filePath("7f-f3-00-00-00-03.xml");
    m_data->logRdmDeviceFile(device);
    // Called twice so that the file already has an appended entry when its bytes and inode are
    // recorded.
    m_data->logRdmDeviceFile(device);
    const QByteArray before = fileBytes(path);
    const QByteArray closing = "</RdmDevLog>\n";
    QVERIFY(before.endsWith("\n" + closing));
    struct stat was = {};
    QCOMPARE(stat(QFile::encodeName(path).constData(), &was), 0);

    // Larger than a whole read takes: only an append can add to it.
    XmlStoreFile::setMaxFileSize(before.size() - 1);
    device->setIdentifyState(true);
    m_data->logRdmDeviceFile(device);
    // Put back before readLog() below, which would otherwise refuse a file of this size.
    XmlStoreFile::setMaxFileSize(XmlStoreFile::DefaultMaxFileSize);

    const QByteArray after = fileBytes(path);
    struct stat is = {};
    QCOMPARE(stat(QFile::encodeName(path).constData(), &is), 0);
    QCOMPARE(is.st_ino, was.st_ino); // written in place, not replaced
    // The closing tag with its line break is 13 bytes. An append overwrites these with the new
    // entry and writes the tag again behind it, so the bytes before them must be the same as
    // before.
    const int kept = before.size() - closing.size();
    QCOMPARE(after.left(kept), before.left(kept));
    QVERIFY(after.endsWith(closing));

    std::optional<QDomDocument> doc = XmlStoreFile::readLog(path, "RdmDeviceLog", "RdmDevLog", "test");
    QVERIFY(doc);
    QCOMPARE(doc->doctype().name(), QStringLiteral("RdmDeviceLog"));
    const QDomNodeList entries = doc->documentElement().elementsByTagName("LogDev");
    QCOMPARE(entries.size(), 3);
    const QDomElement last = entries.at(2).toElement();
    QCOMPARE(last.attribute("state"), QStringLiteral("online"));
    QCOMPARE(last.elementsByTagName("Sensor").size(), 50);
    // Byte for byte what writing the whole document gives.
    QCOMPARE(doc->toByteArray(1), after);
    QCOMPARE(pythonRead(path).value("root").toObject().value("children").toArray().size(), 3);
}

void tst_RdmDeviceLog::entryAsTheDomWritesIt_data()
{
    QTest::addColumn<QString>("description");
    QTest::newRow("plain") << QStringLiteral("Temp");
    // Tab, line feed and carriage return need character references in an attribute, because a
    // parser turns the raw characters into spaces. Quotes, ampersand and angle brackets have
    // escapes of their own.
    QTest::newRow("markup and line breaks") << QStringLiteral("<a \"b\"> & ]]> c\td\ne\rf 'g'");
    QTest::newRow("beyond ASCII") << QString::fromUtf8("Temp\u00e9 \u65e5\u672c \u00ff");
    // Such a character takes two units in a QString and four bytes in UTF-8, so an encoder that
    // goes unit by unit would split it.
    QTest::newRow("beyond the basic plane") << QString::fromUtf8("Fan \U0001F300");
}

// The entry appended to a log is, byte for byte, what the DOM writes for the
// same element, in every attribute's place and escape.
void tst_RdmDeviceLog::entryAsTheDomWritesIt()
{
    QFETCH(QString, description);
    setSettings({{"RdmLogPref/placeLocation", QString("Hall \"B\" & <C>\n2")}});
    RdmContainer *container = GlobalVar::instance()->rdmContainer();
    RdmDevice *device = addDevice(0x00000505, 0x00b8);
    device->setDeviceModelId(0x0505);
    device->setUniqueModelId();
    const quint64 model = device->getUniqueModelId();
    container->addDevSupParam(model, Rdm::pid_device_hours);
    container->addDevSupParam(model, Rdm::pid_lamp_hours);
    device->setDevHours(1234);
    device->setLampHours(56);
    container->addSensorDef(model, 0, 3);
    // Each description ends in its sensor number, so definitions swapped between sensors would be
    // noticed.
    for (int n = 0; n < 3; ++n)
        container->getSensorDef(model, 0, quint8(n))->setDescription(description + QString::number(n));
    device->setSensorCount(3);
    device->checkCorrectSensorDefPointer(0);
    // A sensor with negative values beside two that were never updated, so both kinds pass through
    // the writer.
    device->getRdmSensor(2)->updateValues(-5, -10, 300, 7);
    // Added in the order 3, 1, so the comparison also covers how the writer and the DOM order
    // sub-devices whose numbers do not rise.
    device->addSubDevice(3);
    device->addSubDevice(1);
    device->getSubDevice(3)->setSensorCount(2);
    device->setIdentifyState(true);
    device->addStatusMessage(new RdmStatusMessage(3, Rdm::rdm_status_type(4), 0x0002, 1, 2, 3));
    device->addStatusMessage(new RdmStatusMessage(0, Rdm::rdm_status_type(2), 0x0001, 5, -6, 7));

    m_data->logRdmDeviceFile(device);
    const QString path = m_logs.filePath("00-b8-00-00-05-05.xml");
    const QByteArray file = fileBytes(path);
    const QByteArray head = "<!DOCTYPE RdmDeviceLog>\n<RdmDevLog>\n";
    const QByteArray closing = "</RdmDevLog>\n";
    QVERIFY(file.startsWith(head) && file.endsWith(closing));
    // What remains between head and closing tag is the one entry, with its indentation and line
    // breaks.
    const QByteArray entry = file.mid(head.size(), file.size() - head.size() - closing.size());

    // The same element through the DOM, with the attributes the file adds
    // set in the same order.
    std::optional<QDomDocument> read = XmlStoreFile::readLog(path, "RdmDeviceLog", "RdmDevLog", "test");
    QVERIFY(read);
    const QDomElement written = read->documentElement().firstChildElement("LogDev");
    QDomDocument doc(QStringLiteral("RdmDeviceLog"));
    QDomElement e = m_data->logRdmDevice(device, &doc);
    for (const char *name : {"seqNo", "location", "dateTime", "projectName"})
        e.setAttribute(name, written.attribute(name));
    QByteArray dom;
    {
        // The stream writes to the byte array through a buffer. The block ends its life, and so
        // empties the buffer, before dom is compared.
        QTextStream stream(&dom, QIODevice::WriteOnly);
        stream.setCodec("UTF-8");
        e.save(stream, 1);
    }
    QCOMPARE(entry, dom);
    // Equal bytes would not help if both writers escaped wrongly, so the parsed text is also
    // compared with what was set.
    QCOMPARE(written.attribute("location"), QString("Hall \"B\" & <C>\n2"));
    QCOMPARE(written.firstChildElement("SensorInfo").firstChildElement("Sensor").attribute("description"),
             description + "0");
    // And a second entry keeps the file as the whole document writes it.
    m_data->logRdmDeviceFile(device);
    read = XmlStoreFile::readLog(path, "RdmDeviceLog", "RdmDevLog", "test");
    QVERIFY(read);
    QCOMPARE(read->toByteArray(1), fileBytes(path));
}

void tst_RdmDeviceLog::logOfAnotherShape_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("entries"); // 0: left as it is
    const QByteArray head = "<!DOCTYPE RdmDeviceLog>\n<RdmDevLog>\n";
    const QByteArray entry = " <LogDev uid=\"7f:f3:00:00:00:04\" state=\"unknown\"/>\n";
    // One entry is there already and one is logged, which gives 2. The empty root has none and
    // ends up with 1.
    QTest::newRow("no line break at the end") << head + entry + "</RdmDevLog>" << 2;
    QTest::newRow("empty root") << QByteArray("<!DOCTYPE RdmDeviceLog>\n<RdmDevLog/>\n") << 1;
    QTest::newRow("line breaks of another system") << QByteArray(head + entry + "</RdmDevLog>\n").replace("\n", "\r\n")
                                                   << 2;
    // Just over the limit for rewriting. An entry is 51 bytes, and with the 1048576 bytes named in
    // the warning that makes 20560 + 1 = 20561 entries, or 1048611 bytes.
    const int many = int(XmlStoreFile::MaxLogRewriteBytes / entry.size()) + 1;
    QTest::newRow("large, no line break at the end") << head + entry.repeated(many) + "</RdmDevLog>" << 0;
}

// Logs the program did not write as it writes them are read whole and
// written anew while small.
void tst_RdmDeviceLog::logOfAnotherShape()
{
    QFETCH(QByteArray, content);
    QFETCH(int, entries);
    RdmDevice *device = addDevice(4);
    const QString path = m_logs.filePath("7f-f3-00-00-00-04.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    if (entries == 0)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^logRdmDevice: log left as it is: .*7f-f3-00-00-00-04.xml: larger than "
                                                "1048576 bytes and not ending in </RdmDevLog> \\(line 0, column 0\\)$"));
    m_data->logRdmDeviceFile(device);
    // Too large to be rewritten and without the ending an append needs, so the file must stay as
    // it is.
    if (entries == 0) {
        QCOMPARE(fileBytes(path), content);
        return;
    }
    std::optional<QDomDocument> doc = XmlStoreFile::readLog(path, "RdmDeviceLog", "RdmDevLog", "test");
    QVERIFY(doc);
    QCOMPARE(doc->documentElement().elementsByTagName("LogDev").size(), entries);
    // The rewritten file equals the document's own output, so the missing line break or the
    // foreign ones are gone.
    QCOMPARE(doc->toByteArray(1), fileBytes(path));
    // From now on in the shape that is appended to.
    m_data->logRdmDeviceFile(device);
    QCOMPARE(fileBytes(path).count("<LogDev"), entries + 1);
}

void tst_RdmDeviceLog::noFolderOneBox()
{
    // Many devices, so that one message box per device would be plain to see.
    for (quint32 id = 1; id <= 100; ++id)
        addDevice(id);
    setSettings({{"RdmLogPref/storageLocation", QString("")}, {"RdmLogPref/snapshotLogDev", true}});
    // Collects the message boxes that the code asks for, so the test can count them and nothing
    // waits for a click.
    PromptQueue prompts;
    // The controller's snapshot tick, which logs every device of the registry.
    RdmControl control(GlobalVar::instance()->networkDeviceData(), m_data);
    control.enableRdmTraffic(false);
    // Calls the timeout handler directly, so the test need not wait for a timer.
    auto tick = [&control] { control.handleRdmSnapShotTimeOut(); };
    tick();
    tick();
    // Two ticks over 100 devices, yet one box: the message is not repeated while the folder stays
    // undefined.
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.at(0).kind, Prompt::Kind::Critical);
    QCOMPARE(prompts.requests.at(0).text, QStringLiteral("RDM log path not defined"));
    QVERIFY(QDir(m_logs.path()).entryList(QDir::Files).isEmpty());

    // Set, then cleared again: the user is told again, once.
    setSettings({{"RdmLogPref/storageLocation", m_logs.path()}});
    tick();
    // The entries are written on the log thread, so the folder is complete only after this wait.
    m_data->waitForDeviceLogs();
    QCOMPARE(QDir(m_logs.path()).entryList(QDir::Files).size(), 100);
    setSettings({{"RdmLogPref/storageLocation", QString("")}});
    tick();
    QCOMPARE(prompts.requests.size(), 2);
    // Removes the key. init() does not reset this one, so it would stay on for the tests that
    // follow.
    setSettings({{"RdmLogPref/snapshotLogDev", QVariant()}});
}

// Snapshots waiting for the log thread are capped: past the cap a
// snapshot's entries are dropped, with one warning line however many are,
// and snapshots go in again once the thread has caught up.
void tst_RdmDeviceLog::snapshotBacklogCapped()
{
    RdmDevice *device = addDevice(7);
    const QString path = m_logs.filePath("7f-f3-00-00-00-07.xml");
    const QByteArray fifo = QFile::encodeName(path);
    // A FIFO in the place of the log holds the log thread in its first
    // read until it is fed.
    QVERIFY(mkfifo(fifo.constData(), 0600) == 0);
    // Created before the first snapshot so that it catches the warning, which comes while the loop
    // below runs.
    TessaraLineCollector collector;
    // Two more than the cap. The first snapshot is held up at the FIFO but still counts as
    // waiting, so the last two are dropped, and they share one warning.
    for (int i = 0; i < RdmDeviceData::MaxPendingLogSnapshots + 2; ++i)
        m_data->snapshotDeviceLogs({device});
    // On Linux the links in /proc/self/fd name the open files of the process. When one names the
    // FIFO, the log thread has opened it.
    const auto logThreadWaits = [&path]() {
        const QFileInfoList fds = QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo &fd : fds) {
            if (fd.symLinkTarget() == path)
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(logThreadWaits(), 20000);
    // Opening both ends never blocks. Fed more than the head of a log that
    // the thread reads, it goes on and, the FIFO gone, starts a new log.
    const int fd = ::open(fifo.constData(), O_RDWR);
    QVERIFY(fd >= 0);
    // Unlinked only after the log thread has opened it and before it is fed. Removed earlier, it
    // would not hold the thread; left in place, it would still occupy the log's path when the
    // thread goes on.
    QVERIFY(::unlink(fifo.constData()) == 0);
    const QByteArray feed(4096, 'x');
    // 4096 bytes fit into an empty pipe on Linux, so the write is complete at once and does not
    // block the test.
    QCOMPARE(::write(fd, feed.constData(), size_t(feed.size())), ssize_t(feed.size()));
    m_data->waitForDeviceLogs();
    ::close(fd);
    const QStringList warnings = collector.lines().filter(QStringLiteral("Device logs:"));
    QCOMPARE(warnings, QStringList{QStringLiteral("Device logs: %1 snapshots still being written; this snapshot's "
                                                  "entries are dropped")
                                       .arg(RdmDeviceData::MaxPendingLogSnapshots)});
    // Each accepted snapshot became one entry in the new file, the held one included.
    QCOMPARE(fileBytes(path).count("<LogDev"), RdmDeviceData::MaxPendingLogSnapshots);

    m_data->snapshotDeviceLogs({device});
    m_data->waitForDeviceLogs();
    // Accepted again now that nothing is waiting.
    QCOMPARE(fileBytes(path).count("<LogDev"), RdmDeviceData::MaxPendingLogSnapshots + 1);
}

void tst_RdmDeviceLog::onlineReport()
{
    RdmDevice *off = nullptr;
    for (quint32 id = 1; id <= 5; ++id) {
        RdmDevice *device = addDevice(id);
        // Devices 1 to 3 are online. Device 4 goes offline after three checks without an answer,
        // and device 5 is left untouched and counts as discovered. 3 + 1 + 1 gives the total of 5.
        if (id <= 3)
            device->setIdentifyState(true);
        if (id == 4) {
            off = device;
            for (int n = 0; n < 3; ++n)
                device->checkKeepAliveStatus();
        }
    }
    // Markup in the label and quotes in the location must appear escaped in the report, or they
    // would change the page.
    off->setLabel(QStringLiteral("<b>x</b>&"));
    off->setLocation(QStringLiteral("Stage \"left\""));
    const QString html = m_data->createOnlineLog();
    QVERIFY(html.startsWith("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n<html>\n"));
    QVERIFY(html.contains("<h2>RDM online status report from Hall &lt;A&gt;</h2>"));
    QVERIFY(html.contains("<h3>Total number of RDM devices: 5</h3>\n"));
    QVERIFY(html.contains("<b>Devices online: 3</b>"));
    QVERIFY(html.contains("Devices offline: 1</font><br>\n"));
    QVERIFY(html.contains("<style type=\"text/css\">"));
    // The heading row and one row for the offline device; online and discovered devices are only
    // counted.
    QCOMPARE(html.count(" <tr>\n"), 2);
    QVERIFY(html.contains(" <td>7f:f3:00:00:00:04</td>\n <td>&lt;b&gt;x&lt;/b&gt;&amp;</td>\n"
                          " <td>Stage &quot;left&quot;</td>\n"));
    // The wide gap is part of the report's text and is compared exactly.
    QVERIFY(html.contains("Devices discovered (not                    complete yet): 1</font></p>\n"));
    QVERIFY(html.endsWith(" </font>\n </body>\n</html>\n"));

    // With no device offline, the table is left out, and with it the style block that goes along
    // with it.
    off->setIdentifyState(true);
    const QString allOnline = m_data->createOnlineLog();
    QVERIFY(!allOnline.contains("<table") && !allOnline.contains("<style"));
    QVERIFY(allOnline.contains("Devices offline: 0"));
}

QTEST_MAIN(tst_RdmDeviceLog)
#include "tst_RdmDeviceLog.moc"
