#include "GlobalVar.h"
#include "PreferenceDialog.h"
#include "Preferences.h"

#include <QTemporaryDir>
#include <QtTest>

// A first start on an empty settings store with no lamp library, where the
// global state is the first thing the program asks for.
class tst_GlobalVarStartup : public QObject
{
    Q_OBJECT

private slots:
    void firstCallBuildsEverything();
    void noLibraryMeansEmptyEnumerations();
};

void tst_GlobalVarStartup::firstCallBuildsEverything()
{
    QVERIFY(QSettings().allKeys().isEmpty());
    GlobalVar *g = GlobalVar::instance();
    QVERIFY(g->generatorData()->workerThread()->isRunning());
    QVERIFY(!g->tempProjectDir().isEmpty());

    // The device store's first read brought the settings store into being:
    // the pages have stored their defaults and the store read its own.
    QVERIFY(QSettings().contains("RdmGeneralPref/getTod"));
    QVERIFY(g->networkDeviceData()->getTodEnabled());

    // It reads the page again when the preferences change.
    Preferences::instance()->setPref("RdmGeneralPref", "getTod", false);
    QVERIFY(g->networkDeviceData()->getTodEnabled()); // the page still holds the old value
    Preferences::instance()->dialog()->readPreferences();
    g->networkDeviceData()->handleSettingsChanged();
    QVERIFY(!g->networkDeviceData()->getTodEnabled());
}

void tst_GlobalVarStartup::noLibraryMeansEmptyEnumerations()
{
    GlobalVar *g = GlobalVar::instance();
    QVERIFY(!Preferences::instance()->isLampLibraryPathSet());
    QVERIFY(g->categoryList()->isEmpty());
    QVERIFY(g->chanNameList()->isEmpty());

    // Installing a library later in the run does not fill them.
    QTemporaryDir library;
    QVERIFY(QFile::copy(TESTS_SOURCE_DIR "/monitor/core/data/declarations.xsd", library.filePath("declarations.xsd")));
    Preferences::instance()->setLampLibraryPath(library.path());
    QVERIFY(g->categoryList()->isEmpty());
    QVERIFY(g->chanNameList()->isEmpty());

    g->shutdown();
}

QTEST_MAIN(tst_GlobalVarStartup)
#include "tst_GlobalVarStartup.moc"
