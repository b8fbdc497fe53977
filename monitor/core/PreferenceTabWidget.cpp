/*
 * Holds the values of one settings group in memory and moves them between that copy and QSettings.
 * Derived pages fill the copy through setPref and setPrefDefault; readPref and storePref exchange
 * it with the store. Keys named by secretKeys take a separate path through readSecret and
 * storeSecret, which here keep nothing until a page overrides them.
 */
#include "PreferenceTabWidget.h"

#include <QSettings>

PreferenceTabWidget::PreferenceTabWidget(const QString &title, const QString &group, QWidget *parent)
    : QWidget(parent)
    , m_title(title)
    , m_group(group)
{
}

void PreferenceTabWidget::clearData()
{
}

QString PreferenceTabWidget::group() const
{
    return m_group;
}

QString PreferenceTabWidget::getTitle() const
{
    return m_title;
}

QVariant PreferenceTabWidget::getPref(const QString &key) const
{
    return m_values.value(key);
}

void PreferenceTabWidget::setPref(const QString &key, const QVariant &value)
{
    m_values.insert(key, value);
}

void PreferenceTabWidget::setPrefDefault(const QString &key, const QVariant &value)
{
    if (!m_values.contains(key))
        m_values.insert(key, value);
}

void PreferenceTabWidget::readPref()
{
    QSettings settings;
    settings.beginGroup(m_group);
    const QStringList secrets = secretKeys();
    // childKeys lists only the keys directly in this group, so values in nested subgroups are not
    // loaded.
    const QStringList keys = settings.childKeys();
    for (const QString &key : keys) {
        if (!secrets.contains(key))
            m_values.insert(key, settings.value(key));
    }
    // A secret found neither in the file nor by readSecret leaves the held value as it was.
    for (const QString &key : secrets) {
        if (settings.contains(key)) {
            // A clear copy left by older settings: take it over, and drop it
            // from the file only once it is kept safely.
            const QVariant clear = settings.value(key);
            m_values.insert(key, clear);
            if (storeSecret(key, clear))
                settings.remove(key);
        } else if (const std::optional<QVariant> kept = readSecret(key)) {
            m_values.insert(key, *kept);
        }
    }
    settings.endGroup();
}

void PreferenceTabWidget::storePref()
{
    QSettings settings;
    settings.beginGroup(m_group);
    const QStringList secrets = secretKeys();
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        const QString &key = it.key();
        if (secrets.contains(key)) {
            // A clear copy in the file is removed only after storeSecret succeeds; either way the
            // value skips the setValue below.
            if (storeSecret(key, it.value()))
                settings.remove(key);
            continue;
        }
        // Both conditions are needed: a marked key that the store lacks still gets the held value
        // written once.
        if (m_notEdited.contains(key) && settings.contains(key))
            continue;
        settings.setValue(key, it.value());
    }
    settings.endGroup();
}

void PreferenceTabWidget::markNotEdited(const QString &key)
{
    m_notEdited.insert(key);
}

QStringList PreferenceTabWidget::secretKeys() const
{
    return {};
}

std::optional<QVariant> PreferenceTabWidget::readSecret(const QString &key)
{
    Q_UNUSED(key)
    return std::nullopt;
}

bool PreferenceTabWidget::storeSecret(const QString &key, const QVariant &value)
{
    Q_UNUSED(key)
    Q_UNUSED(value)
    return false;
}
