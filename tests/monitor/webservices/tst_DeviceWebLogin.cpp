#include "DeviceWebLogin.h"
#include "DeviceWebServer.h"
#include "EndlessHttpPeer.h"
#include "KeyringSession.h"
#include "LoginPrompt.h"
#include "MemoryCredentialStore.h"

#include <QAuthenticator>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QDirIterator>
#include <QProcess>
#include <QTcpServer>
#include <QtTest>

#include <memory>

namespace {
const QString kSwitch = QStringLiteral("127.0.0.5");
const QString kSwitch2 = QStringLiteral("127.0.0.6");
const QString kNode = QStringLiteral("127.0.0.7");
const QString kElsewhere = QStringLiteral("127.0.0.9");

// One window's worth of login: the helper with its challenge answered as a
// window does.
struct Client {
    DeviceWebLogin login;
    Client(const QString &address, const QString &group)
        : login(QHostAddress(address), group)
    {
        QObject::connect(login.manager(), &QNetworkAccessManager::authenticationRequired, &login,
                         [this](QNetworkReply *reply, QAuthenticator *authenticator) {
                             login.answerChallenge(reply, authenticator, QStringLiteral("%1 at %2"));
                         });
    }
    // GET and wait; the reply's error.
    QNetworkReply::NetworkError get(const QString &path, QByteArray *body = nullptr)
    {
        QNetworkReply *reply = login.get(path);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!finished.wait(30000))
            return QNetworkReply::TimeoutError;
        QByteArray data;
        const bool ok = DeviceWebLogin::readReply(reply, &data);
        if (body)
            *body = data;
        const QNetworkReply::NetworkError error = reply->error();
        delete reply;
        return ok ? QNetworkReply::NoError : (error == QNetworkReply::NoError ? QNetworkReply::UnknownContentError : error);
    }
};

// A finished reply with a set body, Content-Length and error, as the
// network layer may hand one over.
class CannedReply : public QNetworkReply
{
public:
    CannedReply(const QByteArray &body, const QVariant &length, NetworkError error)
        : m_body(body)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        if (length.isValid())
            setHeader(QNetworkRequest::ContentLengthHeader, length);
        if (error != NoError)
            setError(error, QStringLiteral("canned"));
        setFinished(true);
    }
    void abort() override {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_body.size() - m_read + QNetworkReply::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = qMin<qint64>(maxSize, m_body.size() - m_read);
        memcpy(data, m_body.constData() + m_read, size_t(n));
        m_read += n;
        return n;
    }

private:
    QByteArray m_body;
    qint64 m_read = 0;
};

