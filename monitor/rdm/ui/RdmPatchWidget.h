#pragma once

#include <QList>
#include <QMap>
#include <QTimer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class RdmControl;
class RdmDevice;
class RdmSubDevice;
class TsraDmxNode;

// The patch wizard: walks through a list of RDM devices (or treats them all
// at once), gives each a DMX start address and a fixture ID, and can hold
// the channels of the listed devices at one level on the maker's nodes while
// the user patches. Every channel lock is released when the wizard goes.
class RdmPatchWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 1000;
    static constexpr quint16 kLastChannel = 512;
    static constexpr quint16 kNoFootprint = 0xFFFF;
    static constexpr quint8 kLock = 1;
    static constexpr quint8 kRelease = 2;
    static constexpr int kPortsPerNode = 4;

    RdmPatchWidget(QList<RdmDevice *> *devices, RdmControl *control, QWidget *parent = nullptr);
    ~RdmPatchWidget() override;

    // Writes the window's choices to the settings group "RdmPatchWidget".
    void storeSettings();

    // Hosts the wizard in a modal tool dialog for the devices; afterwards
    // identify goes off on each of them and the settings are stored.
    static void openFor(QList<RdmDevice *> *devices, RdmControl *control);

    const QList<RdmDevice *> *devices() const { return m_devices; }
    int currentIndex() const { return m_index; }
    RdmDevice *currentDevice() const { return m_current; }
    // The channels held per node and outlet.
    QMap<quint8, QList<quint16>> lockedChannels(TsraDmxNode *node) const { return m_lockSet.value(node); }

public slots:
    void closeButtonClicked();
    void nextBuonClicked();
    void prevButtonClicked();
    void patchButtonClicked();
    void doAutoIdentify();
    void checkAll();
    void overRuleToggled(bool checked);
    void overRuleLevelChanged(int value);
    void exclOverRuleClicked();
    void fixtureIdToggled(bool checked);
    void refreshTimedOut();
    void rdmDeviceUpdated(RdmSubDevice *record);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslateUi();
    void loadSettings();
    void checkForOverRule();
    void addlockChannels(TsraDmxNode *node, quint8 outlet, quint16 first, quint16 count);
    // Runs send for every node and port of the lock set with its channels.
    void forEachPort(const std::function<void(TsraDmxNode *, quint8, QList<quint16> &)> &send) const;
    void lockChannels(bool lock);
    void setLockLevel();
    void setWidgetContent();
    void setDeviceName();
    void setActAdrress();
    void setIncrValue();
    void setArrowState();
    void doAutoIncrement();
    void moveTo(int index);
    void updatePatchButton();
    // Whether the device's footprint ends at or before the last channel
    // when it starts at `address`.
    static bool fitsAt(const RdmDevice *device, int address);
    static TsraDmxNode *dmxNodeOf(const RdmDevice *device);
    void forgetNode(QObject *node);

    QList<RdmDevice *> *m_devices;
    RdmControl *m_control;
    int m_index = -1;
    RdmDevice *m_current = nullptr;
    RdmDevice *m_previous = nullptr;
    QMap<TsraDmxNode *, QMap<quint8, QList<quint16>>> m_lockSet;
    QTimer m_refreshTimer;
    // Auto increment ran past the last channel: the address box holds 512,
    // which the device did not ask for, until the user sets one.
    bool m_addressOverflow = false;
    int m_skipped = 0;

    QGroupBox *m_levelBox = nullptr;
    QCheckBox *m_exPatchedCheckBox = nullptr;
    QSlider *m_levelSlider = nullptr;
    QGroupBox *m_groupBox = nullptr;
    QCheckBox *m_allCheckBox = nullptr;
    QLabel *m_label2 = nullptr;
    QLabel *m_actDmxStart = nullptr;
    QCheckBox *m_autoIncrCheckBox = nullptr;
    QSpinBox *m_dmxIncrSpinBox = nullptr;
    QLabel *m_label = nullptr;
    QSpinBox *m_dmxStartSpinBox = nullptr;
    QCheckBox *m_fixtureIdCheckBox = nullptr;
    QSpinBox *m_fixtureIdSpinBox = nullptr;
    QCheckBox *m_fixtureIdIncrCheckBox = nullptr;
    QSpinBox *m_fixtureIdIncrSpinBox = nullptr;
    QCheckBox *m_autoIdentifyCheckBox = nullptr;
    QPushButton *m_patchButton = nullptr;
    QLabel *m_skippedLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
    QPushButton *m_previousButton = nullptr;
    QPushButton *m_nextButton = nullptr;
};
