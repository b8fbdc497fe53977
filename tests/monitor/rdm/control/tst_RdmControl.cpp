/*
 * The tests check how an RdmControl sets up, pauses and restores its three timers, and how it
 * behaves at the edges of its life: with no nodes known, with its UID source changed and after its
 * deletion. Each test builds its own controllers on the stores of the process-wide GlobalVar,
 * whose savingData signal reaches all controllers alive at that moment. Preferences are shared as
 * well and are not reset between tests, so the order of the slots and of the data rows matters.
 */
#include "GlobalVar.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "RdmControl.h"

#include <QSignalSpy>
#include <QtTest>

class tst_RdmControl : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    // Qt Test runs the slots in the order of their declaration. This test and the next expect the
    // default settings, so they must stay ahead of timersFollowSettings, which leaves its values
    // behind.
    void timersAtStart();
    void savePausesTimers();
    void timersFollowSettings_data();
    void timersFollowSettings();
    void uidIsCopied();
    void quietWithoutNodes();
    void registeredWithGlobalState();

private:
    // The caller owns the controller. The stores it gets belong to GlobalVar and are shared by all
    // controllers made here.
    static RdmControl *make()
    {
        GlobalVar *g = GlobalVar::instance();
        return new RdmControl(g->networkDeviceData(), g->rdmDeviceData());
    }
};

void tst_RdmControl::cleanupTestCase()
{
    // Runs after the last test, when every controller is gone and nothing uses the global stores
    // any more.
    GlobalVar::instance()->shutdown();
}

void tst_RdmControl::timersAtStart()
{
    // A first start: RDM traffic on, queue tick 200 ms, keep-alive every 2 s,
    // snapshots off (every 10 s once switched on).
    std::unique_ptr<RdmControl> control(make());
    QVERIFY(control->isRdmEnabled());
    QVERIFY(!control->ignoreDuid());
    QCOMPARE(control->queueTimer()->interval(), 200);
    QCOMPARE(control->keepAliveTimer()->interval(), 2000);
    QCOMPARE(control->snapshotTimer()->interval(), 10000);
    QVERIFY(control->queueTimer()->isActive());
    QVERIFY(control->keepAliveTimer()->isActive());
    // The interval is set although the timer is stopped, so switching snapshots on only has to
    // start it.
    QVERIFY(!control->snapshotTimer()->isActive());
}

void tst_RdmControl::savePausesTimers()
{
    std::unique_ptr<RdmControl> control(make());
    GlobalVar *g = GlobalVar::instance();

    emit g->savingData(true);
    QVERIFY(!control->queueTimer()->isActive());
    QVERIFY(!control->keepAliveTimer()->isActive());
    // If the second start recorded the timers again, it would find them all stopped, and the end
    // of the save would restart none.
    emit g->savingData(true); // a repeated start must not forget the state before the save
    emit g->savingData(false);
    QVERIFY(control->queueTimer()->isActive());
    QVERIFY(control->keepAliveTimer()->isActive());
    // It was off before the save, so the end of the save must not switch it on.
    QVERIFY(!control->snapshotTimer()->isActive());
}

void tst_RdmControl::timersFollowSettings_data()
{
    QTest::addColumn<bool>("enableRdmStartup");
    QTest::addColumn<bool>("keepAlive");
    QTest::addColumn<int>("outletTrafficTime"); // ms
    QTest::addColumn<int>("keepAliveInterval"); // s
    QTest::addColumn<bool>("snapshotLog");
    QTest::addColumn<int>("snapshotLogInterval"); // s
    QTest::addColumn<bool>("ignoreDuid");

    // Intervals are stored in seconds but run in milliseconds: 7 must give a keep-alive of 7000
    // and 30 a snapshot interval of 30000. Only the queue tick is stored in milliseconds.
    QTest::newRow("everything on") << true << true << 50 << 7 << true << 30 << true;
    QTest::newRow("keep-alive off") << true << false << 1000 << 2 << false << 10 << false;
    QTest::newRow("snapshots only") << true << false << 1 << 10000 << true << 9999 << false;
    // Keep this row last. The live controller of each row is built on the settings the row before
    // left, so a row after this one would start it with traffic off and fail the check that it is
    // on. Here the two controllers differ: live runs all three timers, fresh none.
    QTest::newRow("RDM off at start") << false << true << 200 << 2 << true << 10 << true;
}

