#pragma once

#include <QList>
#include <QMetaObject>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QVBoxLayout;
class RdmControl;
class RdmCtrlWidget;
class RdmDevice;
class RdmSubDevice;

// The control panel: every known parameter of one device and sub-device of
// the opener's list on ten tabs, with gauges for the sensors. Building it
// sends nothing; each control shows what the model holds.
class RdmDeviceControlWidget : public QWidget
{
    Q_OBJECT
public:
    enum Tab { InfoTab, DmxTab, SensorTab, DimmerTab, PowerLampTab, DisplayTab, ConfigTab, ControlTab, EndpointTab,
               CustomTab, TabCount };

    // devices: not empty, outlives the panel. Close closes the parent.
    RdmDeviceControlWidget(QList<RdmDevice *> *devices, RdmControl *control, QWidget *parent = nullptr);
    ~RdmDeviceControlWidget() override;

    RdmDevice *shownDevice() const { return m_device; }
    quint16 subDeviceNumber() const { return m_subDeviceNumber; }
    int currentIndex() const { return m_currentIndex; }
    QTabWidget *tabWidget() const { return m_tabWidget; }
    // The content of one tab, rebuilt with every change of device.
    QWidget *tabContent(Tab tab) const { return m_content[tab]; }
    // The outcome of the last SET sent to the shown device.
    QLabel *setStatusLabel() const { return m_setStatusLabel; }
    // A SET the device has not answered within this time is reported as
    // unanswered; the queue sends a SET first, so its answer comes early.
    static constexpr int SetAnswerTimeoutMs = 10000;
    void setSetAnswerTimeout(int ms) { m_setAnswerTimer.setInterval(ms); }
    bool awaitingSetAnswer() const { return !m_pendingSets.isEmpty(); }

public slots:
    void devSelectionChanged(int index);
    void subDevSelectionChanged(int index);
    void prevButtonPressed();
    void nextButtonPressed();
    void allDevCheckChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    // The shown device's sub-devices are about to be deleted: a shown
    // sub-device gives way to the root until a sub-device of its number is
    // back.
    void leaveSubDevice();
    // Sub-devices went or came: the combo box follows, and the number the
    // user chose is shown again once it is there. Runs once per burst.
    void scheduleSubDeviceRefresh();
    void refreshSubDevices();
    void fillSubDevCombo();
    // The shown sub-device made new sensor records: the gauges follow, after
    // the handler that made them has linked their definitions.
    void scheduleSensorRefresh();
    void watchDevice();
    void buildForm();
    void retranslateUi();
    void fillDevCombo();
    void setWidgetContent();
    void clearTabWidget();
    void setArrowState();
    QVBoxLayout *newTabContent(Tab tab);
    void fillParameterTab(Tab tab, quint16 low, quint16 high);
    void setInfoTabContent();
    void setDmxTabContent();
    void setSensorTabContent();
    void setDimmerContent();
    void setPowerTabContent();
    void setDisplayTabContent();
    void setConfigTabContent();
    void setControlTabContent();
    void setEndpointTabContent();
    void setCustomTabContent();
    QList<RdmCtrlWidget *> getWidgets(quint16 pid);
    // The title line of the panel's dialog names the shown device.
    void showDeviceTitle();
    QString pidTitle(quint16 pid) const;
    void setQueued(RdmDevice *device, quint16 subDevice, quint16 pid);
    void setAnswered(RdmDevice *device, quint16 subDevice, quint16 pid, bool acknowledged, const QString &reason);
    void setAnswerTimedOut();
    void showSetStatus(const QString &text, bool error);

    QList<RdmDevice *> *m_devices;
    RdmControl *m_control;
    int m_currentIndex = 0;
    RdmDevice *m_device = nullptr;
    quint16 m_subDeviceNumber = 0;
    // The number the user chose; shown again when its record comes back.
    quint16 m_wantedSubDevice = 0;
    // Owned by the device, which deletes it when it reports another count.
    QPointer<RdmSubDevice> m_subDevice;
    QMetaObject::Connection m_endpointWatch;
    QMetaObject::Connection m_sensorWatch;
    QList<QMetaObject::Connection> m_deviceWatch;
    bool m_subDeviceRefreshPending = false;
    bool m_sensorRefreshPending = false;
    // SETs of the shown device waiting for their answer: (pid << 16 | sub-device).
    QHash<quint32, quint16> m_pendingSets;
    QTimer m_setAnswerTimer;

    QCheckBox *m_allDeviceCheckBox;
    QLabel *m_deviceLabel;
    QComboBox *m_devComboBox;
    QLabel *m_subDeviceLabel;
    QComboBox *m_subDevComboBox;
    QLabel *m_manufacturerCaption;
    QLabel *m_modelCaption;
    QLabel *m_versionCaption;
    QLabel *m_manufacturerLabel;
    QLabel *m_modelLabel;
    QLabel *m_versionLabel;
    QTabWidget *m_tabWidget;
    QWidget *m_tabs[TabCount];
    QScrollArea *m_scrollAreas[TabCount];
    QWidget *m_content[TabCount] = {};
    QPushButton *m_closeButton;
    QLabel *m_setStatusLabel;
    QPushButton *m_prevButton;
    QPushButton *m_nextButton;
};
