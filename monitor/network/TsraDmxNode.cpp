/*
 * Turns DMX requests into protocol frames and the node's replies into the state of its DmxPort
 * children. The request methods build a payload and hand it to send(), which has the TsraNode
 * frame it and emits sendData to the socket worker; replies come back through queued signals to
 * the handler slots. SetDmxNode() has to run first, since without a node nothing is sent. Handlers
 * check class, version and size before they read by offset. Ports count from 0; channels count
 * from 1 in the frames and from 0 in the DmxPort setters.
 */
#include "TsraDmxNode.h"

#include "DmxPort.h"
#include "NetworkLog.h"
#include "TessaraCommand.h"
#include "TsraNode.h"
#include "TsraSocketThread.h"

#include <QDebug>
#include <QtEndian>

using Tessara::be16;
using Tessara::be32;
using Tessara::u8;

namespace {

// Four port records follow the common part: 86 + 4 * 10 = 126 bytes here, 86 + 4 * 14 = 142 in the
// wide form.
constexpr int NodeInfoSizeV1 = 126;
constexpr int NodeInfoSizeV2 = 142;
constexpr int NodeInfoPortsOffset = 86;
// Result (2 bytes), port (1), then 4 bytes per channel: 3 + 512 * 4 = 2051.
constexpr int LockTableSize = 3 + DmxPort::ChannelCount * 4;
constexpr int LevelTableSize = 3 + DmxPort::ChannelCount;
constexpr int SetLocksMinSize = 5;
// A refusal carries 6 bytes per channel, a 2-byte number and a 4-byte lock, after the 5 bytes of
// result, port and count.
constexpr int SetLocksMaxSize = 5 + DmxPort::ChannelCount * 6;
constexpr int SetLevelsMinSize = 5;
// Here an entry takes 3 bytes: a 2-byte channel number and a 1-byte level.
constexpr int SetLevelsMaxSize = 5 + DmxPort::ChannelCount * 3;

// Outlet configuration reply layouts, by the reply's version.
struct OutletLayout
{
    const char *name;
    int size;
    // True when universe fields are 4 bytes wide, false when they are a single byte.
    bool wideUniverses;
    // Byte offsets from the start of the payload. The universe offsets follow the field width: 7,
    // 8, 9 in the narrow layout and 7, 11, 15 in the wide ones.
    int inUniverse, source1, source2, mergeMode, ip1, ip2, mergeOffset, portName;
    int protocols; // -1: the layout has none
};

constexpr OutletLayout FirmVer1 { "FIRMVER1", 5176, false, 7, 8, 9, 10, 11, 15, 19, 5156, -1 };
constexpr OutletLayout FirmVer2 { "FIRMVER2", 5189, true, 7, 11, 15, 19, 20, 24, 28, 5165, -1 };
// The FirmVer2 layout with three protocol bytes at its end: 5189 + 3 = 5192.
constexpr OutletLayout FirmVer3 { "FIRMVER3", 5192, true, 7, 11, 15, 19, 20, 24, 28, 5165, 5189 };
constexpr int PortNameSize = 16;

// For replies that are read the same way in versions 1 to 4; node info and outlet configuration
// pick a layout by version instead.
bool knownVersion(quint16 version)
{
    return version >= 1 && version <= 4;
}

void appendBe16(QByteArray &b, quint16 v)
{
    char raw[2];
    qToBigEndian(v, raw);
    b.append(raw, 2);
}

} // namespace

TsraDmxNode::TsraDmxNode(TessaraDeviceTreeItem *parent, const unsigned char &portCount)
    : TessaraDeviceTreeItem(parent)
    , m_portCount(portCount)
{
    setObjectName(QStringLiteral("TsraDmxNode"));
    for (int i = 0; i < m_portCount; ++i)
        m_ports.append(new DmxPort(this));
}

// The ports are also QObject children. Deleting them here takes each one off the child list, so
// the QObject destructor finds none to delete again.
TsraDmxNode::~TsraDmxNode()
{
    qDeleteAll(m_ports);
    m_ports.clear();
}

int TsraDmxNode::childCount() const
{
    return m_ports.size();
}

QVariant TsraDmxNode::data(int column, int role) const
{
    if (column == 0 && role == 0)
        return tr("DMX port config");
    return QVariant();
}

