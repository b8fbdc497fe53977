/*
 * Shows one soft patch as a flat list of branch rows, where expanding a branch inserts its channel
 * rows right below it and collapsing takes them out again. sortPerFixture throws the branches away
 * and builds new ones over the same channel rows, using addChildren to turn positions into rows.
 * Bulk edits go through writeRowProperty to the row objects themselves, so they reach the children
 * of collapsed branches too. Row numbers hold only until the next expand, collapse or rebuild.
 */
#include "TreeModel.h"

#include "NodeLog.h"

#include <QDebug>
#include <QMetaProperty>

namespace {

const QString AllChannels = QStringLiteral("All channels");
const QString Remaining = QStringLiteral("remaining");
const QString StartOffset = QStringLiteral("startOffset");
const QString Fixture = QStringLiteral("fixture");
const QString Offset = QStringLiteral("offset");

// A group typed far outside the soft patch logs only this many positions.
constexpr int MaxLoggedPositions = 64;

// Writes the row's property named `role` through its setter; unknown and
// read-only names are ignored rather than made into dynamic properties.
bool writeRowProperty(DmxPort* row, const QString& role, const QVariant& value)
{
    const QMetaObject* meta = row->metaObject();
    const int index = meta->indexOfProperty(role.toUtf8().constData());
    if (index < 0)
        return false;
    const QMetaProperty property = meta->property(index);
    return property.isWritable() && property.write(row, value);
}

} // namespace

TreeModel::TreeModel(QObject* parent)
    : QQmlObjectListModel<DmxPort>(parent, "channel", "channel")
{
    m_softPatchModel = new SoftPatchModel();
    appendAllChannelsBranch();
}

TreeModel::TreeModel(const QJsonObject& json)
    : QQmlObjectListModel<DmxPort>(nullptr, "channel", "channel")
{
    m_softPatchModel = new SoftPatchModel(json);
    appendAllChannelsBranch();
}

TreeModel::~TreeModel()
{
    // Branch rows are ours; the channel rows leave with their soft patch.
    clear();
    // Deleted after the clear, because expanded branches put the soft patch's channel rows into
    // this list as well.
    delete m_softPatchModel;
    m_softPatchModel = nullptr;
}

void TreeModel::appendAllChannelsBranch()
{
    DmxPort* branch = newBranch(AllChannels, Remaining);
    const auto* rows = m_softPatchModel->get_port();
    for (int i = 0; i < rows->count(); ++i)
        branch->appendChild(rows->at(i));
    append(branch);
}

// The new row has no owner yet; the caller has to put it in the list. isParent is the flag by
// which branchAt tells branches from channel rows.
DmxPort* TreeModel::newBranch(const QString& label, const QString& type) const
{
    auto* branch = new DmxPort(label, QString(), QString(), QString(), QString(), type);
    branch->set_isParent(true);
    return branch;
}

DmxPort* TreeModel::branchAt(int row) const
{
    DmxPort* item = at(row);
    return item && item->get_isParent() ? item : nullptr;
}

bool TreeModel::isValidIndex(const QModelIndex& index) const
{
    return index.row() >= 0 && index.column() >= 0 && index.model();
}

bool TreeModel::toggleExpanded(QModelIndex index)
{
    const int row = index.row();
    DmxPort* branch = branchAt(row);
    if (!branch)
        return false;
    const QList<DmxPort*> children = branch->childRows();
    if (!branch->get_isExpanded()) {
        for (int k = 0; k < children.size(); ++k)
            insert(row + 1 + k, children.at(k));
    } else {
        for (DmxPort* child : children) {
            // Looked up afresh each time, since a removal shifts the rows after it.
            const int childRow = indexOf(child);
            if (childRow >= 0)
                remove(childRow);
        }
    }
    branch->update_isExpanded(!branch->get_isExpanded());
    return true;
}

bool TreeModel::toggleExpanded(int index)
{
    DmxPort* branch = branchAt(index);
    if (!branch)
        return false;
    const QList<DmxPort*> children = branch->childRows();
    if (!branch->get_isExpanded()) {
        if (!children.isEmpty())
            insert(index + 1, children);
    } else {
        removeMultiple(children);
    }
    branch->update_isExpanded(!branch->get_isExpanded());
    return true;
}

// Removes everything from the first item's row to the last item's, so the items must lie next to
// each other in list order, as the children of an expanded branch do. First at row 3 and last at
// row 5 gives remove(3, 3). Nothing happens if either is not in the list.
void TreeModel::removeMultiple(QList<DmxPort*> items)
{
    if (items.isEmpty())
        return;
    const int first = indexOf(items.first());
    const int last = indexOf(items.last());
    if (first < 0 || last < first)
        return;
    remove(first, last - first + 1);
}

