// Starts the real program headless in this test's own network namespace and
// talks to it from outside over a veth pair made for the test.
#include "EndToEnd.h"
#include "LampLibraryFixture.h"
#include "ScheduleFixture.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtEndian>
#include <QtTest>

namespace {

const QHostAddress kProgramAddress(QStringLiteral("10.77.0.1"));
const QHostAddress kPeerAddress(QStringLiteral("10.77.0.2"));
const QString kBroadcast = QStringLiteral("10.77.0.255");
constexpr quint16 kArtNetPort = 6454;
constexpr quint16 kCommandPort = 51000;
constexpr quint16 kAnswerPort = 51001;

bool runIp(const QStringList &arguments, QString *error)
{
    QProcess ip;
    ip.start(QStringLiteral("ip"), arguments);
    if (!ip.waitForFinished(10000) || ip.exitStatus() != QProcess::NormalExit || ip.exitCode() != 0) {
        *error = QStringLiteral("ip %1: %2").arg(arguments.join(' '), QString::fromLocal8Bit(ip.readAllStandardError()));
        return false;
    }
    return true;
}

QString confPath()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/CorvaneCo/TessaraMonitor.conf");
}

quint16 opCode(const QByteArray &datagram)
{
    if (datagram.size() < 10 || !datagram.startsWith(QByteArray("Art-Net\0", 8)))
        return 0;
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(datagram.constData()) + 8);
}

// Reads datagrams until one satisfies `accept` or the time is up.
QNetworkDatagram waitForDatagram(QUdpSocket &socket, const std::function<bool(const QNetworkDatagram &)> &accept,
                                 int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (!socket.hasPendingDatagrams() && !socket.waitForReadyRead(int(timeoutMs - clock.elapsed())))
            continue;
        while (socket.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket.receiveDatagram();
            if (accept(datagram))
                return datagram;
        }
    }
    return QNetworkDatagram();
}

QString latin1Field(const QByteArray &datagram, int offset, int size)
{
    const QByteArray field = datagram.mid(offset, size);
    const int end = field.indexOf('\0');
    return QString::fromLatin1(end < 0 ? field : field.left(end));
}

} // namespace

class tst_MonitorEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void pollsRepliesAndCommands();
    void artNetPortTaken_data();
    void artNetPortTaken();
    void firstStart_data();
    void firstStart();
    void interfaceDialogCancelled();
    void quietConsole_data();
    void quietConsole();
    void terminatedDuringInterfaceDialog();
    void forcedRdmDiscovery();
    void terminateCloses_data();
    void terminateCloses();
    void fixtureScheduleSurvivesARun();
    void projectLeavesLibrarySettings();

private:
    // Stores a lamp library folder unless extra holds the key (invalid: none).
    void writeSettings(const QVariantMap &extra = {});
    // Starts the program; each of variables is "NAME=value" added to its environment.
    void start(const QStringList &arguments, const QStringList &variables = {});
    void stop();
    // One run with "-nohost" and the archive as the last project, loaded and
    // saved automatically (or, with automatic false, neither).
    void runWithProject(const QString &archive, bool automatic);
    // Sends SIGTERM and checks the program ends the normal way; its error
    // output in errors.
    void terminate(QString *errors);
    QStringList promptLog() const;
    // Sends a text command from the peer and returns the answer on 51001.
    QByteArray command(const QByteArray &text, int timeoutMs = 20000);

    QTemporaryDir m_dir;
    QProcess m_program;
};

