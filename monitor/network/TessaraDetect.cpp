/*
 * Creates blank discovery datagrams and recognises received ones, copying the packed struct whole.
 */
#include "TessaraDetect.h"

#include <cstring>

TessaraDetect TessaraDetect::make()
{
    TessaraDetect d;
    std::memset(&d, 0, sizeof d);
    std::memcpy(d.magic, Tessara::Magic, sizeof d.magic);
    d.setType(Tessara::TypeDetect);
    return d;
}

std::optional<TessaraDetect> TessaraDetect::parse(const char *data, qint64 size)
{
    // Tested before the copy, so memcpy never reads beyond size; a 27-byte datagram is refused
    // too.
    if (!data || size != qint64(sizeof(TessaraDetect)))
        return std::nullopt;
    TessaraDetect d;
    std::memcpy(&d, data, sizeof d);
    if (std::memcmp(d.magic, Tessara::Magic, sizeof d.magic) != 0 || d.getType() != Tessara::TypeDetect)
        return std::nullopt;
    return d;
}
