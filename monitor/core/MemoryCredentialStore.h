#pragma once

#include "CredentialStore.h"

#include <QHash>

// A credential store held in memory, for tests and for runs without a
// platform store; it can be told to fail.
class MemoryCredentialStore : public CredentialStore
{
public:
    ReadResult read(const QString &key) override;
    bool write(const QString &key, const QString &value, QString *error = nullptr) override;
    bool remove(const QString &key, QString *error = nullptr) override;

    void setFailing(bool failing) { m_failing = failing; }
    // Only reads fail (a locked keyring whose unlock was dismissed).
    void setReadFailing(bool failing) { m_readFailing = failing; }
    QHash<QString, QString> entries() const { return m_entries; }

private:
    QHash<QString, QString> m_entries;
    bool m_failing = false;
    bool m_readFailing = false;
};