TessaraDeviceTreeItem *TsraDmxNode::child(int row)
{
    return row >= 0 && row < m_ports.size() ? m_ports.at(row) : nullptr;
}

// Searches the parent's children for this item, so the cost grows with their number. 0 is also the
// answer without a parent or when the item is not found.
int TsraDmxNode::row() const
{
    TessaraDeviceTreeItem *parent = parentItem();
    if (!parent)
        return 0;
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->child(i) == this)
            return i;
    }
    return 0;
}

// Call once per object: the connections are not unique, so a second call with the same worker
// would send each request and handle each reply twice. The queued type carries requests and
// replies between the threads through their event loops.
void TsraDmxNode::SetDmxNode(TsraNode *node)
{
    m_node = node;
    TsraSocketThread *worker = node ? node->socketThread() : nullptr;
    if (!worker)
        return;
    connect(this, &TsraDmxNode::sendData, worker, &TsraSocketThread::handleSendData, Qt::QueuedConnection);
    connect(worker, &TsraSocketThread::DmxGetNodeInfoReply, this, &TsraDmxNode::handleDmxGetNodeInfoReply,
        Qt::QueuedConnection);
    connect(worker, &TsraSocketThread::DmxGetChannelLocksReply, this, &TsraDmxNode::handleDmxGetChannelLocksReply,
        Qt::QueuedConnection);
    connect(worker, &TsraSocketThread::DmxSetChannelLocksReply, this, &TsraDmxNode::handleDmxSetChannelLocksReply,
        Qt::QueuedConnection);
    connect(worker, &TsraSocketThread::DmxGetChannelLevelsReply, this, &TsraDmxNode::handleDmxGetChannelLevelsReply,
        Qt::QueuedConnection);
    connect(worker, &TsraSocketThread::DmxSetChannelLevelsReply, this, &TsraDmxNode::handleDmxSetChannelLevelsReply,
        Qt::QueuedConnection);
    connect(worker, &TsraSocketThread::DmxGetOutletConfigReply, this, &TsraDmxNode::handleDmxGetOutletConfigReply,
        Qt::QueuedConnection);
    connect(worker, &TsraSocketThread::DmxSetOutletConfigReply, this, &TsraDmxNode::handleDmxSetOutletConfigReply,
        Qt::QueuedConnection);
}

quint16 TsraDmxNode::getWorkingFirmVer() const
{
    return m_node ? m_node->getWorkingFirmVer() : 0;
}

DmxPort *TsraDmxNode::getDmxPort(unsigned char index) const
{
    return index < m_ports.size() ? m_ports.at(index) : nullptr;
}

// 0 also stands for an unknown port, so a caller cannot tell that from a channel at level 0.
quint8 TsraDmxNode::getDmxValue(unsigned char port, unsigned short index) const
{
    const DmxPort *p = getDmxPort(port);
    return p ? p->getLevel(index) : 0;
}

// Sends one request for the node and one per port, five for a 4-port node. It returns before the
// answers; they reach the ports later through the reply handlers.
void TsraDmxNode::UpdateInfo()
{
    DmxGetNodeInfo();
    for (int i = 0; i < m_ports.size(); ++i)
        DmxGetOutletConfig(quint8(i));
}

bool TsraDmxNode::isChannelCountValid(qsizetype count)
{
    return count >= 1 && count <= MaxChannelsPerRequest;
}

bool TsraDmxNode::areChannelsValid(const QList<unsigned short> &channels)
{
    // A node has no slot 0 and none past 512: such a request never goes out.
    for (unsigned short channel : channels) {
        if (channel < 1 || channel > DmxPort::ChannelCount)
            return false;
    }
    // The empty list passes the loop and is turned down here by the lower limit of 1. Duplicate
    // channels are accepted.
    return isChannelCountValid(channels.size());
}

// True means only that the frame was queued for the worker, not that the node accepted it. False
// means there is no node, no frame could be built or the session is not connected.
bool TsraDmxNode::send(quint16 command, const QByteArray &payload)
{
    if (!m_node)
        return false;
    const QByteArray frame = m_node->buildRequest(command, payload);
    if (frame.isEmpty() || !m_node->isConnected())
        return false;
    emit sendData(frame);
    return true;
}

bool TsraDmxNode::DmxGetNodeInfo()
{
    return send(Tessara::DmxGetNodeInfo, QByteArray());
}

