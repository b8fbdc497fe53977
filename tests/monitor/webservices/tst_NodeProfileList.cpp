// The node profile window against the scripted node: the 40 positions,
// delete, import and firmware upgrade, and their log lines.
#include "DeviceWebLogin.h"
#include "DeviceWebServer.h"
#include "LoginPrompt.h"
#include "MemoryCredentialStore.h"
#include "NodeProfileList.h"
#include "WebTestFiles.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace WebTestFiles;

namespace {
// The one node every case talks to: the scripted server listens on this loopback address, and each
// window is opened on it.
const QString kNode = QStringLiteral("127.0.0.7");
const QString kPage = QStringLiteral("/cgi-bin/toolbox_profile.cgi");
const QString kFirmware = QStringLiteral("/cgi-bin/toolbox_firmware.cgi");
// Time-outs of the device windows while a case waits for them.
constexpr int kShortTimeoutMs = 1500;

using Line = QPair<QByteArray, bool>;

// Records each updateLog signal in order, as message and show flag. Only what is emitted after
// construction is kept, so the place where a case creates the spy decides which lines it sees. The
// lambda holds this object's address, so a spy must stay where it was built and not be copied.
struct LogSpy {
    QList<Line> lines;
    explicit LogSpy(NodeProfileList *window)
    {
        QObject::connect(window, &NodeProfileList::updateLog, window,
                         [this](const QByteArray &message, bool show) { lines << Line(message, show); });
    }
};

// Options count from 1, so list row 2 reads "3: show 3". The extra text goes inside the select
// after the numbered options: page(39, one option) holds 40.
QByteArray page(int options, const QByteArray &extra = QByteArray())
{
    QByteArray body = "<html><body><form><select name=\"profile\">\n";
    for (int i = 1; i <= options; ++i)
        body += "<option value=\"" + QByteArray::number(i) + "\">" + QByteArray::number(i) + ": show " + QByteArray::number(i) + "</option>\n";
    return body + extra + "</select></form></body></html>";
}

} // namespace

