/*
 * Exercises the mail settings page alone, inside the whole preferences dialog and against a local
 * SMTP server. Each test starts from cleared settings, an in-memory credential store and a prompt
 * handler that records warnings. Ordinary values travel from widgets to held preferences on Apply
 * and on to the settings file on store, while the password branches off to the credential store.
 * The test button reads the widgets directly and writes a log, which is compared with the expected
 * lines and with the events the server saw.
 */
#include "MemoryCredentialStore.h"
#include "PrefTabMail1.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "Prompt.h"
#include "SmtpTestServer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(SmtpTestServer::Mode)

namespace {
// Gives the raw bytes on disk, after sync() has written pending changes, so the checks see the
// file itself and not the values QSettings keeps in memory. A file that cannot be opened gives an
// empty array.
QByteArray settingsFileText()
{
    QSettings settings;
    settings.sync();
    QFile file(settings.fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Port 0 lets the system choose a free port. The probe closes when the function returns, so
// nothing listens there any more and a connection attempt finds no server.
quint16 unusedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// A page as the dialog builds it: stored group read, defaults, widgets filled.
struct Page {
    PrefTabMail1 page{QStringLiteral("Server settings")};
    Page()
    {
        // Read first, so that defaults fill only the missing keys: a stored port of 587 stays 587
        // and is not replaced by 25. init() comes last because it shows what the two steps before
        // it left.
        page.readPref();
        page.setDefaults();
        page.init();
    }
    // Finds widgets by object name, so the names used inside the page are part of what these tests
    // rely on; an unknown name or a wrong type gives null.
    template<typename T> T *w(const char *name) { return page.findChild<T *>(QLatin1String(name)); }
    QLineEdit *edit(const char *name) { return w<QLineEdit>(name); }
    QComboBox *combo(const char *name) { return w<QComboBox>(name); }
    QGroupBox *auth() { return w<QGroupBox>("authenticationRequired"); }
    QPushButton *button() { return w<QPushButton>("testButton"); }
    // Empty pieces are kept by split(): a log that ends in a line break yields a last empty entry,
    // which is why the expected lists end in an empty string.
    QStringList log() { return w<QPlainTextEdit>("testOutput")->toPlainText().split(QLatin1Char('\n')); }
};
} // namespace

class tst_PrefTabMail1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("CorvaneCo"));
        QCoreApplication::setApplicationName(QStringLiteral("TessaraMonitor"));
        QVERIFY(SmtpTestServer::makeCertificate(m_dir.path(), &m_cert, &m_key));
        // The test trusts its own certificate explicitly, and only that one.
        QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
        trusted.setCaCertificates(QSslCertificate::fromPath(m_cert));
        // SSL sockets take over the default configuration when they are created, so this has to be
        // in place before a page connects.
        QSslConfiguration::setDefaultConfiguration(trusted);
    }

    // QtTest runs this before each test function and each data row, so rows do not see each
    // other's settings, passwords or warnings.
    void init()
    {
        QSettings settings;
        settings.clear();
        settings.sync();
        // Assigning a fresh store drops entries as well as failure switches left on by the test
        // before.
        m_store = MemoryCredentialStore();
        CredentialStore::setInstance(&m_store);
        m_warnings.clear();
        // Answers at once in place of a message box, which would otherwise wait for a click, and
        // notes each request as title|text for comparison.
        Prompt::setHandler([this](const Prompt::Request &r) {
            m_warnings << r.title + QLatin1Char('|') + r.text;
            return Prompt::Answer{QMessageBox::Ok, 0, QString()};
        });
    }

    void cleanup()
    {
        // The handler captures this object and the store instance points into it, so both are
        // withdrawn before they could outlive it.
        Prompt::setHandler({});
        CredentialStore::setInstance(nullptr);
    }

    void defaultsAndWidgets()
    {
        Page p;
        const QList<QPair<QString, QVariant>> defaults = {
            {"smtpServer", QString("localhost")}, {"smtpPort", 25}, {"security", 0},
            {"senderEmail", QString("rdmlog@tessaramonitor.localhost")}, {"authReq", false},
            {"userName", QString()}, {"password", QString()}, {"authMethod", 0}};
        for (const auto &entry : defaults) {
            const QVariant held = p.page.getPref(entry.first);
            QCOMPARE(held.userType(), entry.second.userType());
            QCOMPARE(held, entry.second);
        }
        QCOMPARE(p.edit("serverLineEdit")->text(), QString("localhost"));
        QCOMPARE(p.edit("portLineEdit")->text(), QString("25"));
        QCOMPARE(p.combo("securityCombo")->currentText(), QString("None"));
        QCOMPARE(p.combo("authMethodCombo")->currentText(), QString("Plain"));
        QVERIFY(!p.auth()->isChecked());
        QVERIFY(!p.edit("passwordLineEdit")->isEnabled());
        QCOMPARE(p.edit("passwordLineEdit")->echoMode(), QLineEdit::Password);
        QVERIFY(p.edit("passwordLineEdit")->inputMethodHints() & Qt::ImhSensitiveData);
        QVERIFY(p.w<QPlainTextEdit>("testOutput")->toPlainText().isEmpty());

        // Stored values win over defaults, in their own types.
        p.page.storePref();
        QSettings().setValue("MailAccountPref/smtpPort", 587);
        QSettings().setValue("MailAccountPref/security", 2);
        Page again;
        QCOMPARE(again.edit("portLineEdit")->text(), QString("587"));
        QCOMPARE(again.combo("securityCombo")->currentText(), QString("STARTTLS"));
    }

    void focusOrder()
    {
        Page p;
        p.auth()->setChecked(true);
        const QStringList expected = {"serverLineEdit", "portLineEdit", "securityCombo", "senderEmail",
                                      "authenticationRequired", "userLineEdit", "passwordLineEdit",
                                      "authMethodCombo", "testButton", "testOutput"};
        QStringList order;
        QWidget *w = p.edit("serverLineEdit");
        // The focus chain is a ring that also holds widgets the test does not care about. The walk
        // goes once round from the server field, keeps the expected names in the order they are
        // met and ignores the rest, so the comparison fails if one is missing or out of place.
        do {
            if (expected.contains(w->objectName()) && !order.contains(w->objectName()))
                order.append(w->objectName());
            w = w->nextInFocusChain();
        } while (w != p.edit("serverLineEdit"));
        QCOMPARE(order, expected);
    }

    void applyTakesTheWidgets_data()
    {
        QTest::addColumn<QString>("portText");
        QTest::addColumn<int>("port");
        QTest::newRow("number") << "587" << 587;
        // Text that is not a number is held as 0, not as the default 25 or the last good port.
        QTest::newRow("not a number") << "smtp" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void applyTakesTheWidgets()
    {
        QFETCH(QString, portText);
        QFETCH(int, port);
        Page p;
        p.edit("serverLineEdit")->setText("mail.example.test");
        p.edit("portLineEdit")->setText(portText);
        p.combo("securityCombo")->setCurrentIndex(1);
        p.edit("senderEmail")->setText("desk@example.test");
        p.auth()->setChecked(true);
        p.edit("userLineEdit")->setText("desk");
        p.edit("passwordLineEdit")->setText("pa55");
        p.combo("authMethodCombo")->setCurrentIndex(1);
        p.page.settingsApply();
        QCOMPARE(p.page.getPref("smtpServer"), QVariant("mail.example.test"));
        QCOMPARE(p.page.getPref("smtpPort"), QVariant(port));
        QCOMPARE(p.page.getPref("security"), QVariant(1));
        QCOMPARE(p.page.getPref("senderEmail"), QVariant("desk@example.test"));
        QCOMPARE(p.page.getPref("authReq"), QVariant(true));
        QCOMPARE(p.page.getPref("userName"), QVariant("desk"));
        QCOMPARE(p.page.getPref("password"), QVariant("pa55"));
        QCOMPARE(p.page.getPref("authMethod"), QVariant(1));
    }

    // The password goes to the credential store, never into the settings file.
    void passwordNeverInTheSettingsFile_data()
    {
        QTest::addColumn<bool>("storeFails");
        QTest::newRow("store works") << false;
        QTest::newRow("store refuses") << true;
    }

    void passwordNeverInTheSettingsFile()
    {
        QFETCH(bool, storeFails);
        m_store.setFailing(storeFails);
        const QStringList told{"Mail password|The mail password could not be stored in the system's credential "
                               "store.\nIt is kept only until the program ends."};
        {
            Page p;
            p.edit("userLineEdit")->setText("desk");
            p.edit("passwordLineEdit")->setText("Zebra-Secret-42");
            p.page.settingsApply();
            p.page.storePref();
            // Kept in memory for this run; the user is told so on Apply.
            QCOMPARE(p.page.getPref("password"), QVariant("Zebra-Secret-42"));
            QCOMPARE(m_warnings, storeFails ? told : QStringList());
            // Once per password, not at every Apply.
            p.page.settingsApply();
            p.page.storePref();
            QCOMPARE(m_warnings, storeFails ? told : QStringList());
            // A different password is a new case for the user: with a refusing store the count
            // goes from 1 to 2. With a working store it stays 0.
            p.edit("passwordLineEdit")->setText("Other-Secret");
            p.page.settingsApply();
            p.page.storePref();
            QCOMPARE(m_warnings.size(), storeFails ? 2 : 0);
            p.edit("passwordLineEdit")->setText("Zebra-Secret-42");
            p.page.settingsApply();
            p.page.storePref();
        }
        const QByteArray conf = settingsFileText();
        // Shows that the page did write its group, without which the two absences below would
        // prove nothing.
        QVERIFY(conf.contains("userName=desk"));
        QVERIFY(!conf.contains("Zebra-Secret-42"));
        QVERIFY(!conf.contains("password"));
        m_store.setFailing(false);
        QCOMPARE(m_store.entries().value("MailAccountPref/password"),
                 storeFails ? QString() : QString("Zebra-Secret-42"));
        // The next start takes it from the store.
        Page next;
        // After a refusal nothing reached the store, so the next page starts with an empty
        // password although the last one held it in memory.
        QCOMPARE(next.page.getPref("password").toString(), storeFails ? QString() : QString("Zebra-Secret-42"));
        QCOMPARE(next.edit("passwordLineEdit")->text(), next.page.getPref("password").toString());
    }

    // A store that cannot be read at start (locked keyring) must not lose the
    // password when the start stores every page with the empty default.
    void unreadableStoreKeepsThePassword()
    {
        m_store.write("MailAccountPref/password", "kept-pw");
        // An entry exists, but the page cannot see it and falls back to the empty default.
        // Treating that default like a password cleared by the user would delete kept-pw.
        m_store.setReadFailing(true);
        Page p;
        QCOMPARE(p.page.getPref("password"), QVariant(QString()));
        p.page.storePref();
        p.page.settingsApply();
        p.page.storePref();
        m_store.setReadFailing(false);
        QCOMPARE(m_store.entries().value("MailAccountPref/password"), QString("kept-pw"));
        // A password the user types is still stored.
        p.edit("passwordLineEdit")->setText("typed-pw");
        p.page.settingsApply();
        p.page.storePref();
        QCOMPARE(m_store.entries().value("MailAccountPref/password"), QString("typed-pw"));
        // And clearing it on purpose removes the entry.
        p.edit("passwordLineEdit")->clear();
        // The last stored password was typed-pw, so this empty value is a real change, unlike the
        // untouched default above.
        p.page.settingsApply();
        p.page.storePref();
        QVERIFY(!m_store.entries().contains("MailAccountPref/password"));
    }

    // A clear value from an older settings file or project copy moves over.
    void clearPasswordIsMigrated_data()
    {
        QTest::addColumn<bool>("storeFails");
        QTest::newRow("moved to the store") << false;
        QTest::newRow("kept while the store refuses") << true;
    }

    void clearPasswordIsMigrated()
    {
        QFETCH(bool, storeFails);
        {
            QSettings settings;
            settings.setValue("MailAccountPref/password", "legacy-pw");
            settings.setValue("MailAccountPref/userName", "old");
        }
        // Both places hold a password now; the clear one in the settings wins over the older
        // entry.
        m_store.write("MailAccountPref/password", "older-stored");
        m_store.setFailing(storeFails);
        Page p;
        QCOMPARE(p.page.getPref("password"), QVariant("legacy-pw"));
        QCOMPARE(p.edit("passwordLineEdit")->text(), QString("legacy-pw"));
        // The clear value leaves the file only once the store has accepted it. While the store
        // refuses, the file holds the only copy of legacy-pw that survives the program, so it must
        // stay.
        QCOMPARE(settingsFileText().contains("password=legacy-pw"), storeFails);
        m_store.setFailing(false);
        QCOMPARE(m_store.entries().value("MailAccountPref/password"),
                 QString(storeFails ? "older-stored" : "legacy-pw"));
    }

    // Through the whole store: first start with an old clear value, then the
    // settings of an older project archive copied back and re-read.
    void startAndProjectLoadMigrate()
    {
        // Has to be written before the shared preferences are first asked for, because building
        // them reads the pages and moves the password.
        QSettings().setValue("MailAccountPref/password", "from-old-file");
        QSettings().sync();
        Preferences *prefs = Preferences::instance();
        QCOMPARE(prefs->getPref("Mail", "MailAccountPref", "password"), QVariant("from-old-file"));
        QVERIFY(!settingsFileText().contains("password"));
        QCOMPARE(m_store.entries().value("MailAccountPref/password"), QString("from-old-file"));

        QSettings().setValue("MailAccountPref/password", "from-project");
        QSettings().sync();
        // The pages exist already, so a changed settings file is noticed only through this
        // explicit read, which migrates the value just like a start does.
        prefs->dialog()->readPreferences();
        QCOMPARE(prefs->getPref("Mail", "MailAccountPref", "password"), QVariant("from-project"));
        QVERIFY(!settingsFileText().contains("password"));
        QCOMPARE(m_store.entries().value("MailAccountPref/password"), QString("from-project"));
    }

    void testMail_data()
    {
        QTest::addColumn<SmtpTestServer::Mode>("serverMode");
        QTest::addColumn<int>("security");
        QTest::addColumn<bool>("authChecked");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QString>("mechanism"); // AUTH seen by the server, empty: none
        QTest::addColumn<bool>("serverWantsLogin");

        // The expected logs are put together step by step: a row that fails keeps the pieces up to
        // the failure and adds its own message. The security column is the combo index, 0 for
        // none, 1 for SSL/TLS and 2 for STARTTLS; method 0 is PLAIN and 1 is LOGIN.
        const QStringList head = {"Trying to send an test email to: desk@example.test",
                                  "Timeout will be in 30seconds"};
        const QStringList connected = {"Succesfully to connect to host.", ""};
        const QStringList authed = {"Succesfully authenticated.", ""};
        const QStringList sent = {"Succesfully sent the test email.", ""};
        using S = SmtpTestServer;
        QTest::newRow("STARTTLS, LOGIN") << S::StartTls << 2 << true << 1 << "s3cret"
                                         << head + connected + authed + sent << "LOGIN" << true;
        QTest::newRow("SSL/TLS, PLAIN") << S::ImplicitTls << 1 << true << 0 << "s3cret"
                                        << head + connected + authed + sent << "PLAIN" << true;
        // User and password filled in but the group unchecked: no login.
        QTest::newRow("no authentication") << S::Plain << 0 << false << 0 << "s3cret"
                                           << head + connected + sent << "" << false;
        QTest::newRow("wrong password")
            << S::StartTls << 2 << true << 0 << "wrong"
            << head + connected + QStringList{"Failed to login! Try changing the authentication method.", ""}
            << "PLAIN" << true;
        // The client starts TLS at once while this server first speaks plain text, so the
        // handshake fails before a login can be seen.
        QTest::newRow("wrong security")
            << S::StartTls << 1 << true << 0 << "s3cret"
            << head + QStringList{"Failed to connect to host! Try changing the security setting.", ""} << ""
            << true;
        // The page refuses before it connects, so the log lacks the connected lines and the server
        // sees no AUTH.
        QTest::newRow("password over a plain connection")
            << S::Plain << 0 << true << 0 << "s3cret"
            << head + QStringList{"Authentication needs an encrypted connection: choose SSL/TLS or STARTTLS "
                                  "as security.", ""}
            << "" << true;
        // The server refuses the mail of a client that did not log in.
        QTest::newRow("login left off, server wants one")
            << S::StartTls << 2 << false << 0 << "s3cret"
            << head + connected + QStringList{"Failed to send mail! Please check your authentication settings.", ""}
            << "" << true;
    }

    void testMail()
    {
        QFETCH(SmtpTestServer::Mode, serverMode);
        QFETCH(int, security);
        QFETCH(bool, authChecked);
        QFETCH(int, method);
        QFETCH(QString, password);
        QFETCH(QStringList, log);
        QFETCH(QString, mechanism);
        QFETCH(bool, serverWantsLogin);

        SmtpTestServer server;
        SmtpTestServer::Options options;
        options.mode = serverMode;
        options.certificate = m_cert;
        options.key = m_key;
        options.user = "desk";
        options.password = "s3cret";
        options.authRequired = serverWantsLogin;
        QVERIFY(server.start(options));

        Page p;
        // Shortens the real wait only; the log goes on naming 30 seconds.
        p.page.setTestTimeout(3000);
        const QByteArray storedBefore = settingsFileText();
        // Edited, not applied: the test uses the fields as they stand.
        p.edit("serverLineEdit")->setText("127.0.0.1");
        p.edit("portLineEdit")->setText(QString::number(server.port()));
        p.combo("securityCombo")->setCurrentIndex(security);
        p.edit("senderEmail")->setText("desk@example.test");
        p.auth()->setChecked(authChecked);
        p.edit("userLineEdit")->setText("desk");
        p.edit("passwordLineEdit")->setText(password);
        p.combo("authMethodCombo")->setCurrentIndex(method);

        bool firedDuringTest = false;
        bool enabledDuringTest = true;
        QTimer probe;
        probe.setSingleShot(true);
        connect(&probe, &QTimer::timeout, this, [&]() {
            firedDuringTest = true;
            enabledDuringTest = p.button()->isEnabled();
        });
        // click() runs the whole mail test before it returns. A zero timer started just before can
        // therefore fire only if the test processes events while it waits, which makes it a sign
        // that the page really went to the network.
        probe.start(0);
        p.button()->click();
        probe.stop();
        // The waits keep events flowing, with the button disabled meanwhile;
        // the refused plain login never reaches the network.
        const bool reachedNetwork = firedDuringTest;
        // False only for security 0 with authentication checked, the refused row. Security 0 with
        // the group unchecked gives true, because no password would be sent.
        QCOMPARE(reachedNetwork, security != 0 || !authChecked);
        if (reachedNetwork)
            QVERIFY(!enabledDuringTest);
        QVERIFY(p.button()->isEnabled());
        QCOMPARE(p.log(), log);

        const bool delivered = log.contains("Succesfully sent the test email.");
        if (delivered) {
            QVERIFY(server.waitForEvents("message"));
            const QJsonObject mail = server.events("message").first();
            QCOMPARE(mail.value("mail_from").toString(), QString("desk@example.test"));
            QCOMPARE(mail.value("rcpt_tos").toArray(), QJsonArray({"desk@example.test"}));
            const QByteArray raw = server.messages().first();
            QVERIFY(raw.contains("Subject: Test mail: TessaraMonitor\r\n"));
            QVERIFY(raw.contains("From: \"TessaraMonitor Test\" <desk@example.test>\r\n"));
            QVERIFY(raw.contains("To: \"desk@example.test\" <desk@example.test>\r\n"));
            QVERIFY(raw.contains("Dear,\r\n\r\nTessaraMonitor succesfully sent the test email.\r\n\r\nhttps://"));
        } else {
            QVERIFY(server.events("message").isEmpty());
        }
        if (mechanism.isEmpty()) {
            QVERIFY(server.events("auth").isEmpty());
        } else {
            QVERIFY(server.waitForEvents("auth"));
            QCOMPARE(server.events("auth").first().value("mechanism").toString(), mechanism);
        }

        // The test changed no setting; Cancel brings the stored values back.
        QCOMPARE(settingsFileText(), storedBefore);
        QCOMPARE(p.page.getPref("smtpServer"), QVariant("localhost"));
        p.page.readPref();
        p.page.settingsCancel();
        QCOMPARE(p.edit("serverLineEdit")->text(), QString("localhost"));
        QCOMPARE(p.edit("portLineEdit")->text(), QString("25"));
    }

    // Nothing answers: each case fails after the (shortened) wait.
    void testMailWithoutServer_data()
    {
        QTest::addColumn<bool>("silentListener");
        QTest::addColumn<QString>("portText");
        QTest::newRow("wrong port") << false << "";
        QTest::newRow("listener that never greets") << true << "";
        QTest::newRow("port not a number") << false << "twenty-five";
    }

    void testMailWithoutServer()
    {
        QFETCH(bool, silentListener);
        QFETCH(QString, portText);
        QTcpServer silent;
        quint16 port = unusedPort();
        if (silentListener) {
            // The system accepts the connection for a listening socket, but no greeting ever
            // comes, so the page has to give up by its own timeout.
            QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
            port = silent.serverPort();
        }
        Page p;
        p.page.setTestTimeout(300);
        p.edit("serverLineEdit")->setText("127.0.0.1");
        p.edit("portLineEdit")->setText(portText.isEmpty() ? QString::number(port) : portText);
        p.edit("senderEmail")->setText("desk@example.test");
        p.button()->click();
        // With security None and the group unchecked nothing is refused up front; all three rows
        // end in the same connect message, text like twenty-five included.
        QCOMPARE(p.log(), QStringList({"Trying to send an test email to: desk@example.test",
                                       "Timeout will be in 30seconds",
                                       "Failed to connect to host! Try changing the security setting.", ""}));
        QVERIFY(p.button()->isEnabled());
    }

private:
    // Removes its directory when destroyed, so it has to live as long as the certificate and key
    // paths below are used.
    QTemporaryDir m_dir;
    QString m_cert;
    QString m_key;
    MemoryCredentialStore m_store;
    QStringList m_warnings;
};

QTEST_MAIN(tst_PrefTabMail1)
#include "tst_PrefTabMail1.moc"
