/*
 * Builds real MainWindowImpl windows against prepared settings and checks what start-up makes of
 * them: title, warnings, connections, style and layout. Each test that needs a window stores its
 * settings first, then installs a PromptRecorder, then constructs the window, because the window
 * reads the settings and may raise prompts while it is being built. The windows are local to their
 * tests, but GlobalVar, QSettings and the application's style, palette and style sheet are shared
 * by the whole run, so init() puts the look back before each row. Tests with a _data() partner run
 * once per row of its table.
 */
#include "NoHostTestMain.h"
#include "ArtNetEngine.h"
#include "ArtNetRecords.h"
#include "CommandLine.h"
#include "DockTitleBar.h"
#include "DockWindow.h"
#include "GlobalVar.h"
#include "LoopwayEngine.h"
#include "BuildVersion.h"
#include "MainWindowImpl.h"
#include "MonitorApplication.h"
#include "NetworkDeviceData.h"
#include "PellionReset.h"
#include "Preferences.h"
#include "Prompt.h"
#include "RdmControl.h"
#include "UdpMessageEngine.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QPointer>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QUdpSocket>
#include <QtTest>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Every prompt the window raises, answered as a person pressing Enter would.
struct PromptRecorder
{
    // Requests in the order they were raised, kept as copies so that tests can read them after the
    // prompt has been answered.
    QList<Prompt::Request> requests;
    // The handler holds a pointer to this recorder, so the recorder must not be copied or moved
    // while it is installed. A request that names a default button gets that button, one without
    // gets Ok, and code that looks at the dialog result sees a rejected dialog.
    PromptRecorder()
    {
        Prompt::setHandler([this](const Prompt::Request &r) {
            requests.append(r);
            Prompt::Answer a;
            a.button = r.defaultButton != QMessageBox::NoButton ? r.defaultButton : QMessageBox::Ok;
            a.dialogResult = QDialog::Rejected;
            return a;
        });
    }
    // Takes the handler out before its captured pointer dangles. The tests declare the recorder
    // before the window, so the window is destroyed first and prompts raised during its
    // destruction are still answered.
    ~PromptRecorder() { Prompt::setHandler({}); }
    QList<Prompt::Request> of(Prompt::Kind kind) const
    {
        QList<Prompt::Request> out;
        for (const Prompt::Request &r : requests) {
            if (r.kind == kind)
                out << r;
        }
        return out;
    }
    // Titles in the order raised. Comparing the whole list with an expected one makes an extra,
    // missing or reordered prompt fail, not only a wrong title.
    QStringList titles(Prompt::Kind kind) const
    {
        QStringList out;
        for (const Prompt::Request &r : requests) {
            if (r.kind == kind)
                out << r.title;
        }
        return out;
    }
};

// Asks GlobalVar on each call instead of keeping the pointer, so the probes get the store that is
// current when they run, after their window has been built.
NetworkDeviceData *store()
{
    return GlobalVar::instance()->networkDeviceData();
}

// Breaks one connection of the window's wiring; true when it existed.
using Probe = std::function<bool(MainWindowImpl &)>;

// Replaces everything stored with the given values, so nothing from an earlier row leaks into the
// next. Call it before constructing the window. The QSettings object has no arguments and so
// depends on the application identity set in initTestCase().
void resetSettings(const QVariantMap &values)
{
    QSettings settings;
    settings.clear();
    for (auto it = values.begin(); it != values.end(); ++it)
        settings.setValue(it.key(), it.value());
    // Writes the values out now instead of leaving them pending, so they are in place before the
    // window reads them.
    settings.sync();
}

} // namespace

// Lets a Probe be a column type in a data table and be fetched again with QFETCH. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Probe)

