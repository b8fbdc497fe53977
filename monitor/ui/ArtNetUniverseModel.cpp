#include "ArtNetUniverseModel.h"

#include "ArtNetUniverseItem.h"
#include "NetworkDeviceData.h"
#include "NetworkPeer.h"

#include <QBrush>
#include <QTextDocument>
#include <QTimer>

namespace {
constexpr int kColumns = 4;
}

ArtNetUniverseModel::ArtNetUniverseModel(NetworkDeviceData *store, QObject *parent)
    : QAbstractTableModel(parent)
    , m_store(store)
    , m_titles({tr("Source"), tr("Universe"), tr("FPS"), tr("Channels")})
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(WatchIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &ArtNetUniverseModel::updateFps);
    m_timer->start();
}

ArtNetUniverseModel::~ArtNetUniverseModel()
{
    m_timer->stop();
    delete m_timer;
}

void ArtNetUniverseModel::setWatchInterval(int ms)
{
    m_timer->start(ms);
}

int ArtNetUniverseModel::rowCount(const QModelIndex &) const
{
    return m_store->universeCount();
}

int ArtNetUniverseModel::columnCount(const QModelIndex &) const
{
    return kColumns;
}

QString ArtNetUniverseModel::universeText(quint16 portAddress)
{
    return QStringLiteral("0x%1 (%2)").arg(portAddress, 4, 16, QLatin1Char('0')).arg(portAddress);
}

QVariant ArtNetUniverseModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return index.column() < kColumns ? QVariant(int(Qt::AlignCenter)) : QVariant();
    ArtNetUniverseItem *item = m_store->getArtNetUniverseByIndex(index.row());
    if (!item)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            return item->sourceText();
        case 1:
            return universeText(item->getUniverseNo());
        case 2:
            // The rate as last computed: a repaint must not step it.
            return QStringLiteral("%1").arg(item->lastFps(), 0, 'g', 2);
        case 3:
            return int(item->getNoChannels());
        default:
            return QVariant();
        }
    case Qt::ToolTipRole: {
        const NetworkPeer *peer = m_store->getUniquePeer(item->getIp());
        const QString text = (peer ? peer->getShortNames() : QString()) + tr("\nPacket count: ")
            + QString::number(item->getPacketCount());
        // The names come from the network: shown as plain text only.
        return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
    }
    case Qt::ForegroundRole:
        return item->lastFps() == 0.0 ? QVariant(QBrush(Qt::red)) : QVariant();
    default:
        return QVariant();
    }
}

QVariant ArtNetUniverseModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section >= 0 && section < m_titles.size())
        return m_titles.at(section);
    return QVariant();
}

ArtNetUniverseItem *ArtNetUniverseModel::getArtNetUniverseItem(const QModelIndex &index) const
{
    return m_store->getArtNetUniverseByIndex(index.row());
}

void ArtNetUniverseModel::artNetUniverseAdded(int row)
{
    beginInsertRows(QModelIndex(), row, row);
    endInsertRows();
    emit universeCountChanged(m_store->universeCount());
}

void ArtNetUniverseModel::clearAllUniverses()
{
    const int rows = rowCount();
    if (rows == 0)
        return;
    beginRemoveRows(QModelIndex(), 0, rows - 1);
    m_store->clearAllUniverses();
    endRemoveRows();
}

void ArtNetUniverseModel::updateFps()
{
    const int rows = m_store->universeCount();
    // The rows whose colour (red at rate 0) changes.
    int firstRecoloured = rows;
    int lastRecoloured = -1;
    // Every universe heard once and then silent fails in the same check:
    // the event log takes the lines in one insertion.
    QList<ArtNetLogItem> lines;
    for (int i = 0; i < rows; ++i) {
        ArtNetUniverseItem *item = m_store->getArtNetUniverseByIndex(i);
        const bool wasRed = item->lastFps() == 0.0;
        const double before = item->readPrevFps();
        const double now = item->readLastFps();
        const auto log = [this, item, &lines](const QString &message, MessageType type) {
            const quint16 universe = item->getUniverseNo();
            const QString kind = tr("Universe 0x%1 (%2)").arg(universe, 4, 16, QLatin1Char('0')).arg(universe);
            emit sendArtNetLogMessage(message, item->sourceText(), type, kind);
            lines.append(ArtNetLogItem(message, item->sourceText(), type, kind));
        };
        if (before == 0.0 && now == 0.0) {
            item->addOffLineCount(1);
            if (item->getOffLineCount() == FailedAfterChecks)
                log(tr("failed"), MessageFailed);
        } else if (before == 0.0) {
            log(tr("recovered"), MessageRecovered);
        }
        item->updateLastFps();
        if (wasRed != (item->lastFps() == 0.0)) {
            firstRecoloured = qMin(firstRecoloured, i);
            lastRecoloured = i;
        }
    }
    if (!lines.isEmpty())
        emit sendArtNetLogMessages(lines);
    if (rows == 0)
        return;
    // Ranges rather than one signal per row: a sorting proxy re-sorts and
    // lays out anew for every signal that touches its sort column, so one
    // per row costs the square of the rows. The rate and channel columns
    // change every time; the source and universe columns only in colour,
    // and only for rows that start or stop being silent.
    emit dataChanged(index(0, 2), index(rows - 1, kColumns - 1));
    if (lastRecoloured >= 0)
        emit dataChanged(index(firstRecoloured, 0), index(lastRecoloured, 1), {Qt::ForegroundRole});
}
