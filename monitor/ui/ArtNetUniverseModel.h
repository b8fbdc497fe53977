#pragma once

#include "ArtNetLogItem.h"

#include "MessageType.h"

#include <QAbstractTableModel>
#include <QStringList>

class ArtNetUniverseItem;
class NetworkDeviceData;
class QTimer;

// Every universe the device store holds, one row each, with its source, frame
// rate and channel count; watches them for silence and logs failures and
// recoveries. The store owns the universes; the model only shows them.
class ArtNetUniverseModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int WatchIntervalMs = 1500;
    // Consecutive silent checks before "failed" is logged.
    static constexpr int FailedAfterChecks = 5;

    ArtNetUniverseModel(NetworkDeviceData *store, QObject *parent = nullptr);
    ~ArtNetUniverseModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    ArtNetUniverseItem *getArtNetUniverseItem(const QModelIndex &index) const;
    void clearAllUniverses();

    // Tests shorten the silence watch.
    void setWatchInterval(int ms);
    static QString universeText(quint16 portAddress);

signals:
    // Each line of a check as it is found, then all of them at once for the
    // event log.
    void sendArtNetLogMessage(QString message, QString source, MessageType type, QString kind);
    void sendArtNetLogMessages(const QList<ArtNetLogItem> &lines);
    void universeCountChanged(int count);

public slots:
    void artNetUniverseAdded(int row);
    void updateFps();

private:
    NetworkDeviceData *m_store;
    QStringList m_titles;
    QTimer *m_timer;
};
