#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

// The scripted web servers of the maker's switches and nodes
// (device_web_server.py), port 80 on loopback addresses of the test's own
// namespace. Each address is one device; its pages answer as scripted, and
// every request is logged with its headers, raw body and multipart parts.
class DeviceWebServer : public QObject
{
    Q_OBJECT
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    struct Device {
        QString address;
        QString kind = QStringLiteral("switch");   // "switch" or "node"
        QString user = QStringLiteral("admin");
        bool passwordSet = false;                  // no password: nothing is challenged
        QString password;
        QString scheme = QStringLiteral("Basic");  // "Basic" or "Digest"
        QString realm;
        // An unauthenticated request with a body gets its 401 before the
        // body is read, and the connection is closed.
        bool rejectBeforeBody = false;
    };

    // What a page answers. Misbehaviours: "trickle" (one byte every 100 ms),
    // "close_mid_body", "length_longer", "length_shorter" (Content-Length
    // off the body), "silence" (never answers), "reject_before_body",
    // "slow_read" (takes the request body at 4 MiB/s for its first 4 s, the
    // rest at once, then answers; its parts are not logged).
    struct Reply {
        int status = 200;
        QByteArray reason = "OK";
        Headers headers;
        QByteArray body;
        qint64 size = 0;   // > 0: the body repeated up to this many bytes
        QString misbehave;
        bool once = false; // used before the standing reply, in order
    };

    struct Part {
        QString name;
        QString filename;
        QString contentType;
        QString disposition;
        QByteArray data;
    };

    struct Request {
        int seq = 0;
        double time = 0; // seconds on the server's monotonic clock
        QString address;
        QByteArray method;
        QString path;
        Headers headers;
        bool authorized = false;
        bool complete = false; // the whole body arrived
        QByteArray body;
        QList<Part> parts;
        QByteArray header(const QByteArray &name) const;
        const Part *part(const QString &name) const;
    };

    explicit DeviceWebServer(QObject *parent = nullptr);
    ~DeviceWebServer() override;

    // Listens on port 80 of each address (127.x.y.z).
    bool start(const QStringList &addresses);
    bool setDevice(const Device &device);
    bool setReply(const QString &address, const QByteArray &method, const QString &path, const Reply &reply);
    // The next request of the page is read and never answered.
    bool silenceOnce(const QString &address, const QByteArray &method, const QString &path);
    // The switch's load pages: `ports` ports whose counters rise by `rate`
    // octets a second; `groups` (the /config/groups text) and `vrk` (the
    // sensors) replace the defaults when not null.
    bool setSwitchLoad(const QString &address, int ports, qint64 rate, const QString &groups = QString(),
                       const QString &vrk = QString());

    // Requests logged so far, optionally only those of one address and path.
    QList<Request> requests(const QString &address = QString(), const QString &path = QString()) const;
    // Waits until `count` requests match (address and path may be empty),
    // failing once no request at all has come for `msec`.
    bool waitForRequests(int count, const QString &address = QString(), const QString &path = QString(),
                         int msec = 30000);
    void clearRequests() { m_requests.clear(); }

private:
    bool command(QJsonObject object);
    void readOutput();

    QProcess m_process;
    QTemporaryDir m_dir;
    QByteArray m_buffer;
    bool m_listening = false;
    int m_seq = 0;
    int m_acked = 0;
    QList<Request> m_requests;
};
