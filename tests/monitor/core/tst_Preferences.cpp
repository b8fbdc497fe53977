#include "PreferenceDialog.h"
#include "Preferences.h"

#include <QtTest>

class tst_Preferences : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("CorvaneCo");
        QCoreApplication::setApplicationName("TessaraMonitor");
    }

    void firstStartStoresEnvironmentDefaults()
    {
        Preferences *store = Preferences::instance();
        QVERIFY(store->dialog());
        QCOMPARE(store->getPref("Environment", "language"), QVariant("en"));
        QCOMPARE(store->getPref("Env", "Environment", "language"), QVariant("en"));
    }
};

QTEST_MAIN(tst_Preferences)
#include "tst_Preferences.moc"