bool TreeModel::set_Data(const QModelIndex& index, const QVariant& value, QString role)
{
    const int roleNumber = roleForName(role.toUtf8());
    if (roleNumber < 0 || !isValidIndex(index))
        return false;
    return setData(this->index(index.row()), value, roleNumber);
}

void TreeModel::updateAllBranches(QModelIndexList indexList, const QVariant& value, QString role)
{
    if (indexList.isEmpty())
        return;
    // The first index decides the parent and positions are counted from its row, so the indexes
    // have to belong to one expanded branch. With the parent at row 1, row 4 gives position 2, and
    // the third child of each fixture branch is written.
    DmxPort* parent = getParent(at(indexList.first().row()));
    if (!parent)
        return;
    const int parentRow = indexOf(parent);
    const QList<int> fixtures = getBranches(Fixture);
    for (const QModelIndex& index : qAsConst(indexList)) {
        const int position = index.row() - parentRow - 1;
        for (int row : fixtures) {
            if (DmxPort* child = at(row)->child(position))
                writeRowProperty(child, role, value);
        }
    }
}

bool TreeModel::openPopupMultipleFixtures(QModelIndexList indexList)
{
    for (const QModelIndex& index : qAsConst(indexList)) {
        if (isValidIndex(index) && branchAt(index.row()))
            return false;
    }
    int expanded = 0;
    for (int row = 0; row < count(); ++row) {
        DmxPort* branch = branchAt(row);
        if (branch && branch->get_isExpanded() && ++expanded > 1)
            return false;
    }
    return expanded == 1;
}

DmxPort* TreeModel::getParent(DmxPort* child)
{
    if (!child)
        return nullptr;
    DmxPort* parent = nullptr;
    for (int row = 0; row < count(); ++row) {
        DmxPort* branch = branchAt(row);
        // The search goes on after a match, so the last branch holding the child wins. Fixtures
        // overlap when the offset is smaller than the channel count: with start 1, 4 channels and
        // offset 2, channel 3 is in fixtures 1 and 2, and fixture 2 is returned.
        if (branch && branch->hasChild(child))
            parent = branch;
    }
    return parent;
}

void TreeModel::addChildren(DmxPort* branch, qint64 first, qint64 count, const char* group) const
{
    const auto* rows = m_softPatchModel->get_port();
    // The range splits in three: positions below 0 and from size upward are logged, those between
    // are appended. With 512 rows, first 510 and count 4, positions 510 and 511 are added, 512 and
    // 513 logged. A count of 0 or less adds nothing.
    const qint64 end = first + count;
    const qint64 size = rows->count();
    int logged = 0;
    const auto logOutside = [&](qint64 from, qint64 to) {
        for (qint64 position = from; position < to && logged < MaxLoggedPositions; ++position, ++logged)
            qCDebug(lcNode) << "outside range" << group << position;
    };
    logOutside(first, qMin<qint64>(end, 0));
    for (qint64 position = qMax<qint64>(first, 0); position < qMin(end, size); ++position)
        branch->appendChild(rows->at(int(position)));
    logOutside(qMax(first, size), end);
}

void TreeModel::sortPerFixture(QString fixtureName, bool hideStart, int startAddress, int channelsFixture,
                               bool hideFixtures, int amountFixtures, bool hideOffset, int totalOffset,
                               bool hideRemaining)
{
    // Widened to 64 bits so that start + i * offset cannot overflow for int arguments. Addresses
    // count from 1 but row positions from 0, hence the - 1 and - 2 terms below.
    const qint64 start = startAddress;
    const qint64 channels = channelsFixture;
    const qint64 offset = totalOffset;
    const qint64 rowCount = m_softPatchModel->get_port()->count();
    QList<DmxPort*> branches;

    if (start > 1 && !hideStart) {
        DmxPort* branch = newBranch(tr("Start offset %1").arg(start - 1), StartOffset);
        addChildren(branch, 0, start - 1, "offsetGroup");
        branches.append(branch);
    }

    if (amountFixtures == 0) {
        if (!hideRemaining) {
            DmxPort* branch = newBranch(tr("All channels") + QStringLiteral(": [%1]").arg(start), Remaining);
            if (rowCount >= start)
                addChildren(branch, start - 1, rowCount - start + 1, "allChannelGroup");
            branches.append(branch);
        }
    } else {
        // The position of the last channel covered so far. It moves on even when a branch is
        // hidden, so the remaining group leaves hidden channels out. With start 1, 10 channels,
        // offset 12 and 2 fixtures it goes 9, 11, 21, 23; the remaining group then begins at
        // position 24 and is labelled 25.
        qint64 last = 0;
        for (qint64 i = 0; i < amountFixtures; ++i) {
            const qint64 first = start + i * offset;
            if (!hideFixtures) {
                DmxPort* branch = newBranch(fixtureName + QStringLiteral(" %1: [%2]").arg(i + 1).arg(first), Fixture);
                addChildren(branch, first - 1, channels, "fixtureGroup");
                branches.append(branch);
            }
            if (channels > 0)
                last = first - 2 + channels;
            if (offset > channels) {
                if (!hideOffset) {
                    DmxPort* branch = newBranch(tr("Offset %1").arg(i + 1)
                                                    + QStringLiteral(": [%1]").arg(first + channels), Offset);
                    addChildren(branch, first - 1 + channels, offset - channels, "fixtureOffsetGroup");
                    branches.append(branch);
                }
                last = start - 2 + (i + 1) * offset;
            }
        }
        if (!hideRemaining && last + 1 < rowCount) {
            DmxPort* branch = newBranch(tr("Remaining") + QStringLiteral(" : [%1]").arg(last + 2), Remaining);
            addChildren(branch, last + 1, rowCount - last - 1, "remainingGroup");
            branches.append(branch);
        }
    }

    // The old branches go (deleted); the channel rows stay with the soft patch.
    clear();
    insert(0, branches);
    updateBranchMode();
}

