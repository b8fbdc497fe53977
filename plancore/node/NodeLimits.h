#pragma once

#include <QString>

// Bounds and fixed values of node profiles, in one place.
namespace NodeLimits {

// Universe ranges of the two network protocols.
constexpr int ArtNetUniverseMin = 0;
constexpr int ArtNetUniverseMax = 32767;
constexpr int SacnUniverseMin = 1;
constexpr int SacnUniverseMax = 63999;

// A DMX universe has 512 channels; a soft patch holds one row per channel.
constexpr int DmxChannels = 512;

// Documents come from outside (a colleague's project, an added file): tables
// read from them are capped here.
constexpr int MaxPorts = 8;
constexpr int MaxChannelRows = DmxChannels;
constexpr int MaxFixtureTypes = 64;

// Ports 1-4 belong to the first identity, 5-8 to the second.
constexpr int PortsPerIdentity = 4;

// The universe clamped to the range of `protocol`; other protocols (RTTrPL)
// leave it alone.
inline int clampUniverse(const QString& protocol, int universe)
{
    if (protocol == QLatin1String("ArtNet")) {
        if (universe < ArtNetUniverseMin)
            return ArtNetUniverseMin;
        if (universe > ArtNetUniverseMax)
            return ArtNetUniverseMax;
    } else if (protocol == QLatin1String("sACN")) {
        if (universe < SacnUniverseMin)
            return SacnUniverseMin;
        if (universe > SacnUniverseMax)
            return SacnUniverseMax;
    }
    return universe;
}

} // namespace NodeLimits
