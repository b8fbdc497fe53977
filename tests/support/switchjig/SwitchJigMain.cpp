// The switch test bench as a program, for tests that run the real monitor:
// a scripted switch and its test stations. The switch follows the operator
// prompts the monitor writes to its prompt log (supplies, mains, button).
//
//   tessara-switchjig --dut ADDRESS --ports N --station ADDRESS... --prompts FILE
//                     [--fan FAN=RPM]... [--poe-bench] [--dead PORT]...
//
// Prints "ready" once every peer listens.
#include "EthStramorTest.h"
#include "PromptLogFollower.h"
#include "ScriptedStramorSwitch.h"
#include "ScriptedTestStation.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QHostAddress dutAddress;
    int ports = 0;
    QList<QHostAddress> stations;
    QString prompts;
    QList<QPair<int, int>> fans;
    QList<int> dead;
    bool poeBench = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString &option = args.at(i);
        const QString value = args.value(i + 1);
        if (option == QLatin1String("--poe-bench")) {
            poeBench = true;
            continue;
        }
        ++i;
        if (option == QLatin1String("--dut"))
            dutAddress = QHostAddress(value);
        else if (option == QLatin1String("--ports"))
            ports = value.toInt();
        else if (option == QLatin1String("--station"))
            stations << QHostAddress(value);
        else if (option == QLatin1String("--prompts"))
            prompts = value;
        else if (option == QLatin1String("--fan"))
            fans << qMakePair(value.section(QLatin1Char('='), 0, 0).toInt(), value.section(QLatin1Char('='), 1).toInt());
        else if (option == QLatin1String("--dead"))
            dead << value.toInt();
    }
    if (dutAddress.isNull() || ports <= 0 || stations.isEmpty()) {
        std::fprintf(stderr, "usage: tessara-switchjig --dut ADDRESS --ports N --station ADDRESS... [--prompts FILE]\n");
        return 2;
    }

    ScriptedStramorSwitch dut(dutAddress, ports);
    dut.setCredentials(QStringLiteral("admin"), QString());
    dut.setPoeBench(poeBench);
    dut.setLinksNeedStation(stations.size() == 1);
    for (const auto &fan : fans)
        dut.setFanRpm(fan.first, fan.second);
    for (int port : dead)
        dut.setDeadPort(port);
    // The monitor logs a prompt before its next request, so the switch is as
    // the operator left it when that request arrives.
    PromptLogFollower follower(prompts, [&dut](const QString &text) { dut.applyPrompt(text); });
    auto follow = [&follower] { follower.poll(); };
    dut.setBeforeRequest(follow);
    std::vector<std::unique_ptr<ScriptedTestStation>> peers;
    for (const QHostAddress &address : qAsConst(stations)) {
        peers.emplace_back(new ScriptedTestStation(address, &dut));
        peers.back()->setPortOf([](const QString &target) {
            for (int i = 0; i < EthStramorTest::MaxPorts; ++i) {
                if (EthStramorTest::defaultPortAddress(i) == target)
                    return i + 1;
            }
            return 0;
        });
        peers.back()->setBeforeRequest(follow);
    }
    bool listening = dut.listen();
    for (auto &peer : peers)
        listening = listening && peer->listen();
    if (!listening) {
        std::fprintf(stderr, "tessara-switchjig: cannot listen on the bench's addresses\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
