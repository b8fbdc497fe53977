/*
 * Checks a keychain-backed credential store against a real keyring. The test slot works in two
 * roles: the parent starts a keyring session and runs the same slot again inside it, then judges
 * the child's result and output; the child writes, reads and removes a secret. A machine that
 * cannot provide the session leads to a skip, not a failure.
 */
#include "HomeFiles.h"
#include "KeychainCredentialStore.h"
#include "KeyringSession.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

class tst_KeychainCredentialStore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("CorvaneCo"));
        QCoreApplication::setApplicationName(QStringLiteral("TessaraMonitor"));
    }

    // Against a real Secret Service: gnome-keyring in a D-Bus session of our own.
    void secretServiceRoundTrip()
    {
        if (KeyringSession::isChild()) {
            keychainChecks();
            return;
        }
        QByteArray output;
        const KeyringSession::Result result = KeyringSession::run(QStringLiteral("secretServiceRoundTrip"), &output);
        if (result == KeyringSession::Unavailable)
            QSKIP(output.constData());
        QVERIFY2(result == KeyringSession::Passed, output.constData());
        // The child's own PASS line is required too, so a child that skipped the slot does not
        // count as a pass.
        QVERIFY2(output.contains("PASS   : tst_KeychainCredentialStore::secretServiceRoundTrip()"), output.constData());
    }

private:
    void keychainChecks()
    {
        KeychainCredentialStore store(QStringLiteral("TessaraMonitorTest"));
        const QString key = QStringLiteral("MailAccountPref/password");
        // The process id makes the value differ between runs, and the non-ASCII letter exercises
        // the text encoding both ways.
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
        QCOMPARE(KeychainCredentialStore(QStringLiteral("SomeoneElse")).read(key).status,
                 CredentialStore::Status::NotFound);
        QVERIFY(!everythingUnderHome().contains(secret.toUtf8()));
        QVERIFY(store.remove(key, &error));
        QCOMPARE(store.read(key).status, CredentialStore::Status::NotFound);
        // Removing an entry that is already gone counts as success.
        QVERIFY(store.remove(key, &error));
    }
};

QTEST_MAIN(tst_KeychainCredentialStore)
#include "tst_KeychainCredentialStore.moc"