void tst_MonitorEndToEnd::initTestCase()
{
    if (qEnvironmentVariable("TESSARA_TEST_NETNS") != QLatin1String("1"))
        QSKIP("needs the network namespace of its own that tests/support/isolated-run makes");
    QVERIFY(QFileInfo::exists(QStringLiteral(TESSARA_MONITOR_BIN)));
    QString error;
    const QList<QStringList> steps = {
        {"link", "add", "tmon0", "type", "veth", "peer", "name", "tmon1"},
        {"addr", "add", "10.77.0.1/24", "broadcast", kBroadcast, "dev", "tmon0"},
        {"addr", "add", "10.77.0.2/24", "broadcast", kBroadcast, "dev", "tmon1"},
        {"link", "set", "tmon0", "up"},
        {"link", "set", "tmon1", "up"},
    };
    for (const QStringList &step : steps) {
        if (!runIp(step, &error))
            QSKIP(qPrintable(QStringLiteral("cannot make the test network: ") + error));
    }
}

void tst_MonitorEndToEnd::cleanup()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished(10000);
    }
    QFile::remove(confPath());
    QFile::remove(m_dir.filePath(QStringLiteral("prompts.log")));
}

void tst_MonitorEndToEnd::writeSettings(const QVariantMap &extra)
{
    QSettings settings(confPath(), QSettings::IniFormat);
    settings.clear();
    settings.setValue("Network/interface", "tmon0");
    settings.setValue("Network/mac", "02:00:00:4d:4f:4e");
    settings.setValue("Network/ip", kProgramAddress.toString());
    settings.setValue("Network/subnet", "255.255.255.0");
    settings.setValue("Network/bcast", kBroadcast);
    settings.setValue("Network/limited", false);
    settings.setValue("Network/commandAllowList", QStringList{kPeerAddress.toString()});
    settings.setValue("Lamp library/library_path_new", m_dir.filePath(QStringLiteral("lamplibrary")));
    // The first-run library dialog asks a server that is never there.
    settings.setValue("Lamp library/download_server", "http://127.0.0.1:1/");
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        if (it.value().isValid())
            settings.setValue(it.key(), it.value());
        else
            settings.remove(it.key());
    }
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

