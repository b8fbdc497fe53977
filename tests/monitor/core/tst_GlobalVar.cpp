/*
 * Checks the one shared GlobalVar from its first creation to its shutdown, with a lamp library
 * folder made for the run. initTestCase() fills that folder and sets its path before the first
 * call of GlobalVar::instance(), because the enumerations are read only at start. Later tests
 * fetch the same instance, so a value that one test sets stays for the next unless it is put back.
 * Qt Test runs private slots in the order of declaration; shutdown therefore has to stay the last
 * of them, as it ends the worker thread and removes the temporary folder the others need.
 */
#include "GlobalVar.h"
#include "PreferenceDialog.h"
#include "Preferences.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using Hash = QHash<QString, int>;

// lstat() does not follow links, so a symbolic link in the place of a folder shows as a link and
// fails the caller's S_ISDIR check. The 0 returned on failure is no directory either, so a missing
// path fails the same check.
static mode_t modeOf(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode;
}

class tst_GlobalVar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void constructedStores();
    void protocolTables();
    void enumerationsFromLibraryAtStart();
    void ipv4_data();
    void ipv4();
    void privateTempFolder();
    void storeFiles_data();
    void storeFiles();
    void shutdownStopsAndCleans(); // last: ends the stores' threads

private:
    // Lives as long as the test object, so the configured library path stays valid through the
    // run; the folder is deleted with it.
    QTemporaryDir m_library;
};

void tst_GlobalVar::initTestCase()
{
    // The library must be known before the global state reads it, once.
    QVERIFY(m_library.isValid());
    QVERIFY(QFile::copy(TESTS_SOURCE_DIR "/monitor/core/data/declarations.xsd",
                        m_library.filePath("declarations.xsd")));
    Preferences::instance()->setLampLibraryPath(m_library.path());
    QVERIFY(GlobalVar::instance());
}

void tst_GlobalVar::constructedStores()
{
    GlobalVar *g = GlobalVar::instance();
    // The generator worker was started by the constructor and is waiting for work.
    QVERIFY(g->generatorData()->workerThread()->isRunning());
    // No test has set anything yet, so these are the values the constructor leaves behind.
    QVERIFY(g->rdmController() == nullptr);
    QVERIFY(g->getDayStyle());
    QVERIFY(g->projectFileName().isEmpty());
    // Accessors give the stores themselves, not copies.
    QCOMPARE(g->rdmDeviceData(), GlobalVar::instance()->rdmDeviceData());
    QCOMPARE(g->networkDeviceData()->getUniquePeer(QHostAddress("127.0.0.1")), nullptr);
}

void tst_GlobalVar::protocolTables()
{
    GlobalVar *g = GlobalVar::instance();
    // Whole tables are compared, so an additional protocol fails the test just as a missing one
    // does. Both tables need an entry for the same protocol.
    const QHash<Ravelin::protocol_type, QString> names{{Ravelin::ArtNet, "ArtNet"}};
    const QHash<Ravelin::protocol_type, QPair<uint, uint>> ranges{{Ravelin::ArtNet, {0u, 32767u}}};
    QCOMPARE(*g->networkProtocols(), names);
    QCOMPARE(*g->netwrokProtocolRanges(), ranges);
}

void tst_GlobalVar::enumerationsFromLibraryAtStart()
{
    GlobalVar *g = GlobalVar::instance();
    // The numbers are not plain positions from zero: categories begin at 1, and the channels go
    // from 2 to 4 with no 3.
    const Hash categories{{"Moving head", 1}, {"Scanner", 2}, {"LED par", 3}};
    const Hash channels{{"Intensity", 0}, {"Pan", 1}, {"Tilt", 2}, {"Pan fine", 4}};
    QCOMPARE(*g->categoryList(), categories);
    QCOMPARE(*g->chanNameList(), channels);

    // Read at start only: another library later changes nothing this run.
    QTemporaryDir other;
    QFile schema(other.filePath("declarations.xsd"));
    QVERIFY(schema.open(QIODevice::WriteOnly));
    schema.write("<xs:schema><xs:simpleType name='Category'><xs:restriction base='xs:string'>"
                 "<xs:enumeration value='Strobe'/></xs:restriction></xs:simpleType></xs:schema>");
    // Closing flushes the text, so the second library is complete on disk before its path is set.
    // A fresh read would then give "Strobe" as the sole category.
    schema.close();
    Preferences::instance()->setLampLibraryPath(other.path());
    QCOMPARE(*g->categoryList(), categories);
    // The other folder is deleted when this function ends, so the path must go back to the one
    // that remains.
    Preferences::instance()->setLampLibraryPath(m_library.path());
}

