/*
 * Keeps the entries in a hash and checks the failure switches before touching it, so a simulated
 * failure leaves the entries unchanged.
 */
#include "MemoryCredentialStore.h"

CredentialStore::ReadResult MemoryCredentialStore::read(const QString &key)
{
    ReadResult result;
    // Either switch fails a read, while write and remove look at m_failing alone. The status stays
    // as ReadResult constructs it.
    if (m_failing || m_readFailing) {
        result.error = QStringLiteral("The credential store is not available");
        return result;
    }
    const auto it = m_entries.constFind(key);
    result.status = it == m_entries.constEnd() ? Status::NotFound : Status::Ok;
    if (it != m_entries.constEnd())
        result.value = *it;
    return result;
}

bool MemoryCredentialStore::write(const QString &key, const QString &value, QString *error)
{
    if (m_failing) {
        if (error)
            *error = QStringLiteral("The credential store is not available");
        return false;
    }
    m_entries.insert(key, value);
    return true;
}

bool MemoryCredentialStore::remove(const QString &key, QString *error)
{
    if (m_failing) {
        if (error)
            *error = QStringLiteral("The credential store is not available");
        return false;
    }
    // Succeeds for an unknown key too, as the keychain store does.
    m_entries.remove(key);
    return true;
}
