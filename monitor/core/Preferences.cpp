#include "Preferences.h"

#include "PreferenceDialog.h"
#include "PreferenceItemDmxView.h"
#include "PreferenceItemEnv.h"
#include "PreferenceItemGeneral.h"
#include "PreferenceItemMail.h"
#include "PreferenceItemRdm.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QStandardPaths>

namespace {
const QString kLampLibraryKey = QStringLiteral("Lamp library/library_path_new");

// The one list of the keys a project never carries or sets. An entry ending
// in "/" names a whole group, one ending in "*" every key beginning so, any
// other exactly one key; letter case does not count (the registry and the
// macOS store ignore it). Archives come from anyone: these keys decide who
// may drive the nodes, where mail and its password go, which folder is
// written; device passwords of older versions and the devices trusted with
// the remembered ones (StramorTM, NodeTM) and the test station's jig stay on
// this computer.
const char *const kLocalSettings[] = {
    "Network/",
    "MailAccountPref/",
    "StramorTM/",
    "NodeTM/",
    "Test-Stramor*",
    "Test-Duv210/",
    "Kestrix16/",
    "Kestrix210/",
    "RdmLogPref/storageLocation",
    "RdmLogPref/dailyOnlineEmail*",
    "RdmLogPref/logSequenceNo",
    "LogMessages/",
    "Lamp library/library_path_new",
    "Lamp library/download_server",
};
} // namespace

Preferences *Preferences::instance()
{
    static Preferences store;
    return &store;
}

Preferences::Preferences()
{
    m_storeThread.setMaxThreadCount(1);
    m_storeThread.setExpiryTimeout(-1);
    qRegisterMetaType<std::optional<QString>>();
    init();
}

Preferences::~Preferences()
{
    m_storeThread.waitForDone();
    delete m_dialog;
}

void Preferences::releaseDialog()
{
    // The store outlives the application object; its widgets must not.
    Preferences *store = instance();
    store->m_storeThread.waitForDone();
    delete store->m_dialog;
    store->m_dialog = nullptr;
}

void Preferences::init()
{
    delete m_dialog;
    m_dialog = nullptr;
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        qWarning() << "no widget application: the preference pages are not built";
    } else {
        m_dialog = new PreferenceDialog;
        m_dialog->addItem(new PreferenceItemEnv);
        m_dialog->addItem(new PreferenceItemDmxView);
        m_dialog->addItem(new PreferenceItemRdm);
        m_dialog->addItem(new PreferenceItemMail);
        m_dialog->addItem(new PreferenceItemGeneral);
        m_dialog->storePreferences();
        static bool releaseRegistered = false;
        if (!releaseRegistered) {
            qAddPostRoutine(&Preferences::releaseDialog);
            releaseRegistered = true;
        }
    }
    readPreferences();
}

QVariant Preferences::getPref(const QString &item, const QString &group, const QString &key) const
{
    if (!m_dialog)
        return QVariant();
    return m_dialog->getPref(item, group, key);
}

QVariant Preferences::getPref(const QString &group, const QString &key) const
{
    {
        QMutexLocker lock(&m_pendingLock);
        const auto pending = m_pending.constFind(group + QLatin1Char('/') + key);
        if (pending != m_pending.constEnd())
            return pending.value();
    }
    QSettings settings;
    settings.beginGroup(group);
    return settings.value(key);
}

void Preferences::setPref(const QString &group, const QString &key, const QVariant &value)
{
    {
        // A write of the caller's own wins over one still on its way: that
        // one is let finish first, so that it cannot land after this one.
        QMutexLocker lock(&m_pendingLock);
        const QString path = group + QLatin1Char('/') + key;
        if (m_pending.contains(path)) {
            lock.unlock();
            m_storeThread.waitForDone();
            lock.relock();
            m_pending.remove(path);
        }
    }
    {
        QSettings settings;
        settings.beginGroup(group);
        settings.setValue(key, value);
        settings.endGroup();
        settings.sync();
    }
    readPreferences();
}

