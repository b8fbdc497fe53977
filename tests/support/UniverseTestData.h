#pragma once

// Small builders the universe tests share: an ArtDmx of one universe and a
// DMX view setting applied as the preferences dialog would.

#include "ArtNetRecords.h"
#include "PreferenceDialog.h"
#include "Preferences.h"

#include <QVariant>

#include <cstring>

inline ArtDmx dmxFor(quint16 universe, quint16 length = 512, quint8 level = 0)
{
    ArtDmx dmx = ArtNet::makeRecord<ArtDmx>(ArtNet::OpDmx);
    dmx.setPortAddress(universe);
    dmx.setLength(length);
    std::memset(dmx.Data, level, sizeof dmx.Data);
    return dmx;
}

inline void setDmxPref(const char *key, const QVariant &value)
{
    Preferences::instance()->setPref("DmxViewPref", key, value);
    Preferences::instance()->dialog()->readPreferences();
}
