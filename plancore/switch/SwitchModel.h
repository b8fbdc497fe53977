#pragma once

#include "DeviceModel.h"
#include "Group.h"
#include "QQmlObjectListModel.h"
#include "QmlPropertyHelpers.h"
#include "SwitchHelperModel.h"
#include "SwitchPort.h"

// The editable model of one switch profile: management address, password,
// PoE, IGMP and SNMP settings, VLAN groups, ports and the option lists the
// screens offer. It keeps the group rules: groups sharing a VLAN id other
// than 1 are flagged, at most one group has PTP or AVB, and AVB switches the
// ISL group's Manyway aggregation off.
class SwitchModel : public DeviceModel
{
    Q_OBJECT
    PLAN_WRITABLE_PROPERTY(int, id)
    PLAN_WRITABLE_PROPERTY(QString, description)
    PLAN_WRITABLE_PROPERTY(bool, dhcpEnabled)
    PLAN_WRITABLE_PROPERTY(QString, ipAddress)
    PLAN_WRITABLE_PROPERTY(QString, netmask)
    PLAN_WRITABLE_PROPERTY(QString, gateway)
    PLAN_WRITABLE_PROPERTY(QString, newPassword)
    PLAN_WRITABLE_PROPERTY(QString, confirmPassword)
    PLAN_WRITABLE_PROPERTY(bool, useGlobalPassword)
    PLAN_WRITABLE_PROPERTY(int, ledBrightness)
    PLAN_WRITABLE_PROPERTY(QString, poeManagement)
    PLAN_WRITABLE_PROPERTY(QString, poePowerBudget)
    PLAN_WRITABLE_PROPERTY(bool, unknownFloodingEnabled)
    PLAN_WRITABLE_PROPERTY(bool, snmpEnabled)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<Group>, groupModel)
    PLAN_WRITABLE_PROPERTY(bool, useGlobalGroups)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<SwitchPort>, portModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<SwitchHelperModel>, linkCostModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<SwitchHelperModel>, speedModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<SwitchHelperModel>, poePriorityModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<SwitchHelperModel>, poeManagementModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<SwitchHelperModel>, poePowerBudgetModel)
    Q_PROPERTY(bool hasPtpGroup READ hasPtpGroup NOTIFY hasPtpGroupChanged)
    Q_PROPERTY(bool hasAvbGroup READ hasAvbGroup NOTIFY hasAvbGroupChanged)

public:
    // Bounds for stored documents, which may come from anywhere.
    static constexpr int MaxStoredGroups = 256;
    static constexpr int MaxStoredPorts = 256;
    // The VLAN ids a group may carry; VLAN 1 belongs to the ISL and the
    // management group.
    static constexpr int MinVid = 2;
    static constexpr int MaxVid = 4095;

    SwitchModel();
    // A new switch for a catalogue entry: 21 default groups, `ports` ports.
    SwitchModel(int ports, const QString& model);
    // A switch read from the device object of its workspace document.
    explicit SwitchModel(QJsonObject& json);
    ~SwitchModel() override;

    Q_INVOKABLE bool hasPtpGroup() const;
    Q_INVOKABLE bool hasAvbGroup() const;
    Q_INVOKABLE bool copyPorts(int from, int to) override;
    Q_INVOKABLE void writeToJson(QJsonObject& json) override;

    // vid, domain and mode of the last group with PTP; untouched without one.
    void getPtpInfo(int* vid, int* domain, QString* mode) const;
    // vid of the last group with AVB, or -1.
    int getAvbVid() const;

    // The group rules over any list of groups (the project's global groups
    // follow them too). markDuplicateVids sets `vidError` on every group
    // sharing a VLAN id other than 1 and tells whether any does.
    static bool markDuplicateVids(const QQmlObjectListModel<Group>* groups);
    // A VLAN id a group may carry: 2 to 4095, and 1 for the ISL and the
    // management group, whose ids are fixed.
    static bool vidInRange(const Group* group);
    // Whether any group carries an id outside its range (an old document, or
    // a group written around the screens).
    static bool anyVidOutOfRange(const QQmlObjectListModel<Group>* groups);
    // `changed` has just turned PTP on: the others drop PTP, all drop AVB.
    static void applyPtpRule(const QQmlObjectListModel<Group>* groups, Group* changed);
    // `changed` has just turned AVB on: the others drop AVB, all drop PTP,
    // and the ISL group drops Manyway.
    static void applyAvbRule(const QQmlObjectListModel<Group>* groups, Group* changed);
    // The PTP and AVB queries over any list of groups.
    static bool anyGroupWithPtp(const QQmlObjectListModel<Group>* groups);
    static bool anyGroupWithAvb(const QQmlObjectListModel<Group>* groups);
    static void ptpInfoOf(const QQmlObjectListModel<Group>* groups, int* vid, int* domain, QString* mode);
    static int avbVidOf(const QQmlObjectListModel<Group>* groups);
    // Appends one enabled option per uid, its name translated in "SwitchModel".
    static void appendOptions(QQmlObjectListModel<SwitchHelperModel>* list, const QList<const char*>& uids);
    static const QList<const char*>& linkCostOptions();

public slots:
    void checkVidUnique();
    void checkPtpEnabled();
    void checkAvbEnabled();

signals:
    void hasPtpGroupChanged();
    void hasAvbGroupChanged();

private:
    void connectSwitchProperties();
    void readFromJson(const QJsonObject& json);
};