bool TsraDmxNode::DmxGetChannelLocks(unsigned char port)
{
    return send(Tessara::DmxGetChannelLocks, QByteArray(1, char(port)));
}

bool TsraDmxNode::DmxGetChannelLevels(unsigned char port)
{
    return send(Tessara::DmxGetChannelLevels, QByteArray(1, char(port)));
}

bool TsraDmxNode::DmxGetOutletConfig(unsigned char port)
{
    return send(Tessara::DmxGetOutletConfig, QByteArray(1, char(port)));
}

// Payload: port, big-endian count, the channels, then one byte per level. Port 0 with channels 1,
// 2 and levels 255, 128 gives 00 00 02 00 01 00 02 FF 80. Levels beyond the number of channels are
// ignored.
bool TsraDmxNode::DmxSetChannelLevels(unsigned char port, QList<unsigned char> &levels, QList<unsigned short> &channels)
{
    // Fewer levels than channels would leave the frame without its values.
    if (levels.size() < channels.size() || !areChannelsValid(channels))
        return false;
    DmxPort *p = getDmxPort(port);
    QByteArray payload(1, char(port));
    appendBe16(payload, quint16(channels.size()));
    for (unsigned short channel : channels)
        appendBe16(payload, channel);
    for (int k = 0; k < channels.size(); ++k) {
        payload.append(char(levels.at(k)));
        // The stored level changes at once, ahead of the answer; a refusal brings the node's own
        // levels back in handleDmxSetChannelLevelsReply(). Channel 1 is index 0.
        if (p)
            p->setLevel(int(channels.at(k)) - 1, levels.at(k));
    }
    return send(Tessara::DmxSetChannelLevels, payload);
}

// The force byte sits between count and channels, and each lock goes out as one byte, though
// replies carry 4-byte locks. The stored locks are not touched here; they follow from the replies.
bool TsraDmxNode::DmxSetChannelLocks(
    unsigned char port, QList<unsigned char> &locks, QList<unsigned short> &channels, bool force)
{
    if (locks.size() != channels.size() || !areChannelsValid(channels))
        return false;
    QByteArray payload(1, char(port));
    appendBe16(payload, quint16(channels.size()));
    payload.append(char(force ? 1 : 0));
    for (unsigned short channel : channels)
        appendBe16(payload, channel);
    for (unsigned char lock : locks)
        payload.append(char(lock));
    return send(Tessara::DmxSetChannelLocks, payload);
}

void TsraDmxNode::handleDmxGetNodeInfoReply(const QByteArray &payload, quint16 cls, quint16 version)
{
    if (cls != Tessara::ClassDefault)
        return;
    bool wide;
    if (version == 1)
        wide = false;
    else if (version >= 2 && version <= 4)
        wide = true;
    else
        return;
    // The exact size is checked before any field is read, so the offsets below stay inside the
    // payload.
    const int expected = wide ? NodeInfoSizeV2 : NodeInfoSizeV1;
    if (payload.size() != expected) {
        qCDebug(lcNetwork).noquote().nospace() << (wide ? "FIRMVER2" : "FIRMVER1")
                                     << " handleDmxGetNodeInfoReply :: Invalid datasize " << payload.size();
        return;
    }
    if (be16(payload, 0) != 0)
        return;
    const int recordSize = wide ? 14 : 10;
    bool outputChanged = false;
    // The payload has four records whatever the model, so a 2-port node reads the first two and
    // the limit of 4 keeps the last read in bounds.
    for (int i = 0; i < m_ports.size() && i < 4; ++i) {
        // Port 1 starts at 86 + 14 = 100 in the wide form and at 86 + 10 = 96 in the narrow one.
        const int at = NodeInfoPortsOffset + i * recordSize;
        DmxPort *p = m_ports.at(i);
        const quint32 flags = be32(payload, at);
        const quint32 in = wide ? be32(payload, at + 4) : be16(payload, at + 4);
        const quint32 out = wide ? be32(payload, at + 8) : be16(payload, at + 6);
        const quint16 outlet = be16(payload, at + (wide ? 12 : 8));
        if (p->setFlags(flags))
            outputChanged = true;
        p->setInPortNr(in);
        if (p->setOutPortNr(out))
            outputChanged = true;
        p->setOutletNo(outlet);
        emit dataChanged(this, quint8(i));
    }
    // Sent once after the loop, however many ports reported a change of flags or output universe;
    // dataChanged goes out for every port read.
    if (outputChanged)
        emit nodeOutputPortDataChanged(this);
}

