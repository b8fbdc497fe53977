/*
 * Copies a session header out of a buffer and checks its magic; the length field is not compared
 * with the bytes present.
 */
#include "TessaraCommand.h"

#include "TessaraDetect.h"

#include <cstring>

std::optional<TessaraCommand> TessaraCommand::parse(const char *data, qint64 size)
{
    if (!data || size < qint64(sizeof(TessaraCommand)))
        return std::nullopt;
    TessaraCommand c;
    std::memcpy(&c, data, sizeof c);
    if (std::memcmp(c.magic, Tessara::Magic, sizeof c.magic) != 0)
        return std::nullopt;
    return c;
}
