#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QThreadPool>
#include <QVariant>
#include <optional>

class PreferenceDialog;

// The monitor's one settings store over the per-user QSettings
// ("CorvaneCo"/"TessaraMonitor"). It owns the preferences dialog, whose pages
// hold the values they edit in memory.
class Preferences : public QObject
{
    Q_OBJECT
public:
    static Preferences *instance();

    // Value held by the page of dialog entry `item` that edits `group`.
    QVariant getPref(const QString &item, const QString &group, const QString &key) const;
    // Value read straight from the store.
    QVariant getPref(const QString &group, const QString &key) const;
    // Writes and flushes at once; the pages keep their held values.
    void setPref(const QString &group, const QString &key, const QVariant &value);
    // For values written on a timer (the log sequence number): getPref sees
    // the value at once, the write to disk, with its sync, happens on a
    // thread of the store's own, in call order.
    void storePrefInBackground(const QString &group, const QString &key, const QVariant &value);
    // Returns once every background store is on disk.
    void waitForBackgroundStores();

    // Copies every key of source into target except the keys of this computer
    // and this user (isLocalSetting) and keys not written in their tidied
    // form; with toProjectCopy, keys whose last component is "password" stay
    // out too, without it (restoring a project) every key whose last
    // component holds "password" in any case.
    static void copySettings(QSettings &target, const QSettings &source, bool toProjectCopy = false);
    // Keys that describe this computer or this user's accounts (interface and
    // command senders, mail account, log folder and mailing, sequence numbers,
    // sound files, the lamp library folder, trusted devices, the test
    // station's jig): a project archive neither carries nor sets them. The
    // key is judged tidied and regardless of letter case.
    static bool isLocalSetting(const QString &key);
    // The key as QSettings looks it up: backslashes as slashes, no empty
    // components (leading, trailing or double slashes).
    static QString tidiedKey(const QString &key);

    QString getLastProjectFile() const;
    bool isLampLibraryPathSet() const;
    std::optional<QString> getLampLibraryPath() const;
    std::optional<QString> getLampLibraryPath(const QString &subPath) const;
    static QString getDefaultLampLibraryPath();
    void setLampLibraryPath(const QString &path);

    PreferenceDialog *dialog() const;

    void readPreferences();

signals:
    void lampLibraryPathChanged(const std::optional<QString> &oldPath, const std::optional<QString> &newPath);

private:
    Preferences();
    ~Preferences() override;
    void init();
    static void releaseDialog();

    QString m_lastProjectFile;
    std::optional<QString> m_lampLibraryPath;
    PreferenceDialog *m_dialog = nullptr;
    // Values handed to the store thread and not yet on disk, by "group/key".
    mutable QMutex m_pendingLock;
    QHash<QString, QVariant> m_pending;
    QThreadPool m_storeThread;
};

Q_DECLARE_METATYPE(std::optional<QString>)
