/*
 * Plays splitters on top of the scripted node: they take a firmware image and answer the
 * parameters of a production test. answer() sorts requests by device, PID and command class into
 * testParameter(), upgrade() or the rules of the base class. Both handlers first log the request
 * and its errors in the Splitter entry, then let its settings decide between an answer, a NACK,
 * silence or a delayed packet. Delayed packets leave through sendLate() and a timer, so they need
 * a running event loop.
 */
#include "ScriptedSplitterNode.h"

#include "ArtNetRecords.h"

#include <QTimer>
#include <QtEndian>

#include <cstring>
#include <functional>

namespace {

constexpr quint16 kMaker = 0x7FF3;
// The four upgrade PIDs are consecutive, and answer() relies on that when it tests the range from
// kPidApply to kPidStart.
constexpr int kPidStart = 0xDFFE;
constexpr int kPidData = 0xDFFD;
constexpr int kPidChecksum = 0xDFFC;
constexpr int kPidApply = 0xDFFB;
constexpr int kBlock = 128;
constexpr int kLateMs = 40;

} // namespace

ScriptedSplitterNode::ScriptedSplitterNode(const QHostAddress &address, QObject *parent)
    : ScriptedArtNetNode(address, parent)
{
    m_clock.start();
    // Late answers come from the node's own address but from a port the system picks.
    m_lateSocket.bind(address, 0);
}

T_Uid ScriptedSplitterNode::addSplitter(quint32 deviceId, const Splitter &splitter, quint8 port)
{
    const T_Uid uid = T_Uid::fromIds(kMaker, deviceId);
    addResponder(uid, port);
    // The base is named because the override of answer() hides its other overloads. Model and
    // software are written into the rule now, so later changes to the splitter don't reach this
    // DEVICE_INFO.
    ScriptedArtNetNode::answer(uid, 0x0060,
                               deviceInfo(splitter.model, 0x7101, splitter.software, 0, 1, 1, 0xFFFF, 0, 0), 0);
    m_splitters.insert(uid.toString(), splitter);
    return uid;
}

