#include "KeychainCredentialStore.h"

#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {
QByteArray fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every byte written below HOME, to prove a secret reached no file.
QByteArray everythingUnderHome()
{
    QByteArray all;
    QDirIterator it(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        all += fileText(it.next());
    return all;
}
} // namespace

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
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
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
        QVERIFY2(output.contains("PASS   : tst_KeychainCredentialStore::secretServiceRoundTrip()"), output.constData());
    }

private:
    void keychainChecks()
    {
        KeychainCredentialStore store(QStringLiteral("TessaraMonitorTest"));
        const QString key = QStringLiteral("MailAccountPref/password");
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
        QVERIFY(store.remove(key, &error));
    }
};

QTEST_MAIN(tst_KeychainCredentialStore)
#include "tst_KeychainCredentialStore.moc"
