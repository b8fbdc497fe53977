// The switch profile window against the scripted switch: lock and slot
// list, buttons, delete and replace, and the uploads byte for byte through
// every misbehaviour of the switch.
#include "DeviceWebLogin.h"
#include "DeviceWebServer.h"
#include "LoginPrompt.h"
#include "MemoryCredentialStore.h"
#include "StramorProfileList.h"
#include "WebTestFiles.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

#include <sys/stat.h>

using namespace WebTestFiles;

namespace {
// Drives StramorProfileList windows against a DeviceWebServer on a loopback address and judges
// them from two sides: the requests the server recorded, and the updateLog lines a LogSpy
// collected. The server, credential store and temporary folder are shared by the whole run, so
// init() puts the device, the standing replies and the request record back before a case overrides
// the reply it is about. Requests and replies travel through the event loop; cases therefore start
// an action, wait for a request or log line, and then check contents and order. Time-outs are
// global too, and cleanup() resets them.
const QString kSwitch = QStringLiteral("127.0.0.5");
// Time-outs of the device windows while a case waits for them.
constexpr int kShortTimeoutMs = 1500;

using Line = QPair<QByteArray, bool>;

// Every updateLog line of a window.
struct LogSpy {
    // Message and show flag in the order of emission; cases compare by index, so an extra or
    // reordered line fails them.
    QList<Line> lines;
    explicit LogSpy(StramorProfileList *window)
    {
        // The lambda writes into this object, but the connection ends with the window and not with
        // the spy. The spy must stay where it is and be alive whenever the window emits.
        QObject::connect(window, &StramorProfileList::updateLog, window,
                         [this](const QByteArray &message, bool show) { lines << Line(message, show); });
    }
};

// The one line expected for a failed refresh, a broken upload reply, a time-out and a refused
// login alike, so a change of wording is made here once.
QByteArray errorLine()
{
    return QByteArray("Error: Got no reply from device.\nPlease try again");
}

// 20 MB that a sloppy multipart writer or reader would damage: CR LF,
// lines of "--", zero bytes, random bytes.
QByteArray firmwareBytes()
{
    QByteArray bytes;
    // The literal holds zero bytes; a QByteArray built straight from it would stop at the first
    // one.
    const QByteArray awkward = bytesOf("\r\n--\r\n--boundary\r\n\0\0\r\n\n--");
    // The fixed seed gives the same bytes on each run, so a damaged upload can be reproduced.
    QRandomGenerator random(7);
    // The size is tested before a round is added, so the result reaches 20,000,000 bytes and
    // overshoots by less than one round. That stays well under the 64 MiB limit which unfitFiles()
    // checks.
    while (bytes.size() < 20 * 1000 * 1000) {
        bytes += awkward;
        QByteArray chunk(4096, Qt::Uninitialized);
        // fillRange() counts 32-bit words and not bytes: 4096 / 4 = 1024 words fill the chunk
        // exactly.
        random.fillRange(reinterpret_cast<quint32 *>(chunk.data()), chunk.size() / 4);
        bytes += chunk;
    }
    return bytes;
}
} // namespace

class tst_StramorProfileList : public QObject
{
    Q_OBJECT
private slots:
    // A skip here skips all the cases of the class. The variable just has to be set; its value is
    // not looked at.
    void initTestCase()
    {
        if (!qEnvironmentVariableIsSet("TESSARA_TEST_NETNS"))
            QSKIP("needs a network namespace of its own (port 80 on a loopback address)");
        // A default QSettings derives its location from these two names, so they are set before
        // the first window exists.
        QCoreApplication::setOrganizationName(QStringLiteral("CorvaneCo"));
        QCoreApplication::setApplicationName(QStringLiteral("TessaraMonitor"));
        CredentialStore::setInstance(&m_store);
        QVERIFY(m_server.start({kSwitch}));
        QVERIFY(m_dir.isValid());
    }
    // The store is a member of this object, so the global pointer to it is cleared before the
    // object goes away.
    void cleanupTestCase() { CredentialStore::setInstance(nullptr); }