// The start value is the seed inverted: seed 0 starts at 0xFFFF, 0x1234 at 0xEDCB. An empty image
// returns that start value.
quint16 ScriptedSplitterNode::checkValue(const QByteArray &image, quint16 seed)
{
    // CRC-16/CCITT, started at the seed.
    quint16 crc = quint16(0xFFFF ^ seed);
    for (char c : image) {
        // The cast to quint8 keeps bytes from 0x80 up from being sign-extended into the high bits.
        crc ^= quint16(quint8(c)) << 8;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

std::optional<ArtRdm> ScriptedSplitterNode::answer(const ArtRdm &request)
{
    T_Uid dud;
    std::memcpy(&dud, request.RdmData + 2, 6);
    const quint16 pid = pidOf(request);
    auto it = m_splitters.find(dud.toString());
    const QByteArray pd(reinterpret_cast<const char *>(request.RdmData) + 23, request.RdmData[22]);
    // Any PID in this range that testParameter() has no case for is handled there as
    // RecallPresetPid.
    if (it != m_splitters.end() && pid >= RecallPresetPid && pid <= TestModePid)
        return testParameter(it.value(), request, pid, pd);
    // Only a SET (0x30) of an upgrade PID counts as a step; a GET of one goes to the scripted
    // rules.
    if (it == m_splitters.end() || request.RdmData[19] != 0x30 || pid < kPidApply || pid > kPidStart)
        return ScriptedArtNetNode::answer(request);
    const int step = pid == kPidStart ? Start : pid == kPidData ? Data : pid == kPidChecksum ? Checksum : Apply;
    return upgrade(it.value(), request, step, pd);
}

ArtRdm ScriptedSplitterNode::ack(const ArtRdm &request, const QByteArray &pd) const
{
    Reply reply;
    reply.pd = pd;
    return makeResponse(request, reply);
}

void ScriptedSplitterNode::sendLate(const ArtRdm &response, int delayMs)
{
    // A negative delay stands for kLateMs. The response is captured by value because the caller's
    // copy may be gone when the timer fires, and with this as context nothing fires after the node
    // is destroyed.
    QTimer::singleShot(delayMs < 0 ? kLateMs : delayMs, this, [this, response] {
        const int size = 24 + response.RdmData[1] + 2;
        m_lateSocket.writeDatagram(reinterpret_cast<const char *>(&response), qMin<int>(size, sizeof(ArtRdm)),
                                   m_controller, ArtNet::Port);
    });
}

std::optional<ArtRdm> ScriptedSplitterNode::answerAfter(const std::optional<ArtRdm> &response, int delayMs)
{
    // An empty result tells the caller to send nothing now, whether the answer is silence or is
    // already on the timer.
    if (delayMs <= 0 || !response)
        return response;
    sendLate(*response, delayMs);
    return std::nullopt;
}

std::optional<ArtRdm> ScriptedSplitterNode::upgrade(Splitter &s, const ArtRdm &request, int step,
                                                    const QByteArray &pd)
{
    // Deviations are collected in errors and, apart from missing data, don't stop the step, so a
    // sender's mistake is logged and still answered.
    s.steps.append(step);
    auto error = [&s](const QString &text) { s.errors.append(text); };
    if (pd.isEmpty()) {
        error(QStringLiteral("step %1 without parameter data").arg(step));
        return std::nullopt;
    }
    const quint8 pass = quint8(pd.at(0));
    // Start sets the pass-through byte, and the later steps must repeat it.
    if (step != Start && pass != s.passThrough)
        error(QStringLiteral("step %1 pass-through %2, expected %3").arg(step).arg(pass).arg(s.passThrough));
    int block = 0;
    switch (step) {
    case Start:
        if (pd.size() != 5)
            error(QStringLiteral("start PDL %1").arg(pd.size()));
        s.passThrough = pass;
        s.length = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(pd.constData()) + 1);
        // A new Start discards the previous image and its results, while steps and errors run on.
        s.image.clear();
        s.blockSizes.clear();
        s.checksumMatched = false;
        s.applied = false;
        break;
    case Data: {
        if (pd.size() < 6) {
            error(QStringLiteral("data PDL %1").arg(pd.size()));
            break;
        }
        const quint32 offset = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(pd.constData()) + 1);
        const QByteArray data = pd.mid(5);
        block = int(offset / kBlock) + 1;
        if (offset != quint32(s.image.size()))
            error(QStringLiteral("offset %1, expected %2").arg(offset).arg(s.image.size()));
        // With a length of 300, offsets 0, 128 and 256 expect 128, 128 and 44 bytes. The inner
        // minimum keeps the unsigned difference from wrapping when the offset lies past the end,
        // which expects 0.
        const int expected = int(qMin<quint32>(kBlock, s.length - qMin<quint32>(s.length, offset)));
        if (data.size() != expected)
            error(QStringLiteral("block %1 of %2 bytes, expected %3").arg(block).arg(data.size()).arg(expected));
        // Only data that continues the image is appended. A block repeated after silence is
        // therefore not stored twice, but it is logged as an error and still listed in blockSizes.
        if (offset == quint32(s.image.size()))
            s.image += data;
        s.blockSizes.append(data.size());
        s.blockTimes.append(m_clock.elapsed());
        break;
    }
    case Checksum:
        if (pd.size() != 3)
            error(QStringLiteral("checksum PDL %1").arg(pd.size()));
        if (quint32(s.image.size()) != s.length)
            error(QStringLiteral("checksum after %1 of %2 bytes").arg(s.image.size()).arg(s.length));
        // The size is tested first so that the two bytes of the check value are read only when
        // they are there.
        s.checksumMatched = pd.size() == 3
                            && qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(pd.constData()) + 1)
                                   == checkValue(s.image, s.seed);
        break;
    case Apply:
        if (pd.size() != 1)
            error(QStringLiteral("apply PDL %1").arg(pd.size()));
        if (!s.checksumMatched)
            error(QStringLiteral("apply without a matching check value"));
        break;
    }

    // Silence is decided after the step was recorded, so the splitter has taken the data although
    // the sender hears nothing. It also takes precedence over nackStep.
    if (step == s.silentStep || (step == Data && block == s.silentBlock))
        return std::nullopt;
    return answerAfter(upgradeAnswer(s, request, step), s.answerDelayMs);
}

std::optional<ArtRdm> ScriptedSplitterNode::upgradeAnswer(Splitter &s, const ArtRdm &request, int step)
{
    if (step == s.nackStep) {
        Reply nack;
        nack.responseType = 0x02;
        nack.pd = QByteArray::fromHex("0006"); // DATA_OUT_OF_RANGE
        return makeResponse(request, nack);
    }
    switch (step) {
    case Start: {
        QByteArray interval(2, '\0');
        qToBigEndian<quint16>(s.intervalMs, interval.data());
        return ack(request, interval);
    }
    case Data: {
        const ArtRdm response = ack(request);
        if (s.lateDuplicate)
            sendLate(response);
        return response;
    }
    case Checksum:
        // 1 reports a failed check, either a real mismatch or one forced by checksumState1; 0
        // reports a match.
        return ack(request, QByteArray(1, char(s.checksumState1 || !s.checksumMatched ? 1 : 0)));
    default:
        // Set only here, so an Apply that is NACKed or left silent doesn't count as applied.
        s.applied = true;
        return ack(request);
    }
}

// The production test's parameters.

