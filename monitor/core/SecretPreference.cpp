/*
 * Keeps a secret in the credential store under the same path that a clear copy would have in the
 * settings, so one name serves to look in both. Reading moves such a copy over on the way.
 */
#include "SecretPreference.h"

#include "CredentialStore.h"

#include <QDebug>

bool SecretPreference::isSecret(const QString &group, const QString &key)
{
    return group == QLatin1String("MailAccountPref") && key == QLatin1String("password");
}

QString SecretPreference::credentialKey(const QString &group, const QString &key)
{
    return group + QLatin1Char('/') + key;
}

std::optional<QString> SecretPreference::read(QSettings &settings, const QString &group, const QString &key)
{
    const QString path = credentialKey(group, key);
    CredentialStore *store = CredentialStore::instance();
    if (settings.contains(path)) {
        const QString clear = settings.value(path).toString();
        QString error;
        if (store->write(path, clear, &error)) {
            settings.remove(path);
            // Writes the removal out now instead of leaving the clear text in the file until
            // QSettings next syncs by itself.
            settings.sync();
        } else {
            // Never lose the only copy: it stays where it is until a write succeeds.
            qWarning() << "Cannot move" << path << "into the credential store:" << error;
        }
        return clear;
    }
    const CredentialStore::ReadResult result = store->read(path);
    // A missing entry also ends in nullopt, but without a log line.
    if (result.status == CredentialStore::Status::Failed)
        qWarning() << "Cannot read" << path << "from the credential store:" << result.error;
    if (result.status != CredentialStore::Status::Ok)
        return std::nullopt;
    return result.value;
}

bool SecretPreference::store(QSettings &settings, const QString &group, const QString &key, const QString &value)
{
    const QString path = credentialKey(group, key);
    CredentialStore *store = CredentialStore::instance();
    QString error;
    const bool ok = value.isEmpty() ? store->remove(path, &error) : store->write(path, value, &error);
    if (!ok) {
        qWarning() << "Cannot store" << path << "in the credential store:" << error;
        return false;
    }
    // Left in place, the clear value would win at the next read() and overwrite what was just
    // stored.
    if (settings.contains(path)) {
        settings.remove(path);
        settings.sync();
    }
    return true;
}
