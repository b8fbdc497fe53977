/*
 * Works the Pellion reset window through its widgets and checks the bytes that reach a socket
 * standing in for the nodes. init() gives each test clean settings and a freshly joined node
 * socket. A reset first asks through Prompt, where the Prompts helper answers and records the
 * request, and receivedUntilSentinel() then collects what was sent. The sentinel datagram lets a
 * test prove that nothing was sent without waiting for a timeout. Without the private network
 * namespace the whole run is skipped.
 */
#include "LoopbackMulticast.h"
#include "PellionReset.h"
#include "Prompt.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QPushButton>
#include <QSettings>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

namespace {

const QHostAddress kGroup(QString::fromLatin1(PellionReset::kMulticastGroup));
// Cannot be taken for a reset datagram, since those start with the byte 0xAA.
const QByteArray kSentinel = "sentinel";

// Answers every prompt with `answer` (or OK) and keeps what was asked.
struct Prompts {
    // Kept in the order asked, so in a reset with a bad address index 0 is the question and index
    // 1 the notice after it.
    QList<Prompt::Request> asked;
    explicit Prompts(QMessageBox::StandardButton answer)
    {
        // The handler holds this object's address, so the object has to stay where it is until its
        // destructor takes the handler out again.
        Prompt::setHandler([this, answer](const Prompt::Request &r) {
            asked.append(r);
            Prompt::Answer a;
            // With Yes as the answer, a notice that offers no Yes button is closed with OK.
            a.button = r.buttons.testFlag(answer) ? answer : QMessageBox::Ok;
            return a;
        });
    }
    ~Prompts() { Prompt::setHandler({}); }
};

} // namespace

// The nodes' side: a member of 224.0.0.197 on lo, port 11461.
class tst_PellionReset : public QObject
{
    Q_OBJECT

    std::unique_ptr<QUdpSocket> node;

    // What reached the nodes up to the sentinel sent after it.
    QList<QByteArray> receivedUntilSentinel()
    {
        // Bound to loopback on a port the system picks, so it does not compete for the reset port
        // that the window and the node socket use.
        QUdpSocket sentinel;
        sentinel.bind(QHostAddress(QHostAddress::LocalHost), 0);
        // The group is joined on lo only, so the sentinel has to leave through lo to be heard.
        sentinel.setMulticastInterface(QNetworkInterface::interfaceFromName(QStringLiteral("lo")));
        sentinel.writeDatagram(kSentinel, kGroup, PellionReset::kPort);
        QList<QByteArray> seen;
        bool done = false;
        QElapsedTimer guard;
        guard.start();
        while (!done && guard.elapsed() < 5000) {
            // What is already queued is read at once. Only an empty queue waits, in steps of 100
            // ms, so the 5 second guard is looked at regularly.
            if (!node->hasPendingDatagrams() && !node->waitForReadyRead(100))
                continue;
            // Does not stop at the sentinel: anything already queued behind it is read and counted
            // too, so a surplus datagram still fails the comparison.
            while (node->hasPendingDatagrams()) {
                const QByteArray data = node->receiveDatagram().data();
                if (data == kSentinel)
                    done = true;
                else
                    seen.append(data);
            }
        }
        // qFail() records the failure but does not leave the function, so the caller still gets
        // what was seen.
        if (!done)
            QTest::qFail("the sentinel never arrived", __FILE__, __LINE__);
        return seen;
    }

    // Gives a node socket bound to the reset port and joined to the group on lo, or null when
    // either step fails, which callers must check. The mode decides whether the window can bind
    // the same port beside it.
    std::unique_ptr<QUdpSocket> joinedNode(QAbstractSocket::BindMode mode)
    {
        auto socket = std::make_unique<QUdpSocket>();
        if (!socket->bind(QHostAddress::AnyIPv4, PellionReset::kPort, mode)
            || !socket->joinMulticastGroup(kGroup, QNetworkInterface::interfaceFromName(QStringLiteral("lo"))))
            return nullptr;
        return socket;
    }

private slots:
    void initTestCase()
    {
        // A skip here skips every test in the class. Any non-empty value of the variable is
        // enough.
        if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
            QSKIP("needs the private network namespace of tests/support/isolated-run (multicast on lo)");
        QString error;
        QVERIFY2(LoopbackMulticast::enable(&error), qPrintable(error));
    }

