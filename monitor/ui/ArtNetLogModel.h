#pragma once

#include "ArtNetLogItem.h"
#include "MessageType.h"
#include "WarningLimiter.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QList>

class QSound;

// The lines of the network event log, oldest first, with one sound per kind
// of line. Past MaxLines the oldest lines make room for new ones.
class ArtNetLogModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int SoundCount = 4;
    // Each silent universe adds a line, and anyone on the network can make
    // universes: far above a real show's log, and bounded.
    static constexpr int MaxLines = 10000;

    explicit ArtNetLogModel(QObject *parent = nullptr);
    ~ArtNetLogModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void clearLog();
    const ArtNetLogItem &item(int row) const { return m_items.at(row); }
    // The sound file of one kind of line; empty when none is set.
    QString soundFile(int type) const;

public slots:
    // Appends one line and plays the sound of its kind.
    void processLogMessage(const QString &message, const QString &source, const MessageType &type,
                           const QString &kind);
    // Appends the lines in one insertion, oldest first, and plays the sound
    // of each kind among them once: thousands of lines at once cost about as
    // much as one for the view and its sort proxy.
    void processLogMessages(const QList<ArtNetLogItem> &lines);
    // (Re)loads the four sounds from the settings group "LogMessages".
    void configSounds();

private:
    QStringList m_titles;
    // A list: dropping the oldest line does not move the others.
    QList<ArtNetLogItem> m_items;
    QSound *m_sounds[SoundCount] = {};
    WarningLimiter m_fullWarning;
};