void tst_MonitorEndToEnd::start(const QStringList &arguments, const QStringList &variables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Logging as a user has it unless a test asks for more.
    environment.remove("QT_LOGGING_RULES");
    environment.remove("QT_MESSAGE_PATTERN");
    for (const QString &variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    environment.insert("TESSARA_PROMPT_LOG", m_dir.filePath(QStringLiteral("prompts.log")));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    m_program.setProcessEnvironment(environment);
    m_program.setProcessChannelMode(QProcess::SeparateChannels);
    m_program.start(QStringLiteral(TESSARA_MONITOR_BIN), arguments);
    QVERIFY(m_program.waitForStarted(10000));
}

// Ends the program as a session would; it closes its window and must leave
// with status 0 and without a sanitizer report.
void tst_MonitorEndToEnd::stop()
{
    QString errors;
    terminate(&errors);
}

void tst_MonitorEndToEnd::runWithProject(const QString &archive, bool automatic)
{
    writeSettings({{"Environment/widgetSet", 1},
                   {"EnvAuto/autoLoadProject", automatic},
                   {"EnvAuto/autoSaveProject", automatic},
                   {"EnvAuto/dontAskToSave", false},
                   {"EnvAuto/lastProjectFile", archive}});
    start({"-nohost"});
    // Answered once start-up, with the project load, is over.
    QCOMPARE(command("HELLO"), QByteArray("ERROR|UNKNOWN_MESSAGE|HELLO"));
    stop();
}

void tst_MonitorEndToEnd::terminate(QString *errors)
{
    QCOMPARE(m_program.state(), QProcess::Running);
    m_program.terminate();
    QVERIFY(m_program.waitForFinished(60000));
    *errors = QString::fromLocal8Bit(m_program.readAllStandardError());
    QVERIFY2(m_program.exitStatus() == QProcess::NormalExit, qPrintable(errors->right(4000)));
    QVERIFY2(m_program.exitCode() == 0, qPrintable(errors->right(4000)));
    QVERIFY2(!errors->contains(QLatin1String("Sanitizer")) && !errors->contains(QLatin1String("runtime error")),
             qPrintable(errors->right(4000)));
}

QStringList tst_MonitorEndToEnd::promptLog() const
{
    QFile log(m_dir.filePath(QStringLiteral("prompts.log")));
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QByteArray tst_MonitorEndToEnd::command(const QByteArray &text, int timeoutMs)
{
    QUdpSocket answers;
    if (!answers.bind(kPeerAddress, kAnswerPort))
        return "cannot bind the answer port";
    QUdpSocket sender;
    if (!sender.bind(kPeerAddress, 0))
        return "cannot bind the sender";
    // The program binds its command port last in start-up; once it listens,
    // ask until the event loop runs.
    if (!EndToEnd::waitForUdpPort(kCommandPort, m_program))
        return "the program never bound its command port";
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        sender.writeDatagram(text, kProgramAddress, kCommandPort);
        const QNetworkDatagram answer =
            waitForDatagram(answers, [](const QNetworkDatagram &) { return true; }, 500);
        if (answer.isValid())
            return answer.data();
        if (m_program.state() != QProcess::Running)
            break;
    }
    return QByteArray();
}

void tst_MonitorEndToEnd::pollsRepliesAndCommands()
{
    writeSettings({{"Environment/widgetSet", 1}});
    QUdpSocket broadcasts;
    QVERIFY(broadcasts.bind(QHostAddress::AnyIPv4, kArtNetPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    start({"-nohost"});
    // Polling starts once the sockets are bound, the command port last.
    QVERIFY(EndToEnd::waitForUdpPort(kCommandPort, m_program));

    // ArtPoll to the interface's broadcast address, about once a second.
    auto isPoll = [](const QNetworkDatagram &d) {
        return opCode(d.data()) == 0x2000 && d.senderAddress().toIPv4Address() == kProgramAddress.toIPv4Address();
    };
    QList<qint64> arrivals;
    QElapsedTimer clock;
    clock.start();
    while (arrivals.size() < 5) {
        const QNetworkDatagram poll = waitForDatagram(broadcasts, isPoll, 20000);
        QVERIFY2(poll.isValid(), "no ArtPoll from the program");
        QCOMPARE(poll.data().size(), 14);
        QCOMPARE(poll.destinationPort(), int(kArtNetPort));
        arrivals << clock.elapsed();
    }
    // One poll per period (never two in a row), and periods of about a second.
    // A poll sent late on a loaded machine may be followed by one on time, so
    // only back-to-back polls count as two in one period.
    for (int i = 1; i < arrivals.size(); ++i)
        QVERIFY2(arrivals.at(i) - arrivals.at(i - 1) > 100, qPrintable(QString::number(arrivals.at(i) - arrivals.at(i - 1))));
    const double meanInterval = double(arrivals.last() - arrivals.first()) / (arrivals.size() - 1);
    QVERIFY2(meanInterval > 700 && meanInterval < 1600, qPrintable(QString::number(meanInterval)));

    // An ArtPoll asking for replies to its sender gets the program's own reply there.
    QUdpSocket peer;
    QVERIFY(peer.bind(kPeerAddress, kArtNetPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    const quint8 poll[] = {
        'A', 'r', 't', '-', 'N', 'e', 't', 0, // ID
        0x00, 0x20,                           // OpCode ArtPoll, little-endian
        0, 14,                                // protocol version 14, big-endian
        0x01,                                 // TalkToMe: bit 0, reply to me
        0x00,                                 // priority
    };
    QCOMPARE(peer.writeDatagram(reinterpret_cast<const char *>(poll), sizeof poll, kProgramAddress, kArtNetPort),
             qint64(sizeof poll));
    const QNetworkDatagram reply = waitForDatagram(
        peer, [](const QNetworkDatagram &d) { return opCode(d.data()) == 0x2100; }, 10000);
    QVERIFY2(reply.isValid(), "no ArtPollReply to the asking peer");
    const QByteArray r = reply.data();
    QCOMPARE(r.size(), 239);
    QCOMPARE(reply.senderAddress().toIPv4Address(), kProgramAddress.toIPv4Address());
    QCOMPARE(r.mid(10, 4), QByteArray("\x0a\x4d\x00\x01", 4));        // IP address 10.77.0.1
    QCOMPARE(latin1Field(r, 26, 18), QString("TessaraMonitor"));        // ShortName
    QCOMPARE(latin1Field(r, 44, 64), QString("Corvane TessaraMonitor")); // LongName
    QCOMPARE(quint8(r.at(200)), quint8(6));                              // Style
    QCOMPARE(r.mid(201, 6), QByteArray("\x02\x00\x00\x4d\x4f\x4e", 6)); // MAC

    // A text command from an allowed sender is answered on 51001.
    QCOMPARE(command("HELLO|1|2"), QByteArray("ERROR|UNKNOWN_MESSAGE|HELLO"));
    QVERIFY(promptLog().isEmpty());
    stop();
}

void tst_MonitorEndToEnd::artNetPortTaken_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("english") << QStringList{"-nohost"} << "ArtNetEngine protocol"
                             << "The ArtNetEngine was not able to bind to port 6454.\\n"
                                "Please check any other applications having this port in use,\\n"
                                "or it might be blocked by a firewall.";
    // The translations are found next to the program.
    QTest::newRow("french") << QStringList{"-nohost", "-language", "fr"} << "Protocole ArtNetEngine"
                            << QString::fromUtf8("ArtNetEngine n'a pas pu ouvrir le port 6454.\\n"
                                                 "Vérifiez si une autre application utilise ce port,\\n"
                                                 "ou s'il est bloqué par un pare-feu.");
}

void tst_MonitorEndToEnd::artNetPortTaken()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, title);
    QFETCH(QString, text);
    writeSettings({{"Environment/widgetSet", 1}});
    // Bound without the share options: the program cannot share the port.
    QUdpSocket holder;
    QVERIFY(holder.bind(QHostAddress::AnyIPv4, kArtNetPort, QUdpSocket::DontShareAddress));
    start(arguments);

    // Start-up goes on: the command port is bound after the Art-Net sockets.
    QCOMPARE(command("HELLO"), QByteArray("ERROR|UNKNOWN_MESSAGE|HELLO"));
    QCOMPARE(promptLog(), QStringList{QStringLiteral("warning|") + title + QLatin1Char('|') + text});
    // Still running after the warning was answered.
    QCOMPARE(command("HELLO|again"), QByteArray("ERROR|UNKNOWN_MESSAGE|HELLO"));
    stop();
}

void tst_MonitorEndToEnd::firstStart_data()
{
    QTest::addColumn<QVariant>("widgetSet");
    QTest::addColumn<bool>("library"); // a lamp library folder is stored
    QTest::addColumn<QStringList>("firstRun");
    QTest::addColumn<QStringList>("secondRun");
    const QString libraryDialog = QStringLiteral("|LampLibraryInitializationDialog");
    const QString preferences = QStringLiteral("|PreferenceDialog");
    // Skipping the library dialog stores nothing: it comes again, before
    // the preferences dialog of a first start.
    QTest::newRow("first start") << QVariant() << false << QStringList{libraryDialog, preferences}
                                 << QStringList{libraryDialog};
    QTest::newRow("first start, library stored") << QVariant() << true << QStringList{preferences} << QStringList();
    QTest::newRow("after a first start") << QVariant(1) << true << QStringList() << QStringList();
    QTest::newRow("any stored value counts") << QVariant(0) << true << QStringList() << QStringList();
    QTest::newRow("no library after a first start") << QVariant(1) << false << QStringList{libraryDialog}
                                                    << QStringList{libraryDialog};
}

void tst_MonitorEndToEnd::firstStart()
{
    QFETCH(QVariant, widgetSet);
    QFETCH(bool, library);
    QFETCH(QStringList, firstRun);
    QFETCH(QStringList, secondRun);
    QVariantMap extra;
    if (widgetSet.isValid())
        extra.insert("Environment/widgetSet", widgetSet);
    if (!library)
        extra.insert("Lamp library/library_path_new", QVariant());
    writeSettings(extra);
    for (int run = 0; run < 2; ++run) {
        QFile::remove(m_dir.filePath(QStringLiteral("prompts.log")));
        start({"-nohost"});
        QCOMPARE(command("HELLO"), QByteArray("ERROR|UNKNOWN_MESSAGE|HELLO"));
        stop();
        const QStringList dialogs = promptLog().filter(QRegularExpression(QStringLiteral("^dialog\\|")));
        const QStringList expected = run == 0 ? firstRun : secondRun;
        QCOMPARE(dialogs.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(dialogs.at(i).endsWith(expected.at(i)), qPrintable(dialogs.at(i)));
        QSettings settings(confPath(), QSettings::IniFormat);
        QCOMPARE(settings.value("Environment/widgetSet"), widgetSet.isValid() ? widgetSet : QVariant(1));
        QCOMPARE(settings.contains("Lamp library/library_path_new"), library);
    }
}

void tst_MonitorEndToEnd::interfaceDialogCancelled()
{
    writeSettings({{"Environment/widgetSet", 1}});
    start({}, {"QT_LOGGING_RULES=tessara.ui.debug=true"});
    QVERIFY(m_program.waitForFinished(60000));
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 0);
    const QString errors = QString::fromLocal8Bit(m_program.readAllStandardError());
    QVERIFY2(errors.contains(QLatin1String("NO IP SELECTED")), qPrintable(errors.right(2000)));
    QVERIFY2(!errors.contains(QLatin1String("Sanitizer")), qPrintable(errors.right(4000)));
    const QStringList log = promptLog();
    QCOMPARE(log.size(), 1);
    QVERIFY2(log.first().startsWith(QLatin1String("dialog|Select IP|")), qPrintable(log.first()));
    // Nothing chosen, nothing stored over the previous choice.
    QSettings settings(confPath(), QSettings::IniFormat);
    QCOMPARE(settings.value("Network/ip").toString(), kProgramAddress.toString());
}

void tst_MonitorEndToEnd::quietConsole_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("debugLines");
    QTest::newRow("default") << QString() << false;
    QTest::newRow("ui lines on") << QStringLiteral("tessara.ui.debug=true") << true;
    QTest::newRow("all tessara lines on") << QStringLiteral("tessara.*.debug=true") << true;
}

// A start as a user makes it leaves the terminal free of diagnostic lines;
// QT_LOGGING_RULES brings them back. The pattern marks each line's level.
void tst_MonitorEndToEnd::quietConsole()
{
    QFETCH(QString, rules);
    QFETCH(bool, debugLines);
    writeSettings({{"Environment/widgetSet", 1}});
    QStringList variables{"QT_MESSAGE_PATTERN=%{type}|%{category}|%{function}: %{message}"};
    if (!rules.isEmpty())
        variables << QStringLiteral("QT_LOGGING_RULES=") + rules;
    start({"-nohost"}, variables);
    // Answered once start-up is over; then a few seconds of polling.
    QCOMPARE(command("HELLO"), QByteArray("ERROR|UNKNOWN_MESSAGE|HELLO"));
    QTest::qWait(3000);
    QString errors;
    terminate(&errors);
    const QStringList debug = errors.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^debug\\|")));
    if (debugLines)
        QVERIFY2(!debug.filter(QStringLiteral("|tessara.")).isEmpty(), qPrintable(errors.right(4000)));
    else
        QVERIFY2(debug.isEmpty(), qPrintable(debug.mid(0, 20).join(QLatin1Char('\n'))));
}

// A session's SIGTERM while the interface dialog is open (shown for real,
// no prompt log) ends the program the normal way: status 0, the private
// working folder removed.
void tst_MonitorEndToEnd::terminatedDuringInterfaceDialog()
{
    writeSettings({{"Environment/widgetSet", 1}});
    const QString temp = m_dir.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(temp));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("TESSARA_PROMPT_LOG");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("TMPDIR", temp);
    environment.insert("QT_LOGGING_RULES", "tessara.ui.debug=true");
    m_program.setProcessEnvironment(environment);
    m_program.start(QStringLiteral(TESSARA_MONITOR_BIN), QStringList());
    QVERIFY(m_program.waitForStarted(10000));
    const auto workingFolders = [&temp] {
        return QDir(temp).entryList({QStringLiteral("TessaraMonitor-*")}, QDir::Dirs);
    };
    // The working folder comes just before the dialog.
    QTRY_COMPARE_WITH_TIMEOUT(workingFolders().size(), 1, 30000);
    QTest::qWait(1000);
    QString errors;
    terminate(&errors);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(errors.contains(QLatin1String("NO IP SELECTED")), qPrintable(errors.right(2000)));
    QCOMPARE(workingFolders(), QStringList());
}

