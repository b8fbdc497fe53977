// Patching and servicing olad's Dummy responders through the real engine
// and controller: the patch wizard with auto increment, lock state and lock
// PIN on the advanced dimmer, and the DMX conflict check after ola_rdm_set
// moved two responders onto each other; every result read back with
// ola_rdm_get.

#include "../control/OlaControlRig.h"

#include "GlobalVar.h"
#include "HomeFiles.h"
#include "OlaNode.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "Prompt.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "RdmDmxConflictCheck.h"
#include "RdmErrorLog.h"
#include "RdmLockPinDialog.h"
#include "RdmPatchWidget.h"
#include "RdmSetLockPinDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>

#include <functional>

namespace {

// Also given to the rig for discovery, so discovery, sets and reads stay on one universe.
constexpr int kUniverse = 1;
constexpr int kReadMs = 90000;
constexpr int kSetMs = 30000;

// Filled by collect once initTestCase has installed it, and searched for PIN digits at the end of
// the lock test.
QStringList g_messages;
// The handler that was active before. collect passes messages on to it, and cleanupTestCase puts
// it back.
QtMessageHandler g_previous = nullptr;

// qInstallMessageHandler takes a plain function pointer, which cannot carry an object; that is why
// the two variables above are global.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_messages << message;
    if (g_previous)
        g_previous(type, context, message);
}

template<typename T> T *child(const QWidget *w, const char *name)
{
    return w->findChild<T *>(QLatin1String(name));
}

} // namespace

// The slots run in this order on one olad and one registry. The wizard needs the address 1 the
// responders start with, the lock test ends unlocked so the dimmer can be patched, and the
// conflict check must stay last because it clears the registry.
class tst_RdmOlaPatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void wizardPatchesThreeWithAutoIncrement();
    void lockPinOnTheAdvancedDimmer();
    void conflictCheckAfterOlaSet();

private:
    // Goes from the label to one of the discovered UIDs and from there to the registry's device.
    // An unknown label gives null, with olaUid set to the empty string.
    RdmDevice *deviceOfLabel(const QString &label, QString *olaUid = nullptr) const
    {
        const QString uid = OlaControlRig::olaUidOfLabel(kUniverse, m_uids, label);
        if (olaUid)
            *olaUid = uid;
        return uid.isEmpty() ? nullptr : m_rig.deviceOf(uid);
    }
    // Each call queries olad again, so it can stand inside a QTRY macro as the polled value.
    static QString get(const QString &uid, const QString &pid, const QString &key)
    {
        return OlaNode::field(OlaNode::rdmGet(kUniverse, uid, { pid }), key);
    }
    // Answers modal dialogs named name, or holding a widget so named, by
    // running act on them.
    void onDialog(const QString &name, const std::function<int(QDialog *)> &act)
    {
        // Captures name and act by value, since the handler outlives this call. It stays in force
        // until the next onDialog or setHandler({}), so an act that captures a test's locals must
        // be removed before they go.
        Prompt::setHandler([name, act](const Prompt::Request &request) {
            Prompt::Answer answer;
            // The wizard's dialog has no name of its own: look for the content.
            if (request.kind != Prompt::Kind::Dialog)
                return answer;
            QDialog *dialog = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->objectName() == name || w->findChild<QWidget *>(name))
                    dialog = qobject_cast<QDialog *>(w);
                if (dialog)
                    break;
            }
            // act works on the dialog and returns the result code reported for it. With no
            // matching dialog, the default answer stands.
            if (dialog)
                answer.dialogResult = act(dialog);
            return answer;
        });
    }

    OlaNode m_ola;
    OlaControlRig m_rig;
    // Borrowed from m_rig, which owns the controller, and valid until tearDown.
    RdmControl *m_control = nullptr;
    QStringList m_uids;
    RdmErrorLog *m_errorLog = nullptr;
};

void tst_RdmOlaPatch::initTestCase()
{
    ArtNet::registerMetaTypes();
    // Three responders with a footprint, all at address 1 to begin with.
    m_ola.enableRdmResponderKinds(
        { { "dummy_device_count", 1 }, { "moving_light_count", 1 }, { "advanced_dimmer_count", 1 } });
    const QString reason = m_ola.unavailableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    QString error;
    QVERIFY2(m_ola.start(&error), qPrintable(error));

    OlaControlRig::shortTicksWithoutKeepAlive();

    QVERIFY(m_rig.setUp(QStringLiteral("02:11:22:33:44:59")));
    m_control = m_rig.control.get();
    // Makes the rig's controller the global one; cleanupTestCase withdraws it again before the rig
    // is torn down.
    GlobalVar::instance()->setRdmController(m_control);
    m_errorLog = new RdmErrorLog;
    // Connected before discovery, so errors from the first reads are logged too.
    connect(m_control, &RdmControl::sendRdmErrorMsg, m_errorLog, &RdmErrorLog::processLogMessage);
    m_uids = m_rig.discover(m_ola, kUniverse, 3, &error);
    QVERIFY2(m_uids.size() == 3, qPrintable(error + m_uids.join(' ')));
    QTRY_VERIFY_WITH_TIMEOUT(m_rig.registry->getRdmMessageCount() == 0, kReadMs);
    // Collecting starts only once discovery is done and the queue is empty, so g_messages holds
    // just what the tests themselves cause.
    g_messages.clear();
    g_previous = qInstallMessageHandler(collect);
}

