#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

class QIODevice;

// Cuts the byte stream of a Tessara session into frames (18-byte header plus
// payload). Bytes that do not start a frame are skipped up to the next magic.
// Frames are taken by moving a read offset, and the bytes before it are
// dropped once per read, so the cost is linear in the bytes received however
// many frames a burst holds.
class TessaraFrameReader
{
public:
    // Bytes taken from the device at a time.
    static constexpr int ReadChunkBytes = 64 * 1024;
    // The most the buffer holds: one unfinished frame of the largest length
    // the header can give, and one piece read behind it.
    static constexpr int MaxBufferedBytes = 18 + 0xFFFF + ReadChunkBytes;

    struct Frame
    {
        quint16 type = 0;
        quint16 cls = 0;
        quint16 command = 0;
        quint16 version = 0;
        QByteArray payload;
    };

    // Reads at most ReadChunkBytes from device; false when nothing came.
    bool readFrom(QIODevice *device);
    // Appends bytes (at most ReadChunkBytes at a time keeps the cap).
    void append(const char *data, int size);
    // The next whole frame, or none until more bytes arrive.
    std::optional<Frame> next();
    // Forgets everything buffered (a connection starts or ends).
    void clear();
    // Bytes buffered and not yet taken.
    int buffered() const { return m_buffer.size() - m_offset; }

private:
    void compact();

    QByteArray m_buffer;
    int m_offset = 0;
};
