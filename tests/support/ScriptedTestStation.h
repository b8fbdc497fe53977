#pragma once

#include "ScriptedHttpPeer.h"

#include <QMap>
#include <QSet>

class ScriptedStramorSwitch;

// A test station of the switch tests. command.cgi takes only the one ping
// command line of the tests (anything else: 400, counted) and runs nothing:
// the summary the ping would write comes from the switch's state. read.cgi
// serves only the files a command of this run named, or on demand the last
// run's. setSFP.php and setcopper.php switch the switch's links; the pages of
// the 26-port test start the traffic test and give its results.
class ScriptedTestStation : public ScriptedHttpPeer
{
    Q_OBJECT
public:
    // Port number (1-based) behind a ping target, 0 when unknown.
    using PortOf = std::function<int(const QString &target)>;

    ScriptedTestStation(const QHostAddress &address, ScriptedStramorSwitch *dut, QObject *parent = nullptr);

    static QString summary(int lostPackets);
    static QByteArray trafficRecord(int a, int b, const QString &summary);

    void setPortOf(PortOf portOf) { m_portOf = std::move(portOf); }
    // Ends the run: its files become the last run's.
    void newRun();
    // read.cgi serves the last run's file where this run wrote none.
    void setServeStale(bool stale) { m_serveStale = stale; }
    void setLastRunFile(const QString &file, const QByteArray &content) { m_lastRun.insert(file, content); }
    // A loss in per cent with a fraction, as ping writes it for a few lost packets.
    void setLossText(const QString &text) { m_lossText = text; }

    int rejectedCommands() const { return m_rejected; }
    QStringList commands() const { return m_commands; }

protected:
    Reply handle(const Request &request) override;

private:
    QByteArray pingSummary(int from, int to) const;
    QByteArray trafficResults() const;

    ScriptedStramorSwitch *m_dut;
    PortOf m_portOf;
    QMap<QString, QByteArray> m_files;
    QMap<QString, QByteArray> m_lastRun;
    bool m_serveStale = false;
    bool m_started = false;
    QString m_lossText;
    int m_rejected = 0;
    QStringList m_commands;
};
