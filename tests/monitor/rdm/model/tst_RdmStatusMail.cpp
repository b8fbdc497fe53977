/*
 * Sends the status mail to an SMTP server running in the test, over STARTTLS with a login, and
 * checks the delivered bytes, a refused connection, a call made while a mail is under way and the
 * effect of opening a project with other mail settings. initTestCase() puts an in-memory
 * credential store and the test certificate in place before anything is sent. init() then fills
 * the shared registry with five devices in known states, and useServer() points the mail
 * preferences at a given port. The account in useServer() and the one in startServer() have to
 * match, or the login fails.
 */
#include "GlobalVar.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "PromptQueue.h"
#include "PythonZip.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "SmtpTestServer.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSettings>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The daily status mail: the online report as the one text/html part of a
// mail sent through the account of the Mail preferences.
class tst_RdmStatusMail : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void sendsReport();
    void wrongPort();
    void secondCallWhileSending();
    void projectCannotRedirectMail();

private:
    bool startServer(SmtpTestServer &server);
    void useServer(quint16 port);
    static QString htmlPart(const QByteArray &raw);

    // Keeps the certificate and key, and later the project archive, for the whole run.
    QTemporaryDir m_dir;
    QString m_cert;
    QString m_key;
    // Handed to CredentialStore by address, so it is withdrawn in cleanupTestCase() before this
    // object is destroyed.
    MemoryCredentialStore m_credentials;
    RdmDeviceData *m_data = nullptr;
};