class tst_MainWindowImpl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Must come first: the identity decides which settings every later default-constructed
        // QSettings opens.
        MonitorApplication::setIdentity();
        // A style other than the night one, so the day style's fallback shows.
        QApplication::setStyle(QStringLiteral("Windows"));
        // Read after the style is set, because a change of style can change the application
        // palette.
        m_startPalette = QApplication::palette();
    }

    // Each window takes the application's look as it finds it for its day style.
    void init()
    {
        // Runs before every row. Without it, a night look left by one test would be taken by the
        // next window as its day look, and the day checks would compare against the wrong colours.
        qApp->setStyleSheet(QString());
        QApplication::setStyle(QStringLiteral("Windows"));
        QApplication::setPalette(m_startPalette);
    }

    // Runs once after the last test, when no window is left, since the global state is shared by
    // all the windows built in this run.
    void cleanupTestCase()
    {
        MainWindowImpl::shutdownGlobalState();
    }

    void windowTitle_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("chosen address and mask")
            << QVariantMap{{"Network/ip", "192.168.1.10"}, {"Network/subnet", "255.255.255.0"}}
            << " (192.168.1.10 / 255.255.255.0)"
            // Not an address of this test's network: said once in plain words,
            // not as the bind warnings that follow from it.
            << QStringList{"Network interface"};
        QTest::newRow("nothing stored") << QVariantMap{} << " (0.0.0.0 / )" << QStringList{"Network interface"};
        // Loopback is the address that starts without a warning, which is why most other tests
        // store it.
        QTest::newRow("loopback") << QVariantMap{{"Network/ip", "127.0.0.1"}, {"Network/subnet", "255.0.0.0"}}
                                  << " (127.0.0.1 / 255.0.0.0)" << QStringList{};
    }
    void windowTitle()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QString, suffix);
        QFETCH(QStringList, warnings);
        resetSettings(stored);
        PromptRecorder prompts;
        MainWindowImpl window;
        QVERIFY(!window.startCancelled());
        const QString expected = QStringLiteral("TessaraMonitor (v2.3.2 (%1))").arg(BuildVersion::revision())
            + suffix;
        QCOMPARE(window.windowTitle(), expected);
        QCOMPARE(window.objectName(), QString("MainWindowImpl"));
        QCOMPARE(prompts.titles(Prompt::Kind::Warning), warnings);
        // The global address and controller must be those of this window, even though earlier
        // windows in the same process have registered theirs before.
        QCOMPARE(GlobalVar::instance()->getIp(), window.localAddress());
        QCOMPARE(GlobalVar::instance()->rdmController(), window.rdmControl());
    }

    void projectInTitle_data()
    {
        QTest::addColumn<QStringList>("projects");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("one project") << QStringList{"/shows/arena.zip"} << " - /shows/arena.zip";
        QTest::newRow("only the last of two") << QStringList{"/shows/arena.zip", "/shows/club.zip"}
                                              << " - /shows/club.zip";
        // Guards against finding the old project by searching the title for ") -". After the first
        // project the title ends in " - /shows/tour (v2) - final.zip"; cutting at the last ") -"
        // would leave " - /shows/tour (v2)" standing in front of the second name.
        QTest::newRow("name holding ') -'") << QStringList{"/shows/tour (v2) - final.zip", "/shows/club.zip"}
                                            << " - /shows/club.zip";
    }
    void projectInTitle()
    {
        QFETCH(QStringList, projects);
        QFETCH(QString, suffix);
        resetSettings({{"Network/ip", "127.0.0.1"}, {"Network/subnet", "255.0.0.0"}});
        PromptRecorder prompts;
        MainWindowImpl window;
        // The title before any project is the fixed part: each project change must replace what
        // follows it and leave the address in place.
        const QString startTitle = window.windowTitle();
        QVERIFY(startTitle.endsWith(" (127.0.0.1 / 255.0.0.0)"));
        for (const QString &project : projects) {
            // The signal carries no path, so the preference has to be stored before it is emitted.
            // The title is compared without running the event loop, so the window must update it
            // during the emit.
            Preferences::instance()->setPref("EnvAuto", "lastProjectFile", project);
            emit GlobalVar::instance()->projectFileNameChanged();
        }
        QCOMPARE(window.windowTitle(), startTitle + suffix);
    }

    void bindWarningText()
    {
        resetSettings({{"Network/ip", "127.0.0.1"}});
        // Bound without the share options: the window cannot share the port.
        QUdpSocket holder;
        // The port has to be taken before the window is built, because the window binds during
        // construction. The test also needs port 6454 to be free on the machine at this point.
        QVERIFY(holder.bind(QHostAddress::AnyIPv4, 6454, QUdpSocket::DontShareAddress));
        PromptRecorder prompts;
        MainWindowImpl window;
        const QList<Prompt::Request> warnings = prompts.of(Prompt::Kind::Warning);
        // Checked before first() is used, as first() on an empty list is undefined. It also proves
        // that one failed bind gives one warning and no follow-ups.
        QCOMPARE(warnings.size(), 1);
        const Prompt::Request &r = warnings.first();
        QCOMPARE(r.kind, Prompt::Kind::Warning);
        QCOMPARE(r.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // The full text is compared, line breaks included, so a change of wording in the engine's
        // warning has to be made here too.
        QCOMPARE(r.text, QString("The ArtNetEngine was not able to bind to port 6454.\n"
                                 "Please check any other applications having this port in use,\n"
                                 "or it might be blocked by a firewall."));
    }

    void portTaken_data()
    {
        // The engine name is used twice: for the row with port 19243 the title must be
        // "LoopwayEngine protocol" and the text must begin "The LoopwayEngine was not able to bind
        // to port 19243."
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("engine");
        QTest::newRow("text commands") << 51000 << "UDPMsgEngine";
        QTest::newRow("switch reports") << 19243 << "LoopwayEngine";
    }
    void portTaken()
    {
        QFETCH(int, port);
        QFETCH(QString, engine);
        resetSettings({{"Network/ip", "127.0.0.1"}});
        QUdpSocket holder;
        // Held until the end of the test, since the holder is declared before the window and
        // outlives it.
        QVERIFY(holder.bind(QHostAddress::AnyIPv4, quint16(port)));
        PromptRecorder prompts;
        MainWindowImpl window;
        // Exactly one title is expected, so the remaining ports must have been bound without
        // complaint, and first() below has an element to return.
        QCOMPARE(prompts.titles(Prompt::Kind::Warning), QStringList{engine + " protocol"});
        QVERIFY(prompts.of(Prompt::Kind::Warning).first().text.startsWith(
            QStringLiteral("The %1 was not able to bind to port %2.\n").arg(engine).arg(port)));
        // Start-up went on: the window is wired and polling.
        QVERIFY(window.artNetEngine());
        QVERIFY(window.loopwayEngine());
    }

    // The menu's reset window is one window, shown again on every call.
    void resetWindowReused()
    {
        resetSettings({{"Network/ip", "127.0.0.1"}});
        PromptRecorder prompts;
        MainWindowImpl window;
        // The reset window is created on the first request, not together with the main window.
        QCOMPARE(window.pellionReset(), nullptr);
        window.resetPellion();
        // A QPointer turns null when its object is deleted, so it shows whether the reset window
        // survives being closed.
        QPointer<PellionReset> first = window.pellionReset();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        // It stands as a top-level window without a parent widget, so Qt's parent ownership does
        // not delete it along with the main window.
        QVERIFY(first->isWindow());
        QCOMPARE(first->parentWidget(), nullptr);
        // Five colons with nothing between them: the field shows its separators but holds no value
        // yet.
        QCOMPARE(first->findChild<QLineEdit *>("macLineEdit")->text(), QString(":::::"));
        // Closing may only hide the window. The next call has to bring back the same object, not a
        // second one.
        first->close();
        window.resetPellion();
        QCOMPARE(window.pellionReset(), first.data());
        QVERIFY(first->isVisible());
    }

    // The whole meeting point of engines, device store and RDM controller:
    // each connection must exist once the window is built.
    void wiring_data()
    {
        // disconnect() returns true only if it removed a connection, which turns it into a test
        // for one. It looks for exactly this sender, signal, receiver and slot, so a connection
        // routed through a lambda would not be found. When a connection in the window is changed
        // to another slot, its row has to change with it.
        QTest::addColumn<Probe>("connection");
        // Each probe breaks one connection; only an existing one can be broken.
        QTest::newRow("1 poll replies to the store") << Probe([](MainWindowImpl &w) {
            return QObject::disconnect(w.artNetEngine(), &ArtNetEngine::receivedArtPollReply, store(),
                                       &NetworkDeviceData::processArtPollReply);
        });
        QTest::newRow("2 store's ArtCommand out") << Probe([](MainWindowImpl &w) {
            return QObject::disconnect(store(), &NetworkDeviceData::sendArtCommand, w.artNetEngine(),
                                       &ArtNetEngine::sendArtCommand);
        });
        QTest::newRow("3 store's TOD request out") << Probe([](MainWindowImpl &w) {
            return QObject::disconnect(store(), &NetworkDeviceData::requestArtTod, w.artNetEngine(),
                                       &ArtNetEngine::sendArtTodRequest);
        });
        QTest::newRow("4 ArtRdm to the controller") << Probe([](MainWindowImpl &w) {
            return QObject::disconnect(w.artNetEngine(), &ArtNetEngine::receivedArtRdm, w.rdmControl(),
                                       &RdmControl::processArtRdm);
        });
        QTest::newRow("5 ArtTodData to the controller") << Probe([](MainWindowImpl &w) {
            return QObject::disconnect(w.artNetEngine(), &ArtNetEngine::receivedArtTodData, w.rdmControl(),
                                       &RdmControl::processArtTodData);
        });
        QTest::newRow("6 controller's ArtRdm out") << Probe([](MainWindowImpl &w) {
            return QObject::disconnect(w.rdmControl(), &RdmControl::sendArtRdm, w.artNetEngine(),
                                       &ArtNetEngine::sendArtRdm);
        });
        // Ends in the same slot as row 3 but starts at the controller. Since the sender is part of
        // the match, neither row can pass on the other's connection.
        QTest::newRow("7 controller's TOD request out") << Probe([](MainWindowImpl &w) {
            return QObject::disconnect(w.rdmControl(), &RdmControl::requestArtTod, w.artNetEngine(),
                                       &ArtNetEngine::sendArtTodRequest);
        });
        QTest::newRow("8 forced discovery out") << Probe([](MainWindowImpl &w) {
            return QObject::disconnect(w.rdmControl(), &RdmControl::requestForceDiscovery, w.artNetEngine(),
                                       &ArtNetEngine::sendForceDiscovery);
        });
        QTest::newRow("9 ArtDmx to the store") << Probe([](MainWindowImpl &w) {
            return QObject::disconnect(w.artNetEngine(), &ArtNetEngine::receivedArtDmx, store(),
                                       &NetworkDeviceData::processArtDmx);
        });
        QTest::newRow("11 RDM text commands in") << Probe([](MainWindowImpl &w) {
            return QObject::disconnect(w.udpMessageEngine(), &UdpMessageEngine::receivedRdmMessage, w.rdmControl(),
                                       &RdmControl::processUdpRdmMsg);
        });
        QTest::newRow("12 RDM text replies out") << Probe([](MainWindowImpl &w) {
            return QObject::disconnect(w.rdmControl(), &RdmControl::sendUdpMessage, w.udpMessageEngine(),
                                       &UdpMessageEngine::sendMessage);
        });
        QTest::newRow("13 NODE text commands in") << Probe([](MainWindowImpl &w) {
            return QObject::disconnect(w.udpMessageEngine(), &UdpMessageEngine::receivedNodeMessage, store(),
                                       &NetworkDeviceData::processUdpNodeMsg);
        });
        QTest::newRow("14 NODE text replies out") << Probe([](MainWindowImpl &w) {
            return QObject::disconnect(store(), &NetworkDeviceData::sendUdpMessage, w.udpMessageEngine(),
                                       &UdpMessageEngine::sendMessage);
        });
        QTest::newRow("15 switch reports to the store") << Probe([](MainWindowImpl &w) {
            return QObject::disconnect(w.loopwayEngine(), &LoopwayEngine::receivedLoopwayData, store(),
                                       &NetworkDeviceData::processLoopwayData);
        });
    }
    void wiring()
    {
        QFETCH(Probe, connection);
        resetSettings({{"Network/ip", "127.0.0.1"}});
        PromptRecorder prompts;
        MainWindowImpl window;
        // The probe leaves the window with one connection fewer, so every row builds a window of
        // its own.
        QVERIFY(connection(window));
    }

    // Requests of the device store and the RDM controller leave through the
    // Art-Net engine to the address they name.
    void requestsReachTheWire_data()
    {
        // The request number picks the case in the switch of requestsReachTheWire(), and the
        // opCode is what the peer waits for. Rows 1 and 3 expect the same code and differ only in
        // which object sends the request.
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("opCode");
        QTest::newRow("store's ArtCommand") << 0 << int(ArtNet::OpCommand);
        QTest::newRow("store's ArtTodRequest") << 1 << int(ArtNet::OpTodRequest);
        QTest::newRow("controller's ArtRdm") << 2 << int(ArtNet::OpRdm);
        QTest::newRow("controller's ArtTodRequest") << 3 << int(ArtNet::OpTodRequest);
    }
    void requestsReachTheWire()
    {
        QFETCH(int, request);
        QFETCH(int, opCode);
        resetSettings({{"Network/ip", "127.0.0.1"}});
        PromptRecorder prompts;
        MainWindowImpl window;
        // A failed bind would show up as a warning here, which gives a clearer failure than a
        // timeout further down.
        QVERIFY(prompts.of(Prompt::Kind::Warning).isEmpty());
        // A peer of its own loopback address: unicast to it reaches this socket only.
        const QHostAddress peerAddress(QStringLiteral("127.0.0.2"));
        QUdpSocket peer;
        // The window already holds this port, so the peer needs the share options to bind beside
        // it.
        QVERIFY(peer.bind(peerAddress, MainWindowImpl::kArtNetPort,
                          QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));

        RdmControl *rdm = window.rdmControl();
        // The signals are emitted on behalf of their owners, so the test covers the connection and
        // the engine's sending, not the code that decides when to send.
        switch (request) {
        case 0:
            emit store()->sendArtCommand(ArtNet::makeRecord<ArtCommand>(ArtNet::OpCommand), peerAddress);
            break;
        case 1:
            emit store()->requestArtTod({1, 2}, 0, peerAddress);
            break;
        case 2:
            emit rdm->sendArtRdm(ArtNet::makeRecord<ArtRdm>(ArtNet::OpRdm), peerAddress);
            break;
        case 3:
            emit rdm->requestArtTod({3}, 0, peerAddress);
            break;
        }
        QByteArray received;
        // The macro evaluates the whole expression again and again, including the call of the
        // lambda, and runs the event loop in between, for up to ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // Each attempt empties the socket and passes over datagrams with another code, so
                // other traffic reaching the peer neither fails nor satisfies the test.
                while (peer.hasPendingDatagrams()) {
                    const QByteArray data = peer.receiveDatagram().data();
                    if (ArtNet::datagramOpCode(data.constData(), data.size()) == quint16(opCode))
                        received = data;
                }
                return !received.isEmpty();
            }(),
            10000);
    }

    void startStyle_data()
    {
        QTest::addColumn<QVariant>("defaultStyle");
        QTest::addColumn<bool>("day");
        // An invalid QVariant stands for a key that is not stored at all.
        QTest::newRow("nothing stored: night") << QVariant() << false;
        QTest::newRow("0: day") << QVariant(0) << true;
        QTest::newRow("1: night") << QVariant(1) << false;
        QTest::newRow("2: night") << QVariant(2) << false;
        // Settings can come back as text, so "0" has to count as the number 0.
        QTest::newRow("text 0: day") << QVariant("0") << true;
    }
    void startStyle()
    {
        QFETCH(QVariant, defaultStyle);
        QFETCH(bool, day);
        QVariantMap stored{{"Network/ip", "127.0.0.1"}};
        // Leaves the key out for the first row, so that the window's own default is tested and not
        // the reading of an empty value.
        if (defaultStyle.isValid())
            stored.insert("Environment/defaultStyle", defaultStyle);
        resetSettings(stored);
        PromptRecorder prompts;
        MainWindowImpl window;
        QCOMPARE(window.dayStyle(), day);
        checkStyle(window, day);

        // Two clicks of the status-bar button come back to the start style.
        QTest::mouseClick(window.styleButton(), Qt::LeftButton);
        QCOMPARE(window.dayStyle(), !day);
        checkStyle(window, !day);
        // The way back uses the method instead of the button, so both routes are checked to end in
        // the same state.
        window.toggleStyle();
        checkStyle(window, day);

        // Applying the preferences keeps the current style, whatever is stored now.
        window.toggleStyle();
        // Stores the opposite of the style now showing. If the window started in day style it is
        // now in night style and 0, day, is stored; setInterfacePref() must still leave it in
        // night style.
        QSettings().setValue("Environment/defaultStyle", day ? 0 : 1);
        window.setInterfacePref();
        checkStyle(window, !day);
        window.toggleStyle();
    }

    void styleSheetImagesExist()
    {
        const QString sheet = MainWindowImpl::nightStyleSheet();
        // Captures what stands between the brackets, so "url(:/x/y.png)" gives ":/x/y.png". Quotes
        // inside the brackets would become part of the path and make the image fail to load.
        QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
        QStringList found;
        for (auto it = url.globalMatch(sheet); it.hasNext();) {
            const QString path = it.next().captured(1);
            // QImage is null both for a missing file and for one it cannot decode, so either fails
            // here with the path as message.
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
            found << path;
        }
        found.removeDuplicates();
        // The count also guards the loop above, which would pass without checking anything if the
        // expression matched nothing.
        QCOMPARE(found.size(), 4);
        QVERIFY(sheet.startsWith("QToolTip {color: #ffffff; background-color: #507251;border: 1px solid white;}"));
    }

    void nightPalette_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("colour");
        // Despite its name, "all" is the active group only. The other groups are sampled: one
        // inactive row, and a disabled Base that must equal the active one because it has no
        // disabled colour of its own. The disabled Button below is two thirds of the normal one:
        // 52, 54, 64 become 34.7, 36, 42.7, rounded to 35, 36, 43.
        const int all = QPalette::Active, off = QPalette::Disabled;
        QTest::newRow("Window") << all << int(QPalette::Window) << QColor(52, 54, 64);
        QTest::newRow("WindowText") << all << int(QPalette::WindowText) << QColor(Qt::white);
        QTest::newRow("Base") << all << int(QPalette::Base) << QColor(42, 43, 49);
        QTest::newRow("AlternateBase") << all << int(QPalette::AlternateBase) << QColor(52, 54, 64);
        QTest::newRow("ToolTipBase") << all << int(QPalette::ToolTipBase) << QColor(Qt::white);
        QTest::newRow("ToolTipText") << all << int(QPalette::ToolTipText) << QColor(Qt::white);
        QTest::newRow("Text") << all << int(QPalette::Text) << QColor(204, 209, 205);
        QTest::newRow("Button") << all << int(QPalette::Button) << QColor(52, 54, 64);
        QTest::newRow("ButtonText") << all << int(QPalette::ButtonText) << QColor(Qt::white);
        QTest::newRow("BrightText") << all << int(QPalette::BrightText) << QColor(Qt::red);
        QTest::newRow("Link") << all << int(QPalette::Link) << QColor(204, 209, 205);
        QTest::newRow("Highlight") << all << int(QPalette::Highlight) << QColor(74, 92, 134);
        QTest::newRow("HighlightedText") << all << int(QPalette::HighlightedText) << QColor(Qt::white);
        QTest::newRow("disabled ButtonText") << off << int(QPalette::ButtonText) << QColor(Qt::gray);
        // 52,54,64 made darker by the factor 150 (QColor's HSV rule).
        QTest::newRow("disabled Button") << off << int(QPalette::Button) << QColor(35, 36, 43);
        QTest::newRow("disabled Text") << off << int(QPalette::Text) << QColor(Qt::gray);
        QTest::newRow("disabled BrightText") << off << int(QPalette::BrightText) << QColor(Qt::gray);
        QTest::newRow("disabled WindowText") << off << int(QPalette::WindowText) << QColor(Qt::gray);
        QTest::newRow("inactive Window") << int(QPalette::Inactive) << int(QPalette::Window) << QColor(52, 54, 64);
        QTest::newRow("disabled Base") << off << int(QPalette::Base) << QColor(42, 43, 49);
    }
    void nightPalette()
    {
        QFETCH(int, group);
        QFETCH(int, role);
        QFETCH(QColor, colour);
        const QPalette night = MainWindowImpl::nightPalette(m_startPalette);
        // Compares the 8-bit values. QColor's own comparison also looks at the colour model and
        // finer channel values, so a colour derived through HSV could differ from an equal-looking
        // RGB one.
        QCOMPARE(night.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)).rgb(), colour.rgb());
    }

    void layoutRestored_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("nothing stored: maximized") << QVariantMap{} << false;
        // A stored false does not undo the maximized start.
        QTest::newRow("not maximized stays maximized") << QVariantMap{{"mainwindowstate0/maximized", false}} << false;
        QTest::newRow("full screen added") << QVariantMap{{"mainwindowstate0/fullscreen", true}} << true;
    }
    void layoutRestored()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(bool, fullScreen);
        // Added to every row so that the layout is tested without a network warning.
        stored.insert("Network/ip", "127.0.0.1");
        resetSettings(stored);
        PromptRecorder prompts;
        MainWindowImpl window;
        // Window states are flags that can be set together, so each is tested by its bit: in the
        // full-screen row both must be set.
        QVERIFY(window.windowState() & Qt::WindowMaximized);
        QCOMPARE(bool(window.windowState() & Qt::WindowFullScreen), fullScreen);
    }

    // The dock title-bar buttons stay visible against the window colour of
    // either style (3:1, the usual least contrast for controls).
    void dockButtonsReadable_data()
    {
        QTest::addColumn<bool>("day");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("floating");
        // Two styles with three buttons each give six rows. The lock button is looked at on a
        // floating dock, the other two on a docked one.
        for (const bool day : {false, true}) {
            const char *style = day ? "day" : "night";
            QTest::newRow(qPrintable(QString("%1 float").arg(style))) << day << "floatButton" << false;
            QTest::newRow(qPrintable(QString("%1 close").arg(style))) << day << "closeButton" << false;
            QTest::newRow(qPrintable(QString("%1 lock").arg(style))) << day << "lockButton" << true;
        }
    }
    void dockButtonsReadable()
    {
        QFETCH(bool, day);
        QFETCH(QString, button);
        QFETCH(bool, floating);
        resetSettings({{"Network/ip", "127.0.0.1"}, {"Environment/defaultStyle", day ? 0 : 1}});
        PromptRecorder prompts;
        MainWindowImpl window;
        // The window starts maximized, so that state is cleared before a fixed size is set.
        window.setWindowState(Qt::WindowNoState);
        window.resize(800, 500);
        auto *dock = new DockWindow(QStringLiteral("ArtNet Log"), &window, {}, true, true);
        dock->setObjectName(QStringLiteral("readableDock"));
        dock->addWidget(new QLabel(QStringLiteral("log")));
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        dock->setFloating(floating);
        QToolButton *tool = dock->titleBar()->findChild<QToolButton *>(button);
        QVERIFY(tool);
        // Floating the dock may change its title bar only after further events, so visibility is
        // waited for instead of checked once.
        QTRY_VERIFY(tool->isVisible());
        QCOMPARE(tool->isEnabled(), true);

        const QImage image = tool->grab().toImage();
        const QColor background = QApplication::palette().color(QPalette::Window);
        // One pixel that reaches the ratio is enough, as the icon covers only part of the button.
        // Starting from 0 makes an empty picture fail, because even two equal colours have a
        // contrast of 1.
        double best = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                best = qMax(best, contrast(image.pixelColor(x, y), background));
        }
        QVERIFY2(best >= 3.0, qPrintable(QString("best contrast %1").arg(best)));
    }

    // Offscreen pictures of both styles; the night one shows its dark window colour.
    void screenshots()
    {
        resetSettings({{"Network/ip", "127.0.0.1"}});
        PromptRecorder prompts;
        MainWindowImpl window;
        window.setWindowState(Qt::WindowNoState);
        window.resize(800, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Nothing is stored for the style, so the window must start in night style; otherwise the
        // two pictures would be swapped.
        QVERIFY(!window.dayStyle());
        const QImage night = window.grab().toImage();
        window.toggleStyle();
        // Lets the pending events of the style change be handled before the second picture is
        // taken.
        QCoreApplication::processEvents();
        const QImage day = window.grab().toImage();
        QVERIFY(night.save(QDir::current().filePath("MainWindowImpl-night.png")));
        QVERIFY(day.save(QDir::current().filePath("MainWindowImpl-day.png")));
        // A point five pixels inside the status bar, where plain background is expected. Widget
        // coordinates serve as image coordinates here, which holds at a device pixel ratio of 1.
        const QPoint statusBarPoint = window.statusBar()->geometry().topLeft() + QPoint(5, 5);
        QCOMPARE(night.pixelColor(statusBarPoint).rgb(), QColor(52, 54, 64).rgb());
        QCOMPARE(day.pixelColor(statusBarPoint).rgb(), m_startPalette.color(QPalette::Window).rgb());
        window.toggleStyle();
    }

private:
    // Contrast ratio of two colours from their relative luminance (sRGB).
    static double contrast(const QColor &a, const QColor &b)
    {
        // Each channel runs from 0 to 1 and is made linear before weighting. The weights add up to
        // 1, so white has luminance 1 and black 0, which gives the largest contrast, 1.05 / 0.05 =
        // 21. Equal colours give 1, and the order of the arguments does not matter.
        const auto luminance = [](const QColor &c) {
            const auto channel = [](double v) {
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const double la = luminance(a), lb = luminance(b);
        return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
    }

    // The widget style under the style sheet, if any.
    static QString baseStyleName()
    {
        const QString sheet = qApp->styleSheet();
        qApp->setStyleSheet(QString());
        const QString name = QApplication::style()->objectName();
        qApp->setStyleSheet(sheet);
        return name;
    }

    // Compares the application's look, the global flag and the button with the expected style. A
    // failing QCOMPARE returns from this helper only: the test is marked as failed, but the caller
    // goes on with its next step.
    void checkStyle(MainWindowImpl &window, bool day)
    {
        QCOMPARE(GlobalVar::instance()->getDayStyle(), day);
        if (day) {
            QCOMPARE(baseStyleName(), QString("windows"));
            QCOMPARE(QApplication::palette().color(QPalette::Window), m_startPalette.color(QPalette::Window));
            QCOMPARE(QApplication::palette().color(QPalette::Base), m_startPalette.color(QPalette::Base));
            QCOMPARE(qApp->styleSheet(), QString());
            QCOMPARE(window.styleButton()->toolTip(), QString("Click here to switch to night style"));
        } else {
            QCOMPARE(baseStyleName(), QString("fusion"));
            QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(52, 54, 64));
            QCOMPARE(qApp->styleSheet(), MainWindowImpl::nightStyleSheet());
            // The tooltip names the style a click leads to, not the one showing.
            QCOMPARE(window.styleButton()->toolTip(), QString("Click here to switch to day style"));
        }
        QVERIFY(!window.styleButton()->icon().isNull());
        // Checked for both styles, so a switch must not lose the shortcut.
        QCOMPARE(window.styleButton()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Space));
    }

    // The palette of the plain "Windows" style before any window was built. It is set once and
    // then serves as the expected day look, as the base for nightPalette() and as what init()
    // restores.
    QPalette m_startPalette;
};

int main(int argc, char *argv[])
{
    // The test class declares Q_OBJECT in a .cpp file, so the moc output has to be included below,
    // after the class is complete.
    return runWithNoHost<tst_MainWindowImpl>(argc, argv);
}

#include "tst_MainWindowImpl.moc"