// All cases share one server, one node and one directory. A case scripts the node's replies,
// drives a real window, then checks the requests the server recorded and the lines the spy caught.
// State a case changes must be put back, by init(), cleanup() or the case itself.
class tst_NodeProfileList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A skip here skips every case, not just this function.
        if (!qEnvironmentVariableIsSet("TESSARA_TEST_NETNS"))
            QSKIP("needs a network namespace of its own (port 80 on a loopback address)");
        QCoreApplication::setOrganizationName(QStringLiteral("CorvaneCo"));
        QCoreApplication::setApplicationName(QStringLiteral("TessaraMonitor"));
        CredentialStore::setInstance(&m_store);
        QVERIFY(m_server.start({kNode}));
        DeviceWebServer::Device device;
        device.address = kNode;
        device.kind = QStringLiteral("node");
        QVERIFY(m_server.setDevice(device));
    }
    // Takes the store out again before the test object that owns it is destroyed.
    void cleanupTestCase() { CredentialStore::setInstance(nullptr); }

    // Runs before every data row too. Cases replace these replies, so all three are set afresh,
    // and the recorded requests are dropped last so that a case counts from zero.
    void init()
    {
        setPage(page(40));
        DeviceWebServer::Reply done;
        // The line break after the tag matters: the window takes a span's text only when it starts
        // on a new line, as the import rows show.
        done.body = "<html><span class=\"msg\">\nDone</span></html>";
        QVERIFY(m_server.setReply(kNode, "POST", kPage, done));
        QVERIFY(m_server.setReply(kNode, "POST", kFirmware, done));
        m_server.clearRequests();
    }

    void positions_data()
    {
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<int>("status"); // of the second page
        QTest::addColumn<int>("count");  // rows after the second page
        QTest::newRow("39 options") << page(39) << 200 << 40;
        QTest::newRow("41 options") << page(41) << 200 << 40;
        QTest::newRow("40 with a line break in one") << page(39, "<option>two\nlines</option>") << 200 << 40;
        // The count is 40 whether the list was refilled or left alone, so the changed wording is
        // what shows a refill: row 2 turns from "3: show 3" into "3: new 3".
        QTest::newRow("40 again") << page(40).replace("show", "new") << 200 << 40;
        // Same body as the row above; only the status differs, so the old wording has to stay.
        QTest::newRow("40 in a failed reply") << page(40).replace("show", "new") << 500 << 40;
    }

    // Exactly 40 options make the list; any other count, or a failed
    // reply, leaves it. Reading the list says nothing.
    void positions()
    {
        QFETCH(QByteArray, second);
        QFETCH(int, status);
        QFETCH(int, count);
        // Starts with a short page, to show that a wrong count also leaves an empty list empty.
        setPage(page(39));
        // Braces are needed: with parentheses this would declare a function with a QHostAddress
        // parameter named kNode.
        NodeProfileList window{QHostAddress(kNode)};
        LogSpy log(&window);
        window.show();
        QVERIFY(m_server.waitForRequests(1, kNode, kPage));
        // The server has seen the request, but the window may not have handled the reply yet.
        // Nothing visible is expected to change, so there is no condition to wait for, only a
        // pause.
        QTest::qWait(300);
        QCOMPARE(window.listWidget()->count(), 0);
        setPage(page(40));
        // Showing the window is what reads the list, so each hide and show makes one more request.
        window.hide();
        window.show();
        QTRY_COMPARE_WITH_TIMEOUT(window.listWidget()->count(), 40, 20000);
        QCOMPARE(window.listWidget()->item(2)->text(), QStringLiteral("3: show 3"));
        setPage(second, status);
        window.hide();
        window.show();
        // One read per show: the 39 options, the 40 options, then the page under test.
        QVERIFY(m_server.waitForRequests(3, kNode, kPage));
        QTest::qWait(300);
        QCOMPARE(window.listWidget()->count(), count);
        // Only the "40 again" row gets the new wording; the failed reply contains it too but has
        // status 500.
        const QString third = second.contains("new") && status == 200 ? QStringLiteral("3: new 3") : QStringLiteral("3: show 3");
        QTRY_COMPARE(window.listWidget()->item(2)->text(), third);
        QVERIFY(log.lines.isEmpty());
    }

    // Deleting the third row names profile 3; the reply is passed on, not shown.
    void deleteProfile()
    {
        DeviceWebServer::Reply deleted;
        deleted.body = "<html>deleted</html>";
        QVERIFY(m_server.setReply(kNode, "POST", kPage, deleted));
        NodeProfileList window{QHostAddress(kNode)};
        window.show();
        QTRY_COMPARE_WITH_TIMEOUT(window.listWidget()->count(), 40, 20000);
        // Spy and request log both start after the list is filled, so the first read does not
        // count and the delete is request 0.
        LogSpy log(&window);
        m_server.clearRequests();
        // Rows count from 0, profiles from 1.
        window.listWidget()->setCurrentRow(2);
        window.findChild<QPushButton *>(QStringLiteral("deleteButton"))->click();
        QVERIFY(m_server.waitForRequests(2, kNode));
        const auto requests = m_server.requests(kNode);
        QCOMPARE(requests.at(0).method, QByteArray("POST"));
        QCOMPARE(requests.at(0).body, QByteArray("pr_submitted=1&profile=3&delete_profile=Delete"));
        QCOMPARE(requests.at(1).method, QByteArray("GET"));
        // The whole body is passed on, with no search for a span, and the flag is false.
        QCOMPARE(log.lines, QList<Line>{Line("<html>deleted</html>", false)});
    }

    // Without a span that starts on a new line the result is an empty line, not a missing one. The
    // line break itself is not part of the text, and the first of several spans wins.
    void import_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("span") << QByteArray("<p><span class=\"x\">\nProfile imported</span></p>") << QByteArray("Profile imported");
        QTest::newRow("span not on a new line") << QByteArray("<span>Profile imported</span>") << QByteArray();
        QTest::newRow("empty span") << QByteArray("<span>\n</span>") << QByteArray();
        QTest::newRow("first of two") << QByteArray("<span>\none</span><span>\ntwo</span>") << QByteArray("one");
    }

    // The parts go in the order profile_file, profile, import_profile; the
    // span's text is a line (also when empty), then the list is read again.
    void import()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, line);
        DeviceWebServer::Reply imported;
        imported.body = reply;
        QVERIFY(m_server.setReply(kNode, "POST", kPage, imported));
        // The length is given because the literal contains zero bytes; without it the array would
        // end after three. With the zeros and the boundary-like tail the file has 10 + 5000 + 6 =
        // 5016 bytes, which must arrive unchanged.
        QByteArray bytes("\x1f\x8b\x08\0\0\0\0\0\0\x03", 10);
        bytes += QByteArray(5000, '\0') + "\r\n--\r\n";
        const QString path = write(m_dir.filePath(QStringLiteral("club.prf")), bytes);
        NodeProfileList window{QHostAddress(kNode)};
        LogSpy log(&window);
        // The window is never shown, so no list read comes before the upload and it is request 0.
        QVERIFY(window.uploadProfile(path, 17));
        QTRY_COMPARE_WITH_TIMEOUT(log.lines.size(), 1, 20000);
        QCOMPARE(log.lines.first(), Line(line, true));
        QVERIFY(m_server.waitForRequests(2, kNode));
        const auto requests = m_server.requests(kNode);
        const auto &upload = requests.at(0);
        QCOMPARE(upload.parts.size(), 3);
        QCOMPARE(upload.parts.at(0).name, QStringLiteral("profile_file"));
        // The bare file name is sent, without the directory.
        QCOMPARE(upload.parts.at(0).filename, QStringLiteral("club.prf"));
        QCOMPARE(upload.parts.at(0).contentType, QStringLiteral("application/octet-stream"));
        QCOMPARE(upload.parts.at(0).data, bytes);
        QCOMPARE(upload.parts.at(1).name, QStringLiteral("profile"));
        QCOMPARE(upload.parts.at(1).data, QByteArray("17"));
        QCOMPARE(upload.parts.at(2).name, QStringLiteral("import_profile"));
        QCOMPARE(upload.parts.at(2).data, QByteArray("Import"));
        QCOMPARE(requests.at(1).method, QByteArray("GET"));
    }

    // Unlike an import, an upgrade reply without a span gets a text of its own instead of an empty
    // line.
    void firmware_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("span") << 200 << QByteArray("<span>\nRebooting</span>") << QByteArray("Rebooting");
        QTest::newRow("no span") << 200 << QByteArray("<html>ok</html>")
                                 << QByteArray("Updating firmware.\nThis may take up to 3 minutes.");
        // The body is the one from the first row, so the status alone turns the result into the
        // error line.
        QTest::newRow("500") << 500 << QByteArray("<span>\nRebooting</span>")
                             << QByteArray("Error: Got no reply from device.\nPlease try again");
    }

    // Parts upgrade_file, upgrade; the list is not read again.
    void firmware()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, line);
        DeviceWebServer::Reply upgraded;
        upgraded.status = status;
        upgraded.body = reply;
        QVERIFY(m_server.setReply(kNode, "POST", kFirmware, upgraded));
        // Nine written bytes plus the literal's closing zero make 10, repeated to 1,000,000 bytes
        // with zeros and boundary-like text throughout.
        const QByteArray bytes = QByteArray("\0\x01\r\n--x\r\n", 10).repeated(100000);
        const QString path = write(m_dir.filePath(QStringLiteral("node.bin")), bytes);
        NodeProfileList window{QHostAddress(kNode)};
        LogSpy log(&window);
        QVERIFY(window.uploadFirmware(path));
        // One line when the upload starts and one for its result.
        QTRY_COMPARE_WITH_TIMEOUT(log.lines.size(), 2, 30000);
        QCOMPARE(log.lines.at(0), Line("Uploading firmware.\nPlease wait, this may take a while.", true));
        QCOMPARE(log.lines.at(1), Line(line, true));
        const auto requests = m_server.requests(kNode);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).parts.size(), 2);
        QCOMPARE(requests.at(0).parts.at(0).name, QStringLiteral("upgrade_file"));
        QVERIFY(requests.at(0).parts.at(0).data == bytes);
        QCOMPARE(requests.at(0).parts.at(1).name, QStringLiteral("upgrade"));
        QCOMPARE(requests.at(0).parts.at(1).data, QByteArray("Upgrade"));
    }

    // A node that wants a password: the upgrade is challenged, the login
    // form answers, the request is repeated with the credentials.
    void firmwareLogin()
    {
        DeviceWebServer::Device device;
        device.address = kNode;
        device.kind = QStringLiteral("node");
        device.passwordSet = true;
        device.password = QStringLiteral("n0de");
        device.scheme = QStringLiteral("Digest");
        device.realm = QStringLiteral("Node 8");
        QVERIFY(m_server.setDevice(device));
        LoginPrompt prompt;
        prompt.queue(QStringLiteral("n0de"));
        const QString path = write(m_dir.filePath(QStringLiteral("n.bin")), "firmware bytes");
        NodeProfileList window{QHostAddress(kNode)};
        LogSpy log(&window);
        QVERIFY(window.uploadFirmware(path));
        QTRY_COMPARE_WITH_TIMEOUT(log.lines.size(), 2, 30000);
        // The reply set in init().
        QCOMPARE(log.lines.at(1).first, QByteArray("Done"));
        // Exactly one form, titled with the realm and the address.
        QCOMPARE(prompt.forms, QList<QString>{QStringLiteral("Node 8 at ") + kNode});
        // The last request is looked at, since the challenged one comes before it. The file has to
        // be sent again in full with the credentials.
        QVERIFY(m_server.requests(kNode).last().authorized);
        QCOMPARE(m_server.requests(kNode).last().parts.at(0).data, QByteArray("firmware bytes"));
        // init() does not reset the device, so the password is taken off here for the cases that
        // follow.
        device.passwordSet = false;
        QVERIFY(m_server.setDevice(device));
    }

    // Replace offers profile archives.
    void replaceOffersArchives()
    {
        NodeProfileList window{QHostAddress(kNode)};
        window.show();
        QTRY_COMPARE_WITH_TIMEOUT(window.listWidget()->count(), 40, 20000);
        LoginPrompt prompt;
        // The last row, which must be sent as profile 40.
        window.listWidget()->setCurrentRow(39);
        const QString path = write(m_dir.filePath(QStringLiteral("r.prf")), "archive");
        // Answers the file prompt with the prepared path, so no dialog waits for a user.
        prompt.other = [path](const Prompt::Request &) {
            Prompt::Answer a;
            a.path = path;
            return a;
        };
        m_server.clearRequests();
        window.findChild<QPushButton *>(QStringLiteral("replaceButton"))->click();
        // Checked without waiting: the prompt has to come and be answered within the click.
        QCOMPARE(prompt.others.size(), 1);
        QCOMPARE(prompt.others.first().filter, QStringLiteral("Profiles (*.prf)"));
        QVERIFY(m_server.waitForRequests(1, kNode));
        QCOMPARE(m_server.requests(kNode).first().parts.at(1).data, QByteArray("40"));
    }

    void silentNodeTimesOut_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("firmware");
        QTest::newRow("profile import") << kPage << false;
        QTest::newRow("firmware upgrade") << kFirmware << true;
    }

    // A node that takes an upload and never answers: the error line comes
    // once the upload has stalled for the time-out.
    void silentNodeTimesOut()
    {
        QFETCH(QString, path);
        QFETCH(bool, firmware);
        QVERIFY(m_server.silenceOnce(kNode, "POST", path));
        // The time-outs are static and apply beyond this window, so they are set before it exists
        // and reset afterwards.
        DeviceWebLogin::setTimeouts(kShortTimeoutMs, kShortTimeoutMs);
        const QString file = write(m_dir.filePath(QStringLiteral("silent.bin")), "bytes");
        NodeProfileList window{QHostAddress(kNode)};
        LogSpy log(&window);
        QVERIFY(firmware ? window.uploadFirmware(file) : window.uploadProfile(file, 5));
        QVERIFY(m_server.waitForRequests(1, kNode, path));
        // Looks for the line anywhere, because an upgrade logs its start first while an import
        // logs nothing before the error.
        QTRY_VERIFY_WITH_TIMEOUT(log.lines.contains(Line(errorLine(), true)), 30000);
        DeviceWebLogin::setTimeouts(0, 0);
    }

    // A login trigger the node never answers fails the uploads waiting for it.
    void loginNeverAnswers()
    {
        // checkAuthenticated() reads the profile page as its login trigger, so that is the request
        // left unanswered.
        QVERIFY(m_server.silenceOnce(kNode, "GET", kPage));
        DeviceWebLogin::setTimeouts(kShortTimeoutMs, kShortTimeoutMs);
        const QString file = write(m_dir.filePath(QStringLiteral("waiting.prf")), "bytes");
        NodeProfileList window{QHostAddress(kNode)};
        LogSpy log(&window);
        // Must come before the uploads, so that both find a login under way and wait for it. They
        // still return true.
        window.checkAuthenticated();
        QVERIFY(window.uploadProfile(file, 2));
        QVERIFY(window.uploadFirmware(file));
        // The start line of the upgrade, logged although nothing is sent yet, then one error for
        // each upload. The import has no start line.
        QTRY_COMPARE_WITH_TIMEOUT(log.lines.size(), 3, 30000);
        DeviceWebLogin::setTimeouts(0, 0);
        QCOMPARE(log.lines,
                 (QList<Line>{Line("Uploading firmware.\nPlease wait, this may take a while.", true),
                              Line(errorLine(), true), Line(errorLine(), true)}));
        // Counts every method on this path, so a single request also proves that the import was
        // never posted.
        QCOMPARE(m_server.requests(kNode, kPage).size(), 1); // the trigger only
        QVERIFY(m_server.requests(kNode, kFirmware).isEmpty());
    }

    // Also runs after a failed check, which leaves a case before its own reset; otherwise the
    // short time-outs would reach the next case.
    void cleanup() { DeviceWebLogin::setTimeouts(0, 0); }

private:
    // The same text as in the "500" row of firmware_data(): a time-out and a failed reply read
    // alike in the log.
    static QByteArray errorLine() { return QByteArray("Error: Got no reply from device.\nPlease try again"); }

    // A failed QVERIFY here returns only from this helper; the failure is recorded, but the
    // calling case runs on.
    void setPage(const QByteArray &body, int status = 200)
    {
        DeviceWebServer::Reply reply;
        reply.status = status;
        reply.body = body;
        QVERIFY(m_server.setReply(kNode, "GET", kPage, reply));
    }

    MemoryCredentialStore m_store;
    DeviceWebServer m_server;
    // Holds the files to upload and is removed with the test object.
    QTemporaryDir m_dir;
};

// Supplies main() with the application object the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(tst_NodeProfileList)
#include "tst_NodeProfileList.moc"
