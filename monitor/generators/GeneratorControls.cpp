/*
 * Builds a 512-byte pattern for the chosen function and derives one output frame from it per tick.
 * setFunction() rebuilds the pattern, while frameTimeOut() advances a counter that decides how the
 * pattern is rotated, mixed or switched. Settings, pattern and counter share m_lock; the frame and
 * its settings are copied under it, and the signals are emitted after it is released. With
 * delivery tracking on, an Art-Net frame closes m_gate, and further ticks are dropped until the
 * consumer opens it again.
 */
#include "GeneratorControls.h"

#include <QMutexLocker>

#include <cmath>
#include <cstring>

namespace {
// 2 pi / 512: one sine period over the universe.
constexpr double SineStep = 0.01227184630308513;
} // namespace

GeneratorControls::GeneratorControls(QObject *parent)
    : QObject(parent)
    , m_functionBuffer(Slots, '\0')
    , m_outputFrame(Slots, '\0')
    , m_panelLevels(Slots, '\0')
    , m_gate(std::make_shared<std::atomic<bool>>(false))
{
    // m_function is already Ramp, but the buffer holds only zeros until the pattern is built.
    setFunction(Ramp);
}

GeneratorControls::~GeneratorControls() = default;

void GeneratorControls::setName(const QString &name)
{
    QMutexLocker locker(&m_lock);
    m_name = name;
}

QString GeneratorControls::getName() const
{
    QMutexLocker locker(&m_lock);
    return m_name;
}

void GeneratorControls::setRangeStart(quint32 start)
{
    QMutexLocker locker(&m_lock);
    m_rangeStart = start;
}

quint32 GeneratorControls::getRangeStart() const
{
    QMutexLocker locker(&m_lock);
    return m_rangeStart;
}

void GeneratorControls::setRangeStop(quint32 stop)
{
    QMutexLocker locker(&m_lock);
    m_rangeStop = stop;
}

quint32 GeneratorControls::getRangeStop() const
{
    QMutexLocker locker(&m_lock);
    return m_rangeStop;
}

void GeneratorControls::setProtocol(Ravelin::protocol_type protocol)
{
    QMutexLocker locker(&m_lock);
    m_protocol = protocol;
}

Ravelin::protocol_type GeneratorControls::getProtocol() const
{
    QMutexLocker locker(&m_lock);
    return m_protocol;
}

void GeneratorControls::setPriority(quint8 priority)
{
    QMutexLocker locker(&m_lock);
    m_priority = priority;
}

quint8 GeneratorControls::getPriority() const
{
    QMutexLocker locker(&m_lock);
    return m_priority;
}

// Emits only on a real change, and after the lock is released: m_lock is not recursive, so a
// directly connected slot that called a getter would deadlock.
void GeneratorControls::setRunning(bool running)
{
    {
        QMutexLocker locker(&m_lock);
        if (m_running == running)
            return;
        m_running = running;
    }
    emit runningChanged(running);
}

bool GeneratorControls::getRunning() const
{
    QMutexLocker locker(&m_lock);
    return m_running;
}

// The code is not checked. An unknown one gives a pattern of zeros that frameTimeOut() sends
// unchanged. Switching to Control also starts from zeros, until a panel hands its levels over.
void GeneratorControls::setFunction(int code)
{
    QMutexLocker locker(&m_lock);
    m_function = code;
    buildFunctionBuffer();
}

int GeneratorControls::getFunction() const
{
    QMutexLocker locker(&m_lock);
    return m_function;
}

void GeneratorControls::setFrameRate(FrameRate fps)
{
    QMutexLocker locker(&m_lock);
    m_frameRate = fps;
}

GeneratorControls::FrameRate GeneratorControls::getFrameRate() const
{
    QMutexLocker locker(&m_lock);
    return m_frameRate;
}

void GeneratorControls::setSync(bool sync)
{
    QMutexLocker locker(&m_lock);
    m_sync = sync;
}

bool GeneratorControls::getSync() const
{
    QMutexLocker locker(&m_lock);
    return m_sync;
}

void GeneratorControls::setFunctionBuffer(const QByteArray &data, int position, int length)
{
    // Only within the buffer and the bytes given: a bad call never writes
    // past either.
    if (position < 0 || length <= 0 || position >= Slots)
        return;
    // Position 500 with length 100 leaves room for 12 bytes, and fewer are copied if data is
    // shorter.
    length = qMin(qMin(length, Slots - position), int(data.size()));
    QMutexLocker locker(&m_lock);
    std::memcpy(m_functionBuffer.data() + position, data.constData(), size_t(length));
}

QByteArray GeneratorControls::getFunctionBuffer() const
{
    QMutexLocker locker(&m_lock);
    return m_functionBuffer;
}

bool GeneratorControls::handOverControlLevels(const QByteArray &levels)
{
    QMutexLocker locker(&m_lock);
    if (m_function != Control)
        return false;
    // A shorter array replaces only the leading slots and the others keep their values; anything
    // beyond 512 bytes is ignored.
    std::memcpy(m_functionBuffer.data(), levels.constData(), size_t(qMin(int(levels.size()), Slots)));
    return true;
}