    // Qt Test calls this before each data row, not just once per function, so one row's replies
    // cannot leak into the next.
    void init()
    {
        // Setting a device with nothing but its address replaces the one a login case left, so
        // that its password does not carry over.
        DeviceWebServer::Device device;
        device.address = kSwitch;
        QVERIFY(m_server.setDevice(device));
        for (const QString &path : {QStringLiteral("/config/icfg_protect_reset"), QStringLiteral("/config/icfg_profile_list"),
                                    QStringLiteral("/config/icfg_profile_upload"), QStringLiteral("/config/vrk_firmware")}) {
            // Standing replies of earlier cases go back to the defaults.
            DeviceWebServer::Reply reply;
            // The defaults describe an unlocked switch with ten unnamed slots, which is why many
            // cases wait for a count of 10.
            if (path.endsWith(QLatin1String("protect_reset")))
                reply.body = "0|0";
            else if (path.endsWith(QLatin1String("profile_list")))
                reply.body = "Slot1*Slot2*Slot3*Slot4*Slot5*Slot6*Slot7*Slot8*Slot9*SlotA";
            else
                reply.body = "<response><status>OK</status><text>Done</text></response>";
            // The method is part of what a reply is registered for: the two status pages are read
            // with GET, the two uploads are sent with POST. For example,
            // "/config/icfg_profile_list" ends in "list" and gets GET, while
            // "/config/vrk_firmware" gets POST.
            QVERIFY(m_server.setReply(kSwitch, path.endsWith(QLatin1String("list")) || path.endsWith(QLatin1String("reset")) ? "GET" : "POST",
                                      path, reply));
        }
        // Cases count requests and index them from 0, so the record has to start empty.
        m_server.clearRequests();
    }

    // The rows pin down the format of both replies. The lock reply is split at "|" and its second
    // field decides; the list is split at "*", and the first five characters of an entry are the
    // slot name, the rest its percent-encoded label.
    void slotRows_data()
    {
        QTest::addColumn<QByteArray>("lock");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("expected");
        // "Slot1Show%20one" splits into "Slot1" and "Show%20one" and is shown as "Slot1: Show
        // one". "Slot2" leaves nothing after five characters and is shown as "Slot2: (empty)".
        const QByteArray ten = "Slot1Show%20one*Slot2*Slot3*Slot4*Slot5*Slot6*Slot7*Slot8*Slot9*SlotA";
        QStringList tenRows{"Slot1: Show one"};
        for (const char *s : {"Slot2", "Slot3", "Slot4", "Slot5", "Slot6", "Slot7", "Slot8", "Slot9", "SlotA"})
            tenRows << QString::fromLatin1(s) + ": (empty)";
        QStringList tenLocked = tenRows;
        tenLocked[0] += " [Locked]";
        QTest::newRow("unlocked") << QByteArray("0|0") << ten << tenRows;
        QTest::newRow("locked") << QByteArray("0|1") << ten << tenLocked;
        // A lone "1" is the first field; without a second one the slot counts as unlocked.
        QTest::newRow("lock with one field") << QByteArray("1") << ten << tenRows;
        // The field is compared as text. Read as a number, "01" would be 1 and the row would
        // wrongly be locked; the blank in the next row tests the same rule.
        QTest::newRow("lock 01") << QByteArray("0|01") << ten << tenRows;
        QTest::newRow("lock blank 1") << QByteArray("0| 1") << ten << tenRows;
        // The text ends at the zero byte, so the second field is exactly "1" and the slot is
        // locked despite the bytes that follow.
        QTest::newRow("lock then zero byte") << bytesOf("0|1\0|0") << ten << tenLocked;
        // The trailing "*" makes an eleventh, empty entry, which must not become a row.
        QTest::newRow("eleven entries") << QByteArray("0|0") << ten + "*" << tenRows;
        QTest::newRow("fewer entries") << QByteArray("0|0") << QByteArray("Slot1*Slot2Two") << QStringList{"Slot1: (empty)", "Slot2: Two"};
        // An entry shorter than five characters is padded with blanks to five and gets no
        // "(empty)". "Slot" becomes "Slot" plus one blank, and an empty body becomes a single row
        // of five blanks before the colon.
        QTest::newRow("four characters") << QByteArray("0|0") << QByteArray("Slot") << QStringList{"Slot : "};
        QTest::newRow("empty body") << QByteArray("0|0") << QByteArray() << QStringList{"     : "};
        // The lock mark follows the text "Slot1" anywhere in a row, so a label that mentions it is
        // marked as well. This row records that behaviour.
        QTest::newRow("another slot naming Slot1, locked")
            << QByteArray("0|1") << QByteArray("Slot1*Slot2copy%20of%20Slot1")
            << QStringList{"Slot1: (empty) [Locked]", "Slot2: copy of Slot1 [Locked]"};
    }

