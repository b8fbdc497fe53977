/*
 * Takes pipe-separated text commands from UDP datagrams and hands them on as signals. A read pass
 * takes the waiting datagrams one by one, tests the sender against the allow-list or, when that is
 * empty, against this computer's own addresses, cuts the text into fields and picks the signal by
 * the first field; an unknown first field is answered with an error. The accepted addresses are a
 * snapshot taken at construction, in connectSocket() and in reloadAllowList(), so a changed
 * setting or interface counts from the next of these calls.
 */
#include "UdpMessageEngine.h"

#include "HostAddress.h"
#include "Preferences.h"
#include "ReadSlice.h"

#include <QNetworkInterface>
#include <QRegularExpression>
#include <QUdpSocket>
#include <QtDebug>

const char *const UdpMessageEngine::kAllowListGroup = "Network";
const char *const UdpMessageEngine::kAllowListKey = "commandAllowList";

namespace {

// Accepts the preference as a list or as one text: "a, b;c" gives three entries. An unset
// preference becomes an empty text and so gives none.
QStringList allowListEntries(const QVariant &value)
{
    if (value.type() == QVariant::StringList || value.type() == QVariant::List)
        return value.toStringList();
    // A hand-edited settings file may hold one text with several entries.
    return value.toString().split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts);
}

} // namespace

UdpMessageEngine::UdpMessageEngine(const QHostAddress &address, QObject *parent)
    : QObject(parent)
    , m_address(address)
{
    reloadAllowList();
}

UdpMessageEngine::~UdpMessageEngine() = default;

// May be called again to change the port: the socket and its readyRead connection are kept, and a
// bound socket is closed first because bind() needs an unbound one.
bool UdpMessageEngine::connectSocket(quint16 port)
{
    if (!m_socket) {
        m_socket = new QUdpSocket(this);
        connect(m_socket, &QUdpSocket::readyRead, this, &UdpMessageEngine::readPendingDatagrams);
    }
    m_port = port;
    reloadAllowList();
    if (m_socket->state() == QAbstractSocket::BoundState)
        m_socket->close();
    return m_socket->bind(QHostAddress::AnyIPv4, port,
                          QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
}

void UdpMessageEngine::sendMessage(const QByteArray &message, const QHostAddress &address)
{
    // Before the first connectSocket() there is no socket, and the message is dropped.
    if (!m_socket)
        return;
    m_socket->writeDatagram(message, HostAddress::plainIpv4(address), kAnswerPort);
}

void UdpMessageEngine::reloadAllowList()
{
    m_allowed.clear();
    const QVariant value = Preferences::instance()->getPref(QLatin1String(kAllowListGroup),
                                                            QLatin1String(kAllowListKey));
    const QStringList entries = allowListEntries(value);
    for (const QString &raw : entries) {
        const QString entry = raw.trimmed();
        QPair<QHostAddress, int> subnet;
        if (entry.contains(QLatin1Char('/'))) {
            subnet = QHostAddress::parseSubnet(entry);
        } else {
            subnet.first = QHostAddress(entry);
            // A plain address becomes a /32 subnet, so acceptsSender() needs one kind of test.
            subnet.second = 32;
        }
        // Text that does not parse gives a null address, which fails this test just as IPv6 does.
        // If no entry passes, the list stays empty and means this computer only.
        if (subnet.first.protocol() != QAbstractSocket::IPv4Protocol) {
            qWarning() << "ignoring allow-list entry" << entry << "(not an IPv4 address or subnet)";
            continue;
        }
        m_allowed.append(subnet);
    }

    m_ownAddresses.clear();
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    for (const QHostAddress &a : own) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            m_ownAddresses.append(a);
    }
}

bool UdpMessageEngine::acceptsSender(const QHostAddress &sender) const
{
    const QHostAddress v4 = HostAddress::plainIpv4(sender);
    if (v4.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    // Own addresses count only while the list is empty; once it has an entry, this computer must
    // be listed too.
    if (m_allowed.isEmpty())
        return v4.isLoopback() || m_ownAddresses.contains(v4);
    for (const auto &subnet : m_allowed) {
        if (v4.isInSubnet(subnet))
            return true;
    }
    return false;
}

void UdpMessageEngine::readPendingDatagrams()
{
    // Ends after its slice with datagrams waiting: the last read re-armed the
    // socket's notification, which brings the rest at the next turn.
    const ReadSlice slice;
    while (m_socket && !slice.expired() && m_socket->hasPendingDatagrams()) {
        const qint64 size = m_socket->pendingDatagramSize();
        if (size < 0)
            break;
        QByteArray datagram(static_cast<int>(size), Qt::Uninitialized);
        QHostAddress sender;
        const qint64 read = m_socket->readDatagram(datagram.data(), datagram.size(), &sender);
        if (read < 0)
            break;
        // Without the cut, a read shorter than announced would leave uninitialized bytes in the
        // text.
        datagram.truncate(static_cast<int>(read));
        processDatagram(datagram, HostAddress::plainIpv4(sender));
    }
}

void UdpMessageEngine::processDatagram(const QByteArray &datagram, const QHostAddress &sender)
{
    if (!acceptsSender(sender)) {
        // Forged sender addresses must not grow the memory of reported senders without end.
        constexpr int kMaxReportedSenders = 1024;
        const quint32 key = sender.toIPv4Address();
        // Once the set is full, further new senders are still dropped, but without a warning.
        if (!m_reportedSenders.contains(key) && m_reportedSenders.size() < kMaxReportedSenders) {
            m_reportedSenders.insert(key);
            qWarning().noquote() << "dropping text commands from" << sender.toString()
                                 << "- sender not on the allow-list";
        }
        return;
    }

    // The text ends at the first zero byte; whatever follows is ignored.
    const int end = datagram.indexOf('\0');
    const QString text = QString::fromLatin1(end < 0 ? datagram : datagram.left(end));
    const QStringList fields = text.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    // Splitting with KeepEmptyParts gives at least one field even for an empty datagram, so
    // first() is valid here.
    const QString &family = fields.first();

    if (family.compare(QLatin1String("RDM"), Qt::CaseInsensitive) == 0)
        emit receivedRdmMessage(fields, sender);
    else if (family.compare(QLatin1String("PROJECT"), Qt::CaseInsensitive) == 0)
        emit receivedProjectMessage(fields, sender);
    else if (family.compare(QLatin1String("NODE"), Qt::CaseInsensitive) == 0)
        emit receivedNodeMessage(fields, sender);
    else
        sendMessage(QByteArrayLiteral("ERROR|UNKNOWN_MESSAGE|") + family.toLatin1(), sender);
}