// Replaces the whole lock table of one port. A reply with a nonzero result or an unknown port is
// dropped without a signal.
void TsraDmxNode::handleDmxGetChannelLocksReply(const QByteArray &payload, quint16 cls, quint16 version)
{
    if (cls != Tessara::ClassDefault || !knownVersion(version))
        return;
    if (payload.size() != LockTableSize) {
        qCDebug(lcNetwork).noquote().nospace() << "handleDmxGetLockStatusReply :: Invalid datasize " << payload.size();
        return;
    }
    const quint8 port = u8(payload, 2);
    if (be16(payload, 0) != 0 || port >= m_ports.size())
        return;
    DmxPort *p = m_ports.at(port);
    for (int i = 0; i < DmxPort::ChannelCount; ++i)
        p->setLock(i, be32(payload, 3 + i * 4));
    qCDebug(lcNetwork).noquote().nospace() << "handleDmxGetLockStatusReply port: " << int(port);
    emit getChannelLocksHandled(this, port, true);
}

void TsraDmxNode::handleDmxSetChannelLocksReply(const QByteArray &payload, quint16 cls, quint16 version)
{
    if (cls != Tessara::ClassDefault || !knownVersion(version))
        return;
    if (payload.size() < SetLocksMinSize || payload.size() > SetLocksMaxSize) {
        qCDebug(lcNetwork).noquote().nospace() << "handleDmxSetChannelLocksReply :: Invalid datasize " << payload.size();
        // The port cannot be taken from a reply of the wrong size, so the failure is reported for
        // port 0 with no holders.
        emit setChannelLocksHandled(this, 0, false, QList<quint16>());
        return;
    }
    const quint8 port = u8(payload, 2);
    if (be16(payload, 0) == 0) {
        // Success leaves the stored locks as they are; DmxGetChannelLocks() fetches the new table.
        emit setChannelLocksHandled(this, port, true, QList<quint16>());
        return;
    }
    if (port >= m_ports.size()) {
        emit setChannelLocksHandled(this, 0, false, QList<quint16>());
        return;
    }
    // Refused: the reply names the holders of the channels. Only as many
    // entries as the payload carries are read.
    const int count = qMin<int>(be16(payload, 3), (payload.size() - 5) / 6);
    DmxPort *p = m_ports.at(port);
    QList<quint16> holders;
    for (int k = 0; k < count; ++k) {
        const quint16 channel = be16(payload, 5 + k * 2);
        // All channel numbers come first, then all locks. With 17 bytes, (17 - 5) / 6 = 2 entries:
        // channels at 5 and 7, locks at 9 and 13.
        const quint32 lock = be32(payload, 5 + count * 2 + k * 4);
        if (channel < 1 || channel > DmxPort::ChannelCount)
            continue;
        p->setLock(channel - 1, lock);
        // The low 16 bits of the lock name its holder. A holder of several channels is listed once
        // for each of them.
        holders.append(quint16(lock & 0xFFFF));
    }
    emit setChannelLocksHandled(this, port, false, holders);
}

// Replaces all 512 stored levels of one port, read from offset 3 on, and then reports the port as
// loaded.
void TsraDmxNode::handleDmxGetChannelLevelsReply(const QByteArray &payload, quint16 cls, quint16 version)
{
    if (cls != Tessara::ClassDefault || !knownVersion(version))
        return;
    if (payload.size() != LevelTableSize) {
        qCDebug(lcNetwork).noquote().nospace() << "handleDmxGetChannelLevelsReply :: Invalid datasize " << payload.size();
        return;
    }
    const quint8 port = u8(payload, 2);
    if (be16(payload, 0) != 0 || port >= m_ports.size())
        return;
    DmxPort *p = m_ports.at(port);
    for (int i = 0; i < DmxPort::ChannelCount; ++i)
        p->setLevel(i, u8(payload, 3 + i));
    emit getChannelLevelsHandled(this, port, true);
}

