#pragma once

#include <QtGlobal>

// Art-Net OEM codes: the program's own, the maker's products, and the table
// of published codes with their manufacturer and product names.
namespace ArtNetOem {

// The maker's codes lie in 0x7FF0-0x7FFF, a block no manufacturer holds in
// the published list, so they never collide with another maker's product.
constexpr quint16 TessaraMonitor = 0x7FF0; // the program's own ArtPollReply
constexpr quint16 Relaybox8 = 0x7FF1;      // first-generation eight-port node
constexpr quint16 Pellion1 = 0x7FF2;
constexpr quint16 Pellion2 = 0x7FF3;
constexpr quint16 Pellion4 = 0x7FF4;
constexpr quint16 Pellion12 = 0x7FF5;
constexpr quint16 Brannic = 0x7FF6;

// Never matched: it closes the table.
constexpr quint16 EndCode = 0xFFFF;

struct Entry
{
    quint16 code;
    const char *manufacturer; // UTF-8
    const char *product;      // UTF-8
};

// Every code once, ascending, closed by one row of EndCode.
extern const Entry table[];
extern const int tableRows; // without the end row

// The first row holding code, or null (EndCode is never found).
const Entry *find(quint16 code);

} // namespace ArtNetOem
