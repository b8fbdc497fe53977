// The DMX conflict check: footprints laid on per-universe channel maps, the
// log it writes, the devices it lists and the patch wizard Resolve opens.

#include "GlobalVar.h"
#include "Prompt.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "RdmDmxConflictCheck.h"
#include "RdmPatchWidget.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QtTest>

namespace {

// The registry belongs to the process-wide singleton, so its devices outlive a test until cleanup
// clears them.
RdmDeviceData *registry()
{
    return GlobalVar::instance()->rdmDeviceData();
}

// Uses the same manufacturer id and numbering as addDevices, which is what lets expected log lines
// name devices by number.
QString uidText(int n)
{
    return T_Uid::fromIds(0x1234, quint32(n)).toString();
}

// "universe:start+footprint" per device, sub-devices after "|" as
// "number:start+footprint"; devices are numbered from 1 in list order.
void addDevices(const QStringList &specs)
{
    int n = 0;
    for (const QString &spec : specs) {
        ++n;
        const QStringList parts = spec.split('|');
        // "0:5+10" becomes 0, 5 and 10: universe, start address and footprint. A part that is not
        // a number would turn into 0.
        const QStringList root = parts.first().split(QRegularExpression("[:+]"));
        const T_Uid uid = T_Uid::fromIds(0x1234, quint32(n));
        auto *device = new RdmDevice(nullptr, 1, quint16(root.at(0).toUInt()), uid.toString(), uid);
        device->setDmxStartAddr(quint16(root.at(1).toUInt()));
        device->setDmxFootprint(quint16(root.at(2).toUInt()));
        for (int i = 1; i < parts.size(); ++i) {
            const QStringList sub = parts.at(i).split(QRegularExpression("[:+]"));
            const quint16 number = quint16(sub.at(0).toUInt());
            // The sub-device must be added before it can be fetched and given its address.
            device->addSubDevice(number);
            device->getSubDevice(number)->setDmxStartAddr(quint16(sub.at(1).toUInt()));
            device->getSubDevice(number)->setDmxFootprint(quint16(sub.at(2).toUInt()));
        }
        // Registered last, once addresses and footprints are complete, under the UID text that
        // later lookups use.
        registry()->addRdmDevice(uid.toString(), device);
    }
}

QString conflict(int a, int b, int universe, int channel)
{
    return QStringLiteral("%1 conflicts with %2 : Univ %3 - Ch %4").arg(uidText(a), uidText(b)).arg(universe).arg(channel);
}

// The wide run of spaces is part of the expected message and must match the log character for
// character. Sub-device 0 stands for the device itself.
QString border(int a, int sub)
{
    return QStringLiteral("%1, sub device %2 exceeds the border of 512                          channels")
        .arg(uidText(a))
        .arg(sub);
}

// Blank lines are dropped, so a trailing line break does not count as an entry.
QStringList logLines(const RdmDmxConflictCheck &check)
{
    return check.logText().split('\n', Qt::SkipEmptyParts);
}

} // namespace

class tst_RdmDmxConflictCheck : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after every test function and every data row, so no row sees the devices
    // of the one before.
    void cleanup() { registry()->clearData(); }
    void check_data();
    void check();
    void resolveOpensWizardOnConflicts();
    void clearedRegistryDisablesResolve();
    void screenshot();
};

void tst_RdmDmxConflictCheck::check_data()
{
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<QStringList>("findings"); // between "Start check" and "Finished"
    QTest::addColumn<int>("conflicting");

    QTest::newRow("empty registry") << QStringList() << QStringList() << 0;
    QStringList six;
    // The first device covers channels 1 to 10 and the second 5 to 14. They share 5 to 10, and
    // each shared channel gets its own line.
    for (int ch = 5; ch <= 10; ++ch)
        six << conflict(2, 1, 0, ch);
    QTest::newRow("overlap of six channels") << QStringList{"0:1+10", "0:5+10"}
                                             << (six << "Found 2 conflicting UIDs") << 2;
    QTest::newRow("same addresses, other universes") << QStringList{"0:1+10", "1:1+10"} << QStringList() << 0;
    // Channels 1 to 10 and 11 to 20 touch without sharing one, which guards against an off-by-one
    // at the end of a footprint.
    QTest::newRow("adjacent footprints") << QStringList{"3:1+10", "3:11+10"} << QStringList() << 0;
    // Start 510 with 6 channels reaches 515. Both border messages come first, and the conflicts
    // are still reported for all six channels, 513 to 515 included.
    QStringList edge{border(1, 0), border(2, 0)};
    for (int ch = 510; ch <= 515; ++ch)
        edge << conflict(2, 1, 0, ch);
    QTest::newRow("past the border, still checked") << QStringList{"0:510+6", "0:510+6"}
                                                    << (edge << "Found 2 conflicting UIDs") << 2;
    // The first device fills the whole universe, so any of the others would conflict if it were
    // laid down. Starts of 0, 513 and 65535 and footprints of 0 are all passed over without a log
    // line.
    QTest::newRow("no footprint, 0, above 512, footprint 0")
        << QStringList{"0:1+512", "0:65535+0", "0:0+4", "0:513+4", "0:20+0"} << QStringList() << 0;
    // The device covers 1 to 4 and its sub-device 3 to 4. Both sides of the message carry the same
    // UID, and the device counts once.
    QTest::newRow("a device and its own sub-device")
        << QStringList{"0:1+4|1:3+2"}
        << QStringList{conflict(1, 1, 0, 3), conflict(1, 1, 0, 4), "Found 1 conflicting UIDs"} << 1;
    // The lines link neighbours, 3 with 2 and then 2 with 1. There is none for 3 with 1, yet all
    // three devices are listed.
    QTest::newRow("three devices on one channel")
        << QStringList{"7:10+1", "7:10+1", "7:10+1"}
        << QStringList{conflict(3, 2, 7, 10), conflict(2, 1, 7, 10), "Found 3 conflicting UIDs"} << 3;
}

