// The status bar while an opened project's RDM devices are read again: how
// many have answered, and a closing line once all have.

#include "../control/RdmTestRig.h"

#include "RdmRereadStatus.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace RdmTest;

class tst_RdmRereadStatus : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { GlobalVar::instance()->shutdown(); }
    void countsTheRestoredDevices();
};

void tst_RdmRereadStatus::countsTheRestoredDevices()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QMainWindow window;
    Rig rig;
    RdmRereadStatus status(rig.registry, window.statusBar());
    rig.addDevice(T_Uid::fromIds(0x2301, 1), 1, 1);
    rig.addDevice(T_Uid::fromIds(0x2301, 2), 1, 1);
    QVERIFY(rig.registry->saveRdmDeviceData(folder.path()));
    rig.registry->clearData();
    QVERIFY(!status.isRunning());

    QVERIFY(rig.registry->loadRdmDeviceData(folder.path()));
    QVERIFY(status.isRunning());
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Reading the project's RDM devices again: 0 of 3"));

    QHash<QString, RdmDevice *> *devices = rig.registry->getRdmDevHash();
    QCOMPARE(devices->size(), 3);
    auto it = devices->begin();
    (*it)->setIdentifyState(false); // answered
    QTRY_COMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("Reading the project's RDM devices again: 1 of 3"));
    // One answers, one is given up as offline: both are done with.
    (*++it)->setIdentifyState(false);
    RdmDevice *silent = *++it;
    for (int round = 0; round < 3; ++round)
        silent->checkKeepAliveStatus();
    QTRY_COMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("The project's RDM devices are read again: 3 of 3"));
    QVERIFY(!status.isRunning());

    // A project that is closed while its devices are read ends the line.
    rig.registry->clearData();
    QVERIFY(rig.registry->loadRdmDeviceData(folder.path()));
    QVERIFY(status.isRunning());
    rig.registry->clearData();
    QVERIFY(!status.isRunning());
    QVERIFY(window.statusBar()->currentMessage().isEmpty());
}

QTEST_MAIN(tst_RdmRereadStatus)
#include "tst_RdmRereadStatus.moc"
