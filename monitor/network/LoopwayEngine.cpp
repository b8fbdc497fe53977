#include "LoopwayEngine.h"

#include "HostAddress.h"
#include "HttpHead.h"
#include "NetworkLog.h"
#include "Prompt.h"
#include "ReadSlice.h"

#include <QMetaEnum>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QSettings>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>
#include <QUrl>
#include <QtDebug>
#include <QtEndian>

const char *const LoopwayEngine::kMulticastGroup = "239.192.243.243";
const char *const LoopwayEngine::kDefaultName = "Stramor";

namespace {

// Every item is a 4-byte type and a 4-byte big-endian length, then the value.
constexpr qsizetype kItemHead = 8;
constexpr quint8 kOuterType[4] = {0x24, 0x32, 0x43, 0x00};
constexpr quint32 kInnerType = 1;
constexpr quint32 kReportType = 0;
// Flag byte and six MAC bytes.
constexpr quint32 kReportValueSize = 7;

quint32 readBig32(const uchar *p)
{
    return qFromBigEndian<quint32>(p);
}

} // namespace

QString LoopwayEngine::macText(const quint8 *bytes)
{
    bool allOnes = true;
    for (int i = 0; i < 6; ++i)
        allOnes = allOnes && bytes[i] == 0xFF;
    if (allOnes)
        return QString();
    return QStringLiteral("%1:%2:%3:%4:%5:%6")
        .arg(bytes[0], 2, 16, QLatin1Char('0'))
        .arg(bytes[1], 2, 16, QLatin1Char('0'))
        .arg(bytes[2], 2, 16, QLatin1Char('0'))
        .arg(bytes[3], 2, 16, QLatin1Char('0'))
        .arg(bytes[4], 2, 16, QLatin1Char('0'))
        .arg(bytes[5], 2, 16, QLatin1Char('0'));
}

