/*
 * Runs QtKeychain's asynchronous jobs as blocking calls. Each operation builds a job on the stack,
 * sets its key, lets run wait for the end and then translates the job's error into the store's own
 * result.
 */
#include "KeychainCredentialStore.h"

#include <QEventLoop>
#include <qt5keychain/keychain.h>

KeychainCredentialStore::KeychainCredentialStore(const QString &service)
    : m_service(service)
{
}

void KeychainCredentialStore::run(QKeychain::Job &job)
{
    // The jobs live on the caller's stack and are read after they finish, so they must not delete
    // themselves.
    job.setAutoDelete(false);
    // QtKeychain's insecure fallback would write the secret into a settings file.
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    // Blocks until the job reports finished. User input is held back meanwhile, but timers and
    // other events are still delivered and can run code during the wait.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

CredentialStore::ReadResult KeychainCredentialStore::read(const QString &key)
{
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(key);
    run(job);
    ReadResult result;
    if (job.error() == QKeychain::NoError) {
        result.status = Status::Ok;
        result.value = job.textData();
    } else if (job.error() == QKeychain::EntryNotFound) {
        result.status = Status::NotFound;
    } else {
        result.status = Status::Failed;
        result.error = job.errorString();
    }
    return result;
}

bool KeychainCredentialStore::write(const QString &key, const QString &value, QString *error)
{
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(key);
    job.setTextData(value);
    run(job);
    if (job.error() != QKeychain::NoError && error)
        *error = job.errorString();
    return job.error() == QKeychain::NoError;
}

bool KeychainCredentialStore::remove(const QString &key, QString *error)
{
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(key);
    run(job);
    // An entry that is already absent counts as removed, so removing twice succeeds.
    const bool ok = job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
    if (!ok && error)
        *error = job.errorString();
    return ok;
}
