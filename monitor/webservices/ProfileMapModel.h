#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class ProfileMap;

// The table behind a profile map's item dialog: six columns, one row per
// entry of the map's row list.
class ProfileMapModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ProfileMapModel(ProfileMap *map, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    ProfileMap *m_map;
    QStringList m_headers;
};
