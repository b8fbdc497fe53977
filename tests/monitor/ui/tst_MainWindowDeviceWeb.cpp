// The main window with a node of the maker's and a switch on loopback
// addresses, their web pages played by the scripted device web server:
// "List Profiles" by kind, files dropped on the device tree going to the
// devices, and remembered passwords that never reach the settings, a
// project archive or a debug line.
#include "DeviceTreeView.h"
#include "DeviceWebServer.h"
#include "GlobalVar.h"
#include "LoginPrompt.h"
#include "LoopbackMulticast.h"
#include "MainWindowImpl.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"
#include "NetworkDevice.h"
#include "NetworkDeviceData.h"
#include "NetworkPeer.h"
#include "NoHostTestMain.h"
#include "NodeProfileList.h"
#include "PopupMenuAnswer.h"
#include "StramorProfileList.h"
#include "TessaraDetect.h"
#include "TessaraNodePeer.h"
#include "TsraNode.h"
#include "WebTestFiles.h"

#include <QAction>
#include <QListWidget>
#include <QProcess>
#include <QMimeData>
#include <QNetworkInterface>
#include <QSettings>
#include <QUdpSocket>
#include <QtTest>

#include <cstring>

namespace {
const QHostAddress kProgram(QStringLiteral("127.0.0.1"));
const QString kNode = QStringLiteral("127.0.0.5");
const QString kSwitch = QStringLiteral("127.0.0.6");
// Claims the switch's MAC from an address of its own.
const QString kClaimant = QStringLiteral("127.0.0.7");
// Both passwords contain characters with a meaning in URLs. Put unescaped into a
// user:password@host address, the part after the @ would be read as the host.
const QString kSwitchPassword = QStringLiteral("sw@127.0.0.9/#pw");
const QString kNodePassword = QStringLiteral("n0de#/1");

QStringList g_messages;
QtMessageHandler g_previous = nullptr;
// Keeps every message for the search at the end of the test and hands it on to the handler that
// was installed before.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_messages << message;
    if (g_previous)
        g_previous(type, context, message);
}

// A switch report of the switch with MAC 00:11:22:33:44:66.
QByteArray switchReport()
{
    return QByteArray::fromHex("24324300" "00000017" "00000001" "0000000f" "00000000" "00000007" "01" "001122334466");
}

// Gives the peer for an address, or null as long as nothing has been heard from it, which is why
// the polling conditions test the pointer first. Looking it up anew each time avoids holding on to
// a peer across events.
NetworkPeer *peerAt(const QString &ip)
{
    NetworkDeviceData *store = GlobalVar::instance()->networkDeviceData();
    return store->getUniquePeer(QHostAddress(ip));
}

// Searches the second level of the tree: top rows are devices, their children the addresses under
// them. An address that is not listed gives an invalid index.
QModelIndex rowOf(QAbstractItemModel *model, const QString &ip)
{
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex device = model->index(r, 0);
        for (int c = 0; c < model->rowCount(device); ++c)
            if (model->index(c, 0, device).data().toString() == ip)
                return model->index(c, 0, device);
    }
    return QModelIndex();
}

} // namespace

