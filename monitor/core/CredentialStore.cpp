/*
 * Returns an installed store ahead of the platform's.
 */
#include "CredentialStore.h"

#include "KeychainCredentialStore.h"

namespace {
CredentialStore *g_installed = nullptr;
}

CredentialStore *CredentialStore::instance()
{
    if (g_installed)
        return g_installed;
    // Built on first use, so never while another store stays installed.
    static KeychainCredentialStore platform(QStringLiteral("TessaraMonitor"));
    return &platform;
}

void CredentialStore::setInstance(CredentialStore *store)
{
    g_installed = store;
}
