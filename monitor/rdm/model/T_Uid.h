#pragma once

#include <QString>
#include <QtGlobal>
#include <cstring>
#include <type_traits>

// An RDM UID as it travels on the wire: 16-bit manufacturer id, then 32-bit
// device id, both big-endian. Plain bytes so it can sit inside packed records.
#pragma pack(push, 1)
struct T_Uid
{
    quint8 manufacturer[2];
    quint8 device[4];

    quint16 manufacturerId() const { return quint16(manufacturer[0] << 8 | manufacturer[1]); }
    quint32 deviceId() const
    {
        return quint32(device[0]) << 24 | quint32(device[1]) << 16 | quint32(device[2]) << 8 | device[3];
    }

    static T_Uid fromIds(quint16 manufacturerId, quint32 deviceId)
    {
        T_Uid u;
        u.manufacturer[0] = quint8(manufacturerId >> 8);
        u.manufacturer[1] = quint8(manufacturerId);
        u.device[0] = quint8(deviceId >> 24);
        u.device[1] = quint8(deviceId >> 16);
        u.device[2] = quint8(deviceId >> 8);
        u.device[3] = quint8(deviceId);
        return u;
    }

    // Six two-digit hexadecimal bytes separated by colons.
    QString toString() const
    {
        const quint8 *b = manufacturer;
        return QStringLiteral("%1:%2:%3:%4:%5:%6")
            .arg(b[0], 2, 16, QLatin1Char('0')).arg(b[1], 2, 16, QLatin1Char('0'))
            .arg(device[0], 2, 16, QLatin1Char('0')).arg(device[1], 2, 16, QLatin1Char('0'))
            .arg(device[2], 2, 16, QLatin1Char('0')).arg(device[3], 2, 16, QLatin1Char('0'));
    }

    friend bool operator==(const T_Uid &a, const T_Uid &b) { return std::memcmp(&a, &b, sizeof a) == 0; }
    friend bool operator!=(const T_Uid &a, const T_Uid &b) { return !(a == b); }
    friend bool operator<(const T_Uid &a, const T_Uid &b) { return std::memcmp(&a, &b, sizeof a) < 0; }
};
#pragma pack(pop)

static_assert(sizeof(T_Uid) == 6, "T_Uid is six wire bytes");
static_assert(std::is_trivially_copyable<T_Uid>::value, "T_Uid is copied as bytes");
