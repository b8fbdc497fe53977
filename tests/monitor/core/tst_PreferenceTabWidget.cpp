/*
 * Tests how a preference page moves values between its own memory, QSettings and a separate store
 * for secrets. A small page subclass gives three keys different rules and keeps its secrets in a
 * map, so a test can look at the page, the settings and the secrets side by side. Each test starts
 * from cleared settings and builds its own pages.
 */
#include "PreferenceTabWidget.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

namespace {

// A page with one edited key, one key other code owns and one secret key,
// whose secrets live in a map that can refuse writes.
class SecretPage : public PreferenceTabWidget
{
public:
    QMap<QString, QVariant> kept;
    // While false, storeSecret returns before it touches kept, so an older secret survives a
    // refused write.
    bool keepSucceeds = true;

    SecretPage()
        : PreferenceTabWidget("Account", "AccountPref")
    {
        markNotEdited("counter");
    }
    void init() override {}
    void setDefaults() override
    {
        // setPrefDefault fills only a key that holds no value, so calling this after readPref
        // leaves what was read in place.
        setPrefDefault("server", "localhost");
        setPrefDefault("counter", 0);
        setPrefDefault("password", "");
    }
    void settingsApply() override {}
    void settingsCancel() override {}

protected:
    QStringList secretKeys() const override { return {"password"}; }
    std::optional<QVariant> readSecret(const QString &key) override
    {
        // An absent key gives nullopt, which is not the same as a secret that is kept but empty.
        if (!kept.contains(key))
            return std::nullopt;
        return kept.value(key);
    }
    bool storeSecret(const QString &key, const QVariant &value) override
    {
        if (!keepSucceeds)
            return false;
        kept.insert(key, value);
        return true;
    }
};

QByteArray settingsFileText()
{
    // sync writes pending changes out first; without it the search could run on older text.
    QSettings settings;
    settings.sync();
    QFile file(settings.fileName());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

class tst_PreferenceTabWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A QSettings built without arguments finds its store by these two names, so they must be
        // set before the first one is made.
        QCoreApplication::setOrganizationName("CorvaneCo");
        QCoreApplication::setApplicationName("TessaraMonitor");
    }

    void init() { QSettings().clear(); }

    void heldValuesAndDefaults()
    {
        SecretPage page;
        QVERIFY(!page.getPref("server").isValid());
        page.setPref("server", "");
        page.setPrefDefault("server", "localhost");
        QCOMPARE(page.getPref("server"), QVariant("")); // an empty held value stays

        // Reading replaces held values with stored ones and keeps the rest.
        page.setPref("other", 3);
        QSettings().setValue("AccountPref/server", "smtp.example");
        page.readPref();
        QCOMPARE(page.getPref("server"), QVariant("smtp.example"));
        QCOMPARE(page.getPref("other"), QVariant(3));
    }

    void secretNeverReachesTheSettingsFile()
    {
        SecretPage page;
        page.readPref();
        page.setDefaults();
        page.setPref("password", "s3cret-value");
        page.storePref();
        QCOMPARE(page.kept.value("password"), QVariant("s3cret-value"));
        QVERIFY(!QSettings().contains("AccountPref/password"));
        // The raw text is searched too, which also catches the secret under some other key.
        QVERIFY(!settingsFileText().contains("s3cret-value"));
        QCOMPARE(QSettings().value("AccountPref/server").toString(), QString("localhost"));

        SecretPage again;
        again.kept = page.kept;
        again.readPref();
        QCOMPARE(again.getPref("password"), QVariant("s3cret-value"));
    }

    void clearSecretIsTakenOver_data()
    {
        QTest::addColumn<bool>("keepSucceeds");
        QTest::newRow("kept: removed from the file") << true;
        QTest::newRow("not kept: stays in the file") << false;
    }

    void clearSecretIsTakenOver()
    {
        QFETCH(bool, keepSucceeds);
        QSettings().setValue("AccountPref/password", "old-clear");
        SecretPage page;
        // A different secret already in the map shows which one wins when both exist.
        page.kept.insert("password", "from-store");
        page.keepSucceeds = keepSucceeds;
        page.readPref();
        QCOMPARE(page.getPref("password"), QVariant("old-clear"));
        // After a refused write the clear entry is the only stored copy of old-clear, so it must
        // stay.
        QCOMPARE(QSettings().contains("AccountPref/password"), !keepSucceeds);
        QCOMPARE(page.kept.value("password"), QVariant(keepSucceeds ? "old-clear" : "from-store"));
    }

    void keyOwnedElsewhereIsOnlySeeded()
    {
        SecretPage page;
        page.readPref();
        page.setDefaults();
        page.storePref();
        QCOMPARE(QSettings().value("AccountPref/counter").toInt(), 0); // absent: the default goes in

        // Plays the owner of the key. The page still holds 0, so a storePref that wrote it back
        // would turn 5 into 0.
        QSettings().setValue("AccountPref/counter", 5);
        page.storePref();
        QCOMPARE(QSettings().value("AccountPref/counter").toInt(), 5);
        page.setPref("server", "changed");
        page.storePref();
        QCOMPARE(QSettings().value("AccountPref/counter").toInt(), 5);
        QCOMPARE(QSettings().value("AccountPref/server").toString(), QString("changed"));
    }
};

QTEST_MAIN(tst_PreferenceTabWidget)
#include "tst_PreferenceTabWidget.moc"