void tst_RdmOlaPatch::cleanupTestCase()
{
    // If initTestCase was skipped before the installation, g_previous is still null, which gives
    // back Qt's default handler.
    qInstallMessageHandler(g_previous);
    Prompt::setHandler({});
    delete m_errorLog;
    GlobalVar::instance()->setRdmController(nullptr);
    m_rig.tearDown();
    m_ola.stop();
    GlobalVar::instance()->shutdown();
}

void tst_RdmOlaPatch::wizardPatchesThreeWithAutoIncrement()
{
    QString dummyUid, lightUid, dimmerUid;
    RdmDevice *dummy = deviceOfLabel(QStringLiteral("Dummy RDM Device"), &dummyUid);
    RdmDevice *light = deviceOfLabel(QStringLiteral("Dummy Moving Light"), &lightUid);
    RdmDevice *dimmer = deviceOfLabel(QStringLiteral("Dummy Adv Dimmer"), &dimmerUid);
    QVERIFY(dummy && light && dimmer);
    const int footprints[]
        = { int(dummy->getDmxFootprint()), int(light->getDmxFootprint()), int(dimmer->getDmxFootprint()) };
    // The expected addresses below are derived from these footprints, so they are first checked
    // against olad.
    QCOMPARE(QString::number(footprints[0]), get(dummyUid, "device_info", "DMX Footprint"));
    QCOMPARE(QString::number(footprints[1]), get(lightUid, "device_info", "DMX Footprint"));
    QCOMPARE(QString::number(footprints[2]), get(dimmerUid, "device_info", "DMX Footprint"));

    // The order of the list is the order in which the wizard moves on: dummy, light, dimmer.
    QList<RdmDevice *> list { dummy, light, dimmer };
    RdmPatchWidget wizard(&list, m_control);
    auto *patch = child<QPushButton>(&wizard, "patchButton");
    auto *address = child<QSpinBox>(&wizard, "dmxStartSpinBox");
    // The box may start out either way. A click on an unchecked box also emits its signals, as a
    // user's click would.
    if (!child<QCheckBox>(&wizard, "autoIncrCheckBox")->isChecked())
        child<QCheckBox>(&wizard, "autoIncrCheckBox")->click();
    if (!child<QCheckBox>(&wizard, "autoIdentifyCheckBox")->isChecked())
        child<QCheckBox>(&wizard, "autoIdentifyCheckBox")->click();
    // Identify follows the shown device.
    QTRY_COMPARE_WITH_TIMEOUT(get(dummyUid, "identify_device", "Identify State"), QStringLiteral("true"), kSetMs);

    // The overflow case: the footprint would run past 512; nothing leaves.
    address->setValue(513 - footprints[0] + 1);
    QVERIFY(!patch->isEnabled());
    // Called directly because a disabled button ignores clicks; the slot has to refuse the address
    // by itself.
    wizard.patchButtonClicked();
    QTest::qWait(500);
    QCOMPARE(get(dummyUid, "dmx_start_address", "DMX Address"), QStringLiteral("1"));

    address->setValue(10);
    QVERIFY(patch->isEnabled());
    QTest::mouseClick(patch, Qt::LeftButton);
    // The wizard moves to the next device at once, without waiting for the acknowledgement; the
    // reads from olad come afterwards.
    QCOMPARE(wizard.currentDevice(), light);
    QTRY_COMPARE_WITH_TIMEOUT(get(lightUid, "identify_device", "Identify State"), QStringLiteral("true"), kSetMs);
    QTRY_COMPARE_WITH_TIMEOUT(get(dummyUid, "identify_device", "Identify State"), QStringLiteral("false"), kSetMs);
    QTest::mouseClick(patch, Qt::LeftButton);
    QCOMPARE(wizard.currentDevice(), dimmer);
    QTest::mouseClick(patch, Qt::LeftButton);

    const int first = 10;
    // Auto increment places each device right behind the one before: with a footprint of 5 the
    // dummy takes 10 to 14 and the light starts at 15.
    const int second = first + footprints[0];
    const int third = second + footprints[1];
    QTRY_COMPARE_WITH_TIMEOUT(get(dummyUid, "dmx_start_address", "DMX Address"), QString::number(first), kSetMs);
    QTRY_COMPARE_WITH_TIMEOUT(get(lightUid, "dmx_start_address", "DMX Address"), QString::number(second), kSetMs);
    QTRY_COMPARE_WITH_TIMEOUT(get(dimmerUid, "dmx_start_address", "DMX Address"), QString::number(third), kSetMs);
    QTRY_COMPARE_WITH_TIMEOUT(int(dimmer->getDmxStartAddr()), third, kSetMs);
    wizard.closeButtonClicked();
    // Identify had followed the wizard to the dimmer. It is switched off and awaited, so the
    // dimmer leaves this test with it off.
    m_control->rdmSetIdentifyDevice(false, dimmer);
    QTRY_COMPARE_WITH_TIMEOUT(get(dimmerUid, "identify_device", "Identify State"), QStringLiteral("false"), kSetMs);
}