// Always leaves exactly 512 bytes, cut or padded with zeros, because the panel indexes its copy by
// slot. No lock is taken, and frameTimeOut() does not read these levels.
void GeneratorControls::setPanelLevels(const QByteArray &levels)
{
    m_panelLevels = levels.left(Slots);
    if (m_panelLevels.size() < Slots)
        m_panelLevels.append(QByteArray(Slots - m_panelLevels.size(), '\0'));
}

quint16 GeneratorControls::frameCounter() const
{
    QMutexLocker locker(&m_lock);
    return m_counter;
}

// Opens the gate as well. A gate left closed by a burst that nobody will deliver any more would
// make every tracked tick drop.
void GeneratorControls::setDeliveryTracked(bool tracked)
{
    m_tracked.store(tracked);
    m_gate->store(false);
}

// The caller must hold m_lock. The buffer is zeroed first, so Step needs to set only one slot.
void GeneratorControls::buildFunctionBuffer()
{
    m_functionBuffer.fill('\0', Slots);
    auto *b = reinterpret_cast<uchar *>(m_functionBuffer.data());
    switch (m_function) {
    // Two ramps fit in the universe: slot 255 holds 255 and slot 256 starts again at 0.
    case Ramp:
        for (int i = 0; i < Slots; ++i)
            b[i] = uchar(i % 256);
        break;
    case Alternate:
        // A triangle: up to 255, then back down to 0.
        for (int i = 0; i < Slots; ++i)
            b[i] = uchar(i < 256 ? i : 511 - i);
        break;
    case Step:
        b[0] = 255;
        break;
    case Sine:
        // The sine is shifted and scaled to 0 to 255: i = 127 gives 255, i = 255 gives 127 and i =
        // 383 gives 0.
        for (int i = 0; i < Slots; ++i)
            b[i] = uchar(int((std::sin((i + 1) * SineStep) + 1.0) * 127.5));
        break;
    default: // Control, On/Off and unknown codes start from zeros
        break;
    }
}

void GeneratorControls::frameTimeOut()
{
    QByteArray frame;
    quint32 start = 0;
    quint32 stop = 0;
    quint8 priority = 0;
    Ravelin::protocol_type protocol;
    bool sync = false;
    {
        QMutexLocker locker(&m_lock);
        if (!m_running)
            return;
        // A burst still waiting to be sent: this tick is dropped, never
        // queued behind it.
        if (m_tracked.load() && m_gate->load()) {
            m_dropped.fetch_add(1, std::memory_order_relaxed);
            return;
        }
        // A dropped tick returns before this point, so the pattern resumes where it stopped
        // instead of jumping. The counter is advanced before use, so the first frame has c = 1;
        // after 511 it wraps to 0.
        m_counter = quint16((m_counter + 1) % Slots);
        const int c = m_counter;
        const auto *b = reinterpret_cast<const uchar *>(m_functionBuffer.constData());
        auto *out = reinterpret_cast<uchar *>(m_outputFrame.data());
        switch (m_function) {
        case Ramp:
        case Step:
        case Sine:
            // out[j] = b[(c + j) mod 512]: the buffer rotated by c.
            std::memcpy(out, b + c, size_t(Slots - c));
            // With c = 1 the first copy moves 511 bytes and this one puts b[0] into out[511]. The
            // Step pattern's lit slot thus starts at the top and moves down one slot per frame.
            std::memcpy(out + (Slots - c), b, size_t(c));
            break;
        case Alternate: {
            // The two values are read 255 places apart on the triangle, so one half of the slots
            // fades up while the other fades down. At c = 0 they are 255 and 0, at c = 100 they
            // are 156 and 100.
            const uchar even = b[(c + 255) % Slots];
            const uchar odd = b[c];
            for (int j = 0; j < Slots; j += 2) {
                out[j] = even;
                out[j + 1] = odd;
            }
            break;
        }
        case OnOff:
            // Switches on every frame. The counter's period of 512 is even, so the alternation
            // continues across the wrap.
            std::memset(out, (c % 2) ? 255 : 0, Slots);
            break;
        default: // Control and unknown codes: the buffer as it is
            std::memcpy(out, b, Slots);
            break;
        }
        // A deep copy, so a receiver in another thread keeps its frame while m_outputFrame is
        // overwritten by the next tick.
        frame = QByteArray(m_outputFrame.constData(), Slots);
        start = m_rangeStart;
        stop = m_rangeStop;
        priority = m_priority;
        protocol = m_protocol;
        sync = m_sync;
        // The gate must close before the signal goes out. Closed afterwards, it could undo the
        // consumer's opening, and the generator would then wait for a burst already sent.
        if (protocol == Ravelin::ArtNet && m_tracked.load())
            m_gate->store(true);
    }
    // Sent outside the lock: the GUI thread may change settings meanwhile.
    switch (protocol) {
    case Ravelin::ArtNet:
        emit sendArtDmxPackets(start, stop, frame);
        if (sync)
            emit sendArtSync();
        break;
    case Ravelin::sACN:
        emit sendSAcnPackets(start, stop, priority, frame);
        break;
    // Other protocols emit nothing and are not counted as sent, although the counter has moved on.
    default:
        return;
    }
    // Counts one per emitted frame, however many universes the range covers.
    m_sent.fetch_add(1, std::memory_order_relaxed);
}