    // Every showing reads the lock status, then the slot list.
    void slotRows()
    {
        QFETCH(QByteArray, lock);
        QFETCH(QByteArray, list);
        QFETCH(QStringList, expected);
        DeviceWebServer::Reply lockReply;
        lockReply.body = lock;
        QVERIFY(m_server.setReply(kSwitch, "GET", QStringLiteral("/config/icfg_protect_reset"), lockReply));
        DeviceWebServer::Reply listReply;
        listReply.body = list;
        QVERIFY(m_server.setReply(kSwitch, "GET", QStringLiteral("/config/icfg_profile_list"), listReply));
        StramorProfileList window{QHostAddress(kSwitch)};
        LogSpy log(&window);
        QCOMPARE(window.windowTitle(), kSwitch);
        window.show();
        // The rows arrive through the event loop, so the comparison is repeated until it holds; a
        // wrong list fails after the full 20 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(rows(window.listWidget()), expected, 20000);
        const auto requests = m_server.requests(kSwitch);
        // Exactly two requests also proves that one showing starts one refresh.
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).path, QStringLiteral("/config/icfg_protect_reset"));
        QCOMPARE(requests.at(1).path, QStringLiteral("/config/icfg_profile_list"));
        QCOMPARE(requests.at(0).header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QVERIFY(log.lines.isEmpty());
    }

    // The second column is the number of requests a broken refresh sends. A failed lock status
    // ends it after 1, before the list is asked for; a failed list comes after a good lock status,
    // hence 2.
    void failedRefresh_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<int>("requests");
        QTest::newRow("lock status") << "/config/icfg_protect_reset" << 1;
        QTest::newRow("slot list") << "/config/icfg_profile_list" << 2;
    }

    // A failed reply says so; the rows stay.
    void failedRefresh()
    {
        QFETCH(QString, failing);
        QFETCH(int, requests);
        StramorProfileList window{QHostAddress(kSwitch)};
        window.show();
        // The first refresh has to succeed, otherwise the final count of 10 would not show that
        // old rows survive a failure.
        QTRY_COMPARE_WITH_TIMEOUT(window.listWidget()->count(), 10, 20000);
        DeviceWebServer::Reply broken;
        broken.status = 500;
        broken.reason = "Internal Server Error";
        QVERIFY(m_server.setReply(kSwitch, "GET", failing, broken));
        m_server.clearRequests();
        LogSpy log(&window);
        // Calling show() on a visible window changes nothing, so it is hidden first to make the
        // second showing refresh again.
        window.hide();
        window.show();
        QTRY_COMPARE_WITH_TIMEOUT(log.lines.size(), 1, 20000);
        QCOMPARE(log.lines.first(), Line(errorLine(), true));
        QCOMPARE(m_server.requests(kSwitch).size(), requests);
        QCOMPARE(window.listWidget()->count(), 10);
    }

    // With Slot1 locked its row cannot be deleted or replaced.
    void buttonsWithSlot1Locked()
    {
        DeviceWebServer::Reply lockReply;
        lockReply.body = "0|1";
        QVERIFY(m_server.setReply(kSwitch, "GET", QStringLiteral("/config/icfg_protect_reset"), lockReply));
        StramorProfileList window{QHostAddress(kSwitch)};
        window.show();
        QTRY_COMPARE_WITH_TIMEOUT(window.listWidget()->count(), 10, 20000);
        // The lookup goes by object name and gives null when none matches, so renaming the button
        // in the window breaks these cases.
        auto *deleteButton = window.findChild<QPushButton *>(QStringLiteral("deleteButton"));
        auto *replaceButton = window.findChild<QPushButton *>(QStringLiteral("replaceButton"));
        // With no row selected both buttons are enabled even though Slot1 is locked; the lock
        // counts once its row is current.
        QVERIFY(deleteButton->isEnabled() && replaceButton->isEnabled());
        window.listWidget()->setCurrentRow(0);
        QVERIFY(!deleteButton->isEnabled() && !replaceButton->isEnabled());
        // Moving on to an unlocked row must enable the buttons again, so the state follows the
        // selection in both directions.
        window.listWidget()->setCurrentRow(1);
        QVERIFY(deleteButton->isEnabled() && replaceButton->isEnabled());
    }

    // Delete sends the slot name of the row's position, then refreshes.
    void deleteSlot()
    {
        DeviceWebServer::Reply listReply;
        // The third label names another slot. Taking the name from the end of the row's text would
        // send Slot9, whereas position 2 gives Slot3.
        listReply.body = "Slot1*Slot2*Slot3Named%20Slot9";
        QVERIFY(m_server.setReply(kSwitch, "GET", QStringLiteral("/config/icfg_profile_list"), listReply));
        StramorProfileList window{QHostAddress(kSwitch)};
        window.show();
        QTRY_COMPARE_WITH_TIMEOUT(window.listWidget()->count(), 3, 20000);
        LogSpy log(&window);
        // Drops the two requests of the first showing, so that index 0 below is the delete.
        m_server.clearRequests();
        window.findChild<QPushButton *>(QStringLiteral("deleteButton"))->click();
        // Runs the event loop for a moment, since a request sent by mistake would not reach the
        // server's record at once.
        QTest::qWait(100);
        QVERIFY(m_server.requests(kSwitch).isEmpty()); // nothing selected
        window.listWidget()->setCurrentRow(2);
        window.findChild<QPushButton *>(QStringLiteral("deleteButton"))->click();
        // Three requests are the delete itself and the two of the refresh after it, lock status
        // before slot list.
        QVERIFY(m_server.waitForRequests(3, kSwitch));
        const auto requests = m_server.requests(kSwitch);
        QCOMPARE(requests.at(0).path, QStringLiteral("/config/icfg_profile_delete"));
        QCOMPARE(requests.at(0).body, QByteArray("slot_name=Slot3"));
        QCOMPARE(requests.at(0).header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(requests.at(1).path, QStringLiteral("/config/icfg_protect_reset"));
        QVERIFY(log.lines.isEmpty());
    }

    // Replace asks for a file; a cancelled choice sends nothing.
    void replaceSlot()
    {
        const QString profile = write(m_dir.filePath(QStringLiteral("show")), bytesOf("hostname x\n\0"));
        StramorProfileList window{QHostAddress(kSwitch)};
        window.show();
        QTRY_COMPARE_WITH_TIMEOUT(window.listWidget()->count(), 10, 20000);
        // Takes the place of the user for dialogs: questions other than login forms are recorded
        // in `others`, where the case can inspect them.
        LoginPrompt prompt;
        window.findChild<QPushButton *>(QStringLiteral("replaceButton"))->click();
        QVERIFY(prompt.others.isEmpty()); // no row: no question
        // Position 9 is the tenth slot, whose name is SlotA and not Slot10; the upload below has
        // to carry that name.
        window.listWidget()->setCurrentRow(9);
        m_server.clearRequests();
        window.findChild<QPushButton *>(QStringLiteral("replaceButton"))->click();
        QCOMPARE(prompt.others.size(), 1);
        QCOMPARE(prompt.others.first().kind, Prompt::Kind::OpenFile);
        QCOMPARE(prompt.others.first().title, QStringLiteral("Select a profile"));
        QTest::qWait(100);
        QVERIFY(m_server.requests(kSwitch).isEmpty());
        // From here on the file question is answered with a path, so the same click that sent
        // nothing before now leads to an upload.
        prompt.other = [profile](const Prompt::Request &) {
            Prompt::Answer a;
            a.path = profile;
            return a;
        };
        window.findChild<QPushButton *>(QStringLiteral("replaceButton"))->click();
        QVERIFY(m_server.waitForRequests(1, kSwitch, QStringLiteral("/config/icfg_profile_upload")));
        const auto upload = m_server.requests(kSwitch, QStringLiteral("/config/icfg_profile_upload")).first();
        QCOMPARE(upload.part(QStringLiteral("slot_name"))->data, QByteArray("SlotA"));
        QCOMPARE(upload.part(QStringLiteral("source_file"))->data, bytesOf("hostname x\n\0"));
    }

    void profileUpload_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written"); // as the parser reads the disposition's file name
        QTest::newRow("plain") << "studio" << "studio";
        // A raw quote or line break would end the quoted file name or the header line early, so
        // they travel as %22 and %0A. Non-ASCII names go as plain UTF-8, without escapes.
        QTest::newRow("quote") << "stu\"dio" << "stu%22dio";
        QTest::newRow("line break") << "stu\ndio" << "stu%0Adio";
        QTest::newRow("non-ASCII") << QString::fromUtf8("b\xc3\xbchne\xe8\x88\x9e") << QString::fromUtf8("b\xc3\xbchne\xe8\x88\x9e");
    }

    // A profile goes whole, in a part after slot_name; the reply body is
    // passed on, then the list refreshed.
    void profileUpload()
    {
        QFETCH(QString, name);
        QFETCH(QString, written);
        // The content holds a line of "--", as multipart delimiters begin, and ends in a zero
        // byte; either could cut the part short if handled as text.
        const QByteArray bytes = bytesOf("interface 1\r\n--\r\n description \"x\"\n\0");
        const QString path = write(m_dir.filePath(name), bytes);
        QVERIFY(!path.isEmpty());
        // The window is not shown, so no refresh comes first and the first recorded request is the
        // upload.
        StramorProfileList window{QHostAddress(kSwitch)};
        LogSpy log(&window);
        QVERIFY(window.uploadProfile(path, QStringLiteral("Slot4")));
        QVERIFY(m_server.waitForRequests(1, kSwitch, QStringLiteral("/config/icfg_profile_upload")));
        const auto upload = m_server.requests(kSwitch).first();
        QCOMPARE(upload.parts.size(), 2);
        QCOMPARE(upload.parts.at(0).name, QStringLiteral("slot_name"));
        QCOMPARE(upload.parts.at(0).data, QByteArray("Slot4"));
        QCOMPARE(upload.parts.at(1).name, QStringLiteral("source_file"));
        QCOMPARE(upload.parts.at(1).filename, written);
        QCOMPARE(upload.parts.at(1).contentType, QStringLiteral("application/octet-stream"));
        QCOMPARE(upload.parts.at(1).data, bytes);
        const QByteArray contentType = upload.header("Content-Type");
        // The boundary must not occur in the file. At least 20 letters and digits make a chance
        // match very unlikely, and such a value needs no quotes in the header.
        QVERIFY2(QRegularExpression(QStringLiteral("^multipart/form-data; boundary=[A-Za-z0-9]{20,}$"))
                     .match(QString::fromLatin1(contentType)).hasMatch(), contentType.constData());
        QTRY_COMPARE_WITH_TIMEOUT(log.lines.size(), 1, 20000);
        // The reply body is handed on unchanged with the show flag false, unlike the window's own
        // messages, which carry true.
        QCOMPARE(log.lines.first(), Line("<response><status>OK</status><text>Done</text></response>", false));
        QVERIFY(m_server.waitForRequests(1, kSwitch, QStringLiteral("/config/icfg_profile_list")));
    }

    void firmwareUpload()
    {
        const QByteArray bytes = firmwareBytes();
        const QString path = write(m_dir.filePath(QStringLiteral("sm26d.vrk")), bytes);
        StramorProfileList window{QHostAddress(kSwitch)};
        LogSpy log(&window);
        QVERIFY(window.uploadFirmware(path));
        // No event loop has run since the call, so this line must be emitted inside
        // uploadFirmware() itself, before any reply can arrive.
        QCOMPARE(log.lines.size(), 1);
        QCOMPARE(log.lines.first(), Line("Uploading firmware.\nPlease wait, this may take a while.", true));
        QVERIFY(m_server.waitForRequests(1, kSwitch, QStringLiteral("/config/vrk_firmware"), 120000));
        const auto upload = m_server.requests(kSwitch).first();
        QCOMPARE(upload.parts.size(), 1);
        QCOMPARE(upload.parts.at(0).name, QStringLiteral("firmware"));
        QCOMPARE(upload.parts.at(0).filename, QStringLiteral("sm26d.vrk"));
        QVERIFY(upload.parts.at(0).data == bytes);
        QTRY_COMPARE_WITH_TIMEOUT(log.lines.size(), 3, 30000);
        // This line waits for the switch's good reply; a failed upload gets the error line in its
        // place, as misbehaviour() checks.
        QCOMPARE(log.lines.at(1), Line("Updating firmware.\nThis may take up to 3 minutes.", true));
        QCOMPARE(log.lines.at(2), Line("<response><status>OK</status><text>Done</text></response>", false));
        // Unlike a profile, new firmware does not refresh the slot list. The pause gives a wrong
        // refresh time to show up.
        QTest::qWait(200);
        QVERIFY(m_server.requests(kSwitch, QStringLiteral("/config/icfg_profile_list")).isEmpty());
    }

    void misbehaviour_data()
    {
        QTest::addColumn<QString>("misbehave");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("500") << "" << 500 << qint64(0) << false;
        // The reply body set in misbehaviour() has 36 bytes, so at this pace it takes about 3.6
        // seconds; slow but complete counts as success.
        QTest::newRow("one byte per 100 ms") << "trickle" << 200 << qint64(0) << true;
        QTest::newRow("closed mid-body") << "close_mid_body" << 200 << qint64(0) << false;
        // The announced length is not reached before the reply ends, so the reply is incomplete
        // and must fail although its status is 200.
        QTest::newRow("Content-Length longer") << "length_longer" << 200 << qint64(0) << false;
        // Here the reader has all the bytes it was promised, so the reply counts as complete even
        // though its body is cut.
        QTest::newRow("Content-Length shorter") << "length_shorter" << 200 << qint64(0) << true;
        // A reply of 2,097,152 bytes is refused in spite of its status 200: the window limits how
        // much of a reply it accepts.
        QTest::newRow("2 MiB body") << "" << 200 << qint64(2 * 1024 * 1024) << false;
    }

    // Every misbehaviour ends in the whole file received or in the error
    // line, never in a success line without the file.
    void misbehaviour()
    {
        QFETCH(QString, misbehave);
        QFETCH(int, status);
        QFETCH(qint64, size);
        QFETCH(bool, succeeds);
        DeviceWebServer::Reply reply;
        reply.status = status;
        reply.body = "<status>OK</status><text>Done</text>";
        reply.misbehave = misbehave;
        reply.size = size;
        QVERIFY(m_server.setReply(kSwitch, "POST", QStringLiteral("/config/vrk_firmware"), reply));
        // The literal is split because a hex escape takes as many hex digits as follow: without
        // the break, the "f" of "firmware" would become part of "\x7f".
        const QByteArray bytes = bytesOf("\x7f" "firmware\r\n--\0");
        const QString path = write(m_dir.filePath(QStringLiteral("fw.vrk")), bytes);
        StramorProfileList window{QHostAddress(kSwitch)};
        LogSpy log(&window);
        QVERIFY(window.uploadFirmware(path));
        // Waits for the second line, which decides the outcome: index 0 is the "Uploading" line in
        // both cases, index 1 is either "Updating" or the error.
        QTRY_VERIFY_WITH_TIMEOUT(log.lines.size() >= 2, 30000);
        QVERIFY(m_server.waitForRequests(1, kSwitch, QStringLiteral("/config/vrk_firmware")));
        const auto upload = m_server.requests(kSwitch).first();
        // The switch misbehaves in its reply, so the file itself must have arrived whole even in
        // the rows that end in an error.
        QVERIFY(upload.complete);
        QCOMPARE(upload.parts.at(0).data, bytes);
        if (succeeds) {
            // The passed-on body is not compared, since a shortened Content-Length changes it.
            QCOMPARE(log.lines.at(1), Line("Updating firmware.\nThis may take up to 3 minutes.", true));
        } else {
            QStringList shown;
            for (const Line &line : qAsConst(log.lines))
                shown << QString::fromUtf8(line.first);
            // Exactly two lines rules out a success line beside the error; on failure the message
            // lists the lines that were logged.
            QVERIFY2(log.lines.size() == 2, qPrintable(shown.join(QLatin1String(" | "))));
            QCOMPARE(log.lines.at(1), Line(errorLine(), true));
        }
    }

    // A switch that never answers: no line beyond the first, no success.
    void silence()
    {
        DeviceWebServer::Reply reply;
        reply.misbehave = QStringLiteral("silence");
        QVERIFY(m_server.setReply(kSwitch, "POST", QStringLiteral("/config/vrk_firmware"), reply));
        const QString path = write(m_dir.filePath(QStringLiteral("fw.vrk")), "firmware");
        // On the heap, so that the window can be destroyed while its reply is pending and the spy
        // is still alive to receive lines.
        auto *window = new StramorProfileList(QHostAddress(kSwitch));
        LogSpy log(window);
        QVERIFY(window->uploadFirmware(path));
        QVERIFY(m_server.waitForRequests(1, kSwitch, QStringLiteral("/config/vrk_firmware")));
        // The short time-outs are not set here, so half a second is too early for the error line.
        QTest::qWait(500);
        QCOMPARE(log.lines.size(), 1);
        delete window; // pending replies end with it
    }

    void unfitFiles_data()
    {
        // "%1" stands for the full path, which the window has to name in its message.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("line");
        QTest::newRow("missing") << "missing" << "Could not open file %1";
        QTest::newRow("empty") << "empty" << "%1 is empty; nothing was sent";
        QTest::newRow("directory") << "directory" << "%1 is not a regular file; nothing was sent";
        QTest::newRow("FIFO") << "fifo" << "%1 is not a regular file; nothing was sent";
        QTest::newRow("too large") << "large" << "%1 is larger than 64 MiB; nothing was sent";
    }

    // Unfit files give one line and send nothing, on both roads.
    void unfitFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, line);
        // The kind is part of the name, so rows do not meet each other's files; for "missing" no
        // branch below creates anything.
        const QString path = m_dir.filePath(QStringLiteral("unfit-") + kind);
        if (kind == QLatin1String("empty")) {
            QVERIFY(!write(path, QByteArray()).isEmpty());
        } else if (kind == QLatin1String("directory")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("fifo")) {
            // Opening a FIFO for reading normally blocks until a writer comes, so the window has
            // to refuse it by its type; opening it first could hang the case.
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("large")) {
            QFile file(path);
            // One byte above the limit is the smallest size that must be refused; resize() reaches
            // it without writing 64 MiB of data.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(DeviceWebLogin::MaxUploadSize + 1));
        }
        StramorProfileList window{QHostAddress(kSwitch)};
        LogSpy log(&window);
        QVERIFY(!window.uploadProfile(path, QStringLiteral("Slot1")));
        // The check comes before the "Uploading firmware" line, so a refused file logs its one
        // message and nothing else.
        QVERIFY(!window.uploadFirmware(path));
        const QByteArray expected = line.arg(path).toUtf8();
        QCOMPARE(log.lines, (QList<Line>{Line(expected, true), Line(expected, true)}));
        QTest::qWait(200);
        QVERIFY(m_server.requests(kSwitch).isEmpty());
    }

    // The switch answers an upload's challenge before reading its body and
    // closes: the upload waits for the login trigger and goes through.
    void uploadWaitsForLogin()
    {
        DeviceWebServer::Device device;
        device.address = kSwitch;
        device.passwordSet = true;
        device.password = QStringLiteral("pw1");
        device.realm = QStringLiteral("SM26D");
        device.rejectBeforeBody = true;
        QVERIFY(m_server.setDevice(device));
        LoginPrompt prompt;
        // The answer is queued before the login starts, because the form may come up as soon as
        // the event loop runs.
        prompt.queue(QStringLiteral("pw1"));
        const QByteArray bytes(256 * 1024, 'f');
        const QString path = write(m_dir.filePath(QStringLiteral("big.vrk")), bytes);
        StramorProfileList window{QHostAddress(kSwitch)};
        LogSpy log(&window);
        // Starts the login first; the upload that follows finds it under way and has to wait for
        // it.
        window.checkAuthenticated();
        QVERIFY(window.uploadFirmware(path));
        QTRY_COMPARE_WITH_TIMEOUT(log.lines.size(), 3, 30000);
        QCOMPARE(log.lines.at(1).first, QByteArray("Updating firmware.\nThis may take up to 3 minutes."));
        // One form for login and upload together: the upload uses the login's result and does not
        // ask again.
        QCOMPARE(prompt.forms.size(), 1);
        const auto uploads = m_server.requests(kSwitch, QStringLiteral("/config/vrk_firmware"));
        QVERIFY(!uploads.isEmpty());
        // An earlier attempt may have been recorded as challenged, so the last one is checked: it
        // must carry the login and the whole body.
        QVERIFY(uploads.last().authorized && uploads.last().complete);
        QCOMPARE(uploads.last().parts.at(0).data, bytes);
    }

    // A refused login ends the upload with the error line.
    void uploadLoginCancelled()
    {
        DeviceWebServer::Device device;
        device.address = kSwitch;
        device.passwordSet = true;
        device.password = QStringLiteral("pw1");
        QVERIFY(m_server.setDevice(device));
        LoginPrompt prompt;
        // No login was started beforehand, so it is the upload's own challenge that brings up the
        // form which is refused here.
        prompt.queueCancel();
        const QString path = write(m_dir.filePath(QStringLiteral("p")), "profile");
        StramorProfileList window{QHostAddress(kSwitch)};
        LogSpy log(&window);
        QVERIFY(window.uploadProfile(path, QStringLiteral("Slot2")));
        QTRY_COMPARE_WITH_TIMEOUT(log.lines.size(), 1, 30000);
        QCOMPARE(log.lines.first(), Line(errorLine(), true));
    }

    // `action` picks what the window is made to do. Both "show" rows run the same refresh and
    // differ in which of its two requests stays unanswered.
    void silentDeviceTimesOut_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("action");
        QTest::newRow("lock status") << QByteArray("GET") << "/config/icfg_protect_reset" << "show";
        QTest::newRow("slot list") << QByteArray("GET") << "/config/icfg_profile_list" << "show";
        QTest::newRow("profile upload") << QByteArray("POST") << "/config/icfg_profile_upload" << "profile";
        QTest::newRow("firmware upload") << QByteArray("POST") << "/config/vrk_firmware" << "firmware";
    }

    // A device that takes a request and never answers: the window says so
    // once the time-out has passed, instead of waiting for good.
    void silentDeviceTimesOut()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QString, action);
        QVERIFY(m_server.silenceOnce(kSwitch, method, path));
        // Set before the window sends anything, so that the request under test already runs with
        // the short limit.
        DeviceWebLogin::setTimeouts(kShortTimeoutMs, kShortTimeoutMs);
        const QString file = write(m_dir.filePath(QStringLiteral("silent")), "bytes");
        StramorProfileList window{QHostAddress(kSwitch)};
        LogSpy log(&window);
        // Started before the request, so the time measured cannot be shorter than the request's
        // own wait. The lower bound below is 1500 * 9 / 10 = 1350 ms.
        QElapsedTimer clock;
        clock.start();
        if (action == QLatin1String("show"))
            window.show();
        else if (action == QLatin1String("profile"))
            QVERIFY(window.uploadProfile(file, QStringLiteral("Slot3")));
        else
            QVERIFY(window.uploadFirmware(file));
        QVERIFY(m_server.waitForRequests(1, kSwitch, path));
        // Looks for the error anywhere in the list, because a firmware upload logs its "Uploading"
        // line first while the other actions log nothing before it.
        QTRY_VERIFY_WITH_TIMEOUT(log.lines.contains(Line(errorLine(), true)), 30000);
        // Timers may fire a little early; no sooner than that, though.
        QVERIFY(clock.elapsed() >= kShortTimeoutMs * 9 / 10);
        DeviceWebLogin::setTimeouts(0, 0);
    }

    // A login trigger the device never answers holds no upload for good:
    // the uploads waiting for it fail, and none is sent.
    void loginNeverAnswers()
    {
        // The request for "/" is the login trigger that checkAuthenticated() sends; leaving it
        // unanswered keeps both uploads waiting.
        QVERIFY(m_server.silenceOnce(kSwitch, "GET", QStringLiteral("/")));
        DeviceWebLogin::setTimeouts(kShortTimeoutMs, kShortTimeoutMs);
        const QString file = write(m_dir.filePath(QStringLiteral("waiting")), "bytes");
        StramorProfileList window{QHostAddress(kSwitch)};
        LogSpy log(&window);
        window.checkAuthenticated();
        QVERIFY(window.uploadProfile(file, QStringLiteral("Slot4")));
        QVERIFY(window.uploadFirmware(file));
        // Three lines come from two uploads: the firmware's "Uploading" line is logged at the
        // call, even while it waits, and then each upload adds one error. The profile upload logs
        // nothing at its start.
        QTRY_COMPARE_WITH_TIMEOUT(log.lines.size(), 3, 30000);
        DeviceWebLogin::setTimeouts(0, 0);
        QCOMPARE(log.lines,
                 (QList<Line>{Line("Uploading firmware.\nPlease wait, this may take a while.", true),
                              Line(errorLine(), true), Line(errorLine(), true)}));
        QVERIFY(m_server.requests(kSwitch, QStringLiteral("/config/icfg_profile_upload")).isEmpty());
        QVERIFY(m_server.requests(kSwitch, QStringLiteral("/config/vrk_firmware")).isEmpty());
    }

    // A failed check returns from the case at once and skips the reset at its end; this one runs
    // after each row regardless, so short time-outs do not reach the next case.
    void cleanup() { DeviceWebLogin::setTimeouts(0, 0); }

private:
    MemoryCredentialStore m_store;
    DeviceWebServer m_server;
    // Deleted with its contents when the test object goes. Cases share it, and some write the same
    // name, such as fw.vrk, so each writes its file before using it.
    QTemporaryDir m_dir;
};

// The class is declared in a .cpp file, so the moc output has to be included below it for the
// signals and slots code to be compiled.
QTEST_MAIN(tst_StramorProfileList)
#include "tst_StramorProfileList.moc"