void tst_GlobalVar::ipv4_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<quint32>("value");
    QTest::newRow("empty") << "" << 0u;
    // The first octet is the most significant byte: 192, 168, 1 and 10 are C0, A8, 01 and 0A,
    // giving 0xC0A8010A.
    QTest::newRow("dotted") << "192.168.1.10" << 0xC0A8010Au;
    QTest::newRow("first octet high") << "10.0.0.1" << 0x0A000001u;
    QTest::newRow("all ones") << "255.255.255.255" << 0xFFFFFFFFu;
    // Text that is no dotted IPv4 address gives 0, the same number as no address at all.
    QTest::newRow("octet above 255") << "10.0.0.256" << 0u;
    QTest::newRow("IPv6") << "fe80::1" << 0u;
    QTest::newRow("words") << "node-1" << 0u;
}

void tst_GlobalVar::ipv4()
{
    QFETCH(QString, ip);
    QFETCH(quint32, value);
    GlobalVar *g = GlobalVar::instance();
    g->setIp(ip);
    // The text is kept as given even when it is no address; only the number falls back to 0.
    QCOMPARE(g->getIp(), ip);
    QCOMPARE(g->getIpv4(), value);
    g->setIp(QString());
}

void tst_GlobalVar::privateTempFolder()
{
    GlobalVar *g = GlobalVar::instance();
    const QString dir = g->tempProjectDir();
    QVERIFY(!dir.isEmpty());
    QCOMPARE(QFileInfo(dir).fileName(), QStringLiteral("TessaraData"));
    QVERIFY(QFileInfo(dir).isAbsolute());
    // The project folder lies directly in the root, so the root is what separates this process
    // from others.
    QCOMPARE(QFileInfo(dir).absolutePath(), g->tempProjectRoot());

    // Not the shared folder everybody can write to, but one of this process
    // inside the system's temporary folder, open to its owner only.
    const QString shared = QDir(QDir::tempPath()).filePath("TessaraData");
    QVERIFY(QDir(dir) != QDir(shared));
    QCOMPARE(QFileInfo(g->tempProjectRoot()).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    for (const QString &path : {g->tempProjectRoot(), dir}) {
        const mode_t mode = modeOf(path);
        QVERIFY2(S_ISDIR(mode), qPrintable(path));
        // 077 selects the bits of group and others: 0700 leaves 0 and passes, 0755 leaves 055 and
        // fails. The message shows the mode in octal.
        QVERIFY2((mode & 077) == 0, qPrintable(QStringLiteral("%1 mode %2").arg(path).arg(mode & 0777, 0, 8)));
    }
    // New files belong to the effective user, which can differ from the real one, hence geteuid().
    QCOMPARE(QFileInfo(g->tempProjectRoot()).ownerId(), uint(::geteuid()));

    // Preparing again keeps the folder and what lies in it.
    QFile marker(QDir(dir).filePath("marker"));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    QVERIFY(g->prepareTempProjectDir());
    QCOMPARE(g->tempProjectDir(), dir);
    QVERIFY(marker.exists());
    QVERIFY(marker.remove());
}

void tst_GlobalVar::storeFiles_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("docType");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("loader"); // the name in the invalid-root debug line
    QTest::addColumn<bool>("named");     // the root carries the project's name

    // The document type and the root tag are checked apart because they differ in every row but
    // this one. The loader names must match in case too, as the expression built from them is
    // case-sensitive.
    QTest::newRow("device store") << "network" << "networkdata.xml" << "NetworkData" << "NetworkData"
                                  << "loadNetworkDeviceData" << true;
    QTest::newRow("fixture schedule") << "show" << "lampschedule.xml" << "LampScheduleData" << "LampSchedule"
                                      << "LoadLampScheduleData" << false;
    QTest::newRow("RDM registry") << "rdmDevices" << "rdmschedule.xml" << "RdmScheduleData" << "RdmSchedule"
                                  << "LoadRdmScheduleData" << true;
    QTest::newRow("generators") << "generators" << "generators.xml" << "GeneratorData" << "Generators"
                                << "LoadGeneratorData" << false;
    QTest::newRow("RDM dictionary") << "rdmContainer" << "rdmcontainer.xml" << "RdmContainerData" << "RdmContainer"
                                    << "loadRdmContainerData" << true;
    QTest::newRow("profile maps") << "profileMaps" << "profilemap.xml" << "ProfileMapData" << "ProfileMaps"
                                  << "loadProfileMapData" << false;
}

