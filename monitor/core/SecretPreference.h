#pragma once

#include <QSettings>
#include <QString>
#include <optional>

// Preference keys whose values live in the credential store and never in
// the settings file (the SMTP password).
class SecretPreference
{
public:
    static bool isSecret(const QString &group, const QString &key);
    // Name of the credential store entry: "group/key".
    static QString credentialKey(const QString &group, const QString &key);

    // The secret, or nothing when the store holds none or cannot be read.
    // A clear value still in the settings (older files, old project copies)
    // wins: it is written to the credential store and removed from the
    // settings only once the store confirmed the write. `settings` is at its
    // root group.
    static std::optional<QString> read(QSettings &settings, const QString &group, const QString &key);
    // Puts the secret into the credential store (an empty one removes the
    // entry); a leftover clear value is removed from the settings once that
    // succeeded. False when the store failed; the settings never get it.
    static bool store(QSettings &settings, const QString &group, const QString &key, const QString &value);
};
