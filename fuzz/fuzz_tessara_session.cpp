// A Tessara session's replies: an arbitrary byte stream, cut into arbitrary
// pieces, through the reply framer into every reply handler of a node class.
// Functions: TsraSocketThread::readFrames and the reply handlers of the node classes.
//
// Input: byte 0 picks the node model, byte 1 seeds the piece lengths, the
// rest is the stream as the socket would deliver it.

#include "MonitorFuzz.h"

#include "TessaraDetect.h"
#include "TsraNode.h"
#include "TsraNodeFactory.h"

#include <QAbstractSocket>
#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QHostAddress>
#include <QObject>
#include <QTimer>

#include <vector>

#include "TsraSocketThread.h"

namespace {

// Every model the factory knows, one node each for the whole run. The nodes
// stay unconnected, so nothing they answer goes on the wire.
const std::vector<TsraNode *> &nodes()
{
    // Never destroyed: the nodes live as long as the run.
    static const auto *list = [] {
        Fuzz::monitorApplication();
        auto *made = new std::vector<TsraNode *>;
        const quint16 models[] = {8, 11, 14, 17, 18, 25, 27, 29, 30, 32, 35, 36, 37, 38, 39,
                                  40, 42, 45, 48, 52, 56, 58, 60, 69, 70, 71, 72, 73, 74, 82};
        for (quint16 model : models) {
            for (quint16 firmware : {quint16(1), quint16(0x0200), quint16(0xFFFF)}) {
                TsraNode *node = TsraNodeFactory::create(nullptr, QHostAddress(QHostAddress::LocalHost), model,
                                                         firmware);
                // Models without a session have no replies to read.
                if (node && node->socketThread())
                    made->push_back(node);
                else
                    delete node;
            }
        }
        if (made->empty())
            Fuzz::cannotRun(QStringLiteral("the node factory made no node with a session of its own"));
        return made;
    }();
    return *list;
}

// The worker's own read pass over one piece as its socket delivers it, then
// the handlers of what it brought, queued to the node's own thread (this
// one): the GUI thread keeps up, so the worker never stops reading for it.
void feed(TsraSocketThread *worker, const char *data, int size)
{
    QBuffer piece;
    piece.setData(data, size);
    piece.open(QIODevice::ReadOnly);
    worker->readFrames(&piece);
    QCoreApplication::sendPostedEvents();
}

} // namespace

FUZZ_SET_UP(nodes())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto &list = nodes();
    if (size < 2 || size > 300000)
        return 0;
    TsraNode *node = list[data[0] % list.size()];
    TsraSocketThread *worker = node->socketThread();
    quint32 seed = data[1] * 2654435761u + 1;
    const char *stream = reinterpret_cast<const char *>(data + 2);
    int left = int(size - 2);
    while (left > 0) {
        seed = seed * 1103515245u + 12345u;
        const int piece = qMin(left, int((seed >> 16) % 97) + 1);
        feed(worker, stream, piece);
        stream += piece;
        left -= piece;
    }
    // Each input starts a fresh stream.
    worker->clearStream();
    return 0;
}
