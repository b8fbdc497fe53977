#pragma once

#include "HttpHead.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <memory>

class DeviceHttpAccess;
class QTcpSocket;
struct z_stream_s;

// One HTTP/1.1 request to a device and its answer, for DeviceHttpAccess: a
// connection of its own (Connection: close), the request body streamed from
// the caller's device, the answer's head read up to MaxHeadBytes, its body
// (by length, chunked or to the close; gzip and deflate unpacked) handed out
// as it arrives and read from the connection only while the reader keeps
// up with the read buffer size. A 401 answer is answered from its head
// alone: the connection is closed, the manager asked for credentials, and
// the request sent again on a new connection.
class DeviceHttpReply : public QNetworkReply
{
    Q_OBJECT
public:
    // A head longer than this fails the request.
    static constexpr int MaxHeadBytes = 64 * 1024;
    // A chunk-size or trailer line longer than this fails the request.
    static constexpr int MaxChunkLineBytes = 1024;
    // A request body that can only be read once is kept for a second
    // sending (after a login); one larger than this fails the request.
    static constexpr qint64 MaxKeptBodyBytes = 65 * 1024 * 1024;
    // Interim answers (1xx) passed over before the final one.
    static constexpr int MaxInterimAnswers = 8;
    // A Digest nonce reported stale is taken again this often per request.
    static constexpr int MaxStaleRetries = 3;

    DeviceHttpReply(DeviceHttpAccess *access, QNetworkAccessManager::Operation operation,
                    const QNetworkRequest &request, QIODevice *outgoing);
    ~DeviceHttpReply() override;

    void abort() override;
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    enum class Stage { Sending, Head, Body, Done };
    enum class Framing { None, Length, Chunked, ToClose };
    enum class ChunkStep { Size, Data, DataEnd, Trailer };

    void send();
    void writeBody();
    void pull();
    void socketError();
    bool readHead();
    void takeHead(const HttpHead &head);
    void challenged(const HttpHead &head);
    void setHeadMetaData(const HttpHead &head);
    // Moves framed body bytes from m_in into m_out; false once failed.
    bool unframe();
    void deliver(const char *data, qint64 size);
    bool inflateMore();
    void bodyEnded();
    void finishWith(NetworkError error, const QString &text);
    // Fails past one of the limits above, with a warning a minute.
    void failAtLimit(const QString &text, qint64 limit);
    void closeSocket();
    qint64 room() const;
    QByteArray requestTarget() const;

    QPointer<DeviceHttpAccess> m_access;
    QByteArray m_method;
    QIODevice *m_outgoing = nullptr;
    QByteArray m_keptBody;
    bool m_keepsBody = false;
    qint64 m_bodySize = 0;
    qint64 m_bodySent = 0;
    // Request bytes the connection has taken, less the head's.
    qint64 m_flushed = 0;
    QByteArray m_requestHead;
    QTcpSocket *m_socket = nullptr;
    Stage m_stage = Stage::Sending;
    QByteArray m_in;
    QByteArray m_out;
    HttpHead m_head;
    int m_interim = 0;
    bool m_sentLogin = false;
    bool m_triedKeptLogin = false;
    bool m_triedUrlLogin = false;
    int m_staleRetries = 0;
    Framing m_framing = Framing::None;
    qint64 m_remaining = 0;
    ChunkStep m_chunkStep = ChunkStep::Size;
    bool m_needMore = false;
    qint64 m_total = -1;
    qint64 m_received = 0;
    std::unique_ptr<z_stream_s> m_zip;
    QByteArray m_zipIn;
    bool m_zipRaw = false;
    bool m_zipStarted = false;
    bool m_zipEnded = false;
    bool m_bodyComplete = false;
    bool m_pullQueued = false;
};
