/*
 * Gathers what the network tells about one MAC address and turns it into a row of the device tree.
 * Art-Net replies and detects are sorted by IP address into peers, each holding Art-Net records
 * and at most one node; a known address is updated in place, an unknown one gets a new peer. The
 * model id follows the node made last and decides the name and tool tip, with the Art-Net records
 * as the fallback. Name, icon and short names are worked out afresh from the peers at each
 * request, and takeChangedColumns compares them with its previous result.
 */
#include "NetworkDevice.h"

#include "ArtNetDeviceData.h"
#include "ArtNetOem.h"
#include "GlobalVar.h"
#include "NodePatchMapper.h"
#include "NetworkDeviceData.h"
#include "NetworkPeer.h"
#include "TsraDmxNode.h"
#include "TsraNode.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QIcon>

const char *const NetworkDevice::kMakerOui = "02:43:56";

namespace {

// The layout of a model's tool tip. A and B put image and name in table cells, C and D set them
// inline; A and C fix the image width, B and D its height.
enum ToolTipForm { FormA, FormB, FormC, FormD, FormLogo };

struct Model
{
    quint16 id;
    const char *name;
    ToolTipForm form;
};

// The id is matched against the node's getOem(). An id without an entry is not an error: name and
// tool tip then come from the Art-Net records.
const Model kModels[] = {
    {1, "Stramor", FormLogo},
    {8, "Relaybox8", FormA},
    {11, "Relaybox2 Wall", FormB},
    {14, "Relaybox8/Wifi", FormC},
    {17, "Relaybox2 Wifi", FormA},
    {18, "Relaybox2 Box", FormA},
    {25, "Relaybox8/Truss", FormD},
    {27, "Airlet", FormD},
    {29, "Relaybox4/Truss MkII", FormD},
    {30, "Relaybox4 MkII", FormC},
    {32, "Relaybox2 MkII", FormC},
    {35, "TessaraMonitor V2", FormD},
    {36, "Stramor 12", FormC},
    {37, "Relaybox8 MkII", FormC},
    {38, "Stramor 14A", FormC},
    {39, "Ethernet-Railbx2", FormD},
    {40, "Relaybox8/Truss MkII", FormD},
    {42, "Ethernet-Railbx4", FormD},
    {45, "Relaybox2/Truss MkII", FormD},
    {48, "Stramor 16B", FormC},
    {52, "Stramor 26D", FormC},
    {56, "Stramor 16C", FormC},
    {58, "Stramor 10", FormC},
    {60, "Relaybox2/Wall MkII", FormD},
    {69, "Pellion 1", FormD},
    {70, "Pellion 2", FormD},
    {71, "Pellion 4", FormC},
    {72, "Pellion 12", FormC},
    {73, "Pellion 12 RJ45", FormC},
    {74, "Brannic", FormC},
    {82, "Pellion 4 DIN", FormC},
};

// Null for an unlisted id, among them 0, which a device keeps until its first node is made. The
// result points into the static table and stays valid.
const Model *findModel(quint16 id)
{
    for (const Model &m : kModels) {
        if (m.id == id)
            return &m;
    }
    return nullptr;
}

QString modelToolTip(const Model &m)
{
    const QString name = QString::fromLatin1(m.name);
    if (m.form == FormLogo)
        return QStringLiteral("<img src=\":/device_image/stramor_logo_color\" width=\"300\" />") + name;
    // The id is padded to two digits: model 8 gives 0100008 and model 25 gives 0100025.
    const QString image = QStringLiteral(":/device_image/01000%1").arg(m.id, 2, 10, QLatin1Char('0'));
    const QString size = (m.form == FormA || m.form == FormC) ? QStringLiteral("width=\"300\"")
                                                              : QStringLiteral("height=\"64\"");
    const QString img = QStringLiteral("<img src=\"%1\" %2 />").arg(image, size);
    if (m.form == FormA || m.form == FormB)
        return QStringLiteral("<table><tr><td>%1</td><td>%2</td></tr></table>").arg(img, name);
    return img + name;
}

} // namespace

NetworkDevice::NetworkDevice(TessaraDeviceTreeItem *parent, const QString &mac)
    : TessaraDeviceTreeItem(parent)
    , m_mac(mac)
{
}

NetworkDevice::NetworkDevice(TessaraDeviceTreeItem *parent, const QString &mac, const QHostAddress &ip,
                             const _ArtPollReply &reply)
    : NetworkDevice(parent, mac)
{
    // Not announced: the caller cannot have connected to a device still under construction, so it
    // has to pick up this first address from getPeerData().
    createArtNetDeviceData(ip, reply, false);
}

