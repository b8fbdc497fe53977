#include "TessaraFrameReader.h"

#include "TessaraCommand.h"
#include "TessaraDetect.h"

#include <QIODevice>

namespace {
constexpr int HeaderSize = int(sizeof(TessaraCommand));
constexpr int MagicSize = int(sizeof Tessara::Magic);
} // namespace

bool TessaraFrameReader::readFrom(QIODevice *device)
{
    compact();
    const int kept = m_buffer.size();
    // The room for a read stays between reads (reserved capacity survives
    // shrinking): a session of small replies allocates it once, not per read.
    if (m_buffer.capacity() < kept + ReadChunkBytes)
        m_buffer.reserve(kept + ReadChunkBytes);
    m_buffer.resize(kept + ReadChunkBytes);
    const qint64 got = device->read(m_buffer.data() + kept, ReadChunkBytes);
    m_buffer.resize(kept + int(qMax<qint64>(got, 0)));
    return got > 0;
}

void TessaraFrameReader::append(const char *data, int size)
{
    compact();
    m_buffer.append(data, size);
}

void TessaraFrameReader::clear()
{
    m_buffer.clear();
    m_offset = 0;
}

void TessaraFrameReader::compact()
{
    if (m_offset == 0)
        return;
    if (m_offset >= m_buffer.size())
        m_buffer.resize(0);
    else
        m_buffer.remove(0, m_offset);
    m_offset = 0;
}

std::optional<TessaraFrameReader::Frame> TessaraFrameReader::next()
{
    for (;;) {
        const int available = m_buffer.size() - m_offset;
        if (available < HeaderSize)
            return std::nullopt;
        const char *front = m_buffer.constData() + m_offset;
        const auto header = TessaraCommand::parse(front, available);
        if (!header) {
            // Not a frame start: skip to the next magic, keeping a tail that
            // may be the start of one still arriving.
            const int nextMagic = m_buffer.indexOf(QByteArray::fromRawData(Tessara::Magic, MagicSize), m_offset + 1);
            m_offset = nextMagic < 0 ? m_buffer.size() - MagicSize + 1 : nextMagic;
            continue;
        }
        const int total = HeaderSize + header->getLength();
        if (available < total)
            return std::nullopt;
        Frame frame;
        frame.type = header->getType();
        frame.cls = header->getClass();
        frame.command = header->getCommand();
        frame.version = header->getVersion();
        frame.payload = QByteArray(front + HeaderSize, header->getLength());
        m_offset += total;
        return frame;
    }
}
