#include "NoHostTestMain.h"
#include "GlobalVar.h"
#include "MainWindowImpl.h"
#include "MonitorApplication.h"
#include "Prompt.h"
#include "TessaraEngine.h"

#include <QApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

#include <vector>

namespace {

// Records warnings and answers them as a person pressing Enter would.
struct WarningRecorder
{
    QList<Prompt::Request> warnings;
    WarningRecorder()
    {
        Prompt::setHandler([this](const Prompt::Request &r) {
            if (r.kind == Prompt::Kind::Warning)
                warnings.append(r);
            Prompt::Answer a;
            a.button = r.defaultButton != QMessageBox::NoButton ? r.defaultButton : QMessageBox::Ok;
            a.dialogResult = QDialog::Rejected;
            return a;
        });
    }
    ~WarningRecorder() { Prompt::setHandler({}); }
};

void storeNetwork(const QString &bcast)
{
    QSettings settings;
    settings.clear();
    settings.setValue("Environment/widgetSet", 1);
    settings.setValue("Network/ip", "127.0.0.1");
    settings.setValue("Network/subnet", "255.0.0.0");
    settings.setValue("Network/bcast", bcast);
    settings.setValue("Network/mac", "02:00:00:aa:bb:cc");
    settings.sync();
}

} // namespace

// The window's part in Tessara discovery: the engine on the chosen address,
// announcing the program, and the warning when its port is taken.
class tst_MainWindowTessara : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        MonitorApplication::setIdentity();
        // The checks read diagnostic lines, which are off by default.
        QLoggingCategory::setFilterRules(QStringLiteral("tessara.network.debug=true"));
    }
    void cleanupTestCase() { MainWindowImpl::shutdownGlobalState(); }

    // First start: the preferences dialog stays open for longer than a
    // heartbeat interval and is closed with Ok. The heartbeats sent meanwhile
    // must not keep the discovery port from being bound.
    // First of the tests: the settings store is read once per process.
    void firstStartStillHearsNodes()
    {
        storeNetwork("127.0.0.1");
        QSettings().remove("Environment/widgetSet");
        QList<Prompt::Request> warnings;
        int dialogs = 0;
        Prompt::setHandler([&](const Prompt::Request &r) {
            Prompt::Answer a;
            if (r.kind == Prompt::Kind::Dialog) {
                ++dialogs;
                QTest::qWait(TessaraEngine::HeartbeatIntervalMs * 2);
                a.dialogResult = QDialog::Accepted;
            } else {
                if (r.kind == Prompt::Kind::Warning)
                    warnings.append(r);
                a.button = QMessageBox::Ok;
            }
            return a;
        });
        MainWindowImpl window;
        Prompt::setHandler({});
        QVERIFY(dialogs >= 1);
        for (const Prompt::Request &w : warnings)
            qWarning() << w.title << w.text;
        QVERIFY(warnings.isEmpty());

        // Port 7362 is ours: a node's discovery datagram from elsewhere arrives.
        TessaraEngine *engine = window.tessaraEngine();
        QSignalSpy heard(engine, &TessaraEngine::receivedTessaraDetect);
        TessaraDetect node = TessaraDetect::make();
        node.setClass(2);
        node.setVersion(4);
        node.setModel(11);
        node.setIp(QHostAddress("127.0.0.7"));
        QUdpSocket sender;
        QVERIFY(sender.bind(QHostAddress("127.0.0.7"), 0));
        sender.writeDatagram(reinterpret_cast<const char *>(&node), sizeof node, QHostAddress::LocalHost, 7362);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&heard] {
                for (const QList<QVariant> &args : heard) {
                    if (args.at(0).value<TessaraDetect>().getModel() == 11)
                        return true;
                }
                return false;
            }(),
            10000);
    }

    void announcesItself()
    {
        storeNetwork("127.0.0.1");
        WarningRecorder prompts;
        MainWindowImpl window;
        QVERIFY(prompts.warnings.isEmpty());
        TessaraEngine *engine = window.tessaraEngine();
        QVERIFY(engine);
        QCOMPARE(engine->netMask(), QHostAddress("255.0.0.0"));
        // The engine hears its own heartbeat on the chosen broadcast address.
        QSignalSpy heard(engine, &TessaraEngine::receivedTessaraDetect);
        QVERIFY(heard.wait(TessaraEngine::HeartbeatIntervalMs * 3));
        const auto detect = heard.first().at(0).value<TessaraDetect>();
        QCOMPARE(detect.getModel(), quint16(35));
        QCOMPARE(detect.getIp(), QHostAddress("127.0.0.1"));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(detect.mac), 6), QByteArray::fromHex("020000aabbcc"));
    }

    // With -nohost and no address this computer has, one plain message says
    // what to do; no bind warning blames a firewall.
    void startWithoutUsableAddress_data()
    {
        QTest::addColumn<QString>("ip"); // empty: nothing stored
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing stored") << QString()
                                        << "No network interface is set up: start without -nohost to choose one.";
        QTest::newRow("stored address not here")
            << "192.0.2.77"
            << "The network address 192.0.2.77 is not on this computer: start without -nohost to choose an interface.";
    }
    void startWithoutUsableAddress()
    {
        QFETCH(QString, ip);
        QFETCH(QString, text);
        QSettings settings;
        settings.clear();
        settings.setValue("Environment/widgetSet", 1);
        if (!ip.isEmpty())
            settings.setValue("Network/ip", ip);
        settings.sync();
        QList<Prompt::Request> prompts;
        Prompt::setHandler([&prompts](const Prompt::Request &r) {
            if (r.kind != Prompt::Kind::Dialog)
                prompts.append(r);
            Prompt::Answer a;
            a.button = QMessageBox::Ok;
            return a;
        });
        {
            MainWindowImpl window;
        }
        Prompt::setHandler({});
        QCOMPARE(prompts.size(), 1);
        QCOMPARE(prompts.first().kind, Prompt::Kind::Warning);
        QCOMPARE(prompts.first().title, QStringLiteral("Network interface"));
        QCOMPARE(prompts.first().text, text);
    }

    void portTaken()
    {
        storeNetwork(QString());
        QUdpSocket holder;
        QVERIFY(holder.bind(QHostAddress::AnyIPv4, 7362, QUdpSocket::DontShareAddress));
        WarningRecorder prompts;
        QTest::ignoreMessage(QtDebugMsg, "TessaraEngine Unable to bind to limited broadcast");
        MainWindowImpl window;
        QCOMPARE(prompts.warnings.size(), 1);
        QCOMPARE(prompts.warnings.first().title, QStringLiteral("TessaraEngine protocol"));
        QCOMPARE(prompts.warnings.first().text,
            QStringLiteral("The TessaraEngine was not able to bind to port 7362.\n"
                           "Please check any other applications having this port in use,\n"
                           "or it might be blocked by a firewall."));
        QCOMPARE(window.tessaraEngine()->broadcastAddress(), QHostAddress(QHostAddress::Broadcast));
    }
};

int main(int argc, char *argv[])
{
    return runWithNoHost<tst_MainWindowTessara>(argc, argv);
}
#include "tst_MainWindowTessara.moc"
