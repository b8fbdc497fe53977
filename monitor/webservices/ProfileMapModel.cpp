/*
 * Presents the rows of a ProfileMap to a Qt view as a flat table. The row count is asked of the
 * map on each call, while column count, headers, alignment and the editable range follow from the
 * one header list. Cells supply only an alignment, so data() gives no text for them.
 */
#include "ProfileMapModel.h"

#include "ProfileMap.h"

// The map is not owned; it must be non-null and outlive any use of the model, since rowCount()
// calls it. The headers are translated once, here.
ProfileMapModel::ProfileMapModel(ProfileMap *map, QObject *parent)
    : QAbstractTableModel(parent)
    , m_map(map)
    , m_headers({tr("IP"), tr("Profile"), tr("Network"), tr("Wait"), tr("User"), tr("Password")})
{
}

int ProfileMapModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : m_map->getProfileMapCount();
}

int ProfileMapModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
}

QVariant ProfileMapModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::TextAlignmentRole)
        return QVariant();
    if (index.column() == 0)
        return int(Qt::AlignLeft);
    if (index.column() > 0 && index.column() < m_headers.size())
        return int(Qt::AlignCenter);
    return QVariant();
}

bool ProfileMapModel::setData(const QModelIndex &index, const QVariant &, int)
{
    // Rows hold nothing editable yet; an edit is taken and has no effect.
    return index.isValid();
}

QVariant ProfileMapModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section >= 0 && section < m_headers.size())
        return m_headers.at(section);
    return QVariant();
}

Qt::ItemFlags ProfileMapModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (!index.parent().isValid() && index.column() >= 0 && index.column() < m_headers.size())
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}