void tst_RdmDmxConflictCheck::check()
{
    QFETCH(QStringList, devices);
    QFETCH(QStringList, findings);
    QFETCH(int, conflicting);
    addDevices(devices);
    RdmDmxConflictCheck check;
    auto *resolve = check.findChild<QPushButton *>("resolveButton");
    // Nothing has been checked yet, so there is nothing to resolve.
    QVERIFY(!resolve->isEnabled());
    QTest::mouseClick(check.findChild<QPushButton *>("checkButton"), Qt::LeftButton);
    QCOMPARE(logLines(check), QStringList{"Start check"} + findings + QStringList{"Finished"});
    QCOMPARE(check.conflictList().size(), conflicting);
    QCOMPARE(resolve->isEnabled(), conflicting > 0);

    // A second check starts over.
    QTest::mouseClick(check.findChild<QPushButton *>("checkButton"), Qt::LeftButton);
    // The same lines and count as before: log and list are replaced, not appended to.
    QCOMPARE(logLines(check), QStringList{"Start check"} + findings + QStringList{"Finished"});
    QCOMPARE(check.conflictList().size(), conflicting);
}

void tst_RdmDmxConflictCheck::resolveOpensWizardOnConflicts()
{
    // Only devices 1 and 3 overlap, on channels 5 to 10. Devices 2 and 4 must stay out of the
    // wizard.
    addDevices({"0:1+10", "0:100+4", "0:5+10", "0:200+1"});
    RdmDmxConflictCheck check;
    QTest::mouseClick(check.findChild<QPushButton *>("checkButton"), Qt::LeftButton);
    QStringList shown;
    // The handler runs in place of the dialog while the wizard exists, so it can search the
    // top-level widgets and note the devices handed over.
    Prompt::setHandler([&shown](const Prompt::Request &) {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *wizard = w->findChild<RdmPatchWidget *>()) {
                for (RdmDevice *d : *wizard->devices())
                    shown << d->getUid();
            }
        }
        return Prompt::Answer();
    });
    QTest::mouseClick(check.findChild<QPushButton *>("resolveButton"), Qt::LeftButton);
    QCOMPARE(shown, (QStringList{uidText(3), uidText(1)}));

    // A device taken out of the registry is not passed on.
    shown.clear();
    // Device 3 leaves after the check and no new check is run, so Resolve itself has to notice
    // that it is gone.
    registry()->removeRdmDevice(registry()->getRdmDevice(uidText(3)));
    QTest::mouseClick(check.findChild<QPushButton *>("resolveButton"), Qt::LeftButton);
    QCOMPARE(shown, QStringList{uidText(1)});
    // The handler refers to the local list, so it is removed before that list goes out of scope.
    Prompt::setHandler({});
}

void tst_RdmDmxConflictCheck::clearedRegistryDisablesResolve()
{
    addDevices({"0:1+10", "0:5+10"});
    RdmDmxConflictCheck check;
    QTest::mouseClick(check.findChild<QPushButton *>("checkButton"), Qt::LeftButton);
    auto *resolve = check.findChild<QPushButton *>("resolveButton");
    QVERIFY(resolve->isEnabled());
    registry()->clearData(); // a new project
    // Checked without running the event loop: clearing the registry must empty the result and
    // disable the button at once.
    QVERIFY(!resolve->isEnabled());
    QVERIFY(check.conflictList().isEmpty());
    int prompts = 0;
    Prompt::setHandler([&prompts](const Prompt::Request &) {
        ++prompts;
        return Prompt::Answer();
    });
    // Calls the slot by name, since a click on the disabled button would never reach it. With no
    // conflicts left it must not open a prompt.
    QMetaObject::invokeMethod(&check, "resolveDuplicates");
    Prompt::setHandler({});
    QCOMPARE(prompts, 0);
}

void tst_RdmDmxConflictCheck::screenshot()
{
    // The first two devices conflict on channels 5 to 10 and the third passes the border, so the
    // picture shows both kinds of message.
    addDevices({"0:1+10", "0:5+10", "0:510+6"});
    RdmDmxConflictCheck check;
    check.show();
    QVERIFY(QTest::qWaitForWindowExposed(&check));
    QTest::mouseClick(check.findChild<QPushButton *>("checkButton"), Qt::LeftButton);
    QCOMPARE(check.windowTitle(), QStringLiteral("RDM - DMX Conflict checker"));
    QVERIFY(check.grab().save(QDir::current().filePath("RdmDmxConflictCheck.png")));
}

QTEST_MAIN(tst_RdmDmxConflictCheck)
#include "tst_RdmDmxConflictCheck.moc"
