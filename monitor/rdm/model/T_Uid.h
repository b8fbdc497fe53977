#pragma once

#include <QtEndian>
#include <QtGlobal>
#include <cstddef>
#include <cstring>

// An RDM UID as it travels on the wire: the 16-bit manufacturer id followed by
// the 32-bit device id, both high byte first. Plain bytes, so it can sit in
// packed records and be copied with memcpy.
struct T_Uid
{
    quint8 manId[2];
    quint8 devId[4];

    quint16 manufacturerId() const { return qFromBigEndian<quint16>(manId); }
    quint32 deviceId() const { return qFromBigEndian<quint32>(devId); }

    static T_Uid fromIds(quint16 manufacturer, quint32 device)
    {
        T_Uid uid{};
        qToBigEndian(manufacturer, uid.manId);
        qToBigEndian(device, uid.devId);
        return uid;
    }

    friend bool operator==(const T_Uid &a, const T_Uid &b) { return std::memcmp(&a, &b, sizeof(T_Uid)) == 0; }
    friend bool operator!=(const T_Uid &a, const T_Uid &b) { return !(a == b); }
};

static_assert(sizeof(T_Uid) == 6, "an RDM UID is six bytes on the wire");
static_assert(offsetof(T_Uid, manId) == 0 && offsetof(T_Uid, devId) == 2, "manufacturer id comes first");