LoopwayEngine::ParseStatus LoopwayEngine::parseReport(const char *data, qsizetype size, QString *mac)
{
    const auto *bytes = reinterpret_cast<const uchar *>(data);
    if (!data || size < kItemHead)
        return ParseStatus::TooShort;

    // Only the first item of each level is read; every length must stay
    // within the value that encloses it.
    if (memcmp(bytes, kOuterType, sizeof kOuterType) != 0)
        return ParseStatus::Ignored;
    const quint64 outerLength = readBig32(bytes + 4);
    if (outerLength > quint64(size - kItemHead) || outerLength < quint64(kItemHead))
        return ParseStatus::Ignored;
    const uchar *outer = bytes + kItemHead;

    if (readBig32(outer) != kInnerType)
        return ParseStatus::Ignored;
    const quint64 innerLength = readBig32(outer + 4);
    if (innerLength > outerLength - kItemHead || innerLength < quint64(kItemHead))
        return ParseStatus::Ignored;
    const uchar *inner = outer + kItemHead;

    const quint32 reportType = readBig32(inner);
    const quint64 reportLength = readBig32(inner + 4);
    if (reportLength > innerLength - kItemHead || reportLength < kReportValueSize)
        return ParseStatus::Ignored;
    const uchar *report = inner + kItemHead;

    static const quint8 kNoMac[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const QString text = macText(report[0] != 0 ? report + 1 : kNoMac);
    if (reportType != kReportType)
        return ParseStatus::Ignored;
    if (text.isEmpty())
        return ParseStatus::EmptyMac;
    if (mac)
        *mac = text;
    return ParseStatus::Report;
}

LoopwayEngine::LoopwayEngine(const QHostAddress &address, QWidget *widget, QObject *parent)
    : QObject(parent)
{
    m_socket = new QUdpSocket(this);
    // The switches sit on the lighting network: no proxy stands between.
    m_socket->setProxy(QNetworkProxy::NoProxy);
    m_bound = m_socket->bind(address, kPort, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
    if (!m_bound) {
        qWarning() << "LoopwayEngine Unable to bind to Socket";
        Prompt::warning(widget, tr("LoopwayEngine protocol"),
                        tr("The LoopwayEngine was not able to bind to port %1.\n"
                           "Please check any other applications having this port in use,\n"
                           "or it might be blocked by a firewall.")
                            .arg(kPort));
        return;
    }

    const QSettings settings;
    const QString interfaceName = settings.value(QStringLiteral("Network/interface")).toString();
    const QNetworkInterface intf = QNetworkInterface::interfaceFromName(interfaceName);
    qCDebug(lcNetwork) << "LoopwayEngine" << intf.hardwareAddress();

    // Anyone can send a report naming any address: the web pages asked are
    // only those on the lighting network itself.
    if (intf.isValid()) {
        for (const QNetworkAddressEntry &entry : intf.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && entry.prefixLength() >= 0)
                m_subnets.append({entry.ip(), entry.prefixLength()});
        }
    } else {
        const QHostAddress ip(settings.value(QStringLiteral("Network/ip")).toString());
        QNetworkAddressEntry entry;
        entry.setIp(ip);
        entry.setNetmask(QHostAddress(settings.value(QStringLiteral("Network/subnet")).toString()));
        if (ip.protocol() == QAbstractSocket::IPv4Protocol && ip != QHostAddress(QHostAddress::AnyIPv4)
            && entry.prefixLength() > 0)
            m_subnets.append({ip, entry.prefixLength()});
    }

    const QHostAddress group(QString::fromLatin1(kMulticastGroup));
    if (intf.isValid()) {
        m_socket->setMulticastInterface(intf);
        m_joined = m_socket->joinMulticastGroup(group, intf);
        if (m_joined)
            qCDebug(lcNetwork) << "LoopwayEngine joined intf on multicast group: " << intf.hardwareAddress()
                     << m_socket->errorString();
        else
            qWarning() << "LoopwayEngine Unable to join intf on multicast group: " << m_socket->errorString();
    } else {
        // The chosen interface is gone (or none was chosen): let the system pick.
        m_joined = m_socket->joinMulticastGroup(group);
        if (m_joined)
            qCDebug(lcNetwork) << "LoopwayEngine joined on multicast group: " << m_socket->errorString();
        else
            qWarning() << "LoopwayEngine Unable to join multicast group: " << m_socket->errorString();
    }
    if (!m_joined)
        return;

    connect(m_socket, &QUdpSocket::readyRead, this, &LoopwayEngine::readPendingDatagrams);
}

LoopwayEngine::~LoopwayEngine()
{
    if (m_joined)
        m_socket->leaveMulticastGroup(QHostAddress(QString::fromLatin1(kMulticastGroup)));
    delete m_socket;
    m_socket = nullptr;
    m_askedMacs.clear();
    m_nameRequests.clear();
}

void LoopwayEngine::readPendingDatagrams()
{
    if (!m_joined)
        return;
    // Ends after its slice with datagrams waiting: the last read re-armed the
    // socket's notification, which brings the rest at the next turn.
    const ReadSlice slice;
    while (!slice.expired() && m_socket->hasPendingDatagrams()) {
        const qint64 pending = m_socket->pendingDatagramSize();
        if (pending < 0)
            break;
        QByteArray datagram(static_cast<int>(pending), Qt::Uninitialized);
        QHostAddress sender;
        const qint64 read = m_socket->readDatagram(datagram.data(), datagram.size(), &sender);
        if (read < 0)
            break;
        sender = HostAddress::plainIpv4(sender);

        QString mac;
        switch (parseReport(datagram.constData(), read, &mac)) {
        case ParseStatus::TooShort:
            // Ends this pass; what is still pending comes with the next notification.
            return;
        case ParseStatus::Ignored:
            continue;
        case ParseStatus::EmptyMac:
            qCDebug(lcNetwork) << "Empty mac address received in Loopway packet" << sender;
            continue;
        case ParseStatus::Report:
            break;
        }

        emit receivedLoopwayData(mac, sender, QString::fromLatin1(kDefaultName));
        if (!m_askedMacs.contains(mac))
            askSwitchName(mac, sender);
    }
}

bool LoopwayEngine::isLocal(const QHostAddress &address) const
{
    for (const auto &subnet : m_subnets) {
        if (address.isInSubnet(subnet.first, subnet.second))
            return true;
    }
    return false;
}

void LoopwayEngine::askSwitchName(const QString &mac, const QHostAddress &address)
{
    if (!isLocal(address))
        return;
    const quint32 sender = address.toIPv4Address();
    // Asked later, at one of the switch's next reports.
    if (m_busySenders.contains(sender))
        return;
    if (m_askedMacs.size() >= m_maxAskedMacs) {
        if (m_tableFullWarning.allow())
            qWarning() << "LoopwayEngine: asked" << m_askedMacs.size() << "switches; no more are asked";
        return;
    }
    // The switch answers a plain GET with its login challenge, whose realm
    // is its name. The answer is read here rather than by Qt's HTTP client,
    // which keeps the whole body of a 401 in memory, however long, before it
    // says a login is asked: only the head is read, at most
    // MaxSwitchPageBytes of it, within the deadline.
    auto *socket = new QTcpSocket(this);
    socket->setProxy(QNetworkProxy::NoProxy);
    socket->setReadBufferSize(MaxSwitchPageBytes);
    m_nameRequests.insert(socket, NameRequest{mac, sender, QByteArray()});
    m_askedMacs.insert(mac, socket);
    m_busySenders.insert(sender);
    auto *deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this, socket, address] {
        if (m_pageWarning->allow())
            qWarning().noquote() << QStringLiteral("No whole reply from http://%1 within %2 ms; request aborted")
                                        .arg(address.toString())
                                        .arg(m_httpTimeoutMs);
        endSwitchRequest(socket);
    });
    deadline->start(m_httpTimeoutMs);
    const QByteArray request = "GET / HTTP/1.1\r\nHost: " + address.toString().toLatin1()
                               + "\r\nConnection: close\r\n\r\n";
    connect(socket, &QTcpSocket::connected, socket, [socket, request] { socket->write(request); });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readSwitchAnswer(socket); });
    connect(socket, &QAbstractSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError error) {
        qCDebug(lcNetwork) << "LoopwayEngine: switch page"
                           << QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(error);
        // A switch that answers and closes at once: its answer first.
        readSwitchAnswer(socket);
        endSwitchRequest(socket);
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        readSwitchAnswer(socket);
        endSwitchRequest(socket);
    });
    socket->connectToHost(address, 80);
}