NetworkDevice::NetworkDevice(TessaraDeviceTreeItem *parent, const QString &mac, const QHostAddress &ip,
                             const TessaraDetect &detect)
    : NetworkDevice(parent, mac)
{
    createTessaraDeviceData(ip, detect, false);
}

NetworkDevice::~NetworkDevice()
{
    // The list owns the peers; m_peerByIpv4 holds the same pointers and must not delete them
    // again.
    qDeleteAll(m_peers);
    m_peers.clear();
}

void NetworkDevice::createArtNetDeviceData(const QHostAddress &ip, const _ArtPollReply &reply, bool announce)
{
    // A known address keeps its peer. A reply with an OEM code already recorded there refreshes
    // that record, another code adds a second record beside it.
    if (NetworkPeer *peer = getPeer(ip)) {
        if (ArtNetDeviceData *record = peer->getArtNetDeviceData(reply.oem()))
            record->updatePacket(reply);
        else
            peer->createArtNetDeviceData(reply);
        return;
    }
    auto *peer = new NetworkPeer(this, ip, reply);
    addPeer(peer);
    if (announce)
        emit tessaraItemAdded(peer);
}

void NetworkDevice::createTessaraDeviceData(const QHostAddress &ip, const TessaraDetect &detect, bool announce)
{
    if (NetworkPeer *peer = getPeer(ip)) {
        // Sent while the old node is still in place. The matching nodeChanged below follows on
        // every path, also when no new node could be made, so receivers can rely on the pair.
        emit nodeAboutToChange(peer);
        // Taking the node hands its ownership to this method and leaves the peer free for the new
        // one; null means the address had no node so far.
        if (TsraNode *old = peer->takeTessaraDeviceData()) {
            // Its ports leave the patch map now, not when the event loop deletes it.
            if (TsraDmxNode *dmx = old->dmxNode())
                GlobalVar::instance()->nodePatchMapper()->removeNode(dmx);
            old->deleteLater();
            if (peer->createTessaraDeviceData(detect)) {
                TsraNode *node = peer->getTessaraDeviceData();
                m_modelId = node->getOem();
                // A session node's flag belongs to its worker: set here it
                // would claim a session that does not exist, and the node
                // would never be asked to connect.
                node->setHeard(true);
            }
        } else if (peer->createTessaraDeviceData(detect)) {
            // A detect that yields no node leaves the model id as it was.
            m_modelId = peer->getTessaraDeviceData()->getOem();
        }
        emit nodeChanged(peer);
        return;
    }
    auto *peer = new NetworkPeer(this, ip, detect);
    addPeer(peer);
    // The peer may have come out without a node, and the model id then stays unchanged.
    if (TsraNode *node = peer->getTessaraDeviceData())
        m_modelId = node->getOem();
    if (announce)
        emit tessaraItemAdded(peer);
}

TsraNode *NetworkDevice::getTessaraDeviceData(const QHostAddress &ip) const
{
    const NetworkPeer *peer = getPeer(ip);
    return peer ? peer->getTessaraDeviceData() : nullptr;
}

// The peer is in the list and the IPv4 index before peerAdded goes out, so a receiver can already
// find it through getPeer. If two peers share an IPv4 address, the index keeps the first.
void NetworkDevice::addPeer(NetworkPeer *peer)
{
    m_peers.append(peer);
    if (peer->getIp().protocol() == QAbstractSocket::IPv4Protocol && !m_peerByIpv4.contains(peer->getIp().toIPv4Address()))
        m_peerByIpv4.insert(peer->getIp().toIPv4Address(), peer);
    emit peerAdded(peer);
}

NetworkPeer *NetworkDevice::getPeer(const QHostAddress &ip) const
{
    bool ok = false;
    const quint32 v4 = ip.toIPv4Address(&ok);
    if (ok)
        return m_peerByIpv4.value(v4);
    for (NetworkPeer *peer : m_peers) {
        if (peer->getIp() == ip)
            return peer;
    }
    return nullptr;
}

ArtNetDeviceData *NetworkDevice::getArtNetDeviceData(const QHostAddress &ip, const quint16 &oem) const
{
    const NetworkPeer *peer = getPeer(ip);
    return peer ? peer->getArtNetDeviceData(oem) : nullptr;
}

int NetworkDevice::getIndexOfPeer(const NetworkPeer *peer) const
{
    // The cast only satisfies the list's element type; nothing is modified. An unknown peer gives
    // -1.
    return int(m_peers.indexOf(const_cast<NetworkPeer *>(peer)));
}