    // Runs before each test and each data row, so a row starts with an empty receive queue and
    // cannot see datagrams of the row before.
    void init()
    {
        QSettings settings;
        settings.clear();
        settings.setValue(QStringLiteral("Network/ip"), QStringLiteral("127.0.0.1"));
        // portTaken() checks that this interface ends up as the multicast interface of the
        // window's socket.
        settings.setValue(QStringLiteral("Network/interface"), QStringLiteral("lo"));
        // Shared, so that the window can bind the same port while the node listens.
        node = joinedNode(QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
        QVERIFY(node);
    }

    void cleanup() { node.reset(); }

    void opensWithGivenMac()
    {
        PellionReset window(QStringLiteral("00:11:22:aa:bb:cc"));
        QCOMPARE(window.windowTitle(), QString("Reset Pellion..."));
        QVERIFY(window.isWindow());
        QCOMPARE(window.findChild<QLineEdit *>("macLineEdit")->text(), QString("00:11:22:aa:bb:cc"));
        QVERIFY(!window.findChild<QCheckBox *>("keepIpCheckBox")->isChecked());
        QVERIFY(window.findChild<QCheckBox *>("keepProfCheckBox")->isChecked());

        // Closing it leaves the program running.
        window.show();
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        QTest::mouseClick(window.findChild<QPushButton *>("closeButton"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        // Lets pending events run first, so that a late signal would still be counted.
        QCoreApplication::processEvents();
        QCOMPARE(lastClosed.count(), 0);
    }

    void reset_data()
    {
        QTest::addColumn<QString>("mac");
        QTest::addColumn<bool>("keepIp");
        QTest::addColumn<bool>("keepProfiles");
        // A button value held as int; reset() casts it back to a StandardButton.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        // An empty array means that nothing may reach the nodes.
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("invalid");
        const QString one = "Are you sure you like to reset the Pellion?";
        const QString all = "Are you sure you like to reset ALL Pellion devices?";
        const int yes = QMessageBox::Yes, no = QMessageBox::No;

        // After the marker each item is an id, a two-byte length with the high byte first, and the
        // value: 1 + (3 + 6) + (3 + 1) + (3 + 1) = 18 bytes.
        const quint8 allNodes[] = {
            0xAA,                               // marker
            0x01, 0x00, 0x06,                   // item MAC, length 6
            0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, // every node
            0x02, 0x00, 0x01,                   // item keep IP settings, length 1
            0x00,                               // no
            0x03, 0x00, 0x01,                   // item keep profiles, length 1
            0x01,                               // yes
        };
        const quint8 oneNode[] = {
            0xAA,                               // marker
            0x01, 0x00, 0x06,                   // item MAC, length 6
            0x02, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E, // 02:1a:2b:3c:4d:5e
            0x02, 0x00, 0x01,                   // item keep IP settings, length 1
            0x01,                               // yes
            0x03, 0x00, 0x01,                   // item keep profiles, length 1
            0x00,                               // no
        };
        const QByteArray allBytes(reinterpret_cast<const char *>(allNodes), sizeof allNodes);
        const QByteArray oneBytes(reinterpret_cast<const char *>(oneNode), sizeof oneNode);

        // The all-ones address selects the question about ALL devices. The two flags match the
        // state in which the boxes open, as opensWithGivenMac() checks.
        QTest::newRow("all nodes, boxes as they come")
            << "ff:ff:ff:ff:ff:ff" << false << true << yes << all << allBytes << false;
        QTest::newRow("all nodes, upper case") << "FF:FF:FF:FF:FF:FF" << false << true << yes << all << allBytes
                                               << false;
        QTest::newRow("one node keeping its IP only")
            << "02:1a:2b:3c:4d:5e" << true << false << yes << one << oneBytes << false;
        QTest::newRow("answered No") << "02:1a:2b:3c:4d:5e" << true << false << no << one << QByteArray() << false;
        // The question comes before the address is checked, so a bad address is still asked about,
        // and only after Yes does the warning follow.
        QTest::newRow("three pairs") << "02:1a:2b" << false << true << yes << one << QByteArray() << true;
        // A short last pair must not become 02:1a:2b:3c:4d:05, another node.
        QTest::newRow("last pair one digit") << "02:1a:2b:3c:4d:5" << false << true << yes << one << QByteArray()
                                             << true;
        QTest::newRow("empty") << "" << false << true << yes << one << QByteArray() << true;
    }
    void reset()
    {
        QFETCH(QString, mac);
        QFETCH(bool, keepIp);
        QFETCH(bool, keepProfiles);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(QByteArray, sent);
        QFETCH(bool, invalid);

        PellionReset window(QString{});
        window.show();
        // Typed as a person would, from the start of the field.
        QLineEdit *edit = window.findChild<QLineEdit *>("macLineEdit");
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClicks(edit, mac);
        window.findChild<QCheckBox *>("keepIpCheckBox")->setChecked(keepIp);
        window.findChild<QCheckBox *>("keepProfCheckBox")->setChecked(keepProfiles);
        // Installed after the window is built, so the list holds only the prompts that the click
        // brings up.
        Prompts prompts{QMessageBox::StandardButton(answer)};
        QTest::mouseClick(window.findChild<QPushButton *>("resetButton"), Qt::LeftButton);

        QVERIFY(!prompts.asked.isEmpty());
        const Prompt::Request &ask = prompts.asked.first();
        QCOMPARE(ask.kind, Prompt::Kind::Warning);
        QCOMPARE(ask.title, QString("Reset Pellion"));
        QCOMPARE(ask.text, question);
        QCOMPARE(ask.buttons, QMessageBox::Yes | QMessageBox::No);
        // No is the default, so pressing Enter alone does not confirm a reset.
        QCOMPARE(ask.defaultButton, QMessageBox::No);
        // A bad address gives the question and then the notice, which makes two; a valid address
        // or a No ends after the question.
        QCOMPARE(prompts.asked.size(), invalid ? 2 : 1);
        if (invalid) {
            QCOMPARE(prompts.asked[1].kind, Prompt::Kind::Warning);
            QCOMPARE(prompts.asked[1].title, QString("Reset Pellion"));
            QCOMPARE(prompts.asked[1].text, QString("Invalid MAC address entered"));
        }

        const QList<QByteArray> received = receivedUntilSentinel();
        // Compares the whole list, so a datagram sent twice fails as surely as a missing one.
        QCOMPARE(received, sent.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{sent});
        QVERIFY(window.isVisible());
    }

    // With its port held by another program the window warns and still resets.
    void portTaken()
    {
        // The shared socket has to let go of the port first, or the exclusive bind on the next
        // line would fail.
        node.reset();
        node = joinedNode(QAbstractSocket::DontShareAddress);
        QVERIFY(node);
        // Has to exist before the window, because the window already warns about the port while it
        // is being constructed.
        Prompts prompts(QMessageBox::Yes);
        PellionReset window(QStringLiteral("02:1a:2b:3c:4d:5e"));
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].title, QString("Pellion Reset protocol"));
        QCOMPARE(prompts.asked[0].text, QString("The Pellion reset was not able to bind to port 11461.\n"
                                                "Please check any other applications having this port in use,\n"
                                                "or it might be blocked by a firewall."));
        auto *socket = window.findChild<QUdpSocket *>();
        QVERIFY(socket);
        QCOMPARE(socket->multicastInterface().name(), QString("lo"));

        // Sending does not need the reset port, so the datagram goes out although the bind failed.
        // The same Prompts object answers the question with Yes.
        window.resetClicked();
        const QList<QByteArray> received = receivedUntilSentinel();
        QCOMPARE(received.size(), 1);
        // The boxes are untouched, so keep IP is 00 and keep profiles is 01: aa, 010006 with the
        // MAC, 020001 with 00, 030001 with 01.
        QCOMPARE(received[0].toHex(), QByteArray("aa010006021a2b3c4d5e020001000300010" "1"));
    }
};

QTEST_MAIN(tst_PellionReset)
#include "tst_PellionReset.moc"
