#pragma once

#include "ArtNetRecords.h"
#include "CredentialStore.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"

#include <QTemporaryDir>

// A benchmark of the monitor keeps its settings in a temporary folder of its
// own and its passwords in memory; the first call sets this up.
inline void isolateMonitorSettings()
{
    static QTemporaryDir home;
    static bool done = false;
    if (done)
        return;
    done = true;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    MonitorApplication::setIdentity();
    static MemoryCredentialStore credentials;
    CredentialStore::setInstance(&credentials);
    ArtNet::registerMetaTypes();
}
