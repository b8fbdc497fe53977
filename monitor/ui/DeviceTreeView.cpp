/*
 * Turns a single file dropped on the tree into uploads to the selected devices. dropEvent() gets
 * the targets and their road from collectTargets(), prepares a profile list for each, and tells
 * firmware from profiles by the file's suffix; a profile also needs a slot picked in the dialog.
 * runUploads() then starts the uploads and logs their replies until the dialog closes. Slot choice
 * and progress log share one dialog and one list widget, so a choice must be copied before the log
 * opens.
 */
#include "DeviceTreeView.h"

#include "DeviceWebLogin.h"
#include "NetworkDevice.h"
#include "NetworkDeviceData.h"
#include "NetworkPeer.h"
#include "NodeProfileList.h"
#include "Prompt.h"
#include "StramorProfileList.h"
#include "TessaraDeviceModel.h"
#include "TsraNode.h"
#include "ui_ProfileListDialog.h"
#include "WindowPlacement.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMimeData>
#include <QRegularExpression>
#include <QSortFilterProxyModel>

namespace {
// Switch profiles go into "Slot1".."Slot9" and "SlotA", node profiles into
// "Slot1".."Slot40".
constexpr int NodeSlotCount = 40;
constexpr int CommonSlotCount = 9;
} // namespace

DeviceTreeView::DeviceTreeView(QWidget *parent)
    : QTreeView(parent)
    , m_list(new QListWidget)
    , m_layout(new QHBoxLayout)
    , m_dialog(new QDialog(this))
    , m_form(new Ui::ProfileListDialog)
{
    m_dialog->setModal(true);
    m_dialog->setSizeGripEnabled(true);
    m_form->setupUi(m_dialog);
    m_layout->addWidget(m_list);
    // One list for the slot choice and the progress log, filling the scroll area.
    m_form->scrollArea->setLayout(m_layout);
}

DeviceTreeView::~DeviceTreeView()
{
    // The form is no QObject, so no parent deletes it; the dialog itself goes with the view's
    // children.
    delete m_form;
}

void DeviceTreeView::showListDialog(bool progressLog, bool slotA)
{
    // Deletes the old items, so pointers taken from an earlier slot choice end here.
    m_list->clear();
    if (progressLog) {
        m_dialog->setWindowTitle(QCoreApplication::translate("ProfileListDialog", "Progress log"));
    } else {
        m_dialog->setWindowTitle(QCoreApplication::translate("ProfileListDialog", "Choose a profile slot"));
        QStringList names;
        for (int i = 1; i <= CommonSlotCount; ++i)
            names << QStringLiteral("Slot%1").arg(i);
        if (slotA) {
            names << QStringLiteral("SlotA");
        } else {
            // The order of rows matters: dropEvent() takes row + 1 as the node's profile number,
            // so "Slot10" has to be at row 9.
            for (int i = CommonSlotCount + 1; i <= NodeSlotCount; ++i)
                names << QStringLiteral("Slot%1").arg(i);
        }
        m_list->addItems(names);
    }
    WindowPlacement::place(m_dialog);
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

void DeviceTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    // Any payload is accepted while dragging; the tests for a single URL and usable targets wait
    // for the drop.
    event->acceptProposedAction();
}

void DeviceTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    event->acceptProposedAction();
}

void DeviceTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
}

// Matches each selected cell to the addresses of its device that show the same text in that
// column. The first connected address sets the model; later ones must have the same model and
// belong to a device not yet taken. The list can hold targets even when the result is None, as
// with a mixed selection, so callers must go by the road.
DeviceTreeView::Road DeviceTreeView::collectTargets(QList<NetworkPeer *> *addresses)
{
    addresses->clear();
    auto *proxy = qobject_cast<QSortFilterProxyModel *>(model());
    auto *source = proxy ? qobject_cast<TessaraDeviceModel *>(proxy->sourceModel()) : nullptr;
    auto *store = source ? qobject_cast<NetworkDeviceData *>(source->rootItem()) : nullptr;
    QItemSelectionModel *selection = selectionModel();
    if (!store || !selection)
        return Road::None;

    QList<NetworkDevice *> devices;
    quint16 reference = 0;
    bool switchSeen = false;
    bool nodeSeen = false;
    bool otherSeen = false;

    // A copy of the selection, so deselecting cells inside the loop does not disturb the
    // iteration.
    const QModelIndexList selected = selection->selectedIndexes();
    for (const QModelIndex &index : selected) {
        // Devices are the top-level rows, so a selected child row counts for the device above it.
        QModelIndex top = index;
        while (top.parent().isValid())
            top = top.parent();
        // Sorting and filtering move rows in the view; only the source row fits the store's child
        // index.
        const QModelIndex sourceTop = proxy->mapToSource(top);
        if (!sourceTop.isValid() || sourceTop.row() >= store->childCount())
            continue;
        auto *device = qobject_cast<NetworkDevice *>(store->child(sourceTop.row()));
        if (!device)
            continue;
        const QVariant shown = index.data(Qt::DisplayRole);
        const QList<NetworkPeer *> peers = device->getPeerData();
        for (NetworkPeer *peer : peers) {
            TsraNode *node = peer->getTessaraDeviceData();
            if (!node || peer->data(index.column(), Qt::DisplayRole) != shown)
                continue;
            const quint16 modelId = node->getOem();
            // The kind is noted before the connection and model tests. A node selected beside a
            // connected switch is thus deselected below, yet still makes this drop end in None.
            switch (NetworkPeer::getDeviceType(modelId)) {
            case NetworkPeer::SwitchType:
                switchSeen = true;
                break;
            case NetworkPeer::NodeType:
                nodeSeen = true;
                break;
            default:
                otherSeen = true;
                break;
            }
            const bool connected = node->isConnected();
            if (addresses->isEmpty() && connected) {
                addresses->append(peer);
                reference = modelId;
                devices.append(device);
                continue;
            }
            // The reference is 0 until a connected address is found, so an offline one with a
            // nonzero model met before that is deselected as well.
            if (modelId != reference) {
                // That cell only; the row's other cell meets the same test.
                selection->select(index, QItemSelectionModel::Deselect);
                continue;
            }
            // Selecting a whole row brings the same address once for each matching column, and a
            // device may have several addresses; the first one taken stands for the device.
            if (addresses->contains(peer) || devices.contains(device))
                continue;
            if (connected) {
                addresses->append(peer);
                devices.append(device);
            }
        }
    }

    if (addresses->isEmpty())
        return Road::None;
    if (switchSeen && !nodeSeen && !otherSeen)
        return Road::Switch;
    if (nodeSeen && !switchSeen && !otherSeen)
        return Road::Node;
    return Road::None;
}