void TsraDmxNode::handleDmxSetChannelLevelsReply(const QByteArray &payload, quint16 cls, quint16 version)
{
    if (cls != Tessara::ClassDefault || !knownVersion(version))
        return;
    if (payload.size() < SetLevelsMinSize || payload.size() > SetLevelsMaxSize) {
        qCDebug(lcNetwork).noquote().nospace() << "handleDmxSetChannelLevelsReply :: Invalid datasize " << payload.size();
        return;
    }
    // Nothing to store on success: DmxSetChannelLevels() has already put the new levels into the
    // port.
    if (be16(payload, 0) == 0) {
        qCDebug(lcNetwork) << "handleDmxSetChannelLevelsReply :: SUCCESS";
        return;
    }
    const quint8 port = u8(payload, 2);
    if (port >= m_ports.size())
        return;
    // Only as many entries as the payload carries are read.
    const int count = qMin<int>(be16(payload, 3), (payload.size() - 5) / 3);
    DmxPort *p = m_ports.at(port);
    for (int k = 0; k < count; ++k) {
        const quint16 channel = be16(payload, 5 + k * 2);
        // Levels follow the channel block: 11 bytes hold (11 - 5) / 3 = 2 entries, with channels
        // at 5 and 7 and levels at 9 and 10. Channel numbers outside 1 to 512 are skipped, as they
        // have no index in the port.
        if (channel >= 1 && channel <= DmxPort::ChannelCount)
            p->setLevel(channel - 1, u8(payload, 5 + count * 2 + k));
    }
}

void TsraDmxNode::handleDmxGetOutletConfigReply(const QByteArray &payload, quint16 cls, quint16 version)
{
    if (cls != Tessara::ClassDefault)
        return;
    // Versions 3 and 4 share a layout. Other versions are dropped, since their offsets are not
    // known here.
    const OutletLayout *layout = nullptr;
    if (version == 1)
        layout = &FirmVer1;
    else if (version == 2)
        layout = &FirmVer2;
    else if (version == 3 || version == 4)
        layout = &FirmVer3;
    else
        return;
    if (payload.size() != layout->size) {
        qCDebug(lcNetwork).noquote().nospace() << layout->name << " handleDmxGetOutletConfigReply :: Invalid datasize "
                                     << payload.size();
        return;
    }
    const quint8 port = u8(payload, 2);
    if (be16(payload, 0) != 0 || port >= m_ports.size())
        return;
    DmxPort *p = m_ports.at(port);
    // Widens the one-byte universes of version 1, so the setters get the same type from each
    // layout.
    const auto universe = [&](int at) { return layout->wideUniverses ? be32(payload, at) : quint32(u8(payload, at)); };
    p->setFlags(be32(payload, 3));
    p->setInPortNr(universe(layout->inUniverse));
    p->setOutPortNr(universe(layout->source1));
    p->setOutPortNr2(universe(layout->source2));
    p->setMergeMode(u8(payload, layout->mergeMode));
    // The two merge sources are the one little-endian field of the protocol.
    p->setMergeIp1(qFromLittleEndian<quint32>(payload.constData() + layout->ip1));
    p->setMergeIp2(qFromLittleEndian<quint32>(payload.constData() + layout->ip2));
    p->setMergeOffset(be16(payload, layout->mergeOffset));
    const QByteArray name = payload.mid(layout->portName, PortNameSize);
    // A name that fills all 16 bytes has no terminator and is taken whole; a shorter one ends at
    // its first NUL.
    const int nul = name.indexOf('\0');
    p->setName(QString::fromLatin1(nul < 0 ? name : name.left(nul)));
    // Versions 1 and 2 carry no protocols, so the port keeps the values it had.
    if (layout->protocols >= 0) {
        p->setInProtocol(u8(payload, layout->protocols));
        p->setOutProtocol(u8(payload, layout->protocols + 1));
        p->setOutProtocol2(u8(payload, layout->protocols + 2));
    }
    emit dataChanged(this, port);
}

// Only checks the size and logs a mismatch. The ports do not change here; a new configuration
// shows after DmxGetOutletConfig() is answered.
void TsraDmxNode::handleDmxSetOutletConfigReply(const QByteArray &payload, quint16 cls, quint16 version)
{
    if (cls != Tessara::ClassDefault || !knownVersion(version))
        return;
    if (payload.size() != 2)
        qCDebug(lcNetwork).noquote().nospace() << "handleDmxSetOutletConfigReply :: Invalid datasize " << payload.size();
}
