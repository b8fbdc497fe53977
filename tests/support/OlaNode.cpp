/*
 * Runs a real olad as an Art-Net node in a network namespace of its own, joined to the test's
 * namespace by a veth pair, and drives it with the ola command-line tools. unavailableReason()
 * checks the tools and also builds the network, so it comes before start(), which writes the
 * configuration and waits for the node. A sleeping holder process keeps the namespace alive; its
 * pid is shared by the whole test program, and inNodeNamespace() uses it to run olad and its
 * clients on the same loopback. Patching and RDM or DMX calls need a running olad.
 */
#include "OlaNode.h"

#include "ArtNetEngine.h"
#include "ArtNetRecords.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QThread>

#include <pwd.h>
#include <sys/stat.h>

const QHostAddress OlaNode::NodeAddress(QStringLiteral("10.77.0.2"));
const QHostAddress OlaNode::HostAddress(QStringLiteral("10.77.0.1"));
const QString OlaNode::Broadcast(QStringLiteral("10.77.0.255"));
const char *const OlaNode::ShortName = "OlaTestNode";

namespace {

// The process id of the running node's namespace holder; empty while none.
QString s_namespacePid;

// setpriv's arguments for olad's user: "olad" where Debian's package created
// it, else "nobody".
QStringList olaUser()
{
    // The first account that exists wins, and its numeric ids are passed on. The names after the
    // loop are a last resort for a system where neither lookup succeeds.
    for (const char *name : {"olad", "nobody"}) {
        if (const passwd *user = ::getpwnam(name))
            return {QStringLiteral("--reuid=%1").arg(user->pw_uid), QStringLiteral("--regid=%1").arg(user->pw_gid),
                    QStringLiteral("--clear-groups")};
    }
    return {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups")};
}

bool run(const QString &program, const QStringList &arguments, QString *error)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot be started also ends up here, because waitForFinished() then returns
    // false; the error text may have nothing after the colon in that case.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("%1 %2: %3")
                         .arg(program, arguments.join(QLatin1Char(' ')),
                             QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

// Plugins other than Art-Net stay off: they would probe serial and USB ports.
const char *const OtherPlugins[] = {"e131", "espnet", "ftdidmx", "gpio", "karate", "kinet",
                                    "milinst", "opendmx", "openpixelcontrol", "osc", "pathport", "renard",
                                    "sandnet", "shownet", "spi", "stageprofi", "uartdmx", "usbdmx", "usbserial"};

} // namespace

OlaNode::OlaNode()
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // m_log grows only through this connection. QProcess emits readyRead from within
    // waitForReadyRead() too, which lets start() watch the log without an event loop.
    QObject::connect(
        &m_process, &QProcess::readyRead, [this] { m_log += QString::fromLocal8Bit(m_process.readAll()); });
}

QString OlaNode::unavailableReason()
{
    if (QStandardPaths::findExecutable(QStringLiteral("olad")).isEmpty())
        return QStringLiteral("olad is not installed (Debian package ola)");
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        return QStringLiteral("needs the private network namespace of tests/support/isolated-run");
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        return QStringLiteral("setpriv is missing (olad must not run as root)");
    for (const char *tool : {"nsenter", "unshare"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return QStringLiteral("%1 is missing (olad runs in a namespace of its own)").arg(QLatin1String(tool));
    }
    QString error;
    // A trial run of "true" under olad's user shows whether switching users works here at all,
    // before any network is built.
    if (!run(QStringLiteral("setpriv"), olaUser() << QStringLiteral("true"), &error))
        return QStringLiteral("cannot run olad as its own user here: %1").arg(error);
    // This check has a lasting effect: it creates the namespace and interfaces that start() relies
    // on but does not create itself.
    if (!setUpNetwork(&error))
        return QStringLiteral("cannot give olad an interface: %1").arg(error);
    if (!writeConfig(&error))
        return error;
    return QString();
}

bool OlaNode::setUpNetwork(QString *error)
{
    // The set-up is done once per object, so asking for the reason again does not start a second
    // holder.
    if (m_networkReady)
        return true;
    // The holder enters a new network namespace, brings its loopback up
    // (olad's clients talk to it there) and says so before it sleeps.
    m_namespaceHolder.start(QStringLiteral("unshare"),
                            {"-n", "sh", "-c", "ip link set lo up && echo ready && exec sleep infinity"});
    if (!m_namespaceHolder.waitForStarted(10000)) {
        *error = QStringLiteral("unshare did not start: %1").arg(m_namespaceHolder.errorString());
        return false;
    }
    QDeadlineTimer ready(10000);
    // Having started is not enough: unshare may not have entered the new namespace yet. The
    // "ready" line proves that it has and that its loopback is up. The loop also ends when the
    // holder dies or ten seconds pass.
    while (!m_namespaceHolder.canReadLine() && !ready.hasExpired()
           && m_namespaceHolder.state() == QProcess::Running)
        m_namespaceHolder.waitForReadyRead(200);
    if (!m_namespaceHolder.canReadLine()) {
        *error = QStringLiteral("no network namespace for olad: %1")
                     .arg(QString::fromLocal8Bit(m_namespaceHolder.readAllStandardError()));
        return false;
    }
    // unshare runs sh in its own process and sh replaces itself with sleep, so this one pid stays
    // valid for the namespace and killing it ends the holder.
    const QString pid = QString::number(m_namespaceHolder.processId());
    // A pair left by an earlier node of this test program goes first.
    QString ignored;
    run(QStringLiteral("ip"), {"link", "del", "olaveth0"}, &ignored);
    const auto inside = [&](const QStringList &arguments) {
        return run(QStringLiteral("nsenter"), QStringList{"-t", pid, "-n", "ip"} + arguments, error);
    };
    // The peer end is created directly inside the holder's namespace, and each end then gets its
    // address before it is brought up. The chain stops at the first failure, so error describes
    // that step.
    if (!run(QStringLiteral("ip"), {"link", "add", "olaveth0", "type", "veth", "peer", "name", "olaveth1", "netns", pid},
             error)
        || !run(QStringLiteral("ip"), {"addr", "add", HostAddress.toString() + "/24", "brd", "+", "dev", "olaveth0"},
                error)
        || !run(QStringLiteral("ip"), {"link", "set", "olaveth0", "up"}, error)
        || !inside({"addr", "add", NodeAddress.toString() + "/24", "brd", "+", "dev", "olaveth1"})
        || !inside({"link", "set", "olaveth1", "up"}))
        return false;
    // Published only after the whole chain worked; until then inNodeNamespace() would run commands
    // in the test's own namespace.
    s_namespacePid = pid;
    m_networkReady = true;
    return true;
}

QPair<QString, QStringList> OlaNode::inNodeNamespace(const QString &program, const QStringList &arguments)
{
    // With a pid of 4711, "ola_patch -p 0" becomes "nsenter -t 4711 -n ola_patch -p 0". Only the
    // network namespace is entered, so files and configuration paths stay the same.
    if (s_namespacePid.isEmpty())
        return qMakePair(program, arguments);
    return qMakePair(QStringLiteral("nsenter"), QStringList{"-t", s_namespacePid, "-n", program} + arguments);
}

bool OlaNode::writeConfig(QString *error)
{
    if (!m_configDir.isValid()) {
        *error = QStringLiteral("no temporary folder for olad's configuration");
        return false;
    }
    auto write = [&](const QString &name, const QByteArray &content) {
        QFile file(m_configDir.filePath(name));
        // A short write counts as failure, so olad is not started on a cut-off file.
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return false;
        // The files belong to the test's user while olad runs as another one, which gets at them
        // through the permissions for others.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
        return true;
    };
    for (const char *plugin : OtherPlugins) {
        if (!write(QStringLiteral("ola-%1.conf").arg(QLatin1String(plugin)), "enabled = false\n")) {
            *error = QStringLiteral("cannot write olad's configuration");
            return false;
        }
    }
    QByteArray dummy = "enabled = false\n";
    // The Dummy plugin is off by default. A positive m_onlyDummies gives that many plain dummies
    // and no other responder; otherwise an m_rdmResponders of 0 or more gives one of each kind,
    // with that number of dimmer sub-devices.
    if (m_onlyDummies > 0) {
        dummy = "enabled = true\nack_timer_count = 0\nadvanced_dimmer_count = 0\ndimmer_count = 0\n"
                "dummy_device_count = " + QByteArray::number(m_onlyDummies)
                + "\nmoving_light_count = 0\nnetwork_device_count = 0\nsensor_device_count = 0\n";
    } else if (m_rdmResponders >= 0) {
        dummy = "enabled = true\nack_timer_count = 1\nadvanced_dimmer_count = 1\ndimmer_count = 1\n"
                "dimmer_subdevice_count = " + QByteArray::number(m_rdmResponders)
                + "\ndummy_device_count = 1\nmoving_light_count = 1\nnetwork_device_count = 1\n"
                  "sensor_device_count = 1\n";
    }
    // A text made by enableRdmResponderKinds() replaces whatever was chosen above.
    if (!m_dummyConfig.isEmpty())
        dummy = m_dummyConfig;
    if (!write(QStringLiteral("ola-dummy.conf"), dummy)) {
        *error = QStringLiteral("cannot write olad's configuration");
        return false;
    }
    QByteArray artnet = "enabled = true\nip = " + NodeAddress.toString().toLatin1() + "\nshort_name = " + ShortName
                        + "\nlong_name = OLA node of the tests\n";
    if (m_dmxBroadcast)
        artnet += "always_broadcast = true\n";
    if (!write(QStringLiteral("ola-artnet.conf"), artnet)) {
        *error = QStringLiteral("cannot write olad's configuration");
        return false;
    }
    // olad runs as its own user and writes its other files there.
    ::chmod(QFile::encodeName(m_configDir.path()).constData(), 0777);
    return true;
}

void OlaNode::enableRdmResponderKinds(const QMap<QByteArray, int> &counts, int dimmerSubDevices)
{
    // Takes effect at the next start(), when the configuration is written. Each kind is written
    // out, and one missing from counts gets 0: a map with just dimmer_count = 2 yields two dimmers
    // and no other responder.
    m_dummyConfig = "enabled = true\ndimmer_subdevice_count = " + QByteArray::number(dimmerSubDevices) + "\n";
    for (const char *kind : {"ack_timer_count", "advanced_dimmer_count", "dimmer_count", "dummy_device_count",
                             "moving_light_count", "network_device_count", "sensor_device_count"})
        m_dummyConfig += QByteArray(kind) + " = " + QByteArray::number(counts.value(kind)) + "\n";
}

bool OlaNode::start(QString *error)
{
    // The responders are chosen by the configuration written here.
    QString configError;
    if (!writeConfig(&configError)) {
        if (error)
            *error = configError;
        return false;
    }
    // The log runs on over restarts. Only the text after this point is searched, or the start
    // message of an earlier run would pass for this one.
    const QString before = m_log;
    QStringList arguments = olaUser();
    arguments << "olad" << "-c" << m_configDir.path() << "--no-register-with-dns-sd" << "-l" << "3";
    if (m_http)
        arguments << "--http-port" << QString::number(HttpPort) << "--no-http-quit";
    else
        arguments << "--no-http";
    // setpriv runs inside nsenter, not the other way round, because entering a namespace needs the
    // rights that setpriv gives up.
    const auto olad = inNodeNamespace(QStringLiteral("setpriv"), arguments);
    m_process.start(olad.first, olad.second);
    if (!m_process.waitForStarted(10000)) {
        if (error)
            *error = QStringLiteral("olad did not start: %1").arg(m_process.errorString());
        return false;
    }
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        // Waits in short steps so that the loop notices early when olad has died; the log handler
        // runs inside this call.
        m_process.waitForReadyRead(200);
        if (m_log.mid(before.size()).contains(QLatin1String("Started ArtNet")))
            return true;
    }
    if (error)
        *error = QStringLiteral("olad did not start its Art-Net node:\n%1").arg(m_log.mid(before.size()));
    return false;
}

std::unique_ptr<ArtNetEngine> OlaNode::makeEngine()
{
    auto engine = std::make_unique<ArtNetEngine>(HostAddress, ArtNet::Port, 6, false);
    engine->setBcast(Broadcast);
    // Returns null when the socket cannot be opened, so callers must check the result before use.
    if (!engine->connectSocket())
        return nullptr;
    return engine;
}

bool OlaNode::patchInputs(const QList<int> &universes, QString *error)
{
    // The Art-Net device is the only one: the other plugins are off.
    QProcess info;
    const auto devInfo = inNodeNamespace(QStringLiteral("ola_dev_info"), QStringList());
    info.start(devInfo.first, devInfo.second);
    if (!info.waitForFinished(20000)) {
        if (error)
            *error = QStringLiteral("ola_dev_info did not answer");
        return false;
    }
    const QString listing = QString::fromLocal8Bit(info.readAllStandardOutput());
    // The dot does not match a line break, so number and name come from the same line: "Device 2:
    // ArtNet" captures "2".
    const QRegularExpressionMatch device = QRegularExpression(QStringLiteral("Device (\\d+):.*ArtNet")).match(listing);
    if (!device.hasMatch()) {
        if (error)
            *error = QStringLiteral("no Art-Net device in:\n%1").arg(listing);
        return false;
    }
    for (int port = 0; port < universes.size(); ++port) {
        // The position in the list is the port number and -i picks input ports: the list 5, 9
        // patches input port 0 to universe 5 and port 1 to universe 9. Ports patched before a
        // failure stay patched.
        const auto patch = inNodeNamespace(QStringLiteral("ola_patch"),
            { "-d", device.captured(1), "-p", QString::number(port), "-i", "-u", QString::number(universes.at(port)) });
        if (!run(patch.first, patch.second, error))
            return false;
    }
    return true;
}

QByteArray OlaNode::httpGet(const QString &path)
{
    QTcpSocket socket;
    socket.connectToHost(NodeAddress, HttpPort);
    if (!socket.waitForConnected(10000))
        return QByteArray();
    socket.write("GET " + path.toLatin1() + " HTTP/1.0\r\nHost: localhost\r\n\r\n");
    QByteArray reply;
    // The request is HTTP/1.0, where the server closes the connection after its reply, and that
    // ends the loop. A server that keeps it open costs a wait of ten seconds after the last data.
    while (socket.waitForReadyRead(10000))
        reply += socket.readAll();
    reply += socket.readAll();
    const int body = reply.indexOf("\r\n\r\n");
    // The body starts after the four bytes of the blank line. An empty result can mean no
    // connection, a reply without a complete header, or an empty body.
    return body < 0 ? QByteArray() : reply.mid(body + 4);
}

void OlaNode::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        // olad gets 15 seconds to end on its own before it is killed, and the last wait collects
        // the process so that start() can use m_process again.
        if (!m_process.waitForFinished(15000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}

OlaNode::~OlaNode()
{
    // olad ends before the holder, so that the namespace can go away with its last process and
    // take the veth pair with it.
    stop();
    if (m_namespaceHolder.state() != QProcess::NotRunning) {
        m_namespaceHolder.kill();
        m_namespaceHolder.waitForFinished(5000);
    }
    if (m_networkReady)
        s_namespacePid.clear();
}

namespace {

QString output(const QString &program, const QStringList &arguments, bool *ok = nullptr)
{
    QProcess process;
    const auto command = OlaNode::inNodeNamespace(program, arguments);
    process.start(command.first, command.second);
    // A failed command yields an empty string, just as a successful one that printed nothing does;
    // ok tells the two apart.
    const bool done = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
                      && process.exitCode() == 0;
    if (ok)
        *ok = done;
    return done ? QString::fromLocal8Bit(process.readAllStandardOutput()) : QString();
}

bool runInNode(const QString &program, const QStringList &arguments, QString *error)
{
    const auto command = OlaNode::inNodeNamespace(program, arguments);
    return run(command.first, command.second, error);
}

// The id of the first device whose ola_dev_info line contains name.
int deviceId(const QString &info, const QString &name)
{
    for (const QString &line : info.split(QLatin1Char('\n'))) {
        // "Device " is 7 characters long, so in "Device 12: Dummy" the colon at index 9 leaves two
        // characters, and the id is 12. A result of -1 means that no line matched.
        if (line.startsWith(QLatin1String("Device ")) && line.contains(name))
            return line.mid(7, line.indexOf(QLatin1Char(':')) - 7).toInt();
    }
    return -1;
}

} // namespace

QStringList OlaNode::patchRdmUniverse(int universe, QString *error, int expected)
{
    QString info;
    QDeadlineTimer deadline(20000);
    // The plugins register their devices shortly after the Art-Net port is up.
    while (!deadline.hasExpired()) {
        info = output(QStringLiteral("ola_dev_info"), {});
        if (deviceId(info, QStringLiteral("Dummy")) > 0 && deviceId(info, QStringLiteral("ArtNet")) > 0)
            break;
        QThread::msleep(200);
    }
    const int dummy = deviceId(info, QStringLiteral("Dummy"));
    const int artnet = deviceId(info, QStringLiteral("ArtNet"));
    const QString u = QString::number(universe);
    // Port 0 of the Dummy device is patched as an output and port 0 of the Art-Net device as an
    // input, both to the same universe, so that RDM requests arriving by Art-Net reach the dummy
    // responders.
    if (dummy < 0 || artnet < 0
        || !runInNode(QStringLiteral("ola_patch"), {"-d", QString::number(dummy), "-p", "0", "-u", u}, error)
        || !runInNode(QStringLiteral("ola_patch"), {"-d", QString::number(artnet), "-p", "0", "-u", u, "-i"}, error)) {
        // A failed ola_patch has already filled in error, and its text is kept. For the device
        // message to appear, the caller must pass in an empty string.
        if (error && error->isEmpty())
            *error = QStringLiteral("olad has no Dummy or Art-Net device:\n%1").arg(info);
        return {};
    }
    // On a busy machine the Dummy port's responders may not all answer the
    // first discovery; it is run again until the expected count is found.
    QStringList uids;
    const QDeadlineTimer discovery(20000);
    // Discovery runs at least once. A negative expected accepts the first answer whatever its
    // size, while otherwise the count has to match exactly.
    do {
        bool ok = false;
        const QString found = output(QStringLiteral("ola_rdm_discover"), {"-u", u, "--full"}, &ok);
        if (!ok) {
            if (error)
                *error = QStringLiteral("ola_rdm_discover failed");
            return {};
        }
        uids = found.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    } while (expected >= 0 && uids.size() != expected && !discovery.hasExpired());
    // The UIDs found are still returned when the count is wrong, so a caller that cares about the
    // count must look at error as well.
    if (expected >= 0 && uids.size() != expected && error)
        *error = QStringLiteral("RDM discovery found %1 responders of %2").arg(uids.size()).arg(expected);
    return uids;
}

bool OlaNode::sendDmx(int port, int olaUniverse, const QString &levels, QString *error)
{
    const int artnet = deviceId(output(QStringLiteral("ola_dev_info"), {}), QStringLiteral("ArtNet"));
    const QString u = QString::number(olaUniverse);
    if (artnet < 0) {
        if (error)
            *error = QStringLiteral("olad has no Art-Net device");
        return false;
    }
    // Without -i the port is an output, so olad sends the universe out by Art-Net. The levels are
    // set only after the patch has worked, and go to ola_set_dmx unchanged.
    return runInNode(QStringLiteral("ola_patch"), {"-d", QString::number(artnet), "-p", QString::number(port), "-u", u},
                     error)
           && runInNode(QStringLiteral("ola_set_dmx"), {"-u", u, "-d", levels}, error);
}

QString OlaNode::rdmGet(int universe, const QString &uid, const QStringList &args, int subDevice)
{
    // Empty when the tool fails, so a request that was refused cannot be told from an empty answer
    // here.
    return output(QStringLiteral("ola_rdm_get"),
                  QStringList{"-u", QString::number(universe), "--uid", uid, "-d", QString::number(subDevice)} + args);
}

bool OlaNode::rdmSet(int universe, const QString &uid, const QStringList &args, int subDevice)
{
    bool ok = false;
    // The printed text is ignored; success rests on the tool's exit code alone.
    output(QStringLiteral("ola_rdm_set"),
           QStringList{"-u", QString::number(universe), "--uid", uid, "-d", QString::number(subDevice)} + args, &ok);
    return ok;
}

QString OlaNode::field(const QString &text, const QString &key)
{
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // The key must start the line and be followed by a colon and a space: for key "Model", the
        // line "Model: 7" gives "7". The first match wins, and an absent key gives an empty
        // string.
        if (line.startsWith(key + QLatin1String(": ")))
            return line.mid(key.size() + 2).trimmed();
    }
    return QString();
}

QString OlaNode::uidText(const QString &olaUid)
{
    QString hex = olaUid;
    // With the separator gone, the 12 hex digits are cut into six pairs: "7A70:00000001" becomes
    // "7a:70:00:00:00:01". The input must hold exactly 12 digits, as shorter text leaves empty
    // pairs and extra digits are dropped.
    hex.remove(QLatin1Char(':'));
    QStringList pairs;
    for (int i = 0; i < 12; i += 2)
        pairs << hex.mid(i, 2).toLower();
    return pairs.join(QLatin1Char(':'));
}