// "-rdmforcedicovery": right after polling starts, one flush of every
// table of devices, one ArtTodControl per 8-bit address.
void tst_MonitorEndToEnd::forcedRdmDiscovery()
{
    writeSettings({{"Environment/widgetSet", 1}});
    QUdpSocket broadcasts;
    QVERIFY(broadcasts.bind(QHostAddress::AnyIPv4, kArtNetPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    start({"-nohost", "-rdmforcedicovery"});
    QVERIFY(EndToEnd::waitForUdpPort(kCommandPort, m_program));
    QList<int> addresses;
    while (addresses.size() < 256) {
        const QNetworkDatagram flush = waitForDatagram(
            broadcasts, [](const QNetworkDatagram &d) { return opCode(d.data()) == 0x8200; }, 20000);
        QVERIFY2(flush.isValid(), qPrintable(QStringLiteral("%1 flushes seen").arg(addresses.size())));
        const QByteArray f = flush.data();
        QCOMPARE(f.size(), 24);
        QCOMPARE(quint8(f.at(21)), quint8(0)); // Net
        QCOMPARE(quint8(f.at(22)), quint8(1)); // Command: flush
        addresses << quint8(f.at(23));         // Address
    }
    QList<int> expected;
    for (int a = 0; a < 256; ++a)
        expected << a;
    QCOMPARE(addresses, expected);
    stop();
}

// SIGTERM closes the window as a user would: with the project loaded and
// saved automatically no question is asked and the archive is written; with
// both off the close question is asked. The layout is stored either way.
void tst_MonitorEndToEnd::terminateCloses_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::newRow("autoLoadProject and autoSaveProject") << true;
    QTest::newRow("both off") << false;
}

void tst_MonitorEndToEnd::terminateCloses()
{
    QFETCH(bool, automatic);
    const QString archive = m_dir.filePath(QStringLiteral("show.tpj"));
    QFile::remove(archive);
    // An archive made outside the program, with Python's zipfile.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, zipfile\n"
                                 "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
                                 "    z.writestr('TessaraData/settings.ini', '[GeneralProjInfoPref]\\nprojectName=Tour\\n')\n"),
                  archive});
    QVERIFY(python.waitForFinished(30000));
    QCOMPARE(python.exitCode(), 0);

    runWithProject(archive, automatic);

    const QStringList log = promptLog();
    const QString question = QStringLiteral("question||Do you want to save changes before quiting TessaraMonitor");
    QCOMPARE(log.contains(question), !automatic);
    if (automatic)
        QVERIFY2(log.isEmpty(), qPrintable(log.join('\n')));

    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), archive});
    QVERIFY(unzip.waitForFinished(30000));
    QCOMPARE(unzip.exitCode(), 0);
    const QString listing = QString::fromLocal8Bit(unzip.readAllStandardOutput());
    // Written by the program: every store's file is there now.
    QCOMPARE(listing.contains(QLatin1String("TessaraData/networkdata.xml")), automatic);

    QSettings settings(confPath(), QSettings::IniFormat);
    for (const char *key : {"pos", "maximized", "fullscreen", "geometry", "state"})
        QVERIFY2(settings.contains(QStringLiteral("mainwindowstate0/") + QLatin1String(key)), key);
    QVERIFY(settings.value(QStringLiteral("mainwindowstate0/maximized")).toBool());
}

