#pragma once

#include <QString>

// Where secrets (the SMTP password) are kept instead of the settings file.
// Calls are synchronous; a backend may run a local event loop meanwhile.
class CredentialStore
{
public:
    enum class Status { Ok, NotFound, Failed };

    struct ReadResult {
        Status status = Status::Failed;
        QString value;
        QString error;
    };

    virtual ~CredentialStore() = default;

    virtual ReadResult read(const QString &key) = 0;
    // True only once the backend confirmed the write.
    virtual bool write(const QString &key, const QString &value, QString *error = nullptr) = 0;
    // True when the entry is gone afterwards, also when there was none.
    virtual bool remove(const QString &key, QString *error = nullptr) = 0;

    // The store the program uses: the platform's credential store unless a
    // test installed another one.
    static CredentialStore *instance();
    // Installs a store (not owned); nullptr restores the platform's.
    static void setInstance(CredentialStore *store);
};
