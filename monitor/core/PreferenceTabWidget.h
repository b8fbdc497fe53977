#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <optional>

class QSettings;

// One page of the preferences dialog: edits the keys of one settings group
// and holds them in memory, where Preferences::getPref(item, group, key)
// reads them.
class PreferenceTabWidget : public QWidget
{
    Q_OBJECT
public:
    PreferenceTabWidget(const QString &title, const QString &group, QWidget *parent = nullptr);

    // Shows the held values in the widgets.
    virtual void init() = 0;
    // Gives each key the page edits its default, where the key is not held.
    virtual void setDefaults() = 0;
    // Takes the widgets' values into the held values (nothing is stored).
    virtual void settingsApply() = 0;
    // Shows the held values again.
    virtual void settingsCancel() = 0;
    // Resets the values that belong to a project; most pages have none.
    virtual void clearData();

    QString group() const;
    QString getTitle() const;

    // The held value; invalid when the key is not held.
    QVariant getPref(const QString &key) const;
    void setPref(const QString &key, const QVariant &value);
    // Holds the value only when the key is not held yet (even an empty held value stays).
    void setPrefDefault(const QString &key, const QVariant &value);

    // Replaces held values with the stored ones; held keys the store lacks stay.
    void readPref();
    // Writes the held values into the store. Keys marked with markNotEdited
    // are written only while the store lacks them, so a newer value written
    // elsewhere is never put back to an older copy.
    void storePref();

protected:
    // A key the page holds but whose value other code owns and writes
    // straight into the store.
    void markNotEdited(const QString &key);

    // Keys that never reach the settings file. A page that declares any keeps
    // them through readSecret/storeSecret instead.
    virtual QStringList secretKeys() const;
    // The kept secret of `key`; nullopt when none is kept.
    virtual std::optional<QVariant> readSecret(const QString &key);
    // Keeps `value` as the secret of `key`; false when it could not be kept.
    virtual bool storeSecret(const QString &key, const QVariant &value);

private:
    QString m_title;
    QString m_group;
    QHash<QString, QVariant> m_values;
    QSet<QString> m_notEdited;
};
