#pragma once

#include "DmxPort.h"
#include "QQmlObjectListModel.h"
#include "QmlPropertyHelpers.h"
#include "SoftPatchModel.h"

#include <QItemSelection>
#include <QJsonObject>
#include <QModelIndex>

// The soft-patch table as a flat list: branch rows group the channel rows of
// one soft patch, and an expanded branch has its channel rows right after it.
// The tree owns its branch rows and its soft patch; the channel rows stay
// with the soft patch and are only shown here.
class TreeModel : public QQmlObjectListModel<DmxPort>
{
    Q_OBJECT
    PLAN_READONLY_PROPERTY(SoftPatchModel*, softPatchModel)

public:
    explicit TreeModel(QObject* parent = nullptr);
    explicit TreeModel(const QJsonObject& json);
    ~TreeModel() override;

    // Expands or collapses the branch at the row, one row at a time.
    Q_INVOKABLE bool toggleExpanded(QModelIndex index);
    // The same in one block of rows.
    Q_INVOKABLE bool toggleExpanded(int index);
    // Sets the property named `role` of one row.
    Q_INVOKABLE bool set_Data(const QModelIndex& index, const QVariant& value, QString role);
    // Copies a value to the same child position of every fixture branch.
    Q_INVOKABLE void updateAllBranches(QModelIndexList indexList, const QVariant& value, QString role);
    // True when only channel rows are selected and exactly one branch is expanded.
    Q_INVOKABLE bool openPopupMultipleFixtures(QModelIndexList indexList);
    Q_INVOKABLE DmxPort* getParent(DmxPort* child);
    // Rebuilds the branches: start offset, fixtures with their offsets, remaining.
    Q_INVOKABLE void sortPerFixture(QString fixtureName, bool hideStart, int startAddress, int channelsFixture,
                                    bool hideFixtures, int amountFixtures, bool hideOffset, int totalOffset,
                                    bool hideRemaining);
    // Spreads a value, or a range "first-last" of channels, over a branch's children.
    Q_INVOKABLE void changeBranch(const QModelIndex& branch, const QString& value, const QString& role);
    Q_INVOKABLE QItemSelection selectRange(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    Q_INVOKABLE QList<int> getBranches(QString type = QString());
    // The rows of the branch's children while it is expanded, else nothing.
    Q_INVOKABLE QItemSelection selectBranch(const QModelIndex& branch);
    Q_INVOKABLE void updateBranchMode();
    Q_INVOKABLE QString getBranchMode(const int& branchIndex);

    void removeMultiple(QList<DmxPort*> items);
    void writeToJson(QJsonObject& json) const;

private:
    void appendAllChannelsBranch();
    DmxPort* branchAt(int row) const;
    DmxPort* newBranch(const QString& label, const QString& type) const;
    // Gives `branch` the channel rows at positions first..first+count-1,
    // skipping (and logging under `group`) those outside the soft patch.
    void addChildren(DmxPort* branch, qint64 first, qint64 count, const char* group) const;
    bool isValidIndex(const QModelIndex& index) const;
};