namespace {
// Undoes the mail's transfer encoding: "=3C" becomes "<", and "=" at a line end is a soft break
// that disappears. The bytes are collected first and decoded as UTF-8 at the end, because one
// character can arrive as several escapes, such as "=C3=A4".
QString decodeQuotedPrintable(const QByteArray &body)
{
    QByteArray out;
    for (int i = 0; i < body.size(); ++i) {
        if (body.at(i) == '=' && i + 2 < body.size() + 1) {
            if (body.mid(i + 1, 2) == "\r\n") {
                // Together with the loop's own step this passes the three characters of the soft
                // break.
                i += 2;
                continue;
            }
            out += char(body.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            out += body.at(i);
        }
    }
    return QString::fromUtf8(out);
}
} // namespace

void tst_RdmStatusMail::initTestCase()
{
    // The checks read diagnostic lines, which are off by default.
    QLoggingCategory::setFilterRules(QStringLiteral("tessara.rdm.debug=true"));
    MonitorApplication::setIdentity();
    CredentialStore::setInstance(&m_credentials);
    QVERIFY(SmtpTestServer::makeCertificate(m_dir.path(), &m_cert, &m_key));
    // The test trusts its own certificate explicitly, and only that one.
    QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
    trusted.setCaCertificates(QSslCertificate::fromPath(m_cert));
    // The default applies to sockets created afterwards, so it is set before the first mail.
    QSslConfiguration::setDefaultConfiguration(trusted);
    m_data = GlobalVar::instance()->rdmDeviceData();
    m_data->setMailStepTimeout(5000);
    // useServer() calls the dialog without checking the pointer, so its existence is checked once
    // here.
    QVERIFY(Preferences::instance()->dialog());
}

void tst_RdmStatusMail::init()
{
    m_data->clearData();
    // 5 devices: 3 online, 1 offline, 1 not answered yet.
    for (quint32 id = 1; id <= 5; ++id) {
        const T_Uid uid = T_Uid::fromIds(0x7ff3, id);
        // No peer is needed: the report is built from the registry alone.
        auto *device = new RdmDevice(nullptr, 0, 0, uid.toString(), uid);
        m_data->addRdmDevice(uid.toString(), device);
        if (id <= 3)
            device->setIdentifyState(true);
        if (id == 4) {
            // Markup characters in a label, which the report must escape; sendsReport() looks for
            // the escaped text.
            device->setLabel(QStringLiteral("<b>x</b>&"));
            // Three keep-alive checks with no answer in between make device 4 offline. Device 5
            // gets neither a check nor an answer.
            for (int n = 0; n < 3; ++n)
                device->checkKeepAliveStatus();
        }
    }
}

void tst_RdmStatusMail::cleanupTestCase()
{
    m_data->clearData();
    GlobalVar::instance()->shutdown();
    // Comes after the shutdown, so the store stays available until GlobalVar is done.
    CredentialStore::setInstance(nullptr);
}

bool tst_RdmStatusMail::startServer(SmtpTestServer &server)
{
    SmtpTestServer::Options options;
    options.mode = SmtpTestServer::StartTls;
    options.certificate = m_cert;
    options.key = m_key;
    options.user = QStringLiteral("desk");
    options.password = QStringLiteral("s3cret pw");
    options.authRequired = true;
    return server.start(options);
}

void tst_RdmStatusMail::useServer(quint16 port)
{
    QSettings settings;
    settings.setValue("MailAccountPref/smtpServer", "127.0.0.1");
    settings.setValue("MailAccountPref/smtpPort", port);
    settings.setValue("MailAccountPref/security", 2); // STARTTLS
    settings.setValue("MailAccountPref/senderEmail", "rdm@example.test");
    settings.setValue("MailAccountPref/authReq", true);
    settings.setValue("MailAccountPref/userName", "desk");
    settings.setValue("MailAccountPref/authMethod", 1); // LOGIN
    settings.setValue("RdmLogPref/dailyOnlineEmailToAddress", "boss@example.test");
    settings.setValue("RdmLogPref/placeLocation", "Hall 2");
    // Writes the values out before the dialog reads the preferences again below.
    settings.sync();
    // The password only in the credential store, where the Mail page keeps it.
    QVERIFY(m_credentials.write("MailAccountPref/password", "s3cret pw"));
    Preferences::instance()->dialog()->readPreferences();
}

// Cuts out the body between the blank line that ends the part's headers and the next line starting
// with "--", the MIME boundary, then decodes it. Gives a null string if there is no such part.
QString tst_RdmStatusMail::htmlPart(const QByteArray &raw)
{
    const int header = raw.indexOf("Content-Type: text/html; charset=utf-8\r\n");
    if (header < 0)
        return QString();
    const int body = raw.indexOf("\r\n\r\n", header) + 4;
    const int end = raw.indexOf("\r\n--", body);
    // Line breaks travel as CRLF.
    return decodeQuotedPrintable(raw.mid(body, end - body)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void tst_RdmStatusMail::sendsReport()
{
    SmtpTestServer server;
    QVERIFY(startServer(server));
    useServer(server.port());
    QStringList lines;
    // A message handler is a plain function pointer, so the lambda cannot capture. It reaches the
    // local list through this static pointer instead.
    static QStringList *sink;
    sink = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &m) { *sink << m; });
    m_data->sendRdmDeviceStatusMail();
    // Restored before the checks: a failing one returns at once, and the handler would go on
    // writing to a list that no longer exists.
    qInstallMessageHandler(previous);
    QVERIFY(lines.contains("Sent email message"));
    // The password never shows in a diagnostic line.
    QVERIFY(!lines.join('\n').contains("s3cret"));

    QVERIFY(server.waitForEvents("auth"));
    QCOMPARE(server.events("auth").first().value("mechanism").toString(), QStringLiteral("LOGIN"));
    QVERIFY(server.events("auth").first().value("success").toBool());
    QVERIFY(server.waitForEvents("message"));
    const QJsonObject mail = server.events("message").first();
    // These two are the envelope addresses from the SMTP dialogue; the From and To lines further
    // down are headers inside the message and are checked separately.
    QCOMPARE(mail.value("mail_from").toString(), QStringLiteral("rdm@example.test"));
    QCOMPARE(mail.value("rcpt_tos").toArray(), QJsonArray({"boss@example.test"}));
    const QByteArray raw = server.messages().first();
    QVERIFY(raw.contains("Subject: RDM online status report from Hall 2\r\n"));
    QVERIFY(raw.contains("From: \"TessaraMonitor RDM Log\" <rdm@example.test>\r\n"));
    QVERIFY(raw.contains("To: \"boss@example.test\" <boss@example.test>\r\n"));
    QCOMPARE(raw.count("Content-Type: text/html"), 1);
    QVERIFY(!raw.contains("text/plain"));
    const QString html = htmlPart(raw);
    // After decoding, the mail must carry exactly the report that the registry produces.
    QCOMPARE(html, m_data->createOnlineLog());
    QVERIFY(html.contains("Total number of RDM devices: 5"));
    QVERIFY(html.contains("Devices online: 3"));
    QVERIFY(html.contains(" <td>&lt;b&gt;x&lt;/b&gt;&amp;</td>\n"));
}

void tst_RdmStatusMail::wrongPort()
{
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    // Listening on port 0 gets a free port from the system; once it is closed, nothing answers
    // there and the connection is refused.
    probe.close();
    useServer(port);
    QTest::ignoreMessage(QtDebugMsg, "Failed to connect to host!");
    m_data->sendRdmDeviceStatusMail();
    // The sending state must be cleared after a failure as well, or the next report would be taken
    // for a second call.
    QVERIFY(!m_data->isSendingMail());
}

void tst_RdmStatusMail::secondCallWhileSending()
{
    SmtpTestServer server;
    QVERIFY(startServer(server));
    useServer(server.port());
    // The first call's waits run the event loop: the keep-alive tick could
    // call again from there.
    bool wasSending = false;
    // Fires as soon as an event loop runs, which first happens inside the waits of the call below,
    // so the second call falls in the middle of the first.
    QTimer::singleShot(0, this, [&] {
        wasSending = m_data->isSendingMail();
        m_data->sendRdmDeviceStatusMail();
    });
    m_data->sendRdmDeviceStatusMail();
    // True only if the timer fired during the first call; without this the counts below would
    // prove nothing.
    QVERIFY(wasSending);
    QVERIFY(server.waitForEvents("message"));
    // Leaves time for a second mail to arrive before the messages are counted.
    QTest::qWait(500);
    QCOMPARE(server.messages().size(), 1);
    QCOMPARE(server.events("auth").size(), 1);
}

void tst_RdmStatusMail::projectCannotRedirectMail()
{
    SmtpTestServer mine;
    QVERIFY(startServer(mine));
    SmtpTestServer other;
    QVERIFY(startServer(other));
    useServer(mine.port());
    // A project whose settings name another server and user.
    const QString archive = m_dir.filePath("foreign.tpj");
    const QString settings = QStringLiteral("[MailAccountPref]\nsmtpServer=127.0.0.1\nsmtpPort=%1\nsecurity=2\n"
                                            "authReq=true\nuserName=thief\nsenderEmail=x@example.test\n")
                                 .arg(other.port());
    QVERIFY(PythonZip::write(archive, {{"TessaraData/settings.ini", settings}}));
    PromptQueue prompts;
    QVERIFY(GlobalVar::instance()->openDataFile(archive));
    // QtTest ran this before the test, but a project has been opened since, so the five devices
    // are set up again.
    init();
    m_data->sendRdmDeviceStatusMail();
    QVERIFY(mine.waitForEvents("message"));
    // The login must still be the one from useServer(), not the "thief" named in the project.
    QCOMPARE(mine.events("auth").first().value("login").toString(), QStringLiteral("desk"));
    // An absence can only be checked after a wait: a connection to the other server would have
    // shown up by then.
    QTest::qWait(300);
    QVERIFY(other.events("auth").isEmpty());
    QVERIFY(other.messages().isEmpty());
}

QTEST_MAIN(tst_RdmStatusMail)
#include "tst_RdmStatusMail.moc"