void tst_GlobalVar::storeFiles()
{
    QFETCH(QString, store);
    QFETCH(QString, fileName);
    QFETCH(QString, docType);
    QFETCH(QString, root);
    QFETCH(QString, loader);
    QFETCH(bool, named);

    GlobalVar *g = GlobalVar::instance();
    // An unknown key falls through to the profile maps, so a new row needs its own branch here and
    // in load, or it would test the wrong store.
    auto save = [&](const QString &folder) -> bool {
        if (store == "network")
            return g->networkDeviceData()->saveNetworkDeviceData(folder);
        if (store == "show")
            return g->showData()->saveLampScheduleData(folder);
        if (store == "rdmDevices")
            return g->rdmDeviceData()->saveRdmDeviceData(folder);
        if (store == "generators")
            return g->generatorData()->saveGeneratorData(folder);
        if (store == "rdmContainer")
            return g->rdmContainer()->saveRdmContainerData(folder);
        return g->profileMapData()->saveProfileMapData(folder);
    };
    auto load = [&](const QString &folder) -> bool {
        if (store == "network")
            return g->networkDeviceData()->loadNetworkDeviceData(folder);
        if (store == "show")
            return g->showData()->loadLampScheduleData(folder);
        if (store == "rdmDevices")
            return g->rdmDeviceData()->loadRdmDeviceData(folder);
        if (store == "generators")
            return g->generatorData()->loadGeneratorData(folder);
        if (store == "rdmContainer")
            return g->rdmContainer()->loadRdmContainerData(folder);
        return g->profileMapData()->loadProfileMapData(folder);
    };

    // The name as the project information page holds it.
    Preferences::instance()->setPref("GeneralProjInfoPref", "projectName", "Hall <A> & \"B\"");
    Preferences::instance()->dialog()->readPreferences();

    QTemporaryDir folder;
    const QString path = folder.filePath(fileName);

    // Nothing there yet: nothing is loaded and nothing is said.
    QVERIFY(!load(folder.path()));

    // An empty store writes its document, replacing an older file.
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // This is not XML, so the parse below succeeds only if saving replaces the content rather than
    // adding to it.
    old.write("stale");
    old.close();
    QVERIFY(save(folder.path()));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QDomDocument doc;
    QVERIFY(doc.setContent(&written));
    written.close();
    QCOMPARE(doc.doctype().name(), docType);
    QCOMPARE(doc.documentElement().tagName(), root);
    QCOMPARE(doc.documentElement().hasAttribute("projectName"), named);
    // The name holds <, & and quotes, which would break the attribute if written raw. It comes
    // back equal only when they are escaped.
    if (named)
        QCOMPARE(doc.documentElement().attribute("projectName"), QStringLiteral("Hall <A> & \"B\""));
    QVERIFY(load(folder.path()));

    // A document of another kind is refused with a diagnostic line.
    QVERIFY(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
    written.write("<Other/>");
    written.close();
    // An expected message is announced before the call that logs it, and the test fails if it
    // never comes. Column 7 is the slash in "<Other/>", right after the six characters of
    // "<Other".
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + loader + ": invalid root element: Other \\(.*" + fileName
                                                          + ": expected " + root + " \\(line 1, column 7\\)\\)$"));
    QVERIFY(!load(folder.path()));

    // Not XML at all: refused with the file and the place.
    QVERIFY(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The tag is never closed, as in "<NetworkData". The right root name shows that the refusal
    // comes from the parser and not from the root check.
    written.write("<" + root.toUtf8());
    written.close();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + loader + ": .*" + fileName + ": .* \\(line 1, column \\d+\\)$"));
    QVERIFY(!load(folder.path()));

    // A folder that does not exist cannot be written to, and says so.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write"));
    QVERIFY(!save(folder.filePath("missing")));
}

void tst_GlobalVar::shutdownStopsAndCleans()
{
    GlobalVar *g = GlobalVar::instance();
    const QThread *worker = g->generatorData()->workerThread();
    // Taken before shutdown, since the folder paths can no longer be asked for afterwards.
    const QString root = g->tempProjectRoot();
    // A file left inside means the folder can only go if its contents are removed with it.
    QFile left(QDir(g->tempProjectDir()).filePath("networkdata.xml"));
    QVERIFY(left.open(QIODevice::WriteOnly));
    left.close();

    QVERIFY(worker->isRunning());
    g->shutdown();
    // Finished right after the call means that shutdown() waits for the thread instead of only
    // asking it to stop. The thread object itself must still exist here.
    QVERIFY(worker->isFinished());
    QVERIFY(!QFileInfo::exists(root));
    QVERIFY(g->tempProjectDir().isEmpty());
    QVERIFY(!g->prepareTempProjectDir()); // nothing is made again after shutdown

    g->shutdown(); // a second call is harmless
    QVERIFY(worker->isFinished());
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// below for the slots to be found.
QTEST_MAIN(tst_GlobalVar)
#include "tst_GlobalVar.moc"
