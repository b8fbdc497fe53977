/*
 * Gathers what two protocols report about one address and shows it as a tree row. Poll replies go
 * to createArtNetDeviceData(), which refreshes or adds a record; detects go to
 * createTessaraDeviceData(), which asks the factory for m_node. The row's texts, check mark, web
 * page and context menu are then read from that state. The device store, source of the clock and
 * receiver of data changes, is reached by going two parents up, and code here copes with its
 * absence. Tool windows are made on demand, cached in members and released in the destructor.
 */
#include "NetworkPeer.h"

#include "ArtNetDeviceData.h"
#include "DeviceWebLogin.h"
#include "GlobalVar.h"
#include "HostAddress.h"
#include "NetworkDevice.h"
#include "NetworkDeviceData.h"
#include "NodePatchMapper.h"
#include "NodeProfileList.h"
#include "PellionReset.h"
#include "StramorLoadMonitor.h"
#include "StramorProfileList.h"
#include "TsraDmxNode.h"
#include "TsraNode.h"
#include "TsraNodeFactory.h"
#include "WindowPlacement.h"

#include <QDesktopServices>
#include <QDomDocument>
#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QUrl>

quint8 NetworkPeer::getDeviceType(quint16 modelId)
{
    // Ids not listed give OtherType, for which contextMenuEntries() offers nothing. Model 36, for
    // example, is a switch, 37 a node and 35 neither.
    switch (modelId) {
    case 36: case 38: case 48: case 52: case 56: case 58:
        return SwitchType;
    case 8: case 11: case 14: case 17: case 18: case 25: case 27: case 28: case 29: case 30: case 31: case 32:
    case 33: case 37: case 39: case 40: case 42: case 45: case 60:
        return NodeType;
    case 69: case 70: case 71: case 72: case 73: case 74: case 82:
        return PellionType;
    default:
        return OtherType;
    }
}

NetworkPeer::NetworkPeer(TessaraDeviceTreeItem *parent, const QHostAddress &ip)
    : TessaraDeviceTreeItem(parent)
    , m_ip(HostAddress::plainIpv4(ip))
{
    setObjectName(QStringLiteral("NetworkPeer"));
}

NetworkPeer::NetworkPeer(TessaraDeviceTreeItem *parent, const QHostAddress &ip, const _ArtPollReply &reply)
    : NetworkPeer(parent, ip)
{
    createArtNetDeviceData(reply);
}

NetworkPeer::NetworkPeer(TessaraDeviceTreeItem *parent, const QHostAddress &ip, const TessaraDetect &detect)
    : NetworkPeer(parent, ip)
{
    // The result is not needed: for a model without a node object m_node stays null, and the peer
    // exists all the same.
    createTessaraDeviceData(detect);
}

NetworkPeer::~NetworkPeer()
{
    qDeleteAll(m_artNetData);
    m_artNetData.clear();
    // Before the QObject children go: the node's DMX part is one of them, and
    // deleting the node stops its session thread.
    delete m_node;
    m_node = nullptr;
    // The tool windows are created without a parent, so no QObject parent deletes them; each has
    // to be closed and released here. deleteLater() leaves the deletion to the event loop, so a
    // window still handling an event is not destroyed under it.
    if (m_resetWindow) {
        m_resetWindow->close();
        m_resetWindow->deleteLater();
        m_resetWindow = nullptr;
    }
    if (m_loadMonitor) {
        m_loadMonitor->close();
        m_loadMonitor->deleteLater();
        m_loadMonitor = nullptr;
    }
    if (m_stramorProfileList) {
        m_stramorProfileList->close();
        m_stramorProfileList->deleteLater();
        m_stramorProfileList = nullptr;
    }
    if (m_nodeProfileList) {
        m_nodeProfileList->close();
        m_nodeProfileList->deleteLater();
        m_nodeProfileList = nullptr;
    }
}