// The fixture schedule through the real program: loaded with the project at
// start, saved again at SIGTERM, equal to what went in.
void tst_MonitorEndToEnd::fixtureScheduleSurvivesARun()
{
    QVERIFY(ScheduleFixture::writeLibrary(m_dir.filePath(QStringLiteral("lamplibrary"))));
    const QString archive = m_dir.filePath(QStringLiteral("schedule.tpj"));
    QFile::remove(archive);
    LampLibraryFixture::Files entries {{"TessaraData/lampschedule.xml", ScheduleFixture::projectSchedule()}};
    for (const auto &file : ScheduleFixture::projectTypes())
        entries.append({"TessaraData/" + file.first, file.second});
    QVERIFY(LampLibraryFixture::zipEntries(archive, entries));

    runWithProject(archive, true);

    const QString unpacked = m_dir.filePath(QStringLiteral("schedule-out"));
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-q"), QStringLiteral("-o"), archive, QStringLiteral("-d"), unpacked});
    QVERIFY(unzip.waitForFinished(30000));
    QCOMPARE(unzip.exitCode(), 0);
    const QString input = m_dir.filePath(QStringLiteral("schedule-in.xml"));
    {
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ScheduleFixture::projectSchedule());
    }
    QVERIFY(ScheduleFixture::sameXmlTree(input, unpacked + QStringLiteral("/TessaraData/lampschedule.xml")));
    for (const auto &file : ScheduleFixture::projectTypes()) {
        QFile copy(unpacked + QStringLiteral("/TessaraData/") + file.first);
        QVERIFY2(copy.open(QIODevice::ReadOnly), qPrintable(file.first));
        QCOMPARE(copy.readAll(), file.second);
    }
}