void tst_RdmOlaPatch::lockPinOnTheAdvancedDimmer()
{
    QString uid;
    RdmDevice *dimmer = deviceOfLabel(QStringLiteral("Dummy Adv Dimmer"), &uid);
    QVERIFY(dimmer);
    // olad's advanced dimmer starts unlocked with PIN 0.
    QCOMPARE(get(uid, "lock_state", "Current Lock State"), QStringLiteral("Unlocked"));
    QCOMPARE(get(uid, "lock_pin", "Pin Code"), QStringLiteral("0"));
    // Builds the act for onDialog: type the PIN and accept. Keeping the bare pointer works because
    // the callers pass string literals, which last as long as the program.
    const auto typePin = [](const char *pin) {
        return [pin](QDialog *dialog) {
            QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit")), QLatin1String(pin));
            return int(QDialog::Accepted);
        };
    };

    // A wrong PIN: olad refuses, the NACK is in the error log.
    onDialog(QStringLiteral("RdmLockPinDialog"), typePin("7391"));
    RdmLockPinDialog::setLockState({ dimmer }, 1, m_control);
    QTRY_VERIFY_WITH_TIMEOUT(m_errorLog->textEdit()->toPlainText().contains(QLatin1String("Nack with reason")), kSetMs);
    // Read after the refusal has reached the log, so the set is already decided and the state can
    // no longer change because of it.
    QCOMPARE(get(uid, "lock_state", "Current Lock State"), QStringLiteral("Unlocked"));

    // The right one locks (ola_rdm_get names state 1 by its number).
    onDialog(QStringLiteral("RdmLockPinDialog"), typePin("0000"));
    // The same request as before with only the PIN changed, so the PIN alone accounts for the
    // different outcome.
    RdmLockPinDialog::setLockState({ dimmer }, 1, m_control);
    QTRY_COMPARE_WITH_TIMEOUT(get(uid, "lock_state", "Current Lock State"), QStringLiteral("1"), kSetMs);

    // "Set lock pin" sends the new PIN, then the old one.
    onDialog(QStringLiteral("RdmSetLockPinDialog"), [](QDialog *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("oldPin")), QStringLiteral("0000"));
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("newPin")), QStringLiteral("8264"));
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("confirmPin")), QStringLiteral("8264"));
        return int(QDialog::Accepted);
    });
    RdmSetLockPinDialog::setLockPin({ dimmer }, m_control);
    QTRY_COMPARE_WITH_TIMEOUT(get(uid, "lock_pin", "Pin Code"), QStringLiteral("8264"), kSetMs);

    // Unlocked again with the new PIN, so the other checks can patch it.
    onDialog(QStringLiteral("RdmLockPinDialog"), typePin("8264"));
    RdmLockPinDialog::setLockState({ dimmer }, 0, m_control);
    QTRY_COMPARE_WITH_TIMEOUT(get(uid, "lock_state", "Current Lock State"), QStringLiteral("Unlocked"), kSetMs);
    Prompt::setHandler({});

    // The digits are on the wire only: not in a debug line, the RDM error
    // log, a settings file or anything else under HOME.
    const QByteArray files = everythingUnderHome();
    const QString log = m_errorLog->textEdit()->toPlainText();
    // One PIN that was refused and one that was accepted, each looked for in the files, the error
    // log and the collected messages.
    for (const char *pin : { "7391", "8264" }) {
        QVERIFY2(!files.contains(pin), pin);
        QVERIFY2(!log.contains(QLatin1String(pin)), pin);
        // qAsConst keeps the loop from detaching the global list, which a range-for over a
        // non-const Qt container may do.
        for (const QString &line : qAsConst(g_messages))
            QVERIFY2(!line.contains(QLatin1String(pin)), qPrintable(line));
    }
}