QVariant NetworkDevice::getDeviceInfo(int role) const
{
    // A listed model wins over whatever the Art-Net records call the device. The role numbers are
    // those of Qt: 0 display, 1 decoration, 3 tool tip.
    const Model *m = findModel(m_modelId);
    if (role == 0)
        return m ? QString::fromLatin1(m->name) : findDeviceName();
    if (role == 3)
        return m ? modelToolTip(*m) : getDeviceToolTipInfo();
    return QVariant();
}

QString NetworkDevice::findDeviceName() const
{
    // The sort proxy asks for it at every comparison of a re-sort: no list,
    // and the record's own text when there is one record.
    if (m_peers.size() == 1 && m_peers.first()->getArtNetDeviceDataHash().size() == 1)
        return m_peers.first()->getArtNetDeviceDataHash().cbegin().value()->getProductName();
    QString name;
    // A flag rather than a test for an empty text, since a record's product name may itself be
    // empty: an empty name and then "X" give " / X". The generic name is only for a device without
    // any records.
    bool first = true;
    for (const NetworkPeer *peer : m_peers) {
        for (const ArtNetDeviceData *record : peer->getArtNetDeviceDataHash()) {
            if (!first)
                name += QLatin1String(" / ");
            name += record->getProductName();
            first = false;
        }
    }
    return first ? tr("Network device") : name;
}

QString NetworkDevice::getDeviceToolTipInfo() const
{
    // The images lie beside the program's own folder: for /opt/app/bin the base is /opt/app.
    QDir programFolder(QCoreApplication::applicationDirPath());
    programFolder.cdUp();
    const QString base = programFolder.absolutePath();
    const bool makerMac = m_mac.startsWith(QLatin1String(kMakerOui), Qt::CaseInsensitive);

    QString text = QStringLiteral("<table>");
    for (const NetworkPeer *peer : m_peers) {
        text += QStringLiteral("<tr><th colspan=3 align=\"left\">%1</tr>").arg(peer->getIp().toString());
        for (const ArtNetDeviceData *record : peer->getArtNetDeviceDataHash()) {
            // Offline records are left out here, though findDeviceName still counts them. The
            // address keeps its heading row even if no record is online.
            if (!record->isOnline())
                continue;
            // The OEM code becomes four hex digits, so 0x10 asks for 0x0010.png. The names are
            // escaped because the tool tip is rich text, and are filled in by one call so that a
            // "%1" inside a name is not taken for a placeholder.
            text += QStringLiteral("<tr><td/><td><img src=\"%1/images/artnet_oem/0x%2.png\" /></td><td>%3<br />%4"
                                   "</td></tr>")
                        .arg(base)
                        .arg(record->getOemCode(), 4, 16, QLatin1Char('0'))
                        .arg(record->getManufacturerName().toHtmlEscaped(), record->getProductName().toHtmlEscaped());
            if (record->getOemCode() == ArtNetOem::Relaybox8 && makerMac)
                text += QStringLiteral("<tr><th colspan=3 align=\"left\">%1</tr>")
                            .arg(tr("Upgrade firmware to use V2 functionality"));
        }
    }
    text += QStringLiteral("</table>");
    return text;
}

QString NetworkDevice::getOnlineStatusIconName() const
{
    const QString green = QStringLiteral(":/device_icon/node_green");
    const QString blue = QStringLiteral(":/device_icon/node_blue");
    const QString orange = QStringLiteral(":/device_icon/node_orange");
    // The first address that gives a verdict decides, in list order. Within an address an online
    // record comes before the node's state; an address with neither passes the question on to the
    // next, and red is left when none answers.
    for (const NetworkPeer *peer : m_peers) {
        const TsraNode *node = peer->getTessaraDeviceData();
        for (const ArtNetDeviceData *record : peer->getArtNetDeviceDataHash()) {
            if (record->isOnline())
                return node ? blue : green;
        }
        if (!node)
            continue;
        // A threaded node counts as soon as its connection is pending, whatever its model.
        if (node->isThreaded()) {
            if (node->isPending() || node->isConnected())
                return orange;
        } else if (node->isConnected()) {
            // A switch reported under the generic name has model 1.
            return node->getOem() > 1 ? blue : orange;
        }
    }
    return QStringLiteral(":/device_icon/node_red");
}

QVariant NetworkDevice::getOnlineStatusIcon() const
{
    return icon(getOnlineStatusIconName());
}

