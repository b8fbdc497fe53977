#pragma once

#include <QHash>
#include <QHostAddress>
#include <QString>
#include <QWidget>

class DeviceWebLogin;
class QAuthenticator;
class QNetworkReply;
class QTimer;
class StramorPort;

namespace Ui {
class StramorLoadMonitor;
}

// Live view of one switch from its web interface: a tile per port with the
// receive and transmit load, drops, legend and group, beside the switch's
// temperatures and fan speeds. One chain of requests per window: the
// configuration (ports, PoE, legends, sensors, groups), then a statistics
// poll a second after each reply, the configuration again every fifth poll.
// Closing the window ends the chain; showing it starts one.
class StramorLoadMonitor : public QWidget
{
    Q_OBJECT
public:
    enum RequestType {
        NoRequest = 0,
        ConfigPorts = 1,
        StatVrkPorts = 2,
        StatPoE = 3,
        ConfigPortLegend = 4,
        ConfigVrk = 5,
        ConfigGroups = 6,
        ClearCounters = 7,
    };

    static constexpr int PollIntervalMs = 1000;
    // Statistics replies between two reads of the whole configuration.
    static constexpr int PollsPerFullRead = 5;
    // A switch that stops answering (unplugged) must not leave the tiles
    // showing its last loads as live: a request without a byte for this
    // long fails, and the window closes.
    static constexpr int TransferTimeoutMs = 10000;
    // Switches have at most 52 ports; a larger count is refused.
    static constexpr int MaxPorts = 128;

    StramorLoadMonitor(const QHostAddress &address, unsigned short modelCode, QWidget *parent = nullptr);
    ~StramorLoadMonitor() override;
    DeviceWebLogin *login() const { return m_login; }

    void getConfigPorts();
    void getStatPoE();
    void getConfigPortLegend();
    void getConfigVrk();
    void getConfigGroups();
    void getStatVrkPorts();
    void clearCounters();

    void processConfigPorts(QNetworkReply *reply);
    void processStatPoE(QNetworkReply *reply);
    void processConfigPortLegend(QNetworkReply *reply);
    void processConfigVrk(QNetworkReply *reply);
    void processConfigGroups(QNetworkReply *reply);
    void processStatVrkPorts(QNetworkReply *reply);
    void processClearCounters(QNetworkReply *reply);

    // The reply operations on a body already read (the benchmark feeds them).
    void processConfigPorts(const QString &body);
    void processStatPoE(const QString &body);
    void processConfigPortLegend(const QString &body);
    void processConfigVrk(const QString &body);
    void processConfigGroups(const QString &body);
    void processStatVrkPorts(const QString &body);

    void setWindowTitelInfo();

    // Tests shorten the waits.
    void setPollInterval(int ms);
    void setTransferTimeout(int ms) { m_transferTimeoutMs = ms; }

    // Ends the chain: the poll timer stops and the request in flight is
    // aborted (closing does this).
    void stopChain();

    int portCount() const { return m_portCount; }
    StramorPort *port(int key) const { return m_ports.value(key, nullptr); }
    int requestType() const { return m_requestType; }
    bool chainRunning() const;
    QString host() const;

public slots:
    void managerFinished(QNetworkReply *reply);
    void handleAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void refreshStats();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void send(RequestType type, const QString &path, const QByteArray &body = QByteArray());
    void replyTimedOut();
    static QString bodyText(QNetworkReply *reply);
    void armReplyTimer(QNetworkReply *reply);
    void setLabel(class QLabel *label, const QString &text);
    void makeTiles(int count);

    Ui::StramorLoadMonitor *ui;
    // Host, user, password and network access manager of the window.
    DeviceWebLogin *m_login;
    int m_portCount = 0;
    unsigned short m_modelCode;
    int m_requestType = NoRequest;
    QHash<int, StramorPort *> m_ports;
    int m_pollInterval = PollIntervalMs;
    QTimer *m_pollTimer;
    int m_pollCounter = 0;
    // The reply the chain waits for; every other one is dropped.
    QNetworkReply *m_reply = nullptr;
    QTimer *m_replyTimer;
    int m_transferTimeoutMs = TransferTimeoutMs;
    bool m_warnedPortCap = false;
};
