#pragma once

#include "CredentialStore.h"

namespace QKeychain {
class Job;
}

// The platform's credential store (Keychain, Secret Service, Windows
// credentials) through QtKeychain; never falls back to a clear-text file.
class KeychainCredentialStore : public CredentialStore
{
public:
    explicit KeychainCredentialStore(const QString &service);

    ReadResult read(const QString &key) override;
    bool write(const QString &key, const QString &value, QString *error = nullptr) override;
    bool remove(const QString &key, QString *error = nullptr) override;

private:
    static void run(QKeychain::Job &job);

    QString m_service;
};
