// The factory jig of the DMX hub as a program, for tests that run the real
// monitor: four Art-Net test nodes and the hub between them. The hub's
// switches follow the operator prompts the monitor writes to its prompt log.
//
//   tessara-testjig --node A1 --node A2 --node A3 --node A4 --monitor M
//                   --prompts FILE [--dead CONNECTOR]...
//
// Prints "ready" once every node listens.
#include "ArtNetTestNode.h"
#include "HubCableModel.h"
#include "PromptLogFollower.h"
#include "TestJig.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QList<QHostAddress> nodes;
    QHostAddress monitor;
    QString prompts;
    HubCableModel hub;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString &option = args.at(i);
        const QString &value = args.at(i + 1);
        if (option == QLatin1String("--node"))
            nodes << QHostAddress(value);
        else if (option == QLatin1String("--monitor"))
            monitor = QHostAddress(value);
        else if (option == QLatin1String("--prompts"))
            prompts = value;
        else if (option == QLatin1String("--dead"))
            hub.setDead(value.toInt());
    }
    if (nodes.isEmpty() || monitor.isNull()) {
        std::fprintf(stderr, "usage: tessara-testjig --node ADDRESS... --monitor ADDRESS [--prompts FILE] [--dead N]...\n");
        return 2;
    }

    TestJig jig(nodes, monitor);
    jig.setCable([&hub](int driving) { return hub.receivers(driving); });
    // The monitor logs a prompt before it sends the next node setup, so the
    // switches are set before the data of that setting flows.
    PromptLogFollower follower(prompts, [&hub](const QString &text) { hub.applyPrompt(text); });
    jig.setBeforeRequest([&follower] { follower.poll(); });
    if (!jig.listen()) {
        std::fprintf(stderr, "tessara-testjig: cannot listen on the node addresses\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