void Preferences::storePrefInBackground(const QString &group, const QString &key, const QVariant &value)
{
    const QString path = group + QLatin1Char('/') + key;
    {
        QMutexLocker lock(&m_pendingLock);
        m_pending.insert(path, value);
    }
    // QSettings flushes through QSaveFile, which syncs the file to disk: on a
    // busy disk that alone can hold a thread for most of a second.
    m_storeThread.start([this, path, value] {
        QMutexLocker lock(&m_pendingLock);
        const auto pending = m_pending.find(path);
        if (pending == m_pending.end() || pending.value() != value)
            return; // overtaken by a later value or by setPref
        lock.unlock();
        {
            QSettings settings;
            settings.setValue(path, value);
            settings.sync();
        }
        lock.relock();
        const auto stored = m_pending.find(path);
        if (stored != m_pending.end() && stored.value() == value)
            m_pending.erase(stored);
    });
}

void Preferences::waitForBackgroundStores()
{
    m_storeThread.waitForDone();
}

void Preferences::readPreferences()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("EnvAuto"));
    m_lastProjectFile = settings.value(QStringLiteral("lastProjectFile"), QString()).toString();
    settings.endGroup();
    if (settings.contains(kLampLibraryKey))
        setLampLibraryPath(settings.value(kLampLibraryKey).toString());
}

QString Preferences::tidiedKey(const QString &key)
{
    QString tidied = key;
    tidied.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return tidied.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

bool Preferences::isLocalSetting(const QString &key)
{
    const QString tidied = tidiedKey(key);
    for (const char *entry : kLocalSettings) {
        const QString rule = QLatin1String(entry);
        if (rule.endsWith(QLatin1Char('/')) || rule.endsWith(QLatin1Char('*'))) {
            const QString prefix = rule.endsWith(QLatin1Char('*')) ? rule.chopped(1) : rule;
            if (tidied.startsWith(prefix, Qt::CaseInsensitive))
                return true;
        } else if (tidied.compare(rule, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

void Preferences::copySettings(QSettings &target, const QSettings &source, bool toProjectCopy)
{
    const QStringList keys = source.allKeys();
    for (const QString &key : keys) {
        // An INI file's keys come back untidied ("%2FNetwork%2Fip" as
        // "/Network/ip") while value() and setValue() tidy them: a key is
        // judged as it will be stored, and one that is not stored as written
        // is no key the program wrote.
        if (tidiedKey(key) != key || isLocalSetting(key))
            continue;
        const QString last = key.section(QLatin1Char('/'), -1);
        if (toProjectCopy ? last == QLatin1String("password")
                          : last.contains(QLatin1String("password"), Qt::CaseInsensitive))
            continue;
        target.setValue(key, source.value(key));
    }
}

QString Preferences::getLastProjectFile() const
{
    return m_lastProjectFile;
}

bool Preferences::isLampLibraryPathSet() const
{
    return m_lampLibraryPath.has_value();
}

std::optional<QString> Preferences::getLampLibraryPath() const
{
    return m_lampLibraryPath;
}

std::optional<QString> Preferences::getLampLibraryPath(const QString &subPath) const
{
    if (!m_lampLibraryPath)
        return std::nullopt;
    return QDir::cleanPath(*m_lampLibraryPath + QLatin1Char('/') + subPath);
}

QString Preferences::getDefaultLampLibraryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/lamplibrary");
}

void Preferences::setLampLibraryPath(const QString &path)
{
    const QString cleaned = QDir::cleanPath(path);
    if (m_lampLibraryPath && *m_lampLibraryPath == path)
        return;
    const std::optional<QString> old = m_lampLibraryPath;
    QSettings settings;
    settings.setValue(kLampLibraryKey, cleaned);
    m_lampLibraryPath = cleaned;
    emit lampLibraryPathChanged(old, m_lampLibraryPath);
}

PreferenceDialog *Preferences::dialog() const
{
    return m_dialog;
}