void TreeModel::changeBranch(const QModelIndex& branch, const QString& value, const QString& role)
{
    DmxPort* row = branchAt(branch.row());
    if (!row || branch.column() < 0 || !branch.model())
        return;
    const QList<DmxPort*> children = row->childRows();
    const int n = children.size();

    // Other roles get the same value on all children, and the branch row itself is not written on
    // this path.
    if (role != QLatin1String("source1") && role != QLatin1String("source2") && role != QLatin1String("trigger")) {
        for (DmxPort* child : children)
            writeRowProperty(child, role, value);
        return;
    }

    const QStringList parts = value.split(QLatin1Char('-'));
    const qint64 first = parts.isEmpty() ? 0 : parts.at(0).toInt();
    const qint64 last = parts.size() >= 2 ? parts.at(1).toInt() : 0;
    QStringList texts;
    if (parts.size() >= 2 && last != 0 && last > first) {
        // With enough numbers, children are spaced by a whole step: "1-10" over 4 children has d 9
        // and step 3, giving 1, 4, 7, 10. With too few, children share them: "1-2" over 5 children
        // puts 5 / 2 = 2 on each number, giving 1, 1, 2, 2 and then 3, which qMin holds at 2. The
        // divisor cannot be 0, as d + 1 is below n there.
        const qint64 d = last - first;
        for (int k = 0; k < n; ++k) {
            qint64 number = first;
            if (d >= n - 1) {
                if (n > 1)
                    number = first + k * (d / (n - 1));
            } else {
                number = first + k / (n / (d + 1));
            }
            texts.append(QString::number(qMin(number, last)));
        }
    } else {
        // Without a rising range all children get the leading number. For a trigger, text that is
        // not one plain integer gives "-" instead, so "9-3" becomes "-" there but 9 for a source.
        bool isNumber = false;
        value.toInt(&isNumber);
        const QString text = role == QLatin1String("trigger") && !isNumber ? QStringLiteral("-")
                                                                           : QString::number(first);
        for (int k = 0; k < n; ++k)
            texts.append(text);
    }
    for (int k = 0; k < n; ++k)
        writeRowProperty(children.at(k), role, texts.at(k));
    // The branch row gets the text as typed, range included.
    set_Data(index(branch.row()), value, role);
}

QItemSelection TreeModel::selectRange(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    return QItemSelection(topLeft, bottomRight);
}

QList<int> TreeModel::getBranches(QString type)
{
    QList<int> rows;
    for (int row = 0; row < count(); ++row) {
        DmxPort* branch = branchAt(row);
        if (branch && (type.isEmpty() || branch->get_branchType() == type))
            rows.append(row);
    }
    return rows;
}

QItemSelection TreeModel::selectBranch(const QModelIndex& branch)
{
    DmxPort* row = branchAt(branch.row());
    if (!row || !row->get_isExpanded() || row->childCount() == 0)
        return {};
    // Children follow their branch directly, so a branch at row 2 with 10 children selects rows 3
    // to 12, cut at the last row of the list.
    return QItemSelection(index(branch.row() + 1), index(qMin(branch.row() + row->childCount(), count() - 1)));
}

void TreeModel::updateBranchMode()
{
    const QList<int> rows = getBranches();
    for (int row : rows)
        at(row)->set_mode(getBranchMode(row));
}

QString TreeModel::getBranchMode(const int& branchIndex)
{
    DmxPort* branch = branchAt(branchIndex);
    if (!branch || branch->childCount() == 0)
        return {};
    const QString mode = branch->child(0)->get_mode();
    for (const DmxPort* child : branch->childRows()) {
        if (child->get_mode() != mode)
            return QStringLiteral("Mixed");
    }
    return mode;
}

void TreeModel::writeToJson(QJsonObject& json) const
{
    // Only the soft patch is stored; branches and their expanded state are not, so loading starts
    // again with a single branch of all channels.
    m_softPatchModel->writeToJson(json);
}