void tst_RdmControl::timersFollowSettings()
{
    QFETCH(bool, enableRdmStartup);
    QFETCH(bool, keepAlive);
    QFETCH(int, outletTrafficTime);
    QFETCH(int, keepAliveInterval);
    QFETCH(bool, snapshotLog);
    QFETCH(int, snapshotLogInterval);
    QFETCH(bool, ignoreDuid);

    // One controller lives across the change, as in the running program.
    std::unique_ptr<RdmControl> live(make());

    Preferences *prefs = Preferences::instance();
    prefs->setPref("RdmGeneralPref", "enableRdmStartup", enableRdmStartup);
    prefs->setPref("RdmGeneralPref", "ignoreDuid", ignoreDuid);
    prefs->setPref("RdmTimingPref", "keepAlive", keepAlive);
    prefs->setPref("RdmTimingPref", "outletTrafficTime", outletTrafficTime);
    prefs->setPref("RdmTimingPref", "keepAliveInterval", keepAliveInterval);
    prefs->setPref("RdmLogPref", "snapshotLog", snapshotLog);
    prefs->setPref("RdmLogPref", "snapshotLogInterval", snapshotLogInterval);
    prefs->dialog()->readPreferences(); // the pages take the stored values
    // The running controller takes new settings only through this call; the fresh one below reads
    // them in its constructor.
    live->handleSettingsChanged();

    std::unique_ptr<RdmControl> fresh(make());
    // Both ways of taking the settings must give the same intervals, also for timers that are not
    // running.
    for (RdmControl *control : {live.get(), fresh.get()}) {
        QCOMPARE(control->queueTimer()->interval(), outletTrafficTime);
        QCOMPARE(control->keepAliveTimer()->interval(), keepAliveInterval * 1000);
        QCOMPARE(control->snapshotTimer()->interval(), snapshotLogInterval * 1000);
        QCOMPARE(control->ignoreDuid(), ignoreDuid);
    }

    // Traffic at start is read once, by the constructor; a running controller
    // keeps its traffic on.
    QCOMPARE(fresh->isRdmEnabled(), enableRdmStartup);
    QVERIFY(live->isRdmEnabled());
    QCOMPARE(fresh->queueTimer()->isActive(), enableRdmStartup);
    // For a new controller the traffic switch outranks the timer's own setting; for the live one
    // only the timer's setting counts.
    QCOMPARE(fresh->keepAliveTimer()->isActive(), enableRdmStartup && keepAlive);
    QCOMPARE(fresh->snapshotTimer()->isActive(), enableRdmStartup && snapshotLog);
    QVERIFY(live->queueTimer()->isActive());
    QCOMPARE(live->keepAliveTimer()->isActive(), keepAlive);
    QCOMPARE(live->snapshotTimer()->isActive(), snapshotLog);

    // A save pauses running timers and brings back exactly those.
    emit GlobalVar::instance()->savingData(true);
    QVERIFY(!fresh->queueTimer()->isActive() && !live->queueTimer()->isActive());
    QVERIFY(!fresh->snapshotTimer()->isActive() && !live->snapshotTimer()->isActive());
    emit GlobalVar::instance()->savingData(false);
    // In the row with RDM off nothing was running in fresh, so the end of the save must leave it
    // stopped while live starts again.
    QCOMPARE(fresh->queueTimer()->isActive(), enableRdmStartup);
    QCOMPARE(fresh->keepAliveTimer()->isActive(), enableRdmStartup && keepAlive);
    QCOMPARE(fresh->snapshotTimer()->isActive(), enableRdmStartup && snapshotLog);
    QCOMPARE(live->snapshotTimer()->isActive(), snapshotLog);
}

void tst_RdmControl::uidIsCopied()
{
    std::unique_ptr<RdmControl> control(make());
    T_Uid own = T_Uid::fromIds(0x7FF3, 0x0A000001);
    control->setUid(&own);
    // Overwrites the source after setUid was given its address; a controller that kept the pointer
    // would now report zeros.
    own = T_Uid::fromIds(0, 0);
    QCOMPARE(control->uid().manufacturerId(), quint16(0x7FF3));
    QCOMPARE(control->uid().deviceId(), quint32(0x0A000001));
    const quint8 wire[6] = {0x7F, 0xF3, 0x0A, 0x00, 0x00, 0x01};
    const T_Uid copied = control->uid();
    // Compares the raw memory: a T_Uid begins with its six bytes in wire order, high byte first,
    // so 7FF3 and 0A000001 lie as 7F F3 0A 00 00 01 on any host.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&copied), 6), QByteArray(reinterpret_cast<const char *>(wire), 6));
}

void tst_RdmControl::quietWithoutNodes()
{
    // No node and no device known: the ticks and the refresh ask nothing;
    // a text command is still answered.
    std::unique_ptr<RdmControl> control(make());
    QSignalSpy udp(control.get(), &RdmControl::sendUdpMessage);
    QSignalSpy tod(control.get(), &RdmControl::requestArtTod);
    QSignalSpy discovery(control.get(), &RdmControl::requestForceDiscovery);
    control->processUdpRdmMsg({"RDM", "DISCOVERY"}, QHostAddress::LocalHost);
    control->refreshRdmTods();
    control->handleRdmKeepAliveTimeOut();
    control->handleRdmSnapShotTimeOut();
    QCOMPARE(udp.count(), 1);
    QCOMPARE(udp.at(0).at(0).toByteArray(), QByteArray("RDM|DISCOVERY|OK"));
    QVERIFY(tod.isEmpty());
    // One request over all four calls: the text command asks for discovery even without nodes,
    // while the refresh and the ticks add none.
    QCOMPARE(discovery.count(), 1);
}

void tst_RdmControl::registeredWithGlobalState()
{
    GlobalVar *g = GlobalVar::instance();
    // Building a controller does not register it, so the pointer is still null after all the tests
    // before this one.
    QVERIFY(g->rdmController() == nullptr);
    auto *control = make();
    g->setRdmController(control);
    QCOMPARE(g->rdmController(), control);

    // The main window deletes the controller at close; a store that asks for
    // it afterwards (an RDM schedule load) must not reach it (ASan watches).
    delete control;
    // Nobody has called setRdmController again; the global pointer clears itself when the
    // controller is deleted.
    QVERIFY(g->rdmController() == nullptr);
    QTemporaryDir folder;
    // Saving first gives the load a folder with real data; both must succeed without a controller.
    // The folder is removed when the test ends.
    QVERIFY(g->rdmDeviceData()->saveRdmDeviceData(folder.path()));
    QVERIFY(g->rdmDeviceData()->loadRdmDeviceData(folder.path()));
}

QTEST_MAIN(tst_RdmControl)
#include "tst_RdmControl.moc"