bool NetworkPeer::createTessaraDeviceData(const TessaraDetect &detect)
{
    // The factory's result replaces m_node even when it is null, and the old pointer is not
    // deleted here. That is why an earlier node must first be removed with
    // takeTessaraDeviceData().
    m_node = TsraNodeFactory::create(this, m_ip, detect.getModel(), detect.getVersion());
    if (!m_node)
        return false;
    TsraDmxNode *dmx = m_node->dmxNode();
    // Only a threaded node with a DMX part is wired up: its output port changes go to the patch
    // mapper, its data changes to the store.
    if (m_node->isThreaded() && dmx) {
        connect(dmx, &TsraDmxNode::nodeOutputPortDataChanged, GlobalVar::instance()->nodePatchMapper(),
                &NodePatchMapper::nodeChanged);
        auto *device = dynamic_cast<NetworkDevice *>(parentItem());
        // Without a NetworkDevice as parent, or a store above that, the second connection is left
        // out and the node still works for this peer.
        if (auto *store = device ? dynamic_cast<NetworkDeviceData *>(device->parentItem()) : nullptr)
            connect(dmx, &TsraDmxNode::dataChanged, store, &NetworkDeviceData::dataChanged);
    }
    return true;
}

TsraNode *NetworkPeer::takeTessaraDeviceData()
{
    TsraNode *node = m_node;
    // Clearing the member passes ownership to the caller; otherwise the destructor would delete
    // the node a second time.
    m_node = nullptr;
    return node;
}

void NetworkPeer::createArtNetDeviceData(const _ArtPollReply &reply)
{
    // value() gives null for an unknown code, which leads to addRecord(). Two replies with the
    // same OEM code therefore share one record, while a second code at this address adds another.
    if (ArtNetDeviceData *record = m_artNetData.value(reply.oem()))
        record->updatePacket(reply);
    else
        addRecord(reply);
}

void NetworkPeer::addRecord(const _ArtPollReply &reply)
{
    auto *record = new ArtNetDeviceData(reply);
    // Records see the store's time, so tests can age them.
    auto *device = dynamic_cast<NetworkDevice *>(parentItem());
    auto *store = device ? dynamic_cast<NetworkDeviceData *>(device->parentItem()) : nullptr;
    if (store && store->clock()) {
        record->setClock(store->clock());
        // The constructor took the reply before the store's clock was set, so the reply is applied
        // again with that clock in place.
        record->updatePacket(reply);
    }
    // insert() would replace an existing pointer without deleting it; createArtNetDeviceData()
    // calls this only for a code that has no record yet.
    m_artNetData.insert(reply.oem(), record);
}

ArtNetDeviceData *NetworkPeer::getArtNetDeviceData(const quint16 &oem) const
{
    if (oem != 0)
        return m_artNetData.value(oem);
    // The empty test must come first, since cbegin() of an empty hash may not be dereferenced. A
    // nonzero code without a record also gives null.
    return m_artNetData.isEmpty() ? nullptr : m_artNetData.cbegin().value();
}

QString NetworkPeer::getShortNames() const
{
    QStringList names;
    for (const ArtNetDeviceData *record : m_artNetData)
        names << record->getShortName();
    return names.join(QStringLiteral(" / "));
}

bool NetworkPeer::hasWebPage() const
{
    // A node object is enough, connected or not. Without one the first record in hash order
    // decides, and an address with neither has no page.
    if (m_node)
        return true;
    const ArtNetDeviceData *first = getArtNetDeviceData(0);
    return first && first->getWebSupport();
}

void NetworkPeer::ArtNetTimerTimedOut()
{
    auto *device = dynamic_cast<NetworkDevice *>(parentItem());
    auto *store = device ? dynamic_cast<NetworkDeviceData *>(device->parentItem()) : nullptr;
    // Outside a store the system time is used, so aging also works for a peer standing alone.
    ArtNetTimerTimedOut(store ? store->now() : QDateTime::currentDateTime());
}