// A project naming another library server and folder: the program keeps
// its own, and the copy it saves carries no lamp library keys at all.
void tst_MonitorEndToEnd::projectLeavesLibrarySettings()
{
    const QString archive = m_dir.filePath(QStringLiteral("shared.tpj"));
    QFile::remove(archive);
    QVERIFY(LampLibraryFixture::zipEntries(archive, {{"TessaraData/settings.ini",
                                                      "[GeneralProjInfoPref]\nprojectName=Shared\n"
                                                      "[Lamp%20library]\ndownload_server=http://elsewhere.test/\n"
                                                      "library_path_new=/elsewhere\n"}}));
    runWithProject(archive, true);

    QSettings settings(confPath(), QSettings::IniFormat);
    QCOMPARE(settings.value("Lamp library/download_server").toString(), QString("http://127.0.0.1:1/"));
    QCOMPARE(settings.value("Lamp library/library_path_new").toString(), m_dir.filePath(QStringLiteral("lamplibrary")));
    QCOMPARE(settings.value("GeneralProjInfoPref/projectName").toString(), QString("Shared"));

    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, QStringLiteral("TessaraData/settings.ini")});
    QVERIFY(unzip.waitForFinished(30000));
    QCOMPARE(unzip.exitCode(), 0);
    const QString saved = QString::fromUtf8(unzip.readAllStandardOutput());
    // Written by the program on its way out: the store's copy, not the archive's.
    QVERIFY2(saved.contains(QLatin1String("[Environment]")), qPrintable(saved));
    QVERIFY2(!saved.contains(QLatin1String("Lamp%20library")) && !saved.contains(QLatin1String("download_server"))
                 && !saved.contains(QLatin1String("library_path_new")),
             qPrintable(saved));
}

QTEST_MAIN(tst_MonitorEndToEnd)
#include "tst_MonitorEndToEnd.moc"