void LoopwayEngine::readSwitchAnswer(QTcpSocket *socket)
{
    const auto it = m_nameRequests.find(socket);
    if (it == m_nameRequests.end())
        return;
    it->head += socket->read(MaxSwitchPageBytes + 1 - it->head.size());
    const int end = HttpHead::endOf(it->head);
    if (end < 0) {
        if (it->head.size() > MaxSwitchPageBytes) {
            if (m_pageWarning->allow())
                qWarning().noquote() << QStringLiteral("Reply from http://%1 longer than %2 bytes; request aborted")
                                            .arg(QHostAddress(it->sender).toString())
                                            .arg(MaxSwitchPageBytes);
            endSwitchRequest(socket);
        }
        return;
    }
    // The realm of the login challenge, Basic or Digest, quoted or not.
    HttpHead head;
    const bool challenged = head.parse(it->head.left(end)) && head.status() == 401;
    QString name;
    for (const HttpHead::Challenge &challenge : head.challenges()) {
        if (challenge.params.contains("realm")) {
            name = QString::fromLatin1(challenge.params.value("realm"));
            break;
        }
    }
    const QString mac = it->mac;
    const QHostAddress address = HostAddress::plainIpv4(QHostAddress(it->sender));
    endSwitchRequest(socket);
    if (challenged && !name.isEmpty())
        emit receivedLoopwayData(mac, address, name);
}

void LoopwayEngine::endSwitchRequest(QTcpSocket *socket)
{
    const auto it = m_nameRequests.find(socket);
    if (it == m_nameRequests.end())
        return;
    // Forget the pointer too: a later request may be given the same address.
    m_askedMacs[it->mac] = nullptr;
    m_busySenders.remove(it->sender);
    m_nameRequests.erase(it);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}