void tst_RdmOlaPatch::conflictCheckAfterOlaSet()
{
    QString dummyUid, lightUid;
    RdmDevice *dummy = deviceOfLabel(QStringLiteral("Dummy RDM Device"), &dummyUid);
    RdmDevice *light = deviceOfLabel(QStringLiteral("Dummy Moving Light"), &lightUid);
    QVERIFY(dummy && light);
    // Moved behind the monitor's back: the dummy's channels 200-204 and the
    // moving light's from 202 on overlap.
    QVERIFY(OlaNode::rdmSet(kUniverse, dummyUid, { "dmx_start_address", "200" }));
    QVERIFY(OlaNode::rdmSet(kUniverse, lightUid, { "dmx_start_address", "202" }));
    // The sets went straight to olad, so the registry still holds the addresses from the wizard.
    // Reading them again, and waiting for both, keeps the check from running on old values.
    for (RdmDevice *d : *m_rig.registry->getRdmDevList())
        m_control->rdmGetDmxStartAddr(d, 0, true);
    QTRY_COMPARE_WITH_TIMEOUT(int(dummy->getDmxStartAddr()), 200, kSetMs);
    QTRY_COMPARE_WITH_TIMEOUT(int(light->getDmxStartAddr()), 202, kSetMs);

    RdmDmxConflictCheck check;
    auto *resolve = child<QPushButton>(&check, "resolveButton");
    check.startConflictCheck();
    // The check runs at once, its log starting afresh.
    const QString found = check.logText();
    QVERIFY2(found.contains(QLatin1String("Found 2 conflicting UIDs")), qPrintable(found));
    // The dummy ends at 204 and the light begins at 202, so 202 to 204 are shared. 201 belongs to
    // the dummy alone and 205 lies past its end, so neither may be listed.
    for (int channel = 202; channel <= 204; ++channel)
        QVERIFY2(found.contains(QStringLiteral("Ch %1").arg(channel)), qPrintable(found));
    QVERIFY2(!found.contains(QLatin1String("Ch 201")) && !found.contains(QLatin1String("Ch 205")), qPrintable(found));
    QVERIFY(resolve->isEnabled());

    // Resolve opens the wizard on exactly those two; the light moves on.
    QList<RdmDevice *> offered;
    onDialog(QStringLiteral("RdmPatchWidget"), [&](QDialog *dialog) {
        auto *wizard = dialog->findChild<RdmPatchWidget *>();
        // Copies the list, because the wizard goes away with its dialog and the comparison comes
        // after that.
        offered = *wizard->devices();
        // The order of the two is not assumed. The loop ends only because the light is among the
        // offered devices.
        while (wizard->currentDevice() != light)
            wizard->nextBuonClicked();
        // 300 is well beyond the dummy's 200 to 204, so the second check should find nothing.
        child<QSpinBox>(wizard, "dmxStartSpinBox")->setValue(300);
        wizard->patchButtonClicked();
        return int(QDialog::Accepted);
    });
    // The handler runs within this click, so offered is filled by the time it returns.
    resolve->click();
    Prompt::setHandler({});
    QCOMPARE(offered.size(), 2);
    QVERIFY(offered.contains(dummy) && offered.contains(light));
    QTRY_COMPARE_WITH_TIMEOUT(get(lightUid, "dmx_start_address", "DMX Address"), QStringLiteral("300"), kSetMs);
    QTRY_COMPARE_WITH_TIMEOUT(int(light->getDmxStartAddr()), 300, kSetMs);

    check.startConflictCheck();
    const QString again = check.logText();
    QVERIFY2(!again.contains(QLatin1String("conflicts with")), qPrintable(again));
    // The button follows the latest result: a run without a conflict switches it off again.
    QVERIFY(!resolve->isEnabled());

    // A conflict found, then the registry cleared: Resolve is off.
    QVERIFY(OlaNode::rdmSet(kUniverse, lightUid, { "dmx_start_address", "201" }));
    m_control->rdmGetDmxStartAddr(light, 0, true);
    QTRY_COMPARE_WITH_TIMEOUT(int(light->getDmxStartAddr()), 201, kSetMs);
    check.startConflictCheck();
    QVERIFY(resolve->isEnabled());
    // No new check is started: the button and the conflict list have to react to the clearing
    // itself. dummy and light must not be used from here on.
    m_rig.registry->clearData();
    QVERIFY(!resolve->isEnabled());
    QVERIFY(check.conflictList().isEmpty());
}

// Supplies a main with a QApplication, which the widgets and dialogs in these tests need.
QTEST_MAIN(tst_RdmOlaPatch)
#include "tst_RdmOlaPatch.moc"
