#pragma once

#include "QQmlObjectListModel.h"
#include "QmlPropertyHelpers.h"

#include <QJsonObject>

// One VLAN group of a switch (or of the project's global groups) with its
// IGMP, PTP and AVB settings.
class Group : public QObject
{
    Q_OBJECT
    PLAN_WRITABLE_PROPERTY(QString, name)
    PLAN_WRITABLE_PROPERTY(int, vid)
    // Set by the duplicate check of the list that holds the group; not stored.
    PLAN_WRITABLE_PROPERTY(bool, vidError)
    PLAN_WRITABLE_PROPERTY(bool, taggedManagement)
    PLAN_WRITABLE_PROPERTY(bool, manywayEnabled)
    PLAN_WRITABLE_PROPERTY(QString, linkCost)
    PLAN_WRITABLE_PROPERTY(bool, snoopingEnabled)
    PLAN_WRITABLE_PROPERTY(bool, snoopingOverruled)
    PLAN_WRITABLE_PROPERTY(bool, querierEnabled)
    PLAN_WRITABLE_PROPERTY(bool, querierOverruled)
    PLAN_WRITABLE_PROPERTY(bool, ptpEnabled)
    PLAN_WRITABLE_PROPERTY(int, domain)
    PLAN_WRITABLE_PROPERTY(QString, mode)
    PLAN_WRITABLE_PROPERTY(bool, avbEnabled)
    PLAN_WRITABLE_PROPERTY(bool, isISL)
    PLAN_WRITABLE_PROPERTY(bool, isManagement)

public:
    static constexpr int DefaultSetSize = 21;
    static constexpr int IslIndex = 0;
    static constexpr int ManagementIndex = 1;

    Group(const QString& name, int vid, bool taggedManagement, bool manywayEnabled, const QString& linkCost,
          bool snoopingEnabled, bool snoopingOverruled, bool querierEnabled, bool querierOverruled,
          bool ptpEnabled, int domain, const QString& mode, bool avbEnabled, bool isISL, bool isManagement,
          QObject* parent = nullptr);

    // Appends the 21 groups a new switch and a new project start with: ISL
    // and Management on VLAN 1 (Management with PTP), Group02..Group20 on
    // VLAN 100 times their index.
    static void appendDefaultSet(QQmlObjectListModel<Group>* list);
    // Every key optional; a missing or mistyped "taggedManagement" reads true,
    // any other value as "", 0 or false.
    static Group* fromJson(const QJsonObject& json);
    void writeToJson(QJsonObject& json) const;
};