int NetworkDevice::takeChangedColumns()
{
    const QString name = getDeviceInfo(0).toString();
    const QString icon = getOnlineStatusIconName();
    const QString shortNames = getShortNames();
    int changed = 0;
    // The first call reports both columns, 3, even if all texts are empty. Later, a changed icon
    // alone gives 1 and changed short names alone give 2.
    if (!m_seen || name != m_seenName || icon != m_seenIcon)
        changed |= 1;
    if (!m_seen || shortNames != m_seenShortNames)
        changed |= 2;
    // Asking uses up the change: a second call straight after returns 0, so two callers would take
    // changes from each other.
    m_seen = true;
    m_seenName = name;
    m_seenIcon = icon;
    m_seenShortNames = shortNames;
    return changed;
}

QString NetworkDevice::getShortNames() const
{
    QStringList names;
    for (const NetworkPeer *peer : m_peers) {
        const TsraNode *node = peer->getTessaraDeviceData();
        if (node && node->isThreaded())
            names << peer->getShortNames();
    }
    const QString joined = names.join(QStringLiteral(" / "));
    // Two empty entries join to a bare " / ", which counts as no name; the MAC then stands in, so
    // that the column is not blank.
    return joined.isEmpty() || joined == QLatin1String(" / ") ? m_mac : joined;
}

// The returned element is not yet part of the document tree; the caller has to insert it.
QDomElement NetworkDevice::storeNetworkDevice(QDomDocument *doc) const
{
    QDomElement element = doc->createElement(QStringLiteral("NetworkDevice"));
    element.setAttribute(QStringLiteral("mac"), m_mac);
    element.setAttribute(QStringLiteral("location"), m_location);
    element.setAttribute(QStringLiteral("group"), m_group);
    QDomElement list = doc->createElement(QStringLiteral("NetworkPeerList"));
    for (const NetworkPeer *peer : m_peers)
        list.appendChild(peer->storeNetworkPeer(doc));
    element.appendChild(list);
    return element;
}

void NetworkDevice::loadNetworkDevice(QDomNode *node)
{
    for (QDomNode list = node->firstChild(); !list.isNull(); list = list.nextSibling()) {
        if (list.nodeName() != QLatin1String("NetworkPeerList"))
            continue;
        for (QDomNode child = list.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (child.nodeName() != QLatin1String("NetworkPeer"))
                continue;
            const QHostAddress ip(child.toElement().attribute(QStringLiteral("ip")));
            // An address already present is loaded into its existing peer, so neither a repeated
            // entry nor one heard before the load makes a second row.
            NetworkPeer *peer = getPeer(ip);
            if (!peer) {
                peer = new NetworkPeer(this, ip);
                addPeer(peer);
            }
            peer->loadNetworkPeer(&child);
            // Announced only after loading, so that receivers see the peer with its contents.
            emit tessaraItemAdded(peer);
        }
    }
}

QDomElement NetworkDevice::logData(QDomDocument *doc) const
{
    QDomElement element = doc->createElement(QStringLiteral("NetworkDevice"));
    element.setAttribute(QStringLiteral("mac"), m_mac);
    // Unlike in the stored form, the peers sit directly below the device, without a list element.
    for (const NetworkPeer *peer : m_peers)
        element.appendChild(peer->logData(doc));
    return element;
}

int NetworkDevice::childCount() const
{
    return m_peers.size();
}

int NetworkDevice::columnCount() const
{
    return 2;
}

QVariant NetworkDevice::data(int column, int role) const
{
    // Column 0 carries name, tool tip and status icon, column 1 only the short names; other
    // combinations give an invalid value, which a view takes as nothing to show.
    if (column == 0 && (role == 0 || role == 3))
        return getDeviceInfo(role);
    if (column == 0 && role == 1)
        return getOnlineStatusIcon();
    if (column == 1 && role == 0)
        return getShortNames();
    return QVariant();
}

TessaraDeviceTreeItem *NetworkDevice::child(int row)
{
    // A row out of range gives null rather than tripping the list's bounds check.
    return row >= 0 && row < m_peers.size() ? m_peers.at(row) : nullptr;
}

int NetworkDevice::row() const
{
    // With no parent, or one that is not the store, the cast gives null and the row is 0.
    auto *store = dynamic_cast<NetworkDeviceData *>(parentItem());
    return store ? store->getIndexOfNetworkDevice(this) : 0;
}

void NetworkDevice::doubleClicked()
{
}

void NetworkDevice::rightClicked()
{
}
