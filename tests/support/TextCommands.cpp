/*
 * Sends one command datagram and collects what comes back until the awaited answer or the
 * deadline.
 */
#include "TextCommands.h"

#include "UdpMessageEngine.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QUdpSocket>

namespace TextCommands {

namespace {
constexpr int PollMs = 50;
} // namespace

QList<QNetworkDatagram> sendUntilAnswer(QUdpSocket &sender, QUdpSocket &answers, const QHostAddress &program,
                                        const QByteArray &command, const QByteArray &answer, int timeoutMs,
                                        bool *answered)
{
    QSignalSpy arrived(&answers, &QUdpSocket::readyRead);
    sender.writeDatagram(command, program, UdpMessageEngine::kCommandPort);
    QList<QNetworkDatagram> before;
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        while (answers.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = answers.receiveDatagram();
            // The whole payload must match, not just a part. Datagrams queued behind the answer
            // stay in the socket for the next reader.
            if (datagram.data() == answer) {
                *answered = true;
                return before;
            }
            before << datagram;
        }
        // Runs the event loop until readyRead or for PollMs at most, so the deadline is checked
        // again even when nothing arrives.
        arrived.wait(PollMs);
    }
    *answered = false;
    return before;
}

} // namespace TextCommands
