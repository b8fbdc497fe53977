#pragma once

#include <QList>
#include <QTreeView>
#include <functional>

class NetworkPeer;
class QDialog;
class QHBoxLayout;
class QListWidget;
namespace Ui {
class ProfileListDialog;
}

// The tree view of the device dock. A file dropped on it goes to the
// selected addresses of the maker's devices, all switches or all nodes of
// one model, one address per physical device.
class DeviceTreeView : public QTreeView
{
    Q_OBJECT
public:
    // Which web client a drop goes through.
    enum class Road { None, Switch, Node };

    explicit DeviceTreeView(QWidget *parent = nullptr);
    ~DeviceTreeView() override;

    // Empties the list; either a progress log (empty) or the slot choice
    // "Slot1".."Slot9" then "SlotA" or "Slot10".."Slot40". Shows the dialog.
    void showListDialog(bool progressLog, bool slotA);

    QDialog *listDialog() const { return m_dialog; }
    QListWidget *listWidget() const { return m_list; }

    // The targets of a drop: collects the selected, connected addresses
    // (deselecting those that cannot take part) and picks the road.
    Road collectTargets(QList<NetworkPeer *> *addresses);

    // The progress log's rows for one updateLog of a device's window.
    static QStringList logLines(Road road, const QString &address, const QByteArray &reply, bool custom);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Runs the dialog (chooser or progress log) through the prompt seam.
    int runListDialog();
    void runUploads(Road road, const QList<NetworkPeer *> &addresses, const std::function<void(NetworkPeer *)> &upload);

    QListWidget *m_list;
    QHBoxLayout *m_layout;
    QDialog *m_dialog;
    Ui::ProfileListDialog *m_form;
};