void NetworkPeer::ArtNetTimerTimedOut(const QDateTime &now)
{
    for (ArtNetDeviceData *record : qAsConst(m_artNetData)) {
        // Records already offline are skipped, so a silence is reported when it begins and not
        // again on later passes. checkOnline() is reached only for online records, and true means
        // still in time.
        if (!record->isOnline() || record->checkOnline(now))
            continue;
        emit sendArtNetLogMessage(QStringLiteral("failed"), m_ip.toString(), MessageFailed, record->getStyle());
        // A session node stays connected while its session is up.
        if (m_node)
            m_node->setHeard(false);
    }
}

QDomElement NetworkPeer::storeNetworkPeer(QDomDocument *doc) const
{
    QDomElement element = doc->createElement(QStringLiteral("NetworkPeer"));
    // Only the address is saved; records and the node object come back when the device is heard
    // again.
    element.setAttribute(QStringLiteral("ip"), m_ip.toString());
    return element;
}

void NetworkPeer::loadNetworkPeer(QDomNode *node)
{
    // The element carries only the address, which the device has read.
    Q_UNUSED(node)
}

QDomElement NetworkPeer::logData(QDomDocument *doc) const
{
    QDomElement element = doc->createElement(QStringLiteral("NetworkPeer"));
    element.setAttribute(QStringLiteral("ip"), m_ip.toString());
    if (m_node) {
        QDomElement node = doc->createElement(QStringLiteral("CorvaneDevice"));
        node.setAttribute(QStringLiteral("connected"), m_node->isConnected() ? QStringLiteral("yes") : QStringLiteral("no"));
        // The empty child element merely marks that the node is threaded.
        if (m_node->isThreaded())
            node.appendChild(doc->createElement(QStringLiteral("TsraDmxNode")));
        element.appendChild(node);
    }
    for (const ArtNetDeviceData *record : m_artNetData)
        element.appendChild(record->logData(doc));
    return element;
}

int NetworkPeer::childCount() const
{
    // The DMX part is the single possible child. A node with the program's own model id (35)
    // counts none, even when threaded.
    return m_node && m_node->isThreaded() && m_node->getOem() != Tessara::MonitorModel ? 1 : 0;
}

int NetworkPeer::columnCount() const
{
    return 2;
}

QVariant NetworkPeer::data(int column, int role) const
{
    // The role numbers are Qt's: 1 is Qt::DecorationRole, 0 is Qt::DisplayRole. The check mark
    // appears only while the node is connected.
    if (column == 0 && role == 1)
        return m_node && m_node->isConnected() ? QVariant(icon(QStringLiteral(":/device_icon/check.png"))) : QVariant();
    if (role != 0)
        return QVariant();
    if (column == 0)
        return m_ip.toString();
    if (column == 1)
        return getShortNames();
    return QVariant();
}

TessaraDeviceTreeItem *NetworkPeer::child(int row)
{
    return row == 0 && m_node && m_node->isThreaded() ? m_node->dmxNode() : nullptr;
}

int NetworkPeer::row() const
{
    // A peer whose parent is not a NetworkDevice reports row 0.
    auto *device = dynamic_cast<NetworkDevice *>(parentItem());
    return device ? device->getIndexOfPeer(this) : 0;
}

void NetworkPeer::doubleClicked()
{
    if (hasWebPage())
        QDesktopServices::openUrl(QUrl(QStringLiteral("http://") + m_ip.toString()));
}

QStringList NetworkPeer::contextMenuEntries() const
{
    if (!m_node || !m_node->isConnected())
        return {};
    switch (getDeviceType(m_node->getOem())) {
    // rightClicked() looks for these exact strings, spelling included, so an entry changed here
    // must be changed there too or it vanishes from the menu.
    case SwitchType: return {QStringLiteral("Bandwith monitor"), QStringLiteral("List Profiles")};
    case NodeType: return {QStringLiteral("List Profiles")};
    case PellionType: return {QStringLiteral("Reset device")};
    default: return {};
    }
}

