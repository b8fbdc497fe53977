#include "TessaraEngine.h"

#include "NetworkLog.h"
#include "ReadSlice.h"

#include <QDebug>
#include <QUdpSocket>

TessaraEngine::TessaraEngine(const QHostAddress &ip)
    : m_host(ip)
    , m_socket(new QUdpSocket)
    , m_heartbeat(TessaraDetect::make())
{
    qRegisterMetaType<TessaraDetect>("TessaraDetect");
    m_heartbeat.setClass(Tessara::ClassDefault);
    m_heartbeat.setVersion(Tessara::MonitorVersion);
    m_heartbeat.setModel(Tessara::MonitorModel);
    m_heartbeat.setIp(m_host);

    m_heartbeatTimer.setInterval(HeartbeatIntervalMs);
    connect(&m_heartbeatTimer, &QTimer::timeout, this, &TessaraEngine::sendHartbeat);
}

TessaraEngine::~TessaraEngine()
{
    m_heartbeatTimer.stop();
    delete m_socket;
}

void TessaraEngine::setNetMask(const QString &mask)
{
    m_netMask = QHostAddress(mask);
}

void TessaraEngine::setBcast(const QString &bcast)
{
    m_bcast = bcast.isEmpty() ? QHostAddress(QHostAddress::Broadcast) : QHostAddress(bcast);
}

void TessaraEngine::setMac(const QString &mac)
{
    // Like sscanf with "%02x:..": fields are read left to right until one
    // fails; the fields not read keep 0.
    const QStringList fields = QString::fromLatin1(mac.toLatin1()).split(QLatin1Char(':'));
    for (int i = 0; i < 6 && i < fields.size(); ++i) {
        const QString field = fields.at(i).trimmed();
        bool ok = false;
        const uint value = field.left(2).toUInt(&ok, 16);
        if (!ok || field.isEmpty())
            break;
        m_heartbeat.mac[i] = quint8(value);
    }
    m_heartbeatTimer.start();
}

bool TessaraEngine::connectSocket()
{
    // A heartbeat sent before (the first-start dialogs run for seconds) has
    // bound the socket to a port of the system's choice; a bind again
    // starts from a closed socket.
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->close();
    if (!m_socket->bind(QHostAddress::AnyIPv4, m_port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        qCDebug(lcNetwork) << "TessaraEngine Unable to bind to limited broadcast";
        return false;
    }
    connect(m_socket, &QUdpSocket::readyRead, this, &TessaraEngine::processLimitedDatagrams, Qt::UniqueConnection);
    return true;
}

void TessaraEngine::processLimitedDatagrams()
{
    // Ends after its slice with datagrams waiting: the last read re-armed the
    // socket's notification, which brings the rest at the next turn.
    const ReadSlice slice;
    while (!slice.expired() && m_socket->hasPendingDatagrams()) {
        const qint64 size = m_socket->pendingDatagramSize();
        if (size != qint64(sizeof(TessaraDetect))) {
            char none;
            m_socket->readDatagram(&none, 0);
            continue;
        }
        char buffer[sizeof(TessaraDetect)];
        QHostAddress from;
        const qint64 read = m_socket->readDatagram(buffer, sizeof buffer, &from);
        bool isV4 = false;
        const quint32 v4 = from.toIPv4Address(&isV4);
        const QHostAddress sender(isV4 ? v4 : 0u);
        if (const auto detect = TessaraDetect::parse(buffer, read))
            emit receivedTessaraDetect(*detect, sender);
    }
}

void TessaraEngine::sendHartbeat()
{
    m_socket->writeDatagram(reinterpret_cast<const char *>(&m_heartbeat), sizeof m_heartbeat, m_bcast, m_port);
}
