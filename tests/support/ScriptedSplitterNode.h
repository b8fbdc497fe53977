#pragma once

#include "ScriptedArtNetNode.h"

#include <QElapsedTimer>
#include <QHash>
#include <QStringList>

// An Art-Net node whose responders are the maker's DMX splitters taking a
// firmware upgrade over RDM. Each splitter keeps the image it received,
// checks every request against what must come next (lengths, offsets, block
// sizes, the pass-through byte) and computes the check value of the image
// itself, with a seed of its own. It also takes the production test's
// parameters (test mode, LED colour, current and pushed buttons, preset
// recall) and records what they carried. It misbehaves on demand. Everything
// else is answered by the rules of the base node (DEVICE_INFO and the like).
class ScriptedSplitterNode : public ScriptedArtNetNode
{
    Q_OBJECT
public:
    enum Step { Start = 0, Data = 1, Checksum = 2, Apply = 3 };

    // The production test's parameters.
    enum TestPid : quint16 {
        TestModePid = 0xDFFA,      // SET, 1 byte: on
        LedColourPid = 0xDFF9,     // SET, the colour record
        CurrentButtonPid = 0xDFF8, // GET, 2 bytes
        PushedButtonPid = 0xDFF7,  // GET, 2 bytes
        RecallPresetPid = 0xDFF6,  // SET, 1 byte: preset
    };

    // How a splitter answers one test parameter.
    enum class Reaction {
        Ack,
        Nack,    // NACK with nackReason
        Silent,  // no answer
        Short,   // ACK whose data is cut to shortPdl bytes
        Twice,   // ACK, and the same ACK again againMs later
        Other,   // no answer of its own; splitter `other` acknowledges instead
    };
    struct TestAnswer
    {
        Reaction reaction = Reaction::Ack;
        int shortPdl = 0;
        quint16 nackReason = 0x0006; // DATA_OUT_OF_RANGE
        int delayMs = 0;             // the (first) answer comes this much later
        int againMs = 40;
        T_Uid other{};               // a splitter on the same port
    };

    struct Splitter
    {
        quint16 model = 44;
        quint32 software = 1;
        quint16 seed = 0;           // the check value's start
        quint16 intervalMs = 100;    // asked for in the start acknowledgement
        int silentStep = -1;        // no answer to this step
        int silentBlock = -1;       // no answer to this data block (1-based)
        int nackStep = -1;          // NACK for this step
        bool checksumState1 = false; // answer the checksum with state 1 whatever it is
        bool lateDuplicate = false; // every data acknowledgement again after a while
        int answerDelayMs = 0;      // every upgrade answer comes this much later

        // The production test's parameters: how each is answered, by PID
        // (a PID not in the table gets a plain acknowledgement).
        QHash<quint16, TestAnswer> testAnswers;
        quint16 currentButtons = 0; // buttons held down now
        quint16 pushedButtons = 0;  // buttons pushed so far (pressButtons)
        quint16 deadButtons = 0;    // buttons whose pushes never register

        // What arrived.
        quint8 passThrough = 0;
        quint32 length = 0;
        QByteArray image;
        QList<int> blockSizes;
        QList<qint64> blockTimes; // ms since the node started
        QList<int> steps;         // the steps requested, in order
        bool checksumMatched = false;
        bool applied = false;
        QStringList errors;

        // What the test parameters brought. The lists hold every request
        // that arrived, answered or not; testMode and preset change only
        // when the splitter acknowledges.
        QList<quint16> testRequests;   // PIDs in arrival order
        QList<bool> testModeSets;
        QList<QByteArray> ledRecords;  // parameter data of each LED colour SET
        QList<int> presetRecalls;
        bool testMode = false;
        int preset = 0;                // the last preset recalled (0: none)
    };

    explicit ScriptedSplitterNode(const QHostAddress &address, QObject *parent = nullptr);

    // A splitter of the maker (manufacturer 0x7FF3) on `port`, answering
    // DEVICE_INFO with its model and software.
    T_Uid addSplitter(quint32 deviceId, const Splitter &splitter, quint8 port = 1);
    Splitter &splitter(const T_Uid &uid) { return m_splitters[uid.toString()]; }

    // The check value a splitter with `seed` computes over an image.
    static quint16 checkValue(const QByteArray &image, quint16 seed = 0);

    std::optional<ArtRdm> answer(const ArtRdm &request) override;

    // The production test's helpers.
    // Where late answers go (default 127.0.0.1).
    void setController(const QHostAddress &address) { m_controller = address; }
    // Pushes buttons of every splitter as an operator does (dead buttons
    // excepted).
    void pressButtons(quint16 buttons);
    // Pushes what a button prompt of the test asks for ("Push the input
    // button once.": button 1; "Push all 12 buttons once.": buttons 1 to
    // 12); false for any other text.
    bool applyPrompt(const QString &text);
    // The colour record the test sends for colour 1 (red), 2 (green) or 3
    // (blue).
    static QByteArray ledRecord(int colour);

private:
    std::optional<ArtRdm> testParameter(Splitter &s, const ArtRdm &request, quint16 pid, const QByteArray &pd);
    std::optional<ArtRdm> upgrade(Splitter &s, const ArtRdm &request, int step, const QByteArray &pd);
    std::optional<ArtRdm> upgradeAnswer(Splitter &s, const ArtRdm &request, int step);
    ArtRdm ack(const ArtRdm &request, const QByteArray &pd = QByteArray()) const;
    void sendLate(const ArtRdm &response, int delayMs = -1);
    // The response now, or (with a delay) later on its own and nothing now.
    std::optional<ArtRdm> answerAfter(const std::optional<ArtRdm> &response, int delayMs);

    QHash<QString, Splitter> m_splitters;
    QElapsedTimer m_clock;
    QUdpSocket m_lateSocket;
    QHostAddress m_controller{QHostAddress::LocalHost};
};
