/*
 * Checks how SecretPreference moves a password from a QSettings file into a credential store, and
 * that the keychain store works against a real Secret Service. The settings tests run against an
 * in-memory store that init() installs as the shared instance, then compare the raw text of the
 * settings file with what the store holds. The keychain test starts this same program again inside
 * a private D-Bus session, and the parent judges that child by its exit code and its PASS line.
 */
#include "KeychainCredentialStore.h"
#include "MemoryCredentialStore.h"
#include "SecretPreference.h"

#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {
const QString kGroup = QStringLiteral("MailAccountPref");
const QString kKey = QStringLiteral("password");
// Group and key joined by a slash. The same string addresses the value in QSettings and the entry
// in the store, so a change to either naming scheme shows up here.
const QString kPath = QStringLiteral("MailAccountPref/password");

QByteArray fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every byte written below HOME, to prove a secret reached no file.
QByteArray everythingUnderHome()
{
    QByteArray all;
    // Hidden matters because settings and keyrings usually live in dot folders, which the iterator
    // would otherwise pass over.
    QDirIterator it(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        all += fileText(it.next());
    return all;
}
} // namespace

class tst_CredentialStore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A default-constructed QSettings derives its file from these two names, so they must be
        // set before init() runs for the first time.
        QCoreApplication::setOrganizationName(QStringLiteral("CorvaneCo"));
        QCoreApplication::setApplicationName(QStringLiteral("TessaraMonitor"));
    }

    void init()
    {
        // Runs before every data row. Both temporaries refer to the same file, and sync() puts the
        // cleared state on disk, where the tests read it directly.
        QSettings().clear();
        QSettings().sync();
        // A fresh store drops the entries left by the previous row. The instance is a plain
        // pointer to this member, and cleanup() takes it back.
        m_memory = MemoryCredentialStore();
        CredentialStore::setInstance(&m_memory);
    }

    void cleanup() { CredentialStore::setInstance(nullptr); }

    void readMigratesAClearValue_data()
    {
        QTest::addColumn<QVariant>("clearInSettings"); // invalid: key absent
        QTest::addColumn<QVariant>("inStore");         // invalid: no entry
        QTest::addColumn<bool>("storeFails");
        QTest::addColumn<QVariant>("expected");        // invalid: nothing known
        QTest::addColumn<bool>("clearStaysInFile");
        QTest::addColumn<QVariant>("storeAfter");

        QTest::newRow("old clear value moves to the store")
            << QVariant("legacy") << QVariant() << false << QVariant("legacy") << false << QVariant("legacy");
        // "legacy" replaces "stored" in the store and then leaves the file, so a clear value is
        // treated as the current one.
        QTest::newRow("clear value wins over an older stored one")
            << QVariant("legacy") << QVariant("stored") << false << QVariant("legacy") << false
            << QVariant("legacy");
        // The clear value is the only copy when the store refuses the write, so it must stay in
        // the file and still be returned.
        QTest::newRow("write refused: clear value kept")
            << QVariant("legacy") << QVariant() << true << QVariant("legacy") << true << QVariant();
        QTest::newRow("stored value") << QVariant() << QVariant("stored") << false << QVariant("stored") << false
                                      << QVariant("stored");
        QTest::newRow("nothing anywhere") << QVariant() << QVariant() << false << QVariant() << false << QVariant();
        QTest::newRow("store unreadable") << QVariant() << QVariant() << true << QVariant() << false << QVariant();
    }

    void readMigratesAClearValue()
    {
        QFETCH(QVariant, clearInSettings);
        QFETCH(QVariant, inStore);
        QFETCH(bool, storeFails);
        QFETCH(QVariant, expected);
        QFETCH(bool, clearStaysInFile);
        QFETCH(QVariant, storeAfter);

        QSettings settings;
        // A neighbour in the same group, which must survive when the password is taken out.
        settings.setValue(QStringLiteral("MailAccountPref/smtpServer"), QStringLiteral("mail.example.test"));
        if (clearInSettings.isValid())
            settings.setValue(kPath, clearInSettings);
        settings.sync();
        // Seeding comes before setFailing(), because a failing store would refuse this write too.
        if (inStore.isValid())
            m_memory.write(kPath, inStore.toString());
        m_memory.setFailing(storeFails);

        const std::optional<QString> value = SecretPreference::read(settings, kGroup, kKey);
        QCOMPARE(value.has_value(), expected.isValid());
        if (value)
            QCOMPARE(*value, expected.toString());

        // No sync() comes between read() and this line, so read() itself must have brought the
        // removal to disk.
        const QByteArray conf = fileText(settings.fileName());
        // Proves that the file was really read. fileText() gives an empty array for an unreadable
        // file, in which no password would be found either.
        QVERIFY(conf.contains("smtpServer=mail.example.test"));
        QCOMPARE(conf.contains("password=legacy"), clearStaysInFile);
        m_memory.setFailing(false);
        // An invalid storeAfter turns into an empty string, which is also what value() gives for a
        // missing entry.
        QCOMPARE(m_memory.entries().value(kPath), storeAfter.toString());
    }

    void storeNeverWritesTheSettingsFile_data()
    {
        QTest::addColumn<bool>("storeFails");
        QTest::addColumn<QString>("value");
        QTest::newRow("stored") << false << "n3w-Secret";
        QTest::newRow("store refuses") << true << "n3w-Secret";
        QTest::newRow("emptied") << false << "";
    }

    void storeNeverWritesTheSettingsFile()
    {
        QFETCH(bool, storeFails);
        QFETCH(QString, value);
        QSettings settings;
        // File and store start with different old values, so the checks below can tell which of
        // them was kept.
        settings.setValue(kPath, QStringLiteral("legacy"));
        settings.sync();
        m_memory.write(kPath, QStringLiteral("old"));
        m_memory.setFailing(storeFails);

        QCOMPARE(SecretPreference::store(settings, kGroup, kKey, value), !storeFails);

        const QByteArray conf = fileText(settings.fileName());
        QVERIFY(!conf.contains("n3w-Secret"));
        // The leftover clear value goes only once the store holds the new one.
        QCOMPARE(conf.contains("password=legacy"), storeFails);
        m_memory.setFailing(false);
        // Storing an empty value leaves no entry behind: the status is NotFound, not Ok with an
        // empty string.
        if (!storeFails)
            QCOMPARE(m_memory.read(kPath).status,
                     value.isEmpty() ? CredentialStore::Status::NotFound : CredentialStore::Status::Ok);
        QCOMPARE(m_memory.read(kPath).value, storeFails ? QStringLiteral("old") : value);
    }

    // Against a real Secret Service: gnome-keyring in a D-Bus session of our own.
    void secretServiceRoundTrip()
    {
        // Set only for the child started below. Without this branch the child would start another
        // child, and so on.
        if (qEnvironmentVariableIsSet("TESSARA_KEYRING_CHILD")) {
            keychainChecks();
            return;
        }
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty())
            QSKIP("dbus-run-session or gnome-keyring-daemon is not installed");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TESSARA_KEYRING_CHILD"), QStringLiteral("1"));
        // The child must not reach the bus of the user's desktop session; dbus-run-session
        // supplies a new address.
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // The program path after the script becomes $0, and exec makes the test's exit code that
        // of the shell. Code 77 is kept for a daemon that did not start, which skips the test
        // instead of failing it.
        child.start(QStringLiteral("dbus-run-session"),
                    {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                     QStringLiteral("printf keyring-pw | gnome-keyring-daemon --unlock --components=secrets "
                                    ">/dev/null || exit 77; exec \"$0\" secretServiceRoundTrip"),
                     QCoreApplication::applicationFilePath()});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        if (child.exitCode() == 77)
            QSKIP(qPrintable("gnome-keyring-daemon could not be started: " + QString::fromLocal8Bit(output)));
        QVERIFY2(child.exitCode() == 0, output.constData());
        // A skipped test also ends with exit code 0, so the PASS line is needed as proof that the
        // checks ran.
        QVERIFY2(output.contains("PASS   : tst_CredentialStore::secretServiceRoundTrip()"), output.constData());
    }

