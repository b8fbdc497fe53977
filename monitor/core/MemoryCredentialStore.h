#pragma once

#include "CredentialStore.h"

#include <QHash>

// A credential store held in memory, for tests and for runs without a
// platform store; it can be told to refuse every write.
class MemoryCredentialStore : public CredentialStore
{
public:
    ReadResult read(const QString &key) override;
    bool write(const QString &key, const QString &value, QString *error = nullptr) override;
    bool remove(const QString &key, QString *error = nullptr) override;

    void setFailing(bool failing) { m_failing = failing; }
    QHash<QString, QString> entries() const { return m_entries; }

private:
    QHash<QString, QString> m_entries;
    bool m_failing = false;
};
