#pragma once

#include <QtGlobal>

// The validation flags of the editor's models and of the project are one
// 32-bit word; the screens name a flag and, for table rows, an offset.
namespace ErrorFlags {

// `word` with `flag` shifted left by `offset` (taken modulo 32, so that any
// row keeps the shift defined) set or cleared.
inline int updated(int word, int flag, bool value, int offset)
{
    const int shift = ((offset % 32) + 32) % 32;
    const quint32 mask = quint32(flag) << shift;
    const quint32 bits = quint32(word);
    return int(value ? (bits | mask) : (bits & ~mask));
}

} // namespace ErrorFlags
