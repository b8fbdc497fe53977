#include "PreferenceDialog.h"
#include "Preferences.h"

#include <QColor>
#include <QSettings>
#include <QtTest>

namespace {

struct Row {
    const char *item;
    const char *group;
    const char *key;
    QVariant value;
};

// Every key a page edits, with its default, by entry and group.
const QList<Row> &defaultTable()
{
    static const QList<Row> rows = {
        {"Env", "Environment", "widgetArtNetUniv", true},
        {"Env", "Environment", "widgetArtNetLog", true},
        {"Env", "Environment", "widgetArtNetStats", true},
        {"Env", "Environment", "widgetDmxGen", true},
        {"Env", "Environment", "widgetRdmDev", true},
        {"Env", "Environment", "widgetLampPatch", true},
        {"Env", "Environment", "widgetLampLib", true},
        {"Env", "Environment", "widgetNetworkDev", true},
        {"Env", "Environment", "language", QString("en")},
        {"Env", "Environment", "defaultStyle", 1},
        {"Env", "EnvAuto", "autoLoadProject", false},
        {"Env", "EnvAuto", "autoSaveProject", false},
        {"Env", "EnvAuto", "dontAskToSave", false},
        {"DmxView", "DmxViewPref", "dockableDmxView", false},
        {"DmxView", "DmxViewPref", "showBars", false},
        {"DmxView", "DmxViewPref", "showFunction", false},
        {"DmxView", "DmxViewPref", "alignVal", 12},
        {"DmxView", "DmxViewPref", "offsetVal", 0},
        {"DmxView", "DmxViewPref", "viewBackground", QColor("#666666")},
        {"DmxView", "DmxViewPref", "channelTextColor", QColor("#ffffff")},
        {"DmxView", "DmxViewPref", "alternateChannelColor", QColor("#ffff00")},
        {"DmxView", "DmxViewPref", "unpatchedChannelColor", QColor("#000000")},
        {"DmxView", "DmxViewPref", "channelBarColor", QColor("#ffa500")},
        {"DmxView", "DmxViewPref", "channelModeColor", QColor("#ff0000")},
        {"DmxView", "DmxViewPref", "flickerBackgroundColor", QColor("#afc0e9")},
        {"DmxView", "DmxViewPref", "flickerOverColor", QColor("#336600")},
        {"DmxView", "DmxViewPref", "flickerBelowColor", QColor("#152d46")},
        {"DmxView", "DmxViewPref", "flickerEqualColor", QColor("#ff0000")},
        {"DmxView", "DmxViewPref", "refreshSync", false},
        {"DmxView", "DmxViewPref", "refreshFps", 20},
        {"DmxView", "DmxViewPref", "openGL", false},
        {"Rdm", "RdmGeneralPref", "enableRdmStartup", true},
        {"Rdm", "RdmGeneralPref", "getTod", true},
        {"Rdm", "RdmGeneralPref", "defaultInfo", true},
        {"Rdm", "RdmGeneralPref", "keepAliveModeQueued", true},
        {"Rdm", "RdmGeneralPref", "keepAliveModeStatus", false},
        {"Rdm", "RdmGeneralPref", "ignoreDuid", false},
        {"Rdm", "RdmTimingPref", "keepAlive", true},
        {"Rdm", "RdmTimingPref", "outletTrafficTime", 200},
        {"Rdm", "RdmTimingPref", "keepAliveInterval", 2},
        {"Rdm", "RdmLogPref", "autolog", false},
        {"Rdm", "RdmLogPref", "logInUTC", false},
        {"Rdm", "RdmLogPref", "placeLocation", QString("My place")},
        {"Rdm", "RdmLogPref", "storageLocation", QString("")},
        {"Rdm", "RdmLogPref", "dailyOnlineEmail", false},
        {"Rdm", "RdmLogPref", "dailyOnlineEmailHour", 10},
        {"Rdm", "RdmLogPref", "dailyOnlineEmailMinute", 0},
        {"Rdm", "RdmLogPref", "dailyOnlineEmailSecond", 0},
        {"Rdm", "RdmLogPref", "dailyOnlineEmailToAddress", QString("tessaramonitor@localhost")},
        {"Rdm", "RdmLogPref", "snapshotLog", false},
        {"Rdm", "RdmLogPref", "snapshotLogInterval", 10},
        {"Rdm", "RdmLogPref", "snapshotLogDev", false},
        {"Rdm", "RdmLogPref", "snapshotLogProj", false},
        {"Rdm", "RdmLogPref", "snapshotReadSensor", false},
        {"Rdm", "RdmLogPref", "logSequenceNo", 0u},
        {"Rdm", "RdmLogPref", "doubleClearCheck", false},
        {"Rdm", "RdmLogPref", "doubleClearHour", 12},
        {"Rdm", "RdmLogPref", "doubleClearMinute", 0},
        {"Rdm", "RdmLogPref", "doubleClearSecond", 0},
        // MailAccountPref/password is held by the page but kept in the credential store.
        {"Mail", "MailAccountPref", "smtpServer", QString("localhost")},
        {"Mail", "MailAccountPref", "smtpPort", 25},
        {"Mail", "MailAccountPref", "security", 0},
        {"Mail", "MailAccountPref", "senderEmail", QString("rdmlog@tessaramonitor.localhost")},
        {"Mail", "MailAccountPref", "authReq", false},
        {"Mail", "MailAccountPref", "userName", QString("")},
        {"Mail", "MailAccountPref", "authMethod", 0},
        {"General", "GeneralProjInfoPref", "projectName", QString("")},
        {"General", "GeneralProjInfoPref", "projectCreator", QString("")},
        {"General", "GeneralProjInfoPref", "projectEmail", QString("")},
        {"General", "GeneralProjInfoPref", "projectPhone", QString("")},
        {"General", "GeneralProjInfoPref", "projectNote", QString("")},
    };
    return rows;
}

// The settings file keeps bools and numbers as text: compare in the type expected.
QVariant as(QVariant value, const QVariant &expected)
{
    if (value.isValid() && value.userType() != expected.userType())
        value.convert(expected.userType());
    return value;
}

QVariant stored(const QString &group, const QString &key)
{
    QSettings settings;
    settings.beginGroup(group);
    return settings.value(key);
}

} // namespace

