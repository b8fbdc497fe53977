#include "GlobalVar.h"
#include "RdmControl.h"

#include <QSignalSpy>
#include <QtTest>

class tst_RdmControl : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void timersAtStart();
    void savePausesTimers();
    void uidIsCopied();
    void sendsNothingYet();

private:
    static RdmControl *make()
    {
        GlobalVar *g = GlobalVar::instance();
        return new RdmControl(g->networkDeviceData(), g->rdmDeviceData());
    }
};

void tst_RdmControl::cleanupTestCase()
{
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
    QVERIFY(!control->snapshotTimer()->isActive());
}

void tst_RdmControl::savePausesTimers()
{
    std::unique_ptr<RdmControl> control(make());
    GlobalVar *g = GlobalVar::instance();

    emit g->savingData(true);
    QVERIFY(!control->queueTimer()->isActive());
    QVERIFY(!control->keepAliveTimer()->isActive());
    emit g->savingData(true); // a repeated start must not forget the state before the save
    emit g->savingData(false);
    QVERIFY(control->queueTimer()->isActive());
    QVERIFY(control->keepAliveTimer()->isActive());
    QVERIFY(!control->snapshotTimer()->isActive());
}

void tst_RdmControl::uidIsCopied()
{
    std::unique_ptr<RdmControl> control(make());
    T_Uid own = T_Uid::fromIds(0x7FF3, 0x0A000001);
    control->setUid(&own);
    own = T_Uid::fromIds(0, 0);
    QCOMPARE(control->uid().manufacturerId(), quint16(0x7FF3));
    QCOMPARE(control->uid().deviceId(), quint32(0x0A000001));
    const quint8 wire[6] = {0x7F, 0xF3, 0x0A, 0x00, 0x00, 0x01};
    const T_Uid copied = control->uid();
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&copied), 6), QByteArray(reinterpret_cast<const char *>(wire), 6));
}

void tst_RdmControl::sendsNothingYet()
{
    std::unique_ptr<RdmControl> control(make());
    QSignalSpy udp(control.get(), &RdmControl::sendUdpMessage);
    QSignalSpy tod(control.get(), &RdmControl::requestArtTod);
    QSignalSpy discovery(control.get(), &RdmControl::requestForceDiscovery);
    control->processUdpRdmMsg({"RDM", "DISCOVERY"}, QHostAddress::LocalHost);
    control->refreshRdmTods();
    control->handleRdmKeepAliveTimeOut();
    control->handleRdmSnapShotTimeOut();
    QVERIFY(udp.isEmpty());
    QVERIFY(tod.isEmpty());
    QVERIFY(discovery.isEmpty());
}

QTEST_MAIN(tst_RdmControl)
#include "tst_RdmControl.moc"
