#pragma once

#include "Rdm.h"
#include "RdmDevice.h"

#include <QAbstractItemModel>
#include <QList>
#include <QModelIndexList>
#include <QStringList>
#include <QVector>

class RdmContainer;
class RdmControl;
class RdmDeviceData;
class RdmDmxModeInfo;
class RdmSubDevice;

// The flat list of RDM root devices behind the device list window: one row
// per entry of the registry's device list, which this model fills as the
// registry announces devices. Also carries the list's edits and the actions
// the list applies to a selection of devices.
class RdmDeviceTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Column {
        ColState = 0,
        ColId,
        ColUid,
        ColSource,
        ColPort,
        ColShortName,
        ColModel,
        ColManufacturer,
        ColLabel,
        ColUniverse,
        ColDmx,
        ColPowerState,
        ColLampState,
        ColLampHours,
        ColCategory,
        ColLocation,
        ColComment,
        ColumnCount
    };

    // The DMX cell's background for patch states 1 and 2.
    static const QColor &patchedColour();
    static const QColor &patchedByOtherColour();

    RdmDeviceTreeModel(RdmControl *control, QObject *parent = nullptr);
    ~RdmDeviceTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // One device per row named in column 2 ("RDM UID"), in list order.
    QList<RdmDevice *> getRdmDevices(const QModelIndexList &indexes) const;
    // Device logs of the named devices, of every device when none is named.
    void logData(const QModelIndexList &indexes);
    void clearRdmDevice(const QModelIndexList &indexes);
    void refreshRdmDevice(const QModelIndexList &indexes);

    // The tooltip of a device's row (HTML; device texts escaped).
    QString toolTip(RdmDevice *device) const;
    // "S: Off, D: 3s, H: Inf, L: 255"; "undefined" without a record.
    static QString modeText(const RdmDmxModeInfo *info);

    // Checks: whether the list offers an action for the selection.
    bool canSetPid(const QModelIndexList &indexes, quint16 pid) const;
    bool canSetIdentifyMode(const QModelIndexList &indexes) const;
    bool canSetLampState(const QModelIndexList &indexes) const;
    bool canSetDisplayInvert(const QModelIndexList &indexes) const;
    bool canSetDisplayLevel(const QModelIndexList &indexes) const;
    bool canSetPanInvert(const QModelIndexList &indexes) const;
    bool canSetTiltInvert(const QModelIndexList &indexes) const;
    bool canSetPanTiltSwap(const QModelIndexList &indexes) const;
    bool canSetFactoryDefaults(const QModelIndexList &indexes) const;
    bool canResetDevice(const QModelIndexList &indexes) const;
    bool canPowerDevice(const QModelIndexList &indexes) const;
    bool canSetLockPin(const QModelIndexList &indexes) const;
    bool canKestrix(const QModelIndexList &indexes) const;
    bool canSetDMXFailMode(const QModelIndexList &indexes) const;
    bool canSetDMXStartupMode(const QModelIndexList &indexes) const;
    bool canCaptureDMXSnapshot(const QModelIndexList &indexes) const;

    // Choice lists of the submenus; empty hides the submenu.
    QStringList getPersonalities(const QModelIndexList &indexes) const;
    QStringList getDimCurves(const QModelIndexList &indexes) const;
    QStringList getInvertValues() const;
    QStringList getLockStates(const QModelIndexList &indexes) const;

    // Bulk actions: one request per device to the root device, normal
    // priority, in selection order.
    void identifyRdmDevice(const QModelIndexList &indexes, Rdm::rdm_offon_state state);
    void setIdentifyMode(const QModelIndexList &indexes, int mode);
    void setPersonality(const QModelIndexList &indexes, int personality);
    void setDimCurve(const QModelIndexList &indexes, int curve);
    void setLampState(const QModelIndexList &indexes, bool on);
    void setDisplayInvert(const QModelIndexList &indexes, int invert);
    void setDisplayLevel(const QModelIndexList &indexes, int level);
    void setPanInvert(const QModelIndexList &indexes, bool on);
    void setTiltInvert(const QModelIndexList &indexes, bool on);
    void setPanTiltSwap(const QModelIndexList &indexes, bool on);
    // These three ask first through the prompt seam.
    void setFactoryDefaults(const QModelIndexList &indexes);
    void setResetDevice(const QModelIndexList &indexes, int type);
    void setPowerDevice(const QModelIndexList &indexes, int state);
    // Splitter settings; unsuitable devices are skipped.
    void setDMXFailMode(const QModelIndexList &indexes, Rdm::kestrix_dmx_failmode_option option);
    void setDMXStartupMode(const QModelIndexList &indexes, Rdm::kestrix_dmx_startup_option option);
    void captureDMXSnapshot(const QModelIndexList &indexes);
    void setPatchMark(const QModelIndexList &indexes, int mark);
    // Windows of their own, each run modally for the selected devices.
    void patchRdmDevice(const QModelIndexList &indexes);
    void setLockState(const QModelIndexList &indexes, int state);
    void setLockPin(const QModelIndexList &indexes);
    void kestrixUpgrade(const QModelIndexList &indexes);
    // Ask for the control panel of the selected devices and the status list
    // of the first one; the window that shows them answers the signals.
    void controlRdmDevice(const QModelIndexList &indexes);
    void showStatusRdmDevice(const QModelIndexList &indexes);

signals:
    void devCountChanged(int total, int online, int unknown);
    void controlPanelRequested(const QList<RdmDevice *> &devices);
    void statusListRequested(RdmDevice *device);

public slots:
    void rdmDeviceAdded(RdmDevice *device);
    void rdmDeviceDataCleared();
    void rdmDeviceUpdated(RdmSubDevice *device);
    void forceDiscovery();
    void refreshData();
    void sendStatusMail();

private:
    bool lists(const RdmDevice *device, quint16 pid) const;
    // The common unique model id of the devices, 0 when they differ.
    static quint64 oneModel(const QList<RdmDevice *> &devices);
    static bool isSplitter(RdmDevice *device);
    static bool isUpgradedSplitter(RdmDevice *device);
    bool confirm(const QString &title, const QString &text) const;
    void emitCounts();
    void flushUpdates();

    QStringList m_headers;
    RdmDeviceData *m_data;
    RdmControl *m_control;
    RdmContainer *m_container;
    // Devices changed since the last event loop pass. A reply changes a
    // record field by field; each row is refreshed once per pass, so a
    // queue tick of replies re-sorts and repaints the list once
    // (bench_RdmDeviceList).
    QVector<RdmDevice *> m_changed;
    bool m_flushQueued = false;
};