class tst_Preferences : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("CorvaneCo");
        QCoreApplication::setApplicationName("TessaraMonitor");
        QVERIFY2(QSettings().allKeys().isEmpty(), "the test must start with an empty store");
        QVERIFY(Preferences::instance()->dialog());
    }

    void firstStartStoresEveryDefault_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");
        for (const Row &row : defaultTable())
            QTest::newRow(QByteArray(row.group) + "/" + row.key) << row.item << row.group << row.key << row.value;
    }

    void firstStartStoresEveryDefault()
    {
        QFETCH(QString, item);
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        QCOMPARE(as(stored(group, key), expected), expected);
        QCOMPARE(as(Preferences::instance()->getPref(item, group, key), expected), expected);
    }

    void firstStartStoresNoOtherKey()
    {
        QMap<QString, QStringList> expected;
        for (const Row &row : defaultTable())
            expected[row.group].append(row.key);
        QSettings settings;
        QStringList groups = settings.childGroups();
        groups.sort();
        QStringList expectedGroups = expected.keys();
        QCOMPARE(groups, expectedGroups);
        for (const QString &group : expectedGroups) {
            settings.beginGroup(group);
            QStringList keys = settings.childKeys();
            keys.sort();
            expected[group].sort();
            QCOMPARE(keys, expected[group]);
            settings.endGroup();
        }
        QCOMPARE(settings.childKeys(), QStringList());
    }

    void firstStartHoldsNoProjectNorLampLibrary()
    {
        Preferences *store = Preferences::instance();
        QCOMPARE(store->getLastProjectFile(), QString());
        QVERIFY(!store->isLampLibraryPathSet());
        QCOMPARE(store->getLampLibraryPath("declarations.xsd"), std::optional<QString>());
    }

    void lampLibraryPath()
    {
        Preferences *store = Preferences::instance();
        QSignalSpy changed(store, &Preferences::lampLibraryPathChanged);
        const QString folder = "/data/lamps";

        // First set: the old value is empty; the folder is stored cleaned.
        store->setLampLibraryPath("/data//lamps/");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<std::optional<QString>>(), std::optional<QString>());
        QCOMPARE(changed.at(0).at(1).value<std::optional<QString>>(), std::optional<QString>(folder));
        QCOMPARE(stored("Lamp library", "library_path_new"), QVariant(folder));
        QCOMPARE(store->getLampLibraryPath("sub/../declarations.xsd"),
                 std::optional<QString>(folder + "/declarations.xsd"));

        // The exact text held: nothing written, nothing signalled.
        QSettings().setValue("Lamp library/library_path_new", "/marker");
        store->setLampLibraryPath(folder);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(stored("Lamp library", "library_path_new"), QVariant("/marker"));

        // Differs only by a trailing slash: written again, same old and new.
        store->setLampLibraryPath(folder + "/");
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).value<std::optional<QString>>(), std::optional<QString>(folder));
        QCOMPARE(changed.at(1).at(1).value<std::optional<QString>>(), std::optional<QString>(folder));
        QCOMPARE(stored("Lamp library", "library_path_new"), QVariant(folder));

        // A key removed from the store does not make the store forget the folder.
        QSettings().remove("Lamp library/library_path_new");
        store->readPreferences();
        QCOMPARE(store->getLampLibraryPath(), std::optional<QString>(folder));
        QCOMPARE(changed.count(), 2);

        QVERIFY(Preferences::getDefaultLampLibraryPath().endsWith("/lamplibrary"));
    }

    void setPrefReachesStoreAtOnceButNotThePages()
    {
        Preferences *store = Preferences::instance();
        store->setPref("EnvAuto", "lastProjectFile", "/projects/show.tpj");
        QCOMPARE(store->getLastProjectFile(), QString("/projects/show.tpj"));

        store->setPref("RdmLogPref", "storageLocation", "/logs/rdm");
        QCOMPARE(store->getPref("RdmLogPref", "storageLocation"), QVariant("/logs/rdm"));
        QCOMPARE(store->getPref("Rdm", "RdmLogPref", "storageLocation"), QVariant(""));

        QSignalSpy changed(store->dialog(), &PreferenceDialog::settingChanged);
        store->dialog()->readPreferences();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(store->getPref("Rdm", "RdmLogPref", "storageLocation"), QVariant("/logs/rdm"));
    }

    void unknownNamesGiveInvalid_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::newRow("no such entry") << "Lamps" << "RdmLogPref" << "placeLocation";
        QTest::newRow("entry lacks that group") << "Env" << "RdmLogPref" << "placeLocation";
        QTest::newRow("no such key") << "Rdm" << "RdmLogPref" << "nothing";
        QTest::newRow("entry name is case-sensitive") << "rdm" << "RdmLogPref" << "placeLocation";
    }

    void unknownNamesGiveInvalid()
    {
        QFETCH(QString, item);
        QFETCH(QString, group);
        QFETCH(QString, key);
        QVERIFY(!Preferences::instance()->getPref(item, group, key).isValid());
    }

    void copySettings_data()
    {
        QTest::addColumn<bool>("toProjectCopy");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("copied");
        QTest::newRow("project copy: plain key") << true << "DmxViewPref/alignVal" << true;
        QTest::newRow("project copy: lamp library") << true << "Lamp library/library_path_new" << false;
        QTest::newRow("project copy: device password") << true << "NodeTM/password" << false;
        QTest::newRow("project copy: mail password") << true << "MailAccountPref/password" << false;
        QTest::newRow("project copy: key ending in password") << true << "NodeTM/adminpassword" << true;
        QTest::newRow("into store: plain key") << false << "DmxViewPref/alignVal" << true;
        QTest::newRow("into store: lamp library") << false << "Lamp library/library_path_new" << false;
        QTest::newRow("into store: lamp library, other case") << false << "Lamp library/Library_path_new" << true;
        QTest::newRow("into store: password") << false << "MailAccountPref/password" << true;
    }

    void copySettings()
    {
        QFETCH(bool, toProjectCopy);
        QFETCH(QString, key);
        QFETCH(bool, copied);
        QTemporaryDir dir;
        QSettings source(dir.filePath("source.ini"), QSettings::IniFormat);
        QSettings target(dir.filePath("target.ini"), QSettings::IniFormat);
        source.setValue(key, "new");
        target.setValue(key, "old");
        target.setValue("Other/onlyInTarget", 5);
        Preferences::copySettings(target, source, toProjectCopy);
        QCOMPARE(target.value(key).toString(), QString(copied ? "new" : "old"));
        QCOMPARE(target.value("Other/onlyInTarget").toInt(), 5);
    }
};

QTEST_MAIN(tst_Preferences)
#include "tst_Preferences.moc"
