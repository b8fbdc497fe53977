#pragma once

#include "Rdm.h"
#include "RdmDevice.h"

#include <QModelIndexList>
#include <QTimer>
#include <QWidget>

class QContextMenuEvent;
class QMenu;
class QProgressBar;
class QPushButton;
class QShortcut;
class QSortFilterProxyModel;
class QToolButton;
class QTreeView;
class RdmControl;
class RdmDeviceTreeModel;

// The content of the "RDM Devices" dock: the sortable device list, the RDM
// on/off toggle, the request queue's load and the list's buttons, and the
// context menu of RDM actions on the selected devices.
class RdmDeviceTreeWidget : public QWidget
{
    Q_OBJECT
public:
    // Force discovery can be asked once per this period.
    static constexpr int ForceDiscoveryLockoutMs = 60000;

    RdmDeviceTreeWidget(RdmControl *control, QWidget *parent = nullptr);
    // Must not use the controller: the main window may have deleted it.
    ~RdmDeviceTreeWidget() override;

    // The selection as source-model indexes, one per selected cell.
    QModelIndexList getSelectedIndexes() const;
    // The context menu for a selection, not yet shown; the caller owns it.
    QMenu *buildContextMenu(const QModelIndexList &indexes, bool hasSelection);

    RdmDeviceTreeModel *model() const { return m_model; }
    QSortFilterProxyModel *proxy() const { return m_proxy; }
    QTreeView *treeView() const { return m_treeView; }
    QProgressBar *loadBar() const { return m_loadBar; }
    QProgressBar *activityBar() const { return m_activityBar; }
    QToolButton *rdmButton() const { return m_rdmButton; }
    QPushButton *forceDiscoveryButton() const { return m_forceDiscoveryButton; }
    QTimer *forceDiscoveryTimer() { return &m_forceDiscTimer; }

signals:
    // The control panel and the status list are shown by whoever answers.
    void controlPanelRequested(const QList<RdmDevice *> &devices);
    void statusListRequested(RdmDevice *device);

public slots:
    void devCountChanged(int total, int online, int unknown);
    void rdmMsgCountChanged(int count);
    void savingData(bool state);
    void logData();
    void selectAllDevices();
    void forceDiscoveryClicked();
    void forceDiscTimerTimedOut();

    void identifyDeviceOn();
    void identifyDeviceOff();
    void setIdentifyMode(int mode);
    void setPatchMark(int mark);
    void patchDevice();
    void setLockState(int state);
    void setLockPin();
    void kestrixUpgrade();
    void controlDevice();
    void showMessages();
    void doubleClickedDevice(const QModelIndex &index);
    void clearDevice();
    void refreshDevice();
    void setPersonality(int pers);
    void setDimCurve(int curve);
    void setLampOn();
    void setLampOff();
    void setDisplayInvert(int invert);
    void setPanInvertOn();
    void setPanInvertOff();
    void setTiltInvertOn();
    void setTiltInvertOff();
    void setPanTiltSwapOn();
    void setPanTiltSwapOff();
    void setDisplayLevel();
    void setFactiryDefaults();
    void resetDeviceWarm();
    void resetDeviceCold();
    void setPowerState(int id);
    void setDMXFailMode(Rdm::kestrix_dmx_failmode_option option);
    void setDMXStartupMode(Rdm::kestrix_dmx_startup_option option);
    void captureDMXSnapshot();

protected:
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void buildForm();
    void retranslate();

    RdmDeviceTreeModel *m_model = nullptr;
    RdmControl *m_control;
    QSortFilterProxyModel *m_proxy = nullptr;
    QShortcut *m_selectAll = nullptr;
    QTimer m_forceDiscTimer;

    QToolButton *m_rdmButton = nullptr;
    QProgressBar *m_loadBar = nullptr;
    QProgressBar *m_activityBar = nullptr;
    QPushButton *m_logButton = nullptr;
    QPushButton *m_idOffButton = nullptr;
    QPushButton *m_refreshButton = nullptr;
    QPushButton *m_forceDiscoveryButton = nullptr;
    QTreeView *m_treeView = nullptr;
};
