#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QNetworkDatagram>

class QUdpSocket;

// The program's text commands as a peer sends them: a datagram to its
// command port, the answers read where they arrive.
namespace TextCommands {

// Sends `command` from `sender` to the command port of `program` and reads
// `answers` until a datagram that holds `answer` arrives, running the event
// loop meanwhile (the program may live in the test's own thread); returns the
// datagrams that came before it. `answered` says whether it came within
// timeoutMs.
QList<QNetworkDatagram> sendUntilAnswer(QUdpSocket &sender, QUdpSocket &answers, const QHostAddress &program,
                                        const QByteArray &command, const QByteArray &answer, int timeoutMs,
                                        bool *answered);

} // namespace TextCommands