QByteArray settingsFileText()
{
    QSettings settings;
    settings.sync();
    QFile file(settings.fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class tst_DeviceWebLogin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!qEnvironmentVariableIsSet("TESSARA_TEST_NETNS"))
            QSKIP("needs a network namespace of its own (port 80 on several loopback addresses)");
        QCoreApplication::setOrganizationName(QStringLiteral("CorvaneCo"));
        QCoreApplication::setApplicationName(QStringLiteral("TessaraMonitor"));
        CredentialStore::setInstance(&m_store);
        // The keyring case's child uses its parent's server.
        if (!KeyringSession::isChild())
            QVERIFY(m_server.start({kSwitch, kSwitch2, kNode}));
    }

    void init()
    {
        m_store = MemoryCredentialStore();
        DeviceWebLogin::setTimeouts(0, 0, 0);
        QSettings().clear();
        m_server.clearRequests();
    }

    void cleanup() { DeviceWebLogin::setTimeouts(0, 0); }

    void cleanupTestCase() { CredentialStore::setInstance(nullptr); }

    void login_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("passwordSet");
        QTest::addColumn<QStringList>("typed");     // one entry per form; "!" cancels
        QTest::addColumn<int>("forms");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("no challenge") << "Basic" << false << QStringList() << 0 << true;
        QTest::newRow("basic answered") << "Basic" << true << QStringList{"pw1"} << 1 << true;
        QTest::newRow("digest answered") << "Digest" << true << QStringList{"pw1"} << 1 << true;
        QTest::newRow("wrong then right") << "Basic" << true << QStringList{"nope", "pw1"} << 2 << true;
        QTest::newRow("digest wrong then right") << "Digest" << true << QStringList{"nope", "pw1"} << 2 << true;
        QTest::newRow("cancel") << "Basic" << true << QStringList{"!"} << 1 << false;
        QTest::newRow("wrong then cancel") << "Basic" << true << QStringList{"nope", "!"} << 2 << false;
    }

    void login()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, passwordSet);
        QFETCH(QStringList, typed);
        QFETCH(int, forms);
        QFETCH(bool, succeeds);
        DeviceWebServer::Device device;
        device.address = kSwitch;
        device.scheme = scheme;
        device.passwordSet = passwordSet;
        device.password = QStringLiteral("pw1");
        device.realm = QStringLiteral("SM26D");
        QVERIFY(m_server.setDevice(device));

        LoginPrompt prompt;
        for (const QString &t : typed) {
            if (t == QLatin1String("!"))
                prompt.queueCancel();
            else
                prompt.queue(t);
        }
        Client client(kSwitch, DeviceWebLogin::SwitchGroup);
        QByteArray body;
        const QNetworkReply::NetworkError error = client.get(QStringLiteral("/config/icfg_protect_reset"), &body);
        QCOMPARE(error == QNetworkReply::NoError, succeeds);
        QCOMPARE(prompt.forms.size(), forms);
        for (const QString &text : prompt.forms)
            QCOMPARE(text, QStringLiteral("SM26D at ") + kSwitch);
        if (succeeds)
            QCOMPARE(body, QByteArray("0|0"));
        const auto requests = m_server.requests(kSwitch);
        QVERIFY(!requests.isEmpty());
        if (!passwordSet) {
            for (const auto &r : requests)
                QVERIFY(r.header("Authorization").isEmpty());
        }
        // Never the password in the URL, never a remembered one without the box.
        for (const auto &r : requests)
            QVERIFY(!r.path.contains(QLatin1String("pw1")));
        QVERIFY(m_store.entries().isEmpty());
        QVERIFY(!settingsFileText().contains("password"));
    }

    // A second window of the same kind on the same device uses the
    // remembered password once, without a form; a node window asks.
    void rememberedPerKind()
    {
        for (const QString &address : {kSwitch, kSwitch2, kNode}) {
            DeviceWebServer::Device device;
            device.address = address;
            device.kind = address == kNode ? QStringLiteral("node") : QStringLiteral("switch");
            device.passwordSet = true;
            device.password = QStringLiteral("pw1");
            device.realm = QStringLiteral("realm");
            QVERIFY(m_server.setDevice(device));
        }
        LoginPrompt prompt;
        prompt.queue(QStringLiteral("pw1"), true);
        Client first(kSwitch, DeviceWebLogin::SwitchGroup);
        QCOMPARE(first.get(QStringLiteral("/")), QNetworkReply::NoError);
        QCOMPARE(m_store.entries().value(QStringLiteral("StramorTM/password")), QStringLiteral("pw1"));

        Client second(kSwitch, DeviceWebLogin::SwitchGroup);
        QCOMPARE(second.get(QStringLiteral("/")), QNetworkReply::NoError);
        QCOMPARE(prompt.forms.size(), 1);
        QVERIFY(second.login.rememberedOffered());

        prompt.queue(QStringLiteral("pw1"));
        Client node(kNode, DeviceWebLogin::NodeGroup);
        QCOMPARE(node.get(QStringLiteral("/cgi-bin/toolbox_profile.cgi")), QNetworkReply::NoError);
        QCOMPARE(prompt.forms.size(), 2);
        QVERIFY(!settingsFileText().contains("pw1"));
    }

    // Anyone can announce a switch: one at an address that never took the
    // remembered password gets the form first, naming its address, with
    // the password ready; nothing goes to it until the user confirms. Once
    // it took the password it logs in without a form, as the known one does.
    void rememberedOnlyToTrustedDevices()
    {
        QVERIFY(setSwitches({kSwitch, kSwitch2}, QStringLiteral("pw1"), QStringLiteral("SM26D")));
        LoginPrompt prompt;
        prompt.queue(QStringLiteral("pw1"), true);
        {
            Client known(kSwitch, DeviceWebLogin::SwitchGroup);
            QCOMPARE(known.get(QStringLiteral("/")), QNetworkReply::NoError);
        }
        QCOMPARE(prompt.forms.size(), 1);

        // The user does not know this one and cancels.
        prompt.queueCancel();
        {
            Client stranger(kSwitch2, DeviceWebLogin::SwitchGroup);
            QVERIFY(stranger.get(QStringLiteral("/")) != QNetworkReply::NoError);
        }
        QCOMPARE(prompt.forms.size(), 2);
        QCOMPARE(prompt.forms.last(), QStringLiteral("SM26D at ") + kSwitch2);
        QCOMPARE(prompt.shown.last(), QStringLiteral("pw1"));
        QVERIFY(!m_server.requests(kSwitch2).isEmpty());
        for (const auto &r : m_server.requests(kSwitch2))
            QVERIFY2(r.header("Authorization").isEmpty(), r.header("Authorization").constData());

        // The known switch still logs in without a form.
        {
            Client known(kSwitch, DeviceWebLogin::SwitchGroup);
            QCOMPARE(known.get(QStringLiteral("/")), QNetworkReply::NoError);
        }
        QCOMPARE(prompt.forms.size(), 2);

        // Confirmed: the password goes, the switch is known from then on.
        prompt.queueShown();
        {
            Client confirmed(kSwitch2, DeviceWebLogin::SwitchGroup);
            QCOMPARE(confirmed.get(QStringLiteral("/")), QNetworkReply::NoError);
        }
        QCOMPARE(prompt.forms.size(), 3);
        QVERIFY(m_server.requests(kSwitch2).last().authorized);
        {
            Client again(kSwitch2, DeviceWebLogin::SwitchGroup);
            QCOMPARE(again.get(QStringLiteral("/")), QNetworkReply::NoError);
        }
        QCOMPARE(prompt.forms.size(), 3);
        // Kept on this computer, never with a password.
        QCOMPARE(QSettings().value(QStringLiteral("StramorTM/trustedDevices")).toStringList(),
                 (QStringList{kSwitch, kSwitch2}));
        QVERIFY(!settingsFileText().contains("pw1"));
    }

    void trustedByMacAndAddress_data()
    {
        QTest::addColumn<QStringList>("trusted"); // the list before
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("mac");
        QTest::addColumn<bool>("asked");
        const QString mac = QStringLiteral("00:50:c2:00:00:01");
        const QString known = mac + QLatin1Char('@') + kSwitch;
        QTest::newRow("known MAC at its address") << QStringList{known} << kSwitch << "00:50:C2:00:00:01" << false;
        // Anyone can claim a MAC in an ArtPollReply: the device tree then
        // shows the new address under the known device.
        QTest::newRow("known MAC at a new address") << QStringList{known} << kSwitch2 << mac << true;
        QTest::newRow("new MAC at a known address") << QStringList{known} << kSwitch << "00:50:c2:00:00:02" << true;
        QTest::newRow("known address, no MAC") << QStringList{kSwitch} << kSwitch << QString() << false;
        QTest::newRow("known address, its MAC heard since") << QStringList{kSwitch} << kSwitch << mac << true;
        // Older versions named a device by its MAC alone: that says nothing
        // about the address, so it trusts none.
        QTest::newRow("MAC-only entry of an older version") << QStringList{mac, kSwitch2} << kSwitch << mac << true;
    }

    // A device is known by its MAC and its address together: any other
    // pair gets the form naming its address, with the remembered password
    // ready and nothing sent until the user confirms; once confirmed and
    // accepted, the pair is trusted.
    void trustedByMacAndAddress()
    {
        QFETCH(QStringList, trusted);
        QFETCH(QString, address);
        QFETCH(QString, mac);
        QFETCH(bool, asked);
        QVERIFY(setSwitches({kSwitch, kSwitch2}, QStringLiteral("pw1"), QStringLiteral("SM26D")));
        QVERIFY(m_store.write(QStringLiteral("StramorTM/password"), QStringLiteral("pw1")));
        const QString key = QStringLiteral("StramorTM/trustedDevices");
        QSettings().setValue(key, trusted);
        const auto client = [&]() {
            auto made = std::make_unique<Client>(address, DeviceWebLogin::SwitchGroup);
            made->login.setDeviceMac(mac);
            return made;
        };

        LoginPrompt prompt;
        prompt.queueCancel();
        QCOMPARE(client()->get(QStringLiteral("/")) == QNetworkReply::NoError, !asked);
        if (!asked) {
            QVERIFY(prompt.forms.isEmpty());
            QVERIFY(m_server.requests(address).last().authorized);
            QCOMPARE(QSettings().value(key).toStringList(), trusted);
            return;
        }
        QCOMPARE(prompt.forms, QList<QString>{QStringLiteral("SM26D at ") + address});
        QCOMPARE(prompt.shown, QList<QString>{QStringLiteral("pw1")});
        QVERIFY(!m_server.requests(address).isEmpty());
        for (const auto &r : m_server.requests(address))
            QVERIFY2(r.header("Authorization").isEmpty(), r.header("Authorization").constData());
        QCOMPARE(QSettings().value(key).toStringList(), trusted);

        // Confirmed: the password goes, and the device is trusted at this
        // address from then on.
        prompt.queueShown();
        QCOMPARE(client()->get(QStringLiteral("/")), QNetworkReply::NoError);
        QCOMPARE(prompt.forms.size(), 2);
        QVERIFY(m_server.requests(address).last().authorized);
        QStringList expected = trusted;
        expected.removeAll(mac);
        expected << mac.toLower() + QLatin1Char('@') + address;
        QCOMPARE(QSettings().value(key).toStringList(), expected);
        QCOMPARE(client()->get(QStringLiteral("/")), QNetworkReply::NoError);
        QCOMPARE(prompt.forms.size(), 2);
    }

    // Remembering another password forgets the devices that took the old one.
    void newPasswordForgetsTrusted()
    {
        DeviceWebLogin::trust(DeviceWebLogin::NodeGroup, kNode);
        QVERIFY(DeviceWebLogin::remember(DeviceWebLogin::NodeGroup, QStringLiteral("one")));
        QVERIFY(!DeviceWebLogin::isTrusted(DeviceWebLogin::NodeGroup, kNode));
        DeviceWebLogin::trust(DeviceWebLogin::NodeGroup, kNode);
        QVERIFY(DeviceWebLogin::remember(DeviceWebLogin::NodeGroup, QStringLiteral("one")));
        QVERIFY(DeviceWebLogin::isTrusted(DeviceWebLogin::NodeGroup, kNode));
        QVERIFY(!DeviceWebLogin::isTrusted(DeviceWebLogin::SwitchGroup, kNode));
    }

    // A remembered password the device refuses is offered once; then the form.
    void rememberedRefused()
    {
        DeviceWebServer::Device device;
        device.address = kSwitch;
        device.passwordSet = true;
        device.password = QStringLiteral("new");
        QVERIFY(m_server.setDevice(device));
        QVERIFY(m_store.write(QStringLiteral("StramorTM/password"), QStringLiteral("old")));
        LoginPrompt prompt;
        prompt.queue(QStringLiteral("new"));
        Client client(kSwitch, DeviceWebLogin::SwitchGroup);
        QCOMPARE(client.get(QStringLiteral("/")), QNetworkReply::NoError);
        QCOMPARE(prompt.forms.size(), 1);
        QCOMPARE(m_store.entries().value(QStringLiteral("StramorTM/password")), QStringLiteral("old"));
        // The window's password answers its next requests without a form.
        QCOMPARE(client.get(QStringLiteral("/config/icfg_profile_list")), QNetworkReply::NoError);
        QCOMPARE(prompt.forms.size(), 1);
    }

    void oldSettingsValue_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << QByteArray("cHcx") << "pw1";
        QTest::newRow("non-ASCII") << QString::fromUtf8("p\xc3\xa4ss").toUtf8().toBase64() << QString::fromUtf8("p\xc3\xa4ss");
        QTest::newRow("zero byte ends it") << QByteArray("pw1\0tail", 8).toBase64() << "pw1";
        QTest::newRow("outside the alphabet skipped") << QByteArray("cH*cx") << "pw1";
    }

    // Moved at start into the store; the settings then hold no password.
    void oldSettingsValue()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, password);
        QSettings().setValue(QStringLiteral("NodeTM/password"), QString::fromLatin1(stored));
        DeviceWebLogin::moveOldPasswords();
        QCOMPARE(m_store.entries().value(QStringLiteral("NodeTM/password")), password);
        QVERIFY(!QSettings().contains(QStringLiteral("NodeTM/password")));
    }

    // While the store cannot be reached the old value still logs in, and
    // stays where it is.
    void oldSettingsValueStoreDown()
    {
        DeviceWebServer::Device device;
        device.address = kNode;
        device.kind = QStringLiteral("node");
        device.passwordSet = true;
        device.password = QStringLiteral("pw1");
        QVERIFY(m_server.setDevice(device));
        QSettings().setValue(QStringLiteral("NodeTM/password"), QStringLiteral("cHcx"));
        m_store.setFailing(true);
        DeviceWebLogin::moveOldPasswords();
        QVERIFY(QSettings().contains(QStringLiteral("NodeTM/password")));
        LoginPrompt prompt;
        // The node never took it before: the form comes with it filled in.
        prompt.queueShown();
        Client client(kNode, DeviceWebLogin::NodeGroup);
        QCOMPARE(client.get(QStringLiteral("/cgi-bin/toolbox_profile.cgi")), QNetworkReply::NoError);
        QCOMPARE(prompt.shown, QList<QString>{QStringLiteral("pw1")});
        QVERIFY(QSettings().contains(QStringLiteral("NodeTM/password")));
        m_store.setFailing(false);
        // First challenge of a fresh window once the store is back: moved.
        Client later(kNode, DeviceWebLogin::NodeGroup);
        QCOMPARE(later.get(QStringLiteral("/cgi-bin/toolbox_profile.cgi")), QNetworkReply::NoError);
        QCOMPARE(prompt.forms.size(), 1);
        QCOMPARE(m_store.entries().value(QStringLiteral("NodeTM/password")), QStringLiteral("pw1"));
        QVERIFY(!QSettings().contains(QStringLiteral("NodeTM/password")));
    }

    // "Remember" against a failing store: said once, kept in the window only.
    void failingStore()
    {
        DeviceWebServer::Device device;
        device.address = kSwitch;
        device.passwordSet = true;
        device.password = QStringLiteral("pw1");
        QVERIFY(m_server.setDevice(device));
        m_store.setFailing(true);
        LoginPrompt prompt;
        prompt.queue(QStringLiteral("pw1"), true);
        prompt.queue(QStringLiteral("pw1"), true);
        Client client(kSwitch, DeviceWebLogin::SwitchGroup);
        QCOMPARE(client.get(QStringLiteral("/")), QNetworkReply::NoError);
        Client other(kSwitch, DeviceWebLogin::SwitchGroup);
        QCOMPARE(other.get(QStringLiteral("/")), QNetworkReply::NoError);
        QCOMPARE(prompt.forms.size(), 2);
        QCOMPARE(prompt.others.size(), 1);
        QCOMPARE(prompt.others.first().kind, Prompt::Kind::Warning);
        QVERIFY(!settingsFileText().contains("pw1"));
        QVERIFY(!settingsFileText().contains(QByteArray("pw1").toBase64()));
    }

    // An empty password remembered clears what was remembered.
    void emptyRememberedClears()
    {
        QVERIFY(m_store.write(QStringLiteral("StramorTM/password"), QStringLiteral("old")));
        QVERIFY(DeviceWebLogin::remember(DeviceWebLogin::SwitchGroup, QString()));
        QVERIFY(DeviceWebLogin::rememberedPassword(DeviceWebLogin::SwitchGroup).isEmpty());
    }

    // A password that would move the host of a URL logs in on the device;
    // the address it names sees nothing.
    void passwordIsNotAUrl()
    {
        QTcpServer elsewhere;
        QVERIFY(elsewhere.listen(QHostAddress(kElsewhere), 80));
        const QString password = QStringLiteral("x@127.0.0.9/#");
        DeviceWebServer::Device device;
        device.address = kSwitch;
        device.passwordSet = true;
        device.password = password;
        QVERIFY(m_server.setDevice(device));
        LoginPrompt prompt;
        prompt.queue(password);
        Client client(kSwitch, DeviceWebLogin::SwitchGroup);
        QCOMPARE(client.get(QStringLiteral("/config/icfg_profile_list")), QNetworkReply::NoError);
        QCOMPARE(client.get(QStringLiteral("/config/icfg_protect_reset")), QNetworkReply::NoError);
        QTest::qWait(200);
        QVERIFY(!elsewhere.hasPendingConnections());
        QVERIFY(m_server.requests(kSwitch).last().authorized);
    }

    // A redirect is not followed, so a device cannot send the login elsewhere.
    void redirectNotFollowed()
    {
        QTcpServer elsewhere;
        QVERIFY(elsewhere.listen(QHostAddress(kElsewhere), 80));
        DeviceWebServer::Reply moved;
        moved.status = 302;
        moved.reason = "Found";
        moved.headers = {{"Location", "http://127.0.0.9/"}};
        QVERIFY(m_server.setReply(kSwitch, "GET", QStringLiteral("/moved"), moved));
        DeviceWebServer::Device device;
        device.address = kSwitch;
        QVERIFY(m_server.setDevice(device));
        LoginPrompt prompt;
        Client client(kSwitch, DeviceWebLogin::SwitchGroup);
        client.get(QStringLiteral("/moved"));
        QTest::qWait(200);
        QVERIFY(!elsewhere.hasPendingConnections());
    }

    // The device's realm is text, shown as written and cut to length.
    void realmIsPlainText()
    {
        DeviceWebServer::Device device;
        device.address = kSwitch;
        device.passwordSet = true;
        device.password = QStringLiteral("pw1");
        device.realm = QStringLiteral("<img src=x>") + QString(300, QLatin1Char('r'));
        QVERIFY(m_server.setDevice(device));
        LoginPrompt prompt;
        prompt.queue(QStringLiteral("pw1"));
        Client client(kSwitch, DeviceWebLogin::SwitchGroup);
        QCOMPARE(client.get(QStringLiteral("/")), QNetworkReply::NoError);
        QCOMPARE(prompt.forms.size(), 1);
        QVERIFY(prompt.plainText.first());
        QCOMPARE(prompt.forms.first(), device.realm.left(DeviceWebLogin::MaxDeviceInfoLength) + " at " + kSwitch);
    }

    void emptyRealm()
    {
        DeviceWebServer::Device device;
        device.address = kSwitch;
        device.passwordSet = true;
        device.password = QStringLiteral("pw1");
        QVERIFY(m_server.setDevice(device));
        LoginPrompt prompt;
        prompt.queue(QStringLiteral("pw1"));
        Client client(kSwitch, DeviceWebLogin::SwitchGroup);
        QCOMPARE(client.get(QStringLiteral("/")), QNetworkReply::NoError);
        QCOMPARE(prompt.forms, QList<QString>{QStringLiteral(" at ") + kSwitch});
    }

    void uploadStall_data()
    {
        QTest::addColumn<QString>("misbehave");
        QTest::addColumn<int>("fileSize");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("taken slowly") << "slow_read" << 32 * 1024 * 1024 << QByteArray("OK") << true;
        QTest::newRow("answered slowly") << "trickle" << 1024 << QByteArray(45, 'k') << true;
        QTest::newRow("stalled") << "silence" << 1024 << QByteArray("OK") << false;
    }

    // An upload that keeps going, in either direction, outlives the request
    // time-out and a stall time-out's worth of time; one that makes no
    // progress fails once it has stalled that long, not sooner.
    void uploadStall()
    {
        QFETCH(QString, misbehave);
        QFETCH(int, fileSize);
        QFETCH(QByteArray, answer);
        QFETCH(bool, succeeds);
        constexpr int kRequestMs = 300;
        constexpr int kStallMs = 2500;
        DeviceWebServer::Device device;
        device.address = kSwitch;
        QVERIFY(m_server.setDevice(device));
        DeviceWebServer::Reply reply;
        reply.body = answer;
        reply.misbehave = misbehave;
        QVERIFY(m_server.setReply(kSwitch, "POST", QStringLiteral("/upload"), reply));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("firmware.bin"));
        {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(QByteArray(fileSize, 'f')) == fileSize);
        }

        DeviceWebLogin::setTimeouts(kRequestMs, kStallMs);
        Client client(kSwitch, DeviceWebLogin::SwitchGroup);
        QHttpMultiPart *multiPart = DeviceWebLogin::newMultiPart(nullptr);
        QFile *file = nullptr;
        QCOMPARE(DeviceWebLogin::openUploadFile(path, multiPart, &file), DeviceWebLogin::FileCheck::Ok);
        multiPart->append(DeviceWebLogin::filePart("firmware", file));
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<QNetworkReply> sent(client.login.post(QStringLiteral("/upload"), multiPart));
        QSignalSpy finished(sent.get(), &QNetworkReply::finished);
        QVERIFY(finished.wait(60000));
        const qint64 took = clock.elapsed();
        DeviceWebLogin::setTimeouts(0, 0);
        QByteArray body;
        QCOMPARE(DeviceWebLogin::readReply(sent.get(), &body), succeeds);
        if (succeeds) {
            QCOMPARE(body, answer);
            QVERIFY(m_server.waitForRequests(1, kSwitch, QStringLiteral("/upload")));
            QVERIFY(m_server.requests(kSwitch, QStringLiteral("/upload")).last().complete);
            // Longer than a stall: progress restarted the stall time-out.
            QVERIFY2(took > kStallMs * 5 / 4, qPrintable(QString::number(took)));
        } else {
            // Timers may fire a little early; no sooner than that, though.
            QVERIFY2(took >= kStallMs * 9 / 10, qPrintable(QString::number(took)));
        }
    }

    // A reply past the cap is cut off and counts as failed.
    void replyCap()
    {
        DeviceWebServer::Reply big;
        big.body = "0123456789abcdef";
        big.size = 2 * 1024 * 1024;
        QByteArray body;
        QVERIFY(fetchScripted(big, &body) != QNetworkReply::NoError);
        QVERIFY(body.isEmpty());
    }

    // A device whose answer never ends fails the request and frees what it
    // sent: a body without end at the cap, an answer that trickles in without
    // going silent at the request's deadline (an upload's too, whose stall
    // limit the trickle keeps resetting). One warning line each.
    void endlessReply_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("upload");
        QTest::addColumn<QString>("warning");
        const int endless = int(EndlessHttpPeer::Mode::Endless);
        const int trickle = int(EndlessHttpPeer::Mode::Trickle);
        QTest::newRow("endless body") << endless << false
                                      << "^Reply from http://127.0.0.10/page longer than 1048576 bytes; request aborted$";
        QTest::newRow("endless body of an upload") << endless << true
                                                   << "^Reply from http://127.0.0.10/page longer than 1048576 bytes";
        QTest::newRow("trickle") << trickle << false
                                 << "^No whole reply from http://127.0.0.10/page within 400 ms; request aborted$";
        QTest::newRow("trickle of an upload") << trickle << true
                                              << "^No whole reply from http://127.0.0.10/page within 600 ms";
    }
    void endlessReply()
    {
        QFETCH(int, mode);
        QFETCH(bool, upload);
        QFETCH(QString, warning);
        EndlessHttpPeer device{EndlessHttpPeer::Mode(mode)};
        device.setTrickleInterval(20);
        QVERIFY(device.listen(QHostAddress(QStringLiteral("127.0.0.10"))));
        DeviceWebLogin::setTimeouts(400, 5000, 600);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        DeviceWebLogin login(QHostAddress(QStringLiteral("127.0.0.10")), DeviceWebLogin::SwitchGroup);
        QNetworkReply *reply = nullptr;
        if (upload) {
            QHttpMultiPart *multiPart = DeviceWebLogin::newMultiPart(nullptr);
            multiPart->append(DeviceWebLogin::formPart("name", "value"));
            reply = login.post(QStringLiteral("/page"), multiPart);
        } else {
            reply = login.get(QStringLiteral("/page"));
        }
        int finished = 0;
        bool ok = true;
        QByteArray body = "unset";
        DeviceWebLogin::onFinished(reply, &login, [&](bool replyOk, QByteArray &replyBody) {
            ++finished;
            ok = replyOk;
            body = replyBody;
        });
        QTRY_COMPARE_WITH_TIMEOUT(finished, 1, 20000);
        QVERIFY(!ok);
        QVERIFY(body.isEmpty());
        QTRY_COMPARE(device.closedByPeer(), 1);
        QVERIFY2(device.sentBytes() < 32 * 1024 * 1024, qPrintable(QString::number(device.sentBytes())));
        QTRY_COMPARE(login.manager()->findChildren<QNetworkReply *>().size(), 0);
        DeviceWebLogin::setTimeouts(0, 0, 0);
    }

    // A device that challenges with a body without end: the login form comes
    // from the challenge's head, and its body is never read (Qt's own client
    // kept all of it in memory before it asked for a login).
    void endlessChallenge_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("typed"); // one entry per form; "!" cancels
        const int endless = int(EndlessHttpPeer::Mode::Endless);
        const int trickle = int(EndlessHttpPeer::Mode::Trickle);
        QTest::newRow("endless, cancelled") << endless << QStringList{"!"};
        QTest::newRow("endless, refused then cancelled") << endless << QStringList{"pw1", "!"};
        QTest::newRow("trickle, cancelled") << trickle << QStringList{"!"};
    }
    void endlessChallenge()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, typed);
        EndlessHttpPeer device{EndlessHttpPeer::Mode(mode)};
        device.setStatus(401, "Unauthorized");
        device.addHeader("WWW-Authenticate", "Basic realm=\"switch\"");
        QVERIFY(device.listen(QHostAddress(QStringLiteral("127.0.0.10"))));
        LoginPrompt prompt;
        for (const QString &entry : typed) {
            if (entry == QLatin1String("!"))
                prompt.queueCancel();
            else
                prompt.queue(entry);
        }
        Client client(QStringLiteral("127.0.0.10"), DeviceWebLogin::SwitchGroup);
        QCOMPARE(client.get(QStringLiteral("/page")), QNetworkReply::AuthenticationRequiredError);
        QCOMPARE(prompt.forms, QVector<QString>(typed.size(), QStringLiteral("switch at 127.0.0.10")).toList());
        QCOMPARE(device.requests(), typed.size());
        QTRY_COMPARE(device.closedByPeer(), typed.size());
        QVERIFY2(device.sentBytes() < 32 * 1024 * 1024, qPrintable(QString::number(device.sentBytes())));
    }

    void readReply_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QVariant>("length");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("ok");
        const QByteArray body = "<status>OK</status><text>Done</text>";
        QTest::newRow("whole body") << body << QVariant(body.size()) << int(QNetworkReply::NoError) << true;
        QTest::newRow("no length") << body << QVariant() << int(QNetworkReply::NoError) << true;
        QTest::newRow("empty body, length 0") << QByteArray() << QVariant(0) << int(QNetworkReply::NoError) << true;
        QTest::newRow("cut short, no error") << body.left(18) << QVariant(body.size()) << int(QNetworkReply::NoError)
                                             << false;
        QTest::newRow("whole body, error") << body << QVariant(body.size())
                                           << int(QNetworkReply::RemoteHostClosedError) << false;
    }

    // A reply counts only when it came whole and without an error.
    void readReply()
    {
        QFETCH(QByteArray, body);
        QFETCH(QVariant, length);
        QFETCH(int, error);
        QFETCH(bool, ok);
        CannedReply reply(body, length, QNetworkReply::NetworkError(error));
        QByteArray read;
        QCOMPARE(DeviceWebLogin::readReply(&reply, &read), ok);
        QCOMPARE(read, body);
    }

    // A compressed reply announces the length of what came over the wire,
    // here more than the text it unpacks to.
    void compressedReply()
    {
        QProcess gzip;
        gzip.start(QStringLiteral("gzip"), {QStringLiteral("-c")});
        QVERIFY(gzip.waitForStarted());
        const QByteArray text = "0|1";
        gzip.write(text);
        gzip.closeWriteChannel();
        QVERIFY(gzip.waitForFinished());
        DeviceWebServer::Reply packed;
        packed.body = gzip.readAllStandardOutput();
        packed.headers = {{"Content-Encoding", "gzip"}};
        QVERIFY(packed.body.size() > text.size());
        QByteArray body;
        QCOMPARE(fetchScripted(packed, &body), QNetworkReply::NoError);
        QCOMPARE(body, text);
    }

    // Against a real Secret Service (gnome-keyring in a D-Bus session of its
    // own): a password remembered by one switch window logs in the next one,
    // and no file holds it.
    void rememberedInKeyring()
    {
        const QString password = QStringLiteral("kr-pw@1");
        if (KeyringSession::isChild()) {
            CredentialStore::setInstance(nullptr);
            LoginPrompt prompt;
            prompt.queue(password, true);
            Client first(kSwitch, DeviceWebLogin::SwitchGroup);
            QCOMPARE(first.get(QStringLiteral("/")), QNetworkReply::NoError);
            Client second(kSwitch, DeviceWebLogin::SwitchGroup);
            QCOMPARE(second.get(QStringLiteral("/")), QNetworkReply::NoError);
            QCOMPARE(prompt.forms.size(), 1);
            QCOMPARE(DeviceWebLogin::rememberedPassword(DeviceWebLogin::SwitchGroup), password);
            QDirIterator it(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                if (file.open(QIODevice::ReadOnly))
                    QVERIFY2(!file.readAll().contains(password.toUtf8()), qPrintable(file.fileName()));
            }
            return;
        }
        for (const QString &address : {kSwitch, kSwitch2}) {
            DeviceWebServer::Device device;
            device.address = address;
            device.passwordSet = true;
            device.password = password;
            QVERIFY(m_server.setDevice(device));
        }
        QByteArray output;
        const KeyringSession::Result result = KeyringSession::run(QStringLiteral("rememberedInKeyring"), &output);
        if (result == KeyringSession::Unavailable)
            QSKIP(output.constData());
        QVERIFY2(result == KeyringSession::Passed, output.constData());
        QVERIFY2(output.contains("PASS   : tst_DeviceWebLogin::rememberedInKeyring()"), output.constData());
    }

    void dispositionFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("plain") << "profile" << QByteArray("profile");
        QTest::newRow("quote") << "a\"b" << QByteArray("a%22b");
        QTest::newRow("line break") << "a\r\nb" << QByteArray("a%0D%0Ab");
        QTest::newRow("non-ASCII") << QString::fromUtf8("pr\xc3\xb6""f\xe6\x97\xa5") << QByteArray("pr\xc3\xb6""f\xe6\x97\xa5");
    }

    void dispositionFileName()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, written);
        QCOMPARE(DeviceWebLogin::dispositionFileName(name), written);
    }

private:
    // Switches at these addresses that want the password.
    bool setSwitches(const QStringList &addresses, const QString &password, const QString &realm = QString())
    {
        for (const QString &address : addresses) {
            DeviceWebServer::Device device;
            device.address = address;
            device.passwordSet = true;
            device.password = password;
            device.realm = realm;
            if (!m_server.setDevice(device))
                return false;
        }
        return true;
    }

    // GET of a page the switch (no password) answers with the reply.
    QNetworkReply::NetworkError fetchScripted(const DeviceWebServer::Reply &reply, QByteArray *body)
    {
        if (!m_server.setReply(kSwitch, "GET", QStringLiteral("/scripted"), reply))
            return QNetworkReply::UnknownServerError;
        DeviceWebServer::Device device;
        device.address = kSwitch;
        if (!m_server.setDevice(device))
            return QNetworkReply::UnknownServerError;
        Client client(kSwitch, DeviceWebLogin::SwitchGroup);
        return client.get(QStringLiteral("/scripted"), body);
    }

    MemoryCredentialStore m_store;
    DeviceWebServer m_server;
};

QTEST_MAIN(tst_DeviceWebLogin)
#include "tst_DeviceWebLogin.moc"