void ScriptedSplitterNode::pressButtons(quint16 buttons)
{
    // Bits add up over calls, and dead buttons never register: 0x0FFF with deadButtons 0x0004 adds
    // 0x0FFB.
    for (Splitter &s : m_splitters)
        s.pushedButtons |= quint16(buttons & ~s.deadButtons);
}

bool ScriptedSplitterNode::applyPrompt(const QString &text)
{
    const QString asked = text.trimmed();
    if (asked == QLatin1String("Push the input button once."))
        pressButtons(0x0001);
    else if (asked == QLatin1String("Push all 12 buttons once."))
        pressButtons(0x0FFF);
    else
        return false;
    return true;
}

QByteArray ScriptedSplitterNode::ledRecord(int colour)
{
    // Red, green and blue at full or off, three bytes always full, and the
    // colour's bit.
    QByteArray record(7, char(0xFF));
    // Colour 2 gives 00 FF 00 FF FF FF 02; a colour outside 1 to 3 gives a dark record with no bit
    // set.
    for (int c = 1; c <= 3; ++c)
        record[c - 1] = char(c == colour ? 0xFF : 0x00);
    record[6] = char(colour >= 1 && colour <= 3 ? 1 << (colour - 1) : 0);
    return record;
}

std::optional<ArtRdm> ScriptedSplitterNode::testParameter(Splitter &s, const ArtRdm &request, quint16 pid,
                                                          const QByteArray &pd)
{
    s.testRequests.append(pid);
    const bool isSet = request.RdmData[19] == 0x30;
    const bool isGet = request.RdmData[19] == 0x20;
    auto expect = [&s, pid](bool ok, const QString &what) {
        if (!ok)
            s.errors.append(QStringLiteral("PID 0x%1: %2").arg(pid, 4, 16, QLatin1Char('0')).arg(what));
        return ok;
    };
    QByteArray data;
    // The change of state is held back until the reaction is known: Silent, Nack and Other leave
    // testMode and preset alone, though the request was logged.
    std::function<void()> apply;
    switch (pid) {
    case TestModePid:
        if (expect(isSet, QStringLiteral("not a SET")) && expect(pd.size() == 1, QStringLiteral("PDL %1").arg(pd.size()))) {
            s.testModeSets.append(pd.at(0) != 0);
            apply = [&s, on = pd.at(0) != 0] { s.testMode = on; };
        }
        break;
    case LedColourPid:
        if (expect(isSet, QStringLiteral("not a SET")))
            s.ledRecords.append(pd);
        break;
    case CurrentButtonPid:
    case PushedButtonPid: {
        expect(isGet, QStringLiteral("not a GET"));
        expect(pd.isEmpty(), QStringLiteral("PDL %1").arg(pd.size()));
        data.resize(2);
        qToBigEndian<quint16>(pid == CurrentButtonPid ? s.currentButtons : s.pushedButtons, data.data());
        break;
    }
    default: // RecallPresetPid
        if (expect(isSet, QStringLiteral("not a SET")) && expect(pd.size() == 1, QStringLiteral("PDL %1").arg(pd.size()))) {
            s.presetRecalls.append(quint8(pd.at(0)));
            apply = [&s, preset = int(quint8(pd.at(0)))] { s.preset = preset; };
        }
        break;
    }

    const TestAnswer how = s.testAnswers.value(pid);
    Reply reply;
    reply.pd = data;
    std::optional<ArtRdm> response;
    switch (how.reaction) {
    case Reaction::Silent:
        return std::nullopt;
    case Reaction::Nack:
        reply.responseType = 0x02;
        reply.pd = QByteArray(2, '\0');
        qToBigEndian<quint16>(how.nackReason, reply.pd.data());
        response = makeResponse(request, reply);
        break;
    case Reaction::Other: {
        T_Uid controller;
        std::memcpy(&controller, request.RdmData + 8, 6);
        // Only the source UID is foreign; transaction number, sub-device and command class still
        // fit the request. This overload gets no request, so Net and Address are copied by hand.
        ArtRdm other = makeResponse(how.other, controller, request.RdmData[14], subDeviceOf(request),
                                    quint8(request.RdmData[19] + 1), pid, reply);
        other.Net = request.Net;
        other.Address = request.Address;
        response = other;
        break;
    }
    case Reaction::Short:
        // Falls through so that a SET still takes effect although its answer is cut.
        reply.pd = data.left(qMax(0, how.shortPdl));
        Q_FALLTHROUGH();
    default:
        if (apply)
            apply();
        response = makeResponse(request, reply);
        break;
    }
    // The copy follows the first answer by againMs: with delayMs 50 and againMs 30 they leave
    // after 50 and 80 ms. The response is set here, as Silent has already returned.
    if (how.reaction == Reaction::Twice)
        sendLate(*response, how.delayMs + how.againMs);
    return answerAfter(response, how.delayMs);
}
