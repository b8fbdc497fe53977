/*
 * Keeps the event log as a table with four columns and plays sounds for arriving lines. New lines
 * all pass through processLogMessages(), which makes room, inserts and then plays; data() hands
 * the rows to the view and colours them by type. Each change of the rows sits between the matching
 * begin and end calls, which a sort proxy on top needs to keep its mapping right.
 */
#include "ArtNetLogModel.h"

#include <QBrush>
#include <QColor>
#include <QDebug>
#include <QSettings>
#include <QSound>

namespace {
const char *const LogGroup = "LogMessages";
// The placeholder takes the number of the message type, 0 to 3, which is also the index into
// m_sounds.
const char *const SoundKey = "sound/%1";
} // namespace

ArtNetLogModel::ArtNetLogModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    m_titles << tr("Time") << tr("Message") << tr("Source") << tr("Kind");
    configSounds();
}

ArtNetLogModel::~ArtNetLogModel()
{
    for (QSound *&sound : m_sounds) {
        delete sound;
        sound = nullptr;
    }
}

int ArtNetLogModel::rowCount(const QModelIndex &) const
{
    return m_items.size();
}

int ArtNetLogModel::columnCount(const QModelIndex &) const
{
    return m_titles.size();
}

QVariant ArtNetLogModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= m_items.size())
        return QVariant();
    const ArtNetLogItem &item = m_items.at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            return item.getTime();
        case 1:
            return item.getMessage();
        case 2:
            return item.getSource();
        case 3:
            return item.getKind();
        default:
            return QVariant();
        }
    }
    if (role == Qt::ForegroundRole) {
        switch (item.getType()) {
        case MessageFailed:
            return QBrush(QColor(255, 0, 0));
        case MessageRecovered:
            return QBrush(QColor(0, 255, 0));
        case MessageOther:
            return QBrush(QColor(0, 0, 255));
        // An empty variant leaves the text in the view's normal colour.
        default:
            return QVariant();
        }
    }
    return QVariant();
}

QVariant ArtNetLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section >= 0 && section < m_titles.size())
        return m_titles.at(section);
    return QVariant();
}

void ArtNetLogModel::processLogMessage(const QString &message, const QString &source, const MessageType &type,
                                       const QString &kind)
{
    processLogMessages({ArtNetLogItem(message, source, type, kind)});
}

void ArtNetLogModel::processLogMessages(const QList<ArtNetLogItem> &lines)
{
    // Needed for more than speed: an insertion of no rows would give beginInsertRows() a last row
    // before the first.
    if (lines.isEmpty())
        return;
    // Only the newest MaxLines of the lines can stay.
    const int from = qMax(0, lines.size() - MaxLines);
    const int adding = lines.size() - from;
    // With 9990 lines held and 25 arriving, 15 are dropped. With 12000 arriving, the first 2000 of
    // them are skipped and all held lines go. As adding is at most MaxLines, this never exceeds
    // the number of lines held.
    const int dropping = qMax(0, m_items.size() + adding - MaxLines);
    if (dropping > 0) {
        if (m_fullWarning.allow())
            qWarning() << "Event log full:" << m_items.size() << "lines; the oldest lines are dropped";
        beginRemoveRows(QModelIndex(), 0, dropping - 1);
        m_items.erase(m_items.begin(), m_items.begin() + dropping);
        endRemoveRows();
    }
    // Read after the removal, so the new rows start right behind the lines that stayed.
    const int row = m_items.size();
    beginInsertRows(QModelIndex(), row, row + adding - 1);
    for (int n = from; n < lines.size(); ++n)
        m_items.append(lines.at(n));
    endInsertRows();
    // A type outside the four kinds (a cast integer) has no sound.
    bool played[SoundCount] = {};
    for (int n = from; n < lines.size(); ++n) {
        const int type = lines.at(n).getType();
        if (type >= 0 && type < SoundCount && m_sounds[type] && !played[type]) {
            played[type] = true;
            m_sounds[type]->play();
        }
    }
}

void ArtNetLogModel::clearLog()
{
    beginResetModel();
    m_items.clear();
    endResetModel();
}

QString ArtNetLogModel::soundFile(int type) const
{
    return type >= 0 && type < SoundCount && m_sounds[type] ? m_sounds[type]->fileName() : QString();
}

void ArtNetLogModel::configSounds()
{
    // The group is written here directly: it is this log's own, and absent
    // keys are created empty so that users find them to fill in.
    QSettings settings;
    settings.beginGroup(QLatin1String(LogGroup));
    for (int i = 0; i < SoundCount; ++i) {
        const QString key = QString::fromLatin1(SoundKey).arg(i);
        if (!settings.contains(key))
            settings.setValue(key, QString());
        // The old player goes before the setting is read, so a setting emptied since the last call
        // leaves null, which processLogMessages() and soundFile() both check for.
        delete m_sounds[i];
        m_sounds[i] = nullptr;
        // No player for an empty setting: it would play nothing, and each
        // player wakes the audio system.
        const QString file = settings.value(key, QString()).toString();
        if (!file.isEmpty())
            m_sounds[i] = new QSound(file);
    }
    settings.endGroup();
}
