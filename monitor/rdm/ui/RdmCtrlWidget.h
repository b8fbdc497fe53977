#pragma once

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QWidget>

class QGroupBox;
class QPushButton;
class RdmControl;
class RdmDevice;
class RdmSubDevice;

// One parameter of a device in the control panel: a titled box with a value
// editor, Get and Set. Requests go through the controller with priority; the
// shown value follows the sub-device's change signal.
class RdmCtrlWidget : public QWidget
{
    Q_OBJECT
public:
    // A bound GET: (device, sub-device, priority).
    using GetOperation = void (RdmControl::*)(RdmDevice *, quint16, bool);

    explicit RdmCtrlWidget(RdmControl *control, QWidget *parent = nullptr);
    ~RdmCtrlWidget() override;

    // A second device turns Get off: a group can be set, not read.
    void addDevice(RdmDevice *device);
    void canDoGet(bool enable);
    void canDoSet(bool enable);
    // Links the sub-device's change signal when exactly one device is listed.
    void setSubDevice(quint16 subDevice);
    virtual void setTitle(const QString &title) = 0;
    // Follows every title; set before setTitle.
    void setTitleSuffix(const QString &suffix) { m_titleSuffix = suffix; }
    QString titleSuffix() const { return m_titleSuffix; }

    const QList<RdmDevice *> &devices() const { return m_devices; }
    quint16 subDevice() const { return m_subDevice; }
    QPushButton *getButton() const { return m_getButton; }
    QPushButton *setButton() const { return m_setButton; }

public slots:
    virtual void getClicked() = 0;
    virtual void setClicked() = 0;
    virtual void rdmDeviceUpdated(RdmSubDevice *sub) = 0;

protected:
    // The form shared by the one-value kinds: a group box holding the editor,
    // Get (enabled) and Set (disabled), side by side.
    void buildSingleValueForm(QWidget *editor, const QSize &size);
    // The subclass hands over the buttons of its form.
    void takeButtons(QPushButton *get, QPushButton *set);
    // Shows the title with the suffix in the form's group box.
    void showTitle(const QString &title);
    void changeEvent(QEvent *event) override;
    virtual void retranslateUi();

    QGroupBox *m_groupBox = nullptr;
    // Calls a bound GET for every device, in list order.
    void invokeGet(GetOperation operation);

    RdmControl *m_control;
    QList<RdmDevice *> m_devices;
    quint16 m_subDevice = 0;
    QPushButton *m_getButton = nullptr;
    QPushButton *m_setButton = nullptr;

private:
    QString m_titleSuffix;
    QMetaObject::Connection m_getLink;
    QMetaObject::Connection m_setLink;
    QMetaObject::Connection m_updateLink;
};
