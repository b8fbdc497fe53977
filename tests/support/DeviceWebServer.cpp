/*
 * Runs a Python web server as a child process and scripts it over pipes. Commands go to its
 * standard input as numbered lines of JSON; its standard output brings a "PORT " line,
 * acknowledgements and logged requests. readOutput is the one place that parses this output, and
 * it updates m_listening, m_acked and m_requests. start, command and waitForRequests poll those
 * members while they let Qt deliver the child's output, so a test needs no thread of its own.
 * start has to succeed first, as a command without a running child returns false.
 */
#include "DeviceWebServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

namespace {
// An unreadable file gives the same empty result as an empty one, so callers cannot tell the two
// apart.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each header becomes a [name, value] pair in an array, not a key of an object, so that order and
// repeated names survive.
QJsonArray headerArray(const DeviceWebServer::Headers &headers)
{
    QJsonArray out;
    for (const auto &h : headers)
        out.append(QJsonArray{QString::fromLatin1(h.first), QString::fromLatin1(h.second)});
    return out;
}
} // namespace

// Names compare without regard to case, so "content-type" finds "Content-Type". The first match
// wins, and an absent header gives a null QByteArray.
QByteArray DeviceWebServer::Request::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

// The result points into parts, so the Request must outlive it and parts must not be changed
// meanwhile. Null when no part has the name.
const DeviceWebServer::Part *DeviceWebServer::Request::part(const QString &name) const
{
    for (const Part &p : parts) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

DeviceWebServer::DeviceWebServer(QObject *parent)
    : QObject(parent)
{
    // Error text must stay out of standard output, which readOutput parses line by line.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &DeviceWebServer::readOutput);
    connect(&m_process, &QProcess::readyReadStandardError, this,
            [this]() { qWarning("device web server: %s", m_process.readAllStandardError().constData()); });
}

DeviceWebServer::~DeviceWebServer()
{
    // Closing its input tells the child that no more commands come; it has 5 s to end before it is
    // killed. The wait matters because m_dir, declared after m_process, is removed first, and the
    // child was given that directory.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}

bool DeviceWebServer::start(const QStringList &addresses)
{
    QStringList args{QStringLiteral(TESTS_SOURCE_DIR "/support/device_web_server.py"), QStringLiteral("--dir"),
                     m_dir.path()};
    for (const QString &address : addresses)
        args << QStringLiteral("--listen") << address;
    m_process.start(QStringLiteral("/usr/bin/python3"), args);
    if (!m_process.waitForStarted(10000))
        return false;
    QElapsedTimer timer;
    timer.start();
    // waitForReadyRead emits readyReadStandardOutput, which runs readOutput and so sets
    // m_listening. The loop also ends when the child exits, or after about 20 s.
    while (!m_listening && m_process.state() == QProcess::Running && timer.elapsed() < 20000)
        m_process.waitForReadyRead(1000);
    return m_listening;
}

bool DeviceWebServer::command(QJsonObject object)
{
    // Numbers start at 1 because m_acked starts at 0: the first command waits until m_acked
    // reaches 1.
    const int seq = ++m_seq;
    object.insert(QStringLiteral("seq"), seq);
    // Compact JSON holds no line breaks, so the newline alone marks the end of a command.
    m_process.write(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n');
    QElapsedTimer timer;
    timer.start();
    // The spy spins the event loop for up to 100 ms a round, which lets readOutput run; requests
    // that come in meanwhile are logged too. A child that exits ends the wait early.
    while (m_acked < seq && m_process.state() == QProcess::Running && timer.elapsed() < 20000) {
        QSignalSpy spy(&m_process, &QProcess::readyReadStandardOutput);
        spy.wait(100);
    }
    return m_acked >= seq;
}

bool DeviceWebServer::setDevice(const Device &device)
{
    QJsonObject o{{"cmd", "device"},
                  {"address", device.address},
                  {"kind", device.kind},
                  {"user", device.user},
                  {"scheme", device.scheme},
                  {"realm", device.realm},
                  {"reject_before_body", device.rejectBeforeBody}};
    // A JSON null stands for no password, which keeps it distinct from a password that is set but
    // empty.
    o.insert(QStringLiteral("password"), device.passwordSet ? QJsonValue(device.password) : QJsonValue());
    return command(o);
}

bool DeviceWebServer::setReply(const QString &address, const QByteArray &method, const QString &path,
                               const Reply &reply)
{
    // The body travels as Base64 because JSON text cannot carry arbitrary bytes.
    return command(QJsonObject{{"cmd", "reply"},
                               {"address", address},
                               {"method", QString::fromLatin1(method)},
                               {"path", path},
                               {"status", reply.status},
                               {"reason", QString::fromLatin1(reply.reason)},
                               {"headers", headerArray(reply.headers)},
                               {"body", QString::fromLatin1(reply.body.toBase64())},
                               {"size", reply.size},
                               {"misbehave", reply.misbehave},
                               {"once", reply.once}});
}

bool DeviceWebServer::silenceOnce(const QString &address, const QByteArray &method, const QString &path)
{
    Reply silent;
    silent.misbehave = QStringLiteral("silence");
    silent.once = true;
    return setReply(address, method, path, silent);
}

bool DeviceWebServer::setSwitchLoad(const QString &address, int ports, qint64 rate, const QString &groups,
                                    const QString &vrk)
{
    QJsonObject o{{"cmd", "switch_load"}, {"address", address}, {"ports", ports}, {"rate", rate}};
    // Tested for null, not for empty: an empty string is sent and replaces the default, while a
    // null one leaves the key out.
    if (!groups.isNull())
        o.insert(QStringLiteral("groups"), groups);
    if (!vrk.isNull())
        o.insert(QStringLiteral("vrk"), vrk);
    return command(o);
}

void DeviceWebServer::readOutput()
{
    // A read may end in the middle of a line. The unfinished rest stays in m_buffer until a later
    // read brings its newline.
    m_buffer += m_process.readAllStandardOutput();
    int end;
    while ((end = m_buffer.indexOf('\n')) >= 0) {
        const QByteArray line = m_buffer.left(end).trimmed();
        m_buffer.remove(0, end + 1);
        // This line is not JSON, so it is handled before the parser sees it.
        if (line.startsWith("PORT ")) {
            m_listening = true;
            continue;
        }
        // A line that is not a JSON object parses to an empty one, has no event name and is passed
        // over.
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        const QString event = o.value(QStringLiteral("event")).toString();
        if (event == QLatin1String("ack")) {
            // The maximum keeps m_acked from falling back; an acknowledgement of 5 also satisfies
            // a wait for 4.
            m_acked = qMax(m_acked, o.value(QStringLiteral("seq")).toInt());
        } else if (event == QLatin1String("request")) {
            Request r;
            r.seq = o.value(QStringLiteral("seq")).toInt();
            r.time = o.value(QStringLiteral("time")).toDouble();
            r.address = o.value(QStringLiteral("address")).toString();
            r.method = o.value(QStringLiteral("method")).toString().toLatin1();
            r.path = o.value(QStringLiteral("path")).toString();
            r.authorized = o.value(QStringLiteral("authorized")).toBool();
            r.complete = o.value(QStringLiteral("complete")).toBool();
            for (const QJsonValue &h : o.value(QStringLiteral("headers")).toArray()) {
                const QJsonArray pair = h.toArray();
                r.headers.append({pair.at(0).toString().toLatin1(), pair.at(1).toString().toLatin1()});
            }
            // The log line only names the file that holds the body. It is read here, so the
            // Request carries the bytes themselves.
            r.body = readFile(o.value(QStringLiteral("body_file")).toString());
            for (const QJsonValue &v : o.value(QStringLiteral("parts")).toArray()) {
                const QJsonObject p = v.toObject();
                // The values fill Part by position, so their order must follow its fields: name,
                // filename, contentType, disposition, data.
                r.parts.append({p.value(QStringLiteral("name")).toString(), p.value(QStringLiteral("filename")).toString(),
                                p.value(QStringLiteral("content_type")).toString(),
                                p.value(QStringLiteral("disposition")).toString(),
                                readFile(p.value(QStringLiteral("data_file")).toString())});
            }
            m_requests.append(r);
        }
    }
}

QList<DeviceWebServer::Request> DeviceWebServer::requests(const QString &address, const QString &path) const
{
    QList<Request> out;
    for (const Request &r : m_requests) {
        if ((address.isEmpty() || r.address == address) && (path.isEmpty() || r.path == path))
            out.append(r);
    }
    return out;
}

bool DeviceWebServer::waitForRequests(int count, const QString &address, const QString &path, int msec)
{
    // `msec` bounds the silence between two requests, not the whole wait: a
    // loaded machine may take long for many requests, a stalled chain still
    // fails after `msec`.
    QElapsedTimer timer;
    timer.start();
    int logged = m_requests.size();
    while (requests(address, path).size() < count && timer.elapsed() < msec) {
        QSignalSpy spy(&m_process, &QProcess::readyReadStandardOutput);
        spy.wait(100);
        // The whole log is compared, not only the matching requests, so traffic for other pages
        // extends the wait as well. With msec at 30000, requests at 20 s and 45 s keep it going
        // until about 75 s.
        if (m_requests.size() > logged)
            timer.restart();
        logged = m_requests.size();
    }
    return requests(address, path).size() >= count;
}