// One long run whose stages build on each other: the devices are heard, the profile lists log in,
// files are dropped using those logins, a second address claims the switch's MAC, and finally the
// outputs are searched for passwords. The login forms are counted across all stages, so an extra
// or missing form shows up in every later count.
class tst_MainWindowDeviceWeb : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The checks read diagnostic lines, which are off by default.
        QLoggingCategory::setFilterRules(QStringLiteral("tessara.*.debug=true"));
        // A skip in initTestCase keeps QtTest from running the test functions at all.
        if (!qEnvironmentVariableIsSet("TESSARA_TEST_NETNS"))
            QSKIP("needs a network namespace of its own (port 80 on loopback addresses)");
        QString error;
        QVERIFY2(LoopbackMulticast::enable(&error), qPrintable(error));
        MonitorApplication::setIdentity();
        CredentialStore::setInstance(&m_store);
        // Installed before the window exists, so that messages from its start-up are collected
        // too.
        g_previous = qInstallMessageHandler(collect);
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(g_previous);
        MainWindowImpl::shutdownGlobalState();
    }

    void endToEnd()
    {
        QSettings settings;
        settings.clear();
        settings.setValue("Network/ip", kProgram.toString());
        settings.setValue("Network/interface", "lo");
        // The mask keeps only the first byte, so all the loopback addresses used here lie in one
        // network; its broadcast address has the other three bytes at 255.
        settings.setValue("Network/subnet", "255.0.0.0");
        settings.setValue("Network/bcast", "127.255.255.255");
        settings.setValue("Environment/widgetSet", 1);
        settings.setValue("Environment/widgetNetworkDev", true);
        settings.sync();

        DeviceWebServer server;
        QVERIFY(server.start({kNode, kSwitch, kClaimant}));
        DeviceWebServer::Device switchDevice;
        switchDevice.address = kSwitch;
        switchDevice.passwordSet = true;
        switchDevice.password = kSwitchPassword;
        switchDevice.realm = QStringLiteral("Stramor16B");
        QVERIFY(server.setDevice(switchDevice));
        DeviceWebServer::Device nodeDevice;
        nodeDevice.address = kNode;
        nodeDevice.kind = QStringLiteral("node");
        nodeDevice.passwordSet = true;
        nodeDevice.password = kNodePassword;
        nodeDevice.scheme = QStringLiteral("Digest");
        // The realm is text supplied by the device. The markup in it must arrive in the login form
        // unchanged, which is checked after the node's login.
        nodeDevice.realm = QStringLiteral("<b>Relaybox</b>");
        QVERIFY(server.setDevice(nodeDevice));
        // Uploads to the node will be answered with status 500, which gives the second drop its
        // error row.
        DeviceWebServer::Reply failed;
        failed.status = 500;
        failed.reason = "Internal Server Error";
        QVERIFY(server.setReply(kNode, "POST", QStringLiteral("/cgi-bin/toolbox_profile.cgi"), failed));

        // Declared after the server and before the window: locals are destroyed in reverse order,
        // so the window goes first and both helpers outlive it.
        LoginPrompt prompt;
        MainWindowImpl window;
        QVERIFY(!window.startCancelled());

        // The node announces itself and takes the session.
        TessaraNodePeer node{QHostAddress(kNode)};
        QVERIFY(node.listen());
        TessaraDetect detect = TessaraDetect::make();
        detect.setClass(2);
        detect.setVersion(4);
        detect.setModel(8);
        detect.setIp(QHostAddress(kNode));
        const quint8 mac[6] = {0x02, 0x43, 0x56, 0x00, 0x01, 0x05};
        std::memcpy(detect.mac, mac, 6);
        QUdpSocket nodeSocket;
        // Binding to the node's address makes it the sender's address, by which the program tells
        // devices apart; port 0 lets the system pick a free port.
        QVERIFY(nodeSocket.bind(QHostAddress(kNode), 0));
        // The first datagram makes the device, the next one starts the session.
        auto announce = [&]() {
            nodeSocket.writeDatagram(reinterpret_cast<const char *>(&detect), sizeof detect, kProgram,
                                     Tessara::DiscoveryPort);
            return peerAt(kNode) && peerAt(kNode)->getTessaraDeviceData()
                && peerAt(kNode)->getTessaraDeviceData()->isConnected();
        };
        // The macro evaluates its condition again on each poll, so every round sends another
        // datagram until the session stands or 20 seconds have passed.
        QTRY_VERIFY_WITH_TIMEOUT(announce(), 20000);

        // The switch reports; its web login's realm names the model.
        QUdpSocket switchSocket;
        QVERIFY(switchSocket.bind(QHostAddress(kSwitch), 0));
        auto report = [&]() { switchSocket.writeDatagram(switchReport(), QHostAddress("239.192.243.243"), 19243); };
        report();
        // Waits for the model number and not just for the peer: the report alone creates the
        // device, while the model is known only after the web probe has seen the realm.
        QTRY_VERIFY_WITH_TIMEOUT(peerAt(kSwitch) && peerAt(kSwitch)->getTessaraDeviceData()
                                     && peerAt(kSwitch)->getTessaraDeviceData()->getOem() == 48, 20000);
        QVERIFY(prompt.forms.isEmpty()); // the probe asks nobody

        // "List Profiles" by kind.
        QCOMPARE(peerAt(kSwitch)->contextMenuEntries(), (QStringList{"Bandwith monitor", "List Profiles"}));
        QCOMPARE(peerAt(kNode)->contextMenuEntries(), QStringList{"List Profiles"});
        // The login answer and the menu choice are set up before the click, because the menu and
        // the form it leads to are answered from them.
        prompt.queue(kSwitchPassword, true);
        PopupMenuAnswer menu;
        menu.arm(QStringLiteral("List Profiles"));
        peerAt(kSwitch)->rightClicked();
        QVERIFY(peerAt(kSwitch)->getStramorProfileList() && peerAt(kSwitch)->getStramorProfileList()->isVisible());
        // Each kind of device opens its own kind of list window; the other one must not be
        // created.
        QVERIFY(!peerAt(kSwitch)->getNodeProfileList());
        QTRY_COMPARE_WITH_TIMEOUT(peerAt(kSwitch)->getStramorProfileList()->listWidget()->count(), 10, 20000);
        // Exactly one form so far, made of the device's realm and its address.
        QCOMPARE(prompt.forms, QList<QString>{QStringLiteral("Stramor16B at ") + kSwitch});

        prompt.queue(kNodePassword, true);
        PopupMenuAnswer nodeMenu;
        nodeMenu.arm(QStringLiteral("List Profiles"));
        peerAt(kNode)->rightClicked();
        QVERIFY(peerAt(kNode)->getNodeProfileList() && !peerAt(kNode)->getStramorProfileList());
        QTRY_COMPARE_WITH_TIMEOUT(peerAt(kNode)->getNodeProfileList()->listWidget()->count(), 40, 20000);
        QCOMPARE(prompt.forms.size(), 2);
        QCOMPARE(prompt.forms.last(), QStringLiteral("<b>Relaybox</b> at ") + kNode);

        // Files dropped on the tree.
        DeviceTreeView *view = window.findChild<DeviceTreeView *>();
        QVERIFY(view);
        QTemporaryDir dir;
        // The text has 16 bytes and the explicit zero makes 17. The length is passed because the
        // array would otherwise end at the zero, and the upload is later compared byte for byte,
        // zero included.
        const QByteArray profileBytes("hostname studio\n\0", 17);
        const QString switchProfile = dir.filePath(QStringLiteral("studio"));
        const QString nodeProfile = dir.filePath(QStringLiteral("club.prf"));
        for (const QString &path : {switchProfile, nodeProfile}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(profileBytes) == profileBytes.size());
        }
        // Plays a file drop on the row of one address and returns whether the drop was accepted.
        // The row is made the only selected one, then the handler for other dialogs is set, which
        // picks the slot in the first dialog and holds the second open until a result is listed.
        auto drop = [&](const QString &ip, const QString &path, const QString &slot, const QString &uploadPath) {
            view->selectionModel()->clearSelection();
            const QModelIndex row = rowOf(view->model(), ip);
            view->selectionModel()->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            prompt.other = [&](const Prompt::Request &request) {
                Prompt::Answer answer;
                answer.dialogResult = QDialog::Accepted;
                if (request.title == QLatin1String("Choose a profile slot")) {
                    // first() needs a match, so the slot must be an exact entry of the list that
                    // the dialog shows.
                    view->listWidget()->setCurrentItem(view->listWidget()->findItems(slot, Qt::MatchExactly).first());
                } else {
                    // Open until the device has the upload and its answer is in.
                    server.waitForRequests(1, ip, uploadPath);
                    QElapsedTimer waited;
                    waited.start();
                    // The request reaching the server is not enough, since its reply still has to
                    // come back and be listed. qWait runs the event loop meanwhile, and the limit
                    // of 20 seconds keeps a lost reply from hanging the test.
                    while (view->listWidget()->count() == 0 && waited.elapsed() < 20000)
                        QTest::qWait(50);
                }
                return answer;
            };
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(path)});
            // A drop is preceded by a drag enter, as in a real drag. Both go to the viewport,
            // whose coordinates visualRect uses.
            QDragEnterEvent enter(view->visualRect(row).center(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view->viewport(), &enter);
            QDropEvent event(view->visualRect(row).center(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            // sendEvent returns only after the event has been handled, so the dialogs have been
            // answered by then.
            QApplication::sendEvent(view->viewport(), &event);
            // The handler refers to this call's arguments, so it must not stay installed after the
            // return.
            prompt.other = nullptr;
            return event.isAccepted();
        };
        // Forgets the requests of the profile lists, so that the single upload counted below is
        // the one from the drop.
        server.clearRequests();
        report(); // still heard
        QTRY_VERIFY(peerAt(kSwitch)->getTessaraDeviceData()->isConnected());
        QVERIFY(drop(kSwitch, switchProfile, QStringLiteral("SlotA"), QStringLiteral("/config/icfg_profile_upload")));
        QCOMPARE(WebTestFiles::rows(view->listWidget()), QStringList{kSwitch + ": OK: Done"});
        const auto uploads = server.requests(kSwitch, QStringLiteral("/config/icfg_profile_upload"));
        QCOMPARE(uploads.size(), 1);
        // The upload is a form with named parts: one carries the chosen slot, another the file's
        // bytes.
        QCOMPARE(uploads.first().part(QStringLiteral("slot_name"))->data, QByteArray("SlotA"));
        QCOMPARE(uploads.first().part(QStringLiteral("source_file"))->data, profileBytes);
        QVERIFY(!server.requests(kSwitch, QStringLiteral("/")).isEmpty()); // the login trigger

        QVERIFY(drop(kNode, nodeProfile, QStringLiteral("Slot40"), QStringLiteral("/cgi-bin/toolbox_profile.cgi")));
        QCOMPARE(WebTestFiles::rows(view->listWidget()),
                 QStringList{kNode + ": Error: Got no reply from device.\nPlease try again"});
        QCOMPARE(prompt.forms.size(), 2); // both windows logged in already

        // Remembered, in the credential store only.
        QCOMPARE(m_store.entries().value(QStringLiteral("StramorTM/password")), kSwitchPassword);
        QCOMPARE(m_store.entries().value(QStringLiteral("NodeTM/password")), kNodePassword);
        // The devices that took them, known by the MACs the tree heard and
        // their addresses.
        for (const QString &ip : {kSwitch, kNode}) {
            const QString group = ip == kSwitch ? QStringLiteral("StramorTM") : QStringLiteral("NodeTM");
            QVERIFY(!peerAt(ip)->deviceMac().isEmpty());
            // An entry is the MAC in lower case, an @ and the address, so trust is tied to the
            // pair and not to the MAC alone.
            QCOMPARE(QSettings().value(group + QStringLiteral("/trustedDevices")).toStringList(),
                     QStringList{peerAt(ip)->deviceMac().toLower() + QLatin1Char('@') + ip});
        }

        // Another address reports the switch's MAC: the tree shows it under
        // the known switch, yet it is asked as an unknown device is, the
        // form naming its address with the remembered password ready, and
        // nothing goes to it before the user confirms.
        DeviceWebServer::Device claimantDevice = switchDevice;
        claimantDevice.address = kClaimant;
        QVERIFY(server.setDevice(claimantDevice));
        QUdpSocket claimantSocket;
        QVERIFY(claimantSocket.bind(QHostAddress(kClaimant), 0));
        auto claim = [&]() {
            claimantSocket.writeDatagram(switchReport(), QHostAddress("239.192.243.243"), 19243);
            return peerAt(kClaimant) && peerAt(kClaimant)->getTessaraDeviceData()
                && peerAt(kClaimant)->getTessaraDeviceData()->isConnected();
        };
        QTRY_VERIFY_WITH_TIMEOUT(claim(), 20000);
        // The equal MACs are the precondition of this stage; with different ones the checks below
        // would prove nothing.
        QCOMPARE(peerAt(kClaimant)->deviceMac(), peerAt(kSwitch)->deviceMac());
        server.clearRequests();
        // The user dismisses the form this time, so nothing may be sent or recorded for this
        // address.
        prompt.queueCancel();
        PopupMenuAnswer claimantMenu;
        claimantMenu.arm(QStringLiteral("List Profiles"));
        peerAt(kClaimant)->rightClicked();
        QTRY_COMPARE_WITH_TIMEOUT(prompt.forms.size(), 3, 20000);
        QCOMPARE(prompt.forms.last(), QStringLiteral("Stramor16B at ") + kClaimant);
        QCOMPARE(prompt.shown.last(), kSwitchPassword);
        // At least one request must have arrived, or the loop over the requests would pass without
        // checking anything.
        QVERIFY(server.waitForRequests(1, kClaimant));
        for (const auto &r : server.requests(kClaimant))
            QVERIFY2(r.header("Authorization").isEmpty(), r.header("Authorization").constData());
        // Still only the real switch: cancelling has added no entry.
        QCOMPARE(QSettings().value(QStringLiteral("StramorTM/trustedDevices")).toStringList().size(), 1);

        // Opened again and confirmed: trusted at that address too.
        StramorProfileList *claimantList = peerAt(kClaimant)->getStramorProfileList();
        QVERIFY(claimantList);
        claimantList->hide();
        // Reports again, because the device must count as connected when its menu is used.
        QTRY_VERIFY_WITH_TIMEOUT(claim(), 20000);
        prompt.queue(kSwitchPassword);
        PopupMenuAnswer claimantMenuAgain;
        claimantMenuAgain.arm(QStringLiteral("List Profiles"));
        peerAt(kClaimant)->rightClicked();
        QTRY_COMPARE_WITH_TIMEOUT(claimantList->listWidget()->count(), 10, 20000);
        // The form appears again although the password is stored, since this address has not been
        // confirmed yet.
        QCOMPARE(prompt.forms.size(), 4);
        QVERIFY(server.requests(kClaimant).last().authorized);
        const QString switchMac = peerAt(kSwitch)->deviceMac().toLower();
        // The confirmed address is added after the first one, with the same MAC in both entries.
        // The check polls, as the entry may be written slightly after the list has filled.
        QTRY_COMPARE(QSettings().value(QStringLiteral("StramorTM/trustedDevices")).toStringList(),
                     (QStringList{switchMac + QLatin1Char('@') + kSwitch, switchMac + QLatin1Char('@') + kClaimant}));

        const QString archive = dir.filePath(QStringLiteral("show.tpj"));
        // Answers the dialogs of the save action: the path for the file and Yes for a question.
        prompt.other = [archive](const Prompt::Request &) {
            Prompt::Answer answer;
            answer.path = archive;
            answer.button = QMessageBox::Yes;
            return answer;
        };
        for (QAction *a : window.findChildren<QAction *>()) {
            // The text is compared with its mnemonic ampersand, which text() keeps.
            if (a->text() == QLatin1String("&Save Project"))
                a->trigger();
        }
        prompt.other = nullptr;
        QTRY_VERIFY(QFile::exists(archive));
        QProcess unzip;
        // With -p the contents of the archive go to standard output unpacked. A search in the raw
        // file could miss a password inside compressed data. The unzip program has to be
        // installed.
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive});
        QVERIFY(unzip.waitForFinished(30000));
        const QByteArray archived = unzip.readAllStandardOutput();
        QVERIFY(archived.contains("settings") || !archived.isEmpty());
        // Writes pending changes to disk first, because the file is then read directly and not
        // through QSettings.
        QSettings().sync();
        QFile settingsFile(QSettings().fileName());
        QVERIFY(settingsFile.open(QIODevice::ReadOnly));
        const QByteArray settingsText = settingsFile.readAll();
        const QByteArray messages = g_messages.join(QLatin1Char('\n')).toUtf8();
        for (const QString &password : {kSwitchPassword, kNodePassword}) {
            const QByteArray utf8 = password.toUtf8();
            // Looks for the plain text, its base64 form with and without padding, and the base64
            // of the admin login pair as Basic authentication sends it. The unpadded form matters:
            // the 16 bytes of the switch's password encode to 24 characters ending in ==, and a
            // copy stored as 22 characters would not match the padded one.
            for (const QByteArray &form : {utf8, utf8.toBase64(), utf8.toBase64(QByteArray::OmitTrailingEquals),
                                           QByteArray("admin:" + utf8).toBase64()}) {
                QVERIFY2(!settingsText.contains(form), form.constData());
                QVERIFY2(!archived.contains(form), form.constData());
                QVERIFY2(!messages.contains(form), form.constData());
            }
        }
    }

private:
    MemoryCredentialStore m_store;
};

int main(int argc, char *argv[])
{
    return runWithNoHost<tst_MainWindowDeviceWeb>(argc, argv);
}

#include "tst_MainWindowDeviceWeb.moc"