private:
    void keychainChecks()
    {
        KeychainCredentialStore store(QStringLiteral("TessaraMonitorTest"));
        const QString key = QStringLiteral("MailAccountPref/password");
        // The non-ASCII letter tests the text encoding, and the process id keeps the search below
        // from matching a secret of an earlier run.
        const QString secret = QStringLiteral("Sëcret-%1").arg(QCoreApplication::applicationPid());
        QCOMPARE(store.read(key).status, CredentialStore::Status::NotFound);
        QString error;
        QVERIFY2(store.write(key, secret, &error), qPrintable(error));
        const CredentialStore::ReadResult read = store.read(key);
        QCOMPARE(read.status, CredentialStore::Status::Ok);
        QCOMPARE(read.value, secret);
        // Another client of the same service sees it: it lives in the keyring, not in us.
        KeychainCredentialStore other(QStringLiteral("TessaraMonitorTest"));
        QCOMPARE(other.read(key).value, secret);
        // The service name is part of the lookup, so the same key under another name finds
        // nothing.
        QCOMPARE(KeychainCredentialStore(QStringLiteral("SomeoneElse")).read(key).status,
                 CredentialStore::Status::NotFound);
        QVERIFY(!everythingUnderHome().contains(secret.toUtf8()));
        QVERIFY(store.remove(key, &error));
        QCOMPARE(store.read(key).status, CredentialStore::Status::NotFound);
        // Removing a key that is already gone counts as success.
        QVERIFY(store.remove(key, &error));
    }

    MemoryCredentialStore m_memory;
};

QTEST_MAIN(tst_CredentialStore)
#include "tst_CredentialStore.moc"