// For a switch, a reply with status "OK" and text "Saved" gives the row "address: OK: Saved";
// without a status that row is left out. A node's reply yields a row only when custom is set, and
// an empty result adds nothing to the log.
QStringList DeviceTreeView::logLines(Road road, const QString &address, const QByteArray &reply, bool custom)
{
    const QString text = DeviceWebLogin::bodyText(reply);
    const QString prefix = address + QLatin1String(": ");
    QStringList lines;
    if (road == Road::Switch) {
        static const QRegularExpression status(QStringLiteral("<status>(.*?)</status>"));
        static const QRegularExpression info(QStringLiteral("<text>(.*?)</text>"));
        const QString statusText = status.match(text).captured(1);
        if (!statusText.isEmpty()) {
            const QRegularExpressionMatch match = info.match(text);
            lines << prefix + statusText + (match.hasMatch() ? QLatin1String(": ") + match.captured(1) : QString());
        }
    }
    // The switch's profile road shows its own lines too: a failed upload
    // would otherwise leave the log empty.
    if (custom)
        lines << prefix + text;
    return lines;
}

int DeviceTreeView::runListDialog()
{
    const int result = Prompt::exec(m_dialog);
    m_dialog->hide();
    return result;
}

// Each peer must already have the profile list for its road, since its updateLog signal is
// connected here.
void DeviceTreeView::runUploads(Road road, const QList<NetworkPeer *> &addresses,
                                const std::function<void(NetworkPeer *)> &upload)
{
    showListDialog(true, road == Road::Switch);
    QList<QMetaObject::Connection> connections;
    for (NetworkPeer *peer : addresses) {
        const QString address = peer->getIp().toString();
        auto log = [this, road, address](const QByteArray &reply, bool custom) {
            m_list->addItems(logLines(road, address, reply, custom));
        };
        // Connected before the upload starts, so that a reply sent during the call is logged too.
        if (road == Road::Switch)
            connections << connect(peer->getStramorProfileList(), &StramorProfileList::updateLog, this, log);
        else
            connections << connect(peer->getNodeProfileList(), &NodeProfileList::updateLog, this, log);
        upload(peer);
    }
    // Holds this method until the log is closed, while replies keep adding rows.
    runListDialog();
    // Without this, a second drop on the same device would log each reply twice.
    for (const QMetaObject::Connection &c : qAsConst(connections))
        disconnect(c);
}

void DeviceTreeView::dropEvent(QDropEvent *event)
{
    const QMimeData *mime = event->mimeData();
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1)
        return;
    QList<NetworkPeer *> addresses;
    const Road road = collectTargets(&addresses);
    if (road == Road::None)
        return;
    event->acceptProposedAction();
    // All targets get their profile list and login check before any upload begins; runUploads()
    // and its callbacks use these lists without creating them.
    for (NetworkPeer *peer : qAsConst(addresses)) {
        if (road == Road::Switch) {
            peer->createStramorProfileList();
            peer->getStramorProfileList()->checkAuthenticated();
        } else {
            peer->createNodeProfileList();
            peer->getNodeProfileList()->checkAuthenticated();
        }
    }

    const QString path = mime->urls().first().toLocalFile();
    const QString suffix = QFileInfo(path).suffix();
    // Suffixes are compared with case, so "BIN" is not taken as firmware. A switch profile is a
    // file with no suffix at all, a node profile ends in "prf".
    const bool firmware = road == Road::Switch ? suffix == QLatin1String("vrk") : suffix == QLatin1String("bin");
    const bool profile = road == Road::Switch ? suffix.isEmpty() : suffix == QLatin1String("prf");
    if (firmware) {
        runUploads(road, addresses, [road, path](NetworkPeer *peer) {
            if (road == Road::Switch)
                peer->getStramorProfileList()->uploadFirmware(path);
            else
                peer->getNodeProfileList()->uploadFirmware(path);
        });
        return;
    }
    if (!profile)
        return;
    showListDialog(false, road == Road::Switch);
    if (runListDialog() != QDialog::Accepted)
        return;
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    QListWidgetItem *chosen = selected.first();
    // Name and number are copied now because runUploads() clears the list and deletes the chosen
    // item.
    const QString slotName = chosen->text();
    // Nodes are addressed by number and switches by name: row 9 is 10 for a node but "SlotA" for a
    // switch.
    const int profileNumber = m_list->row(chosen) + 1;
    runUploads(road, addresses, [road, path, slotName, profileNumber](NetworkPeer *peer) {
        if (road == Road::Switch)
            peer->getStramorProfileList()->uploadProfile(path, slotName);
        else
            peer->getNodeProfileList()->uploadProfile(path, profileNumber);
    });
}