void NetworkPeer::rightClicked()
{
    const QStringList entries = contextMenuEntries();
    // Going past this point also proves m_node is set, since entries exist only for a connected
    // node; the getOem() call below relies on it.
    if (entries.isEmpty())
        return;
    QMenu menu;
    if (entries.contains(QLatin1String("Bandwith monitor")))
        connect(menu.addAction(tr("Bandwith monitor")), &QAction::triggered, this,
                &NetworkPeer::openStramorLoadMonitor);
    if (entries.contains(QLatin1String("List Profiles"))) {
        QAction *list = menu.addAction(tr("List Profiles"));
        // Switches and nodes share the entry text but have different profile windows, so the type
        // is checked again.
        if (getDeviceType(m_node->getOem()) == SwitchType)
            connect(list, &QAction::triggered, this, &NetworkPeer::openStramorProfileList);
        else
            connect(list, &QAction::triggered, this, &NetworkPeer::openNodeProfileList);
    }
    if (entries.contains(QLatin1String("Reset device")))
        connect(menu.addAction(tr("Reset device")), &QAction::triggered, this, &NetworkPeer::resetPellion);
    // exec() blocks until the menu closes, which lets the menu live on the stack; the chosen slot
    // runs before it returns.
    menu.exec(QCursor::pos());
}

void NetworkPeer::openStramorLoadMonitor()
{
    // An existing window is brought forward without looking at m_node, so it can be reopened after
    // the node object is gone. Only making a new one needs the node, for its model id.
    if (m_loadMonitor) {
        WindowPlacement::place(m_loadMonitor);
        m_loadMonitor->show();
        m_loadMonitor->raise();
        m_loadMonitor->activateWindow();
        return;
    }
    if (!m_node)
        return;
    m_loadMonitor = new StramorLoadMonitor(m_ip, quint16(m_node->getOem()), nullptr);
    m_loadMonitor->login()->setDeviceMac(deviceMac());
    WindowPlacement::place(m_loadMonitor);
    m_loadMonitor->show();
}

QString NetworkPeer::deviceMac() const
{
    auto *device = dynamic_cast<NetworkDevice *>(parentItem());
    return device ? device->getMacAddress() : QString();
}

void NetworkPeer::resetPellion()
{
    // The MAC is handed over only when the window is made; later calls show the same window with
    // whatever its field then holds.
    if (!m_resetWindow)
        m_resetWindow = new PellionReset(deviceMac(), nullptr);
    WindowPlacement::place(m_resetWindow);
    m_resetWindow->show();
    m_resetWindow->raise();
    m_resetWindow->activateWindow();
}

void NetworkPeer::createStramorProfileList()
{
    // Repeated calls keep the first window, so other code may call this to have the list ready
    // before it is shown.
    if (!m_stramorProfileList) {
        m_stramorProfileList = new StramorProfileList(m_ip, nullptr);
        m_stramorProfileList->login()->setDeviceMac(deviceMac());
    }
}

void NetworkPeer::openStramorProfileList()
{
    createStramorProfileList();
    WindowPlacement::place(m_stramorProfileList);
    m_stramorProfileList->show();
    m_stramorProfileList->raise();
    m_stramorProfileList->activateWindow();
}

void NetworkPeer::createNodeProfileList()
{
    if (!m_nodeProfileList) {
        m_nodeProfileList = new NodeProfileList(m_ip, nullptr);
        m_nodeProfileList->login()->setDeviceMac(deviceMac());
    }
}

void NetworkPeer::openNodeProfileList()
{
    createNodeProfileList();
    WindowPlacement::place(m_nodeProfileList);
    m_nodeProfileList->show();
    m_nodeProfileList->raise();
    m_nodeProfileList->activateWindow();
}
