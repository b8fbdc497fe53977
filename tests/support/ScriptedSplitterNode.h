#pragma once

#include "ScriptedArtNetNode.h"

#include <QElapsedTimer>
#include <QHash>
#include <QStringList>

// An Art-Net node whose responders are the maker's DMX splitters taking a
// firmware upgrade over RDM. Each splitter keeps the image it received,
// checks every request against what must come next (lengths, offsets, block
// sizes, the pass-through byte) and computes the check value of the image
// itself, with a seed of its own. It misbehaves on demand. Everything else is
// answered by the rules of the base node (DEVICE_INFO and the like).
class ScriptedSplitterNode : public ScriptedArtNetNode
{
    Q_OBJECT
public:
    enum Step { Start = 0, Data = 1, Checksum = 2, Apply = 3 };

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
    };

    explicit ScriptedSplitterNode(const QHostAddress &address, QObject *parent = nullptr);

    // A splitter of the maker (manufacturer 0x7FF3) on `port`, answering
    // DEVICE_INFO with its model and software.
    T_Uid addSplitter(quint32 deviceId, const Splitter &splitter, quint8 port = 1);
    Splitter &splitter(const T_Uid &uid) { return m_splitters[uid.toString()]; }

    // The check value a splitter with `seed` computes over an image.
    static quint16 checkValue(const QByteArray &image, quint16 seed = 0);

    std::optional<ArtRdm> answer(const ArtRdm &request) override;

private:
    std::optional<ArtRdm> upgrade(Splitter &s, const ArtRdm &request, int step, const QByteArray &pd);
    ArtRdm ack(const ArtRdm &request, const QByteArray &pd = QByteArray()) const;
    void sendLate(const ArtRdm &response);

    QHash<QString, Splitter> m_splitters;
    QElapsedTimer m_clock;
    QUdpSocket m_lateSocket;
};
