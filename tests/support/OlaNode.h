#pragma once

#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class ArtNetEngine;

// Debian's olad as a real Art-Net node, in a network namespace of its own
// behind a veth pair, as a node on another computer would be: olad at
// NodeAddress, the test's side at HostAddress. Sharing the test's namespace
// does not work: two sockets on the Art-Net port of one host (olad's and the
// engine's wildcard one) split the unicast datagrams between them, so olad
// never saw the engine's ArtTodRequest and ArtRdm. olad refuses to run as
// root: it runs as "olad" where Debian's package made that user, else as
// "nobody". The ola_* tools run in olad's namespace too.
class OlaNode
{
public:
    static const QHostAddress NodeAddress;
    static const QHostAddress HostAddress;
    static const QString Broadcast;
    static const char *const ShortName;

    OlaNode();
    ~OlaNode();

    // Empty when olad can run here; otherwise why not (the test skips).
    QString unavailableReason();
    // Before start: olad also runs its Dummy RDM responders: one of each
    // kind (the dimmer with dimmerSubDevices sub-devices), or with
    // onlyDummies that many plain dummy responders and nothing else.
    void enableRdmResponders(int dimmerSubDevices = 3, int onlyDummies = 0)
    {
        m_rdmResponders = dimmerSubDevices;
        m_onlyDummies = onlyDummies;
    }
    // Before start: exactly these Dummy responders, by the key olad's Dummy
    // plugin counts them under ("moving_light_count" ...); kinds not named
    // get none. The dimmer has dimmerSubDevices sub-devices.
    void enableRdmResponderKinds(const QMap<QByteArray, int> &counts, int dimmerSubDevices = 0);
    // Before start: olad broadcasts its ArtDmx (to Broadcast) instead of
    // sending it only to the nodes that asked for the universe.
    void enableDmxBroadcast() { m_dmxBroadcast = true; }
    // After start: patches Art-Net output port `port` to olad's universe
    // olaUniverse and sends levels ("255,128,7") on it with ola_set_dmx.
    // olad gives the port that universe as its port-address (net and
    // sub-net 0).
    bool sendDmx(int port, int olaUniverse, const QString &levels, QString *error = nullptr);
    // After start: patches the Dummy port and Art-Net input port 0 to
    // universe (Art-Net port-address universe - 1 + 1), runs RDM discovery
    // and returns the UIDs olad found ("7a70:ffffff00" ...). With an expected
    // count, discovery runs again until it finds that many (within 20 s).
    QStringList patchRdmUniverse(int universe, QString *error = nullptr, int expected = -1);
    // ola_rdm_get / ola_rdm_set output for one parameter; empty on failure.
    static QString rdmGet(int universe, const QString &uid, const QStringList &args, int subDevice = 0);
    static bool rdmSet(int universe, const QString &uid, const QStringList &args, int subDevice = 0);
    // The value behind "key: " in ola_rdm_get's output.
    static QString field(const QString &output, const QString &key);
    // Starts olad and waits until its Art-Net port is up.
    bool start(QString *error = nullptr);
    // Before start(): olad also serves HTTP on HttpPort (its DMX and
    // counters pages); off unless asked for.
    void enableHttp() { m_http = true; }
    static constexpr quint16 HttpPort = 9090;
    // Patches the Art-Net device's input ports 0, 1, ... to these universes
    // (olad maps universe u to Art-Net port-address u).
    bool patchInputs(const QList<int> &universes, QString *error = nullptr);
    // The body of an HTTP GET to olad; empty on failure.
    static QByteArray httpGet(const QString &path);
    // An engine on HostAddress whose polls reach olad; bound, not yet polling.
    static std::unique_ptr<ArtNetEngine> makeEngine();
    // Terminates olad and waits for it.
    void stop();
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    QString log() const { return m_log; }

    // program with arguments run in olad's namespace: the program and
    // arguments to hand to QProcess.
    static QPair<QString, QStringList> inNodeNamespace(const QString &program, const QStringList &arguments);
    // A UID as ola prints it ("7a70:ffffff00") in the program's text form
    // ("7a:70:ff:ff:ff:00"), the key of the RDM registry.
    static QString uidText(const QString &olaUid);

private:
    bool setUpNetwork(QString *error);
    bool writeConfig(QString *error);

    QTemporaryDir m_configDir;
    QProcess m_process;
    // Holds olad's network namespace open; the namespace (and with it the
    // veth pair) goes when it ends.
    QProcess m_namespaceHolder;
    QString m_log;
    bool m_networkReady = false;
    bool m_http = false;
    int m_rdmResponders = -1;
    int m_onlyDummies = 0;
    QByteArray m_dummyConfig;
    bool m_dmxBroadcast = false;
};
