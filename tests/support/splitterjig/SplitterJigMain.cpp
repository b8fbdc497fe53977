// The splitter's jig as a program, for tests that run the real monitor: the
// Art-Net test nodes with the splitter's cabling between them and a scripted
// splitter behind test node 1, which turns into an RDM output when the
// monitor posts its RDM form. The splitter pushes the buttons the monitor's
// button prompts ask for (read from its prompt log), and the cable passes DMX
// only while the splitter is in test mode with preset 2 recalled.
//
//   tessara-splitterjig --model 16|210|210norear --node ADDRESS... --monitor ADDRESS
//                       --broadcast ADDRESS --prompts FILE --state FILE
//                       [--splitter DEVICEID] [--break DRIVING:SENSING]...
//
// Prints "uid <the splitter's RDM UID>" and "ready" once every node listens,
// and keeps FILE up to date with what the splitter and the nodes were sent
// (key=value lines).
#include "ArtNetTestNode.h"
#include "JigRdmBridge.h"
#include "PromptLogFollower.h"
#include "ScriptedSplitterNode.h"
#include "SplitterCableModel.h"
#include "TestJig.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QStringList>
#include <QTimer>
#include <cstdio>

namespace {

constexpr int kStateIntervalMs = 100;

QString joined(const QList<QByteArray> &records)
{
    QStringList out;
    for (const QByteArray &r : records)
        out << QString::fromLatin1(r.toHex());
    return out.join(QLatin1Char(','));
}

template <typename T>
QString joined(const QList<T> &values)
{
    QStringList out;
    for (const T &v : values)
        out << QString::number(int(v));
    return out.join(QLatin1Char(','));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QList<QHostAddress> nodes;
    QHostAddress monitor;
    QHostAddress broadcast(QStringLiteral("127.255.255.255"));
    QString prompts;
    QString statePath;
    quint32 deviceId = 0x00160001;
    SplitterCableModel cable;
    bool modelGiven = false;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString &option = args.at(i);
        const QString &value = args.at(i + 1);
        if (option == QLatin1String("--node")) {
            nodes << QHostAddress(value);
        } else if (option == QLatin1String("--monitor")) {
            monitor = QHostAddress(value);
        } else if (option == QLatin1String("--broadcast")) {
            broadcast = QHostAddress(value);
        } else if (option == QLatin1String("--prompts")) {
            prompts = value;
        } else if (option == QLatin1String("--state")) {
            statePath = value;
        } else if (option == QLatin1String("--splitter")) {
            deviceId = value.toUInt(nullptr, 16);
        } else if (option == QLatin1String("--break")) {
            cable.breakPath(value.section(QLatin1Char(':'), 0, 0).toInt(), value.section(QLatin1Char(':'), 1).toInt());
        } else if (option == QLatin1String("--model")) {
            modelGiven = true;
            if (value == QLatin1String("16"))
                cable.setCabling(SplitterCableModel::Cabling::Kestrix16);
            else if (value == QLatin1String("210"))
                cable.setCabling(SplitterCableModel::Cabling::Kestrix210);
            else if (value == QLatin1String("210norear"))
                cable.setCabling(SplitterCableModel::Cabling::Kestrix210NoRear);
            else
                modelGiven = false;
        }
    }
    if (nodes.isEmpty() || monitor.isNull() || !modelGiven) {
        std::fprintf(stderr, "usage: tessara-splitterjig --model 16|210|210norear --node ADDRESS... --monitor ADDRESS"
                             " [--broadcast ADDRESS] [--prompts FILE] [--state FILE] [--splitter DEVICEID]"
                             " [--break DRIVING:SENSING]...\n");
        return 2;
    }

    ArtNet::registerMetaTypes();
    ScriptedSplitterNode splitters(nodes.first());
    splitters.setController(monitor);
    const bool is16 = cable.cabling() == SplitterCableModel::Cabling::Kestrix16;
    ScriptedSplitterNode::Splitter scripted;
    scripted.model = is16 ? 64 : 44;
    // The 2.10 takes RDM on input A (jig port 1, node port 1).
    const T_Uid uid = splitters.addSplitter(deviceId, scripted, is16 ? 1 : 2);

    TestJig jig(nodes, monitor);
    jig.setCable([&](int driving) {
        const ScriptedSplitterNode::Splitter &s = splitters.splitter(uid);
        return s.testMode && s.preset == 2 ? cable.receivers(driving) : QList<int>();
    });
    JigRdmBridge bridge(jig.node(0), &splitters, monitor, broadcast);
    // The monitor logs a prompt before its next request, so the buttons are
    // pushed before the read that should see them.
    PromptLogFollower follower(prompts, [&splitters](const QString &text) { splitters.applyPrompt(text); });
    auto follow = [&follower] { follower.poll(); };
    bridge.setBeforeRdm(follow);
    jig.setBeforeRequest(follow);

    QByteArray lastState;
    QTimer stateTimer;
    QObject::connect(&stateTimer, &QTimer::timeout, [&] {
        const ScriptedSplitterNode::Splitter &s = splitters.splitter(uid);
        QStringList reboots;
        for (int n = 0; n < jig.nodeCount(); ++n)
            reboots << QString::number(jig.node(n)->reboots());
        const QString state = QStringLiteral("testMode=%1\ntestModeSets=%2\nledRecords=%3\npresetRecalls=%4\n"
                                             "pushedButtons=%5\nrdmForms=%6\nreboots=%7\nerrors=%8\n")
                                  .arg(int(s.testMode))
                                  .arg(joined(s.testModeSets), joined(s.ledRecords), joined(s.presetRecalls))
                                  .arg(s.pushedButtons)
                                  .arg(bridge.rdmForms())
                                  .arg(reboots.join(QLatin1Char(',')), s.errors.join(QLatin1Char(';')));
        const QByteArray bytes = state.toUtf8();
        if (statePath.isEmpty() || bytes == lastState)
            return;
        QSaveFile file(statePath);
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
            lastState = bytes;
    });

    if (!jig.listen() || !bridge.listen()) {
        std::fprintf(stderr, "tessara-splitterjig: cannot listen on the node addresses\n");
        return 1;
    }
    stateTimer.start(kStateIntervalMs);
    std::printf("uid %s\nready\n", qPrintable(uid.toString()));
    std::fflush(stdout);
    return app.exec();
}
