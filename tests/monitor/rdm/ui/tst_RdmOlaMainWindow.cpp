// The real main window against olad as an Art-Net node with five Dummy
// responders (a plain one, a moving light, an advanced dimmer, a dimmer with
// two sub-devices, a sensor device): the device list, the control panel, the
// sensor table and the list's actions, each result read back from olad with
// ola_rdm_get.

#include "NoHostTestMain.h"

#include "DockWindow.h"
#include "GlobalVar.h"
#include "MainWindowImpl.h"
#include "NetworkDeviceData.h"
#include "OlaNode.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "Prompt.h"
#include "RdmControl.h"
#include "RdmCtrlWidgetCustomPid.h"
#include "RdmCtrlWidgetSelect.h"
#include "RdmCtrlWidgetSpinBox.h"
#include "RdmCtrlWidgetText.h"
#include "RdmDevice.h"
#include "RdmDeviceControlWidget.h"
#include "RdmDeviceData.h"
#include "RdmDeviceTreeModel.h"
#include "RdmDeviceTreeWidget.h"
#include "RdmSensorTable.h"
#include "RdmSensorTableModel.h"
#include "RdmSensorWidget.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTreeView>

#include <functional>
#include <memory>

namespace {

// Used for the patch in initTestCase and for each ola_rdm_get, so what is set and what is read
// back concern the same universe.
constexpr int kUniverse = 1;
// Upper limits in milliseconds, not delays: the QTRY macros go on as soon as their condition
// holds. This one covers the controller's own background reading, kSetMs the arrival of a single
// change.
constexpr int kReadMs = 120000;
constexpr int kSetMs = 30000;

// The order is free, as both comparisons sort a copy first. The labels hold only until
// panelSetsAreReadBackByOla renames the moving light to "Truss 3".
const QStringList kLabels { "Dummy RDM Device", "Dummy Moving Light", "Dummy Adv Dimmer", "Dummy Dimmer",
    "Sensor Device" };

// Compares the whole text, so a mnemonic "&" in an entry has to be given too. Yields the first
// match, or null when nothing matches.
QAction *entry(const QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// Finds a parameter's control by its group box title, which has to equal the name the container
// gives for the PID. T narrows the search to one kind of control. Each T on the tab needs a child
// named "groupBox", because the result of that lookup is used without a check.
template<typename T> T *control(const RdmDeviceControlWidget *panel, RdmDeviceControlWidget::Tab tab, quint16 pid)
{
    const QString title = GlobalVar::instance()->rdmContainer()->getPidName(Rdm::rdm_pid(pid));
    for (T *c : panel->tabContent(tab)->findChildren<T *>())
        if (c->template findChild<QGroupBox *>(QStringLiteral("groupBox"))->title() == title)
            return c;
    return nullptr;
}

} // namespace

// Qt Test runs the slots in the order they are declared, on one window and one olad, so state
// carries over. The list check needs the original labels and must precede the panel sets; the
// factory defaults check needs the new label, start address 101 and personality 2 left by them.
class tst_RdmOlaMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void listShowsEveryResponderOnline();
    void panelSetsAreReadBackByOla();
    void panelOffersSubDevicesGaugesAndCustomParameter();
    void sensorTableAllFillsPresentLevels();
    void identifyOnThreeRows();
    void factoryDefaultsAnsweredNoSendsNothing();

private:
    // Callers use the result unchecked, so the dock must hold a RdmDeviceTreeWidget; the cast
    // gives null for another type.
    RdmDeviceTreeWidget *list() const
    {
        return qobject_cast<RdmDeviceTreeWidget *>(m_window->rdmDevicesDock()->getWidget());
    }
    // Goes by the label the registry holds at the moment of the call, so after a rename the new
    // label must be asked for. Null when no device carries it.
    RdmDevice *deviceOfLabel(const QString &label) const
    {
        for (RdmDevice *d : *GlobalVar::instance()->rdmDeviceData()->getRdmDevList())
            if (d->getLabel() == label)
                return d;
        return nullptr;
    }
    QString olaUid(const RdmDevice *device) const
    {
        // The registry's "7a:70:ff:ff:ff:00" is ola's "7a70:ffffff00".
        QString hex = device->getUid().remove(QLatin1Char(':'));
        // Without colons the UID is twelve digits: the first four, one colon, then the remaining
        // eight.
        return hex.left(4) + QLatin1Char(':') + hex.mid(4);
    }
    // Asks olad afresh on each call, which is what lets the QTRY macros poll it. An empty key
    // returns the whole trimmed output, for a parameter such as device_label whose output is just
    // the value.
    QString olaField(const RdmDevice *device, const QString &pid, const QString &key) const
    {
        const QString out = OlaNode::rdmGet(kUniverse, olaUid(device), { pid });
        return key.isEmpty() ? out.trimmed() : OlaNode::field(out, key);
    }
    // Selects exactly these devices' rows in the list; their source indexes.
    QModelIndexList select(const QList<RdmDevice *> &devices) const;
    // Opens "Control" on these devices and runs action on the panel while
    // its dialog is up.
    void inPanel(const QList<RdmDevice *> &devices, const std::function<void(RdmDeviceControlWidget *)> &action);
    // Counts SET commands (class 0x30) for the PID since the recording began in initTestCase.
    // Callers therefore compare with a count taken beforehand, not with zero.
    int setsSent(quint16 pid) const
    {
        int n = 0;
        for (const auto &sent : m_sent)
            n += sent.first == 0x30 && sent.second == pid;
        return n;
    }

    OlaNode m_ola;
    // Held by pointer so that cleanupTestCase can destroy the window while olad and the global
    // state still exist.
    std::unique_ptr<MainWindowImpl> m_window;
    // Set by inPanel for the length of one dialog and run by the prompt handler. While it is
    // empty, a control dialog is closed with nothing done.
    std::function<void(RdmDeviceControlWidget *)> m_panelAction;
    // Answers for message prompts, used up from the front. Once it is empty, a prompt gets its own
    // default button.
    QList<QMessageBox::StandardButton> m_buttons;
    // Keeps each request, dialogs included, over all tests; a test looks at how much the size has
    // grown.
    QList<Prompt::Request> m_prompts;
    // Command class and PID of every request the controller sent.
    QList<QPair<quint8, quint16>> m_sent;
};

void tst_RdmOlaMainWindow::initTestCase()
{
    ArtNet::registerMetaTypes();
    // One responder of each kind, hence the five UIDs, devices and rows expected further on.
    m_ola.enableRdmResponderKinds(
        { { "dummy_device_count", 1 }, { "moving_light_count", 1 }, { "advanced_dimmer_count", 1 },
            { "dimmer_count", 1 }, { "sensor_device_count", 1 } },
        2);
    const QString reason = m_ola.unavailableReason();
    // A skip here passes over all the test functions, so a machine that cannot run olad does not
    // count as a failure.
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    QString error;
    QVERIFY2(m_ola.start(&error), qPrintable(error));

    // Stands in for the user at each modal prompt. A dialog is searched for the control panel and
    // handed to m_panelAction; other kinds take the next queued button.
    Prompt::setHandler([this](const Prompt::Request &request) {
        m_prompts << request;
        Prompt::Answer answer;
        if (request.kind == Prompt::Kind::Dialog) {
            // Found first: the action runs the event loop, in which other
            // top-level widgets come and go.
            RdmDeviceControlWidget *panel = nullptr;
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if ((panel = top->findChild<RdmDeviceControlWidget *>()))
                    break;
            }
            if (panel && m_panelAction)
                m_panelAction(panel);
            // The action's sets have already gone out through the panel's own buttons, so the
            // result of the dialog matters to none of the tests.
            answer.dialogResult = QDialog::Rejected;
        } else {
            answer.button = m_buttons.isEmpty() ? request.defaultButton : m_buttons.takeFirst();
        }
        return answer;
    });
    {
        // Cleared and filled before Preferences and the window are first used below, so they start
        // from these values and not from leftovers of an earlier run.
        QSettings settings;
        settings.clear();
        settings.setValue("Network/ip", OlaNode::HostAddress.toString());
        settings.setValue("Network/subnet", "255.255.255.0");
        settings.setValue("Network/bcast", OlaNode::Broadcast);
        settings.setValue("Network/mac", "02:11:22:33:44:58");
        settings.setValue("Network/limited", false);
        settings.setValue("Environment/widgetSet", 1);
        for (const char *key : { "widgetArtNetUniv", "widgetArtNetLog", "widgetNetworkDev", "widgetArtNetStats",
                 "widgetDmxGen", "widgetLampPatch", "widgetLampLib" })
            settings.setValue(QStringLiteral("Environment/") + key, false);
        settings.setValue("Environment/widgetRdmDev", true);
        settings.sync();
    }
    // A short tick; online state comes with the keep-alive polls.
    Preferences *prefs = Preferences::instance();
    prefs->setPref("RdmTimingPref", "outletTrafficTime", 20);
    prefs->setPref("RdmTimingPref", "keepAlive", true);
    prefs->setPref("RdmTimingPref", "keepAliveInterval", 1);
    // Comes after the setPref calls, so that the dialog reads the changed values.
    prefs->dialog()->readPreferences();

    m_window = std::make_unique<MainWindowImpl>();
    QVERIFY(m_window->rdmDevicesDock());
    // Connected before the patch and discovery, so m_sent also covers the first requests.
    connect(m_window->rdmControl(), &RdmControl::sendArtRdm, this, [this](const ArtRdm &p, const QHostAddress &) {
        // RdmData leaves out the RDM start code, so an index is one below the slot number: slot 20
        // is the command class, slots 21 and 22 are the PID, high byte first. Bytes 0x02 and 0x01
        // give 0x0201.
        m_sent << qMakePair(quint8(p.RdmData[19]), quint16(p.RdmData[20] << 8 | p.RdmData[21]));
    });
    NetworkDeviceData *store = GlobalVar::instance()->networkDeviceData();
    // olad has to be known as a peer before its ports are patched and its devices asked for.
    QTRY_VERIFY_WITH_TIMEOUT(store->getUniquePeer(OlaNode::NodeAddress), 30000);
    const QStringList uids = m_ola.patchRdmUniverse(kUniverse, &error);
    QVERIFY2(uids.size() == 5, qPrintable(error + uids.join(' ')));
    // The table comes once olad's own discovery has ended; ask again until
    // it is whole.
    RdmDeviceData *registry = GlobalVar::instance()->rdmDeviceData();
    QDeadlineTimer found(90000);
    // qWait runs the event loop, so answers are handled during the pause. The second count avoids
    // a new request when the table became whole meanwhile. After 90 seconds the loop just ends and
    // the QCOMPARE below reports the shortfall.
    while (registry->deviceCount() < 5 && !found.hasExpired()) {
        QTest::qWait(3000);
        if (registry->deviceCount() < 5)
            m_window->rdmControl()->refreshRdmTods();
    }
    QCOMPARE(registry->deviceCount(), 5);
    // Comparing sorted lists, not sets, also catches a label that is held twice or a sixth device.
    const auto labelsHeld = [] {
        QStringList held;
        for (RdmDevice *d : *GlobalVar::instance()->rdmDeviceData()->getRdmDevList())
            held << d->getLabel();
        held.sort();
        QStringList wanted = kLabels;
        wanted.sort();
        return held == wanted;
    };
    // The labels alone are not enough: the message queue must be empty too, so that the first test
    // does not start amid outstanding reads.
    QTRY_VERIFY_WITH_TIMEOUT(labelsHeld() && registry->getRdmMessageCount() == 0, kReadMs);
}

void tst_RdmOlaMainWindow::cleanupTestCase()
{
    // The window goes first, while its peer and the prompt handler are still there. The handler
    // captures this and is removed next; the global state the window used comes last.
    m_window.reset();
    Prompt::setHandler({});
    m_ola.stop();
    MainWindowImpl::shutdownGlobalState();
}

QModelIndexList tst_RdmOlaMainWindow::select(const QList<RdmDevice *> &devices) const
{
    RdmDeviceTreeWidget *w = list();
    QItemSelectionModel *selection = w->treeView()->selectionModel();
    selection->clearSelection();
    // The view's selection model works on proxy indexes while the device model knows only source
    // indexes, so each row is mapped for the lookup but selected by its proxy index. A device the
    // proxy filters out is not selected.
    for (int row = 0; row < w->proxy()->rowCount(); ++row) {
        // The model names a row's device in its UID column.
        const QModelIndex index = w->proxy()->index(row, RdmDeviceTreeModel::ColUid);
        const QList<RdmDevice *> shown = w->model()->getRdmDevices({ w->proxy()->mapToSource(index) });
        if (!shown.isEmpty() && devices.contains(shown.first()))
            selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    return w->getSelectedIndexes();
}

void tst_RdmOlaMainWindow::inPanel(
    const QList<RdmDevice *> &devices, const std::function<void(RdmDeviceControlWidget *)> &action)
{
    // Without this flag a dialog that never opened would pass unnoticed, because the checks inside
    // action would simply not run.
    bool ran = false;
    // Captures locals by reference, so it must not outlive this call; m_panelAction is emptied
    // again after the trigger.
    m_panelAction = [&](RdmDeviceControlWidget *panel) {
        ran = true;
        action(panel);
    };
    std::unique_ptr<QMenu> menu(list()->buildContextMenu(select(devices), true));
    QAction *open = entry(menu.get(), QStringLiteral("Control"));
    QVERIFY(open);
    // Returns only after the prompt handler has found the panel and run the action. A failed check
    // inside action leaves just that lambda, but Qt Test has recorded the failure by then.
    open->trigger();
    m_panelAction = nullptr;
    QVERIFY(ran);
}

void tst_RdmOlaMainWindow::listShowsEveryResponderOnline()
{
    DockWindow *dock = m_window->rdmDevicesDock();
    // Online state arrives with the keep-alive polls, later than the table of devices, hence the
    // wait before the rows are looked at.
    QTRY_COMPARE_WITH_TIMEOUT(dock->windowTitle(), QStringLiteral("RDM Devices (5/5)"), kReadMs);
    RdmDeviceTreeWidget *w = list();
    QCOMPARE(w->model()->rowCount(), 5);
    QStringList shown;
    for (int row = 0; row < 5; ++row) {
        shown << w->model()->index(row, RdmDeviceTreeModel::ColLabel).data().toString();
        // value(0) turns an empty result into null, which the next check reports, where first()
        // would be invalid on an empty list.
        const RdmDevice *device
            = w->model()->getRdmDevices({ w->model()->index(row, RdmDeviceTreeModel::ColUid) }).value(0);
        QVERIFY(device);
        // Compared row by row with the label olad gives for that row's UID, so two swapped labels
        // are caught, which the sorted comparison below would miss.
        QCOMPARE(shown.last(), olaField(device, "device_label", QString()));
    }
    shown.sort();
    QStringList wanted = kLabels;
    wanted.sort();
    QCOMPARE(shown, wanted);
}

void tst_RdmOlaMainWindow::panelSetsAreReadBackByOla()
{
    RdmDevice *light = deviceOfLabel(QStringLiteral("Dummy Moving Light"));
    QVERIFY(light);
    inPanel({ light }, [&](RdmDeviceControlWidget *panel) {
        QCOMPARE(panel->shownDevice(), light);
        // The PIDs match the names read back below: 0x0082 is device_label, 0x00F0
        // dmx_start_address, 0x00E0 dmx_personality and 0x0501 display_level.
        auto *label = control<RdmCtrlWidgetText>(panel, RdmDeviceControlWidget::InfoTab, 0x0082);
        auto *address = control<RdmCtrlWidgetSpinBox>(panel, RdmDeviceControlWidget::DmxTab, 0x00F0);
        auto *personality = control<RdmCtrlWidgetSelect>(panel, RdmDeviceControlWidget::DmxTab, 0x00E0);
        auto *level = control<RdmCtrlWidgetSpinBox>(panel, RdmDeviceControlWidget::DisplayTab, 0x0501);
        QVERIFY(label && address && personality && level);
        // All four sets are started before the first is waited for, so they pass through the
        // controller's queue together, and the dialog stays up until they are confirmed.
        label->lineEdit()->setText(QStringLiteral("Truss 3"));
        QTest::mouseClick(label->setButton(), Qt::LeftButton);
        address->spinBox()->setValue(101);
        QTest::mouseClick(address->setButton(), Qt::LeftButton);
        // Personality 2 ("Basic") keeps a footprint: with none olad drops
        // the start address.
        QCOMPARE(personality->selectBox()->count(), 4);
        // The box counts from zero and RDM personalities from one, so index 1 is read back as
        // personality 2.
        personality->selectBox()->setCurrentIndex(1);
        QTest::mouseClick(personality->setButton(), Qt::LeftButton);
        level->spinBox()->setValue(200);
        QTest::mouseClick(level->setButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(olaField(light, "device_label", QString()), QStringLiteral("Truss 3"), kSetMs);
        QTRY_COMPARE_WITH_TIMEOUT(olaField(light, "dmx_start_address", "DMX Address"), QStringLiteral("101"), kSetMs);
        QTRY_COMPARE_WITH_TIMEOUT(
            olaField(light, "dmx_personality", "Current Personality"), QStringLiteral("2"), kSetMs);
        QTRY_COMPARE_WITH_TIMEOUT(olaField(light, "display_level", "Level"), QStringLiteral("200"), kSetMs);
        // The acknowledgements reach the list.
        QTRY_COMPARE_WITH_TIMEOUT(light->getLabel(), QStringLiteral("Truss 3"), kSetMs);
        // The cast is there because QCOMPARE wants the same type on both sides.
        QTRY_COMPARE_WITH_TIMEOUT(int(light->getDmxStartAddr()), 101, kSetMs);
    });
}

void tst_RdmOlaMainWindow::panelOffersSubDevicesGaugesAndCustomParameter()
{
    RdmDevice *dimmer = deviceOfLabel(QStringLiteral("Dummy Dimmer"));
    RdmDevice *sensors = deviceOfLabel(QStringLiteral("Sensor Device"));
    RdmDevice *dummy = deviceOfLabel(QStringLiteral("Dummy RDM Device"));
    QVERIFY(dimmer && sensors && dummy);
    // Fixes the 6 from olad's side, so the gauge count below is measured against the responder and
    // not just against the monitor's own data.
    QCOMPARE(olaField(sensors, "device_info", "Sensor Count"), QStringLiteral("6"));
    // The sub-devices are found one after the other, each after its own
    // answers: wait for both.
    QTRY_COMPARE_WITH_TIMEOUT(dimmer->getSubDeviceIdList().size(), 2, kReadMs);
    inPanel({ dimmer, sensors, dummy }, [&](RdmDeviceControlWidget *panel) {
        auto *devices = panel->findChild<QComboBox *>(QStringLiteral("devComboBox"));
        auto *subDevices = panel->findChild<QComboBox *>(QStringLiteral("subDevComboBox"));
        QVERIFY(devices && subDevices);
        QCOMPARE(devices->count(), 3);
        for (int i = 0; i < devices->count(); ++i) {
            // Switches the one panel from device to device. The order of the box is not assumed;
            // shownDevice() decides which checks apply.
            devices->setCurrentIndex(i);
            RdmDevice *shown = panel->shownDevice();
            if (shown == dimmer) {
                QStringList offered;
                for (int n = 0; n < subDevices->count(); ++n)
                    offered << subDevices->itemText(n);
                // In the order they were found, under load not always by number.
                offered.sort();
                // 0 is the root device, which is offered beside its sub-devices 1 and 2.
                QCOMPARE(offered, QStringList({ "0", "1", "2" }));
            } else if (shown == sensors) {
                QCOMPARE(
                    panel->tabContent(RdmDeviceControlWidget::SensorTab)->findChildren<RdmSensorWidget *>().size(), 6);
                QVERIFY(panel->tabWidget()->isTabEnabled(RdmDeviceControlWidget::SensorTab));
            } else {
                // A device that is none of the three fails here instead of being taken for the
                // plain responder.
                QCOMPARE(shown, dummy);
                const QList<RdmCtrlWidgetCustomPid *> custom
                    = panel->tabContent(RdmDeviceControlWidget::CustomTab)->findChildren<RdmCtrlWidgetCustomPid *>();
                QCOMPARE(custom.size(), 1);
                // Only the start of the title is fixed; what follows the bracket is left open.
                QVERIFY2(custom.first()->title().startsWith(QStringLiteral("Code Version (")),
                    qPrintable(custom.first()->title()));
                QVERIFY(panel->tabWidget()->isTabEnabled(RdmDeviceControlWidget::CustomTab));
            }
        }
    });
}

void tst_RdmOlaMainWindow::sensorTableAllFillsPresentLevels()
{
    QMenu *rdm = nullptr;
    // Menu bar texts keep their mnemonic, so the "&" belongs to the comparison.
    for (QAction *a : m_window->menuBar()->actions())
        if (a->text() == QLatin1String("&Rdm"))
            rdm = a->menu();
    QVERIFY(rdm);
    entry(rdm, QStringLiteral("Sensors"))->trigger();
    auto *table = qobject_cast<RdmSensorTable *>(m_window->rdmSensorsDock()->getWidget());
    QVERIFY(table);
    RdmSensorTableModel *model = table->model();
    // Three sensors of the plain responder, six of the sensor device.
    QCOMPARE(model->rowCount(), 9);
    const int actual = 9; // "Act. level"
    // Guards the fixed column number: if the columns move, this fails by name before the levels
    // are read from the wrong one.
    QCOMPARE(model->headerData(actual, Qt::Horizontal).toString(), QStringLiteral("Act. level"));
    // Counts GET commands (class 0x20) for SENSOR_VALUE, 0x0201.
    const auto valueGets = [this] {
        int n = 0;
        for (const auto &sent : m_sent)
            n += sent.first == 0x20 && sent.second == 0x0201;
        return n;
    };
    // Taken just before the click, since sensor values may have been asked for earlier.
    const int before = valueGets();
    auto *all = table->findChild<QPushButton *>(QStringLiteral("refreshAllButton"));
    QVERIFY(all);
    QTest::mouseClick(all, Qt::LeftButton);
    // At least one request for each of the nine rows; "at least", because background polling may
    // add its own.
    QTRY_VERIFY_WITH_TIMEOUT(valueGets() >= before + 9, kSetMs);
    // The answers come in one by one, so each row gets its own wait. The levels are not compared
    // with a value, only required to be there.
    for (int row = 0; row < 9; ++row)
        QTRY_VERIFY_WITH_TIMEOUT(!model->index(row, actual).data().toString().isEmpty(), kSetMs);
}

void tst_RdmOlaMainWindow::identifyOnThreeRows()
{
    const QList<RdmDevice *> three { deviceOfLabel(QStringLiteral("Dummy Adv Dimmer")),
        deviceOfLabel(QStringLiteral("Dummy Dimmer")), deviceOfLabel(QStringLiteral("Sensor Device")) };
    QVERIFY(!three.contains(nullptr));
    // Establishes the starting state; without it, a "true" below might not come from this menu
    // action.
    for (RdmDevice *d : three)
        QCOMPARE(olaField(d, "identify_device", "Identify State"), QStringLiteral("false"));
    std::unique_ptr<QMenu> menu(list()->buildContextMenu(select(three), true));
    QAction *identify = entry(menu.get(), QStringLiteral("Identify"));
    QVERIFY(identify && identify->menu());
    entry(identify->menu(), QStringLiteral("On"))->trigger();
    for (RdmDevice *d : three)
        QTRY_COMPARE_WITH_TIMEOUT(olaField(d, "identify_device", "Identify State"), QStringLiteral("true"), kSetMs);
    // The other two were not asked.
    for (RdmDevice *d : *GlobalVar::instance()->rdmDeviceData()->getRdmDevList()) {
        // Needs no wait: the three wanted changes have been seen at olad by now, so a stray one
        // would have to show here.
        if (!three.contains(d))
            QCOMPARE(olaField(d, "identify_device", "Identify State"), QStringLiteral("false"));
    }
    // Goes through the controller instead of the menu, and leaves the devices with identify off
    // again.
    m_window->rdmControl()->identifyAllOff();
    for (RdmDevice *d : three)
        QTRY_COMPARE_WITH_TIMEOUT(olaField(d, "identify_device", "Identify State"), QStringLiteral("false"), kSetMs);
}

void tst_RdmOlaMainWindow::factoryDefaultsAnsweredNoSendsNothing()
{
    // olad's factory defaults reset the start address and personality set
    // in the panel above (the label stays).
    RdmDevice *light = deviceOfLabel(QStringLiteral("Truss 3"));
    QVERIFY(light);
    // The values set in the panel took the light off its defaults. This must be false first, or
    // the later "true" would prove nothing.
    QCOMPARE(olaField(light, "factory_defaults", "Using Defaults"), QStringLiteral("false"));
    const int before = setsSent(0x0090);
    const int asked = m_prompts.size();
    m_buttons = { QMessageBox::No };
    {
        // The scope destroys the menu before the waits below; the second attempt builds its own
        // from a new selection.
        std::unique_ptr<QMenu> menu(list()->buildContextMenu(select({ light }), true));
        QAction *defaults = entry(menu.get(), QStringLiteral("Factory defaults"));
        QVERIFY(defaults);
        defaults->trigger();
    }
    // Exactly one more prompt, so the queued No was used for this question and not left over.
    QCOMPARE(m_prompts.size(), asked + 1);
    QCOMPARE(m_prompts.last().kind, Prompt::Kind::Warning);
    // Several ticks pass and nothing leaves.
    QTest::qWait(2000);
    // The count shows that no request went out, and the two reads after it that olad still holds
    // the old state.
    QCOMPARE(setsSent(0x0090), before);
    QCOMPARE(olaField(light, "factory_defaults", "Using Defaults"), QStringLiteral("false"));
    QCOMPARE(olaField(light, "dmx_start_address", "DMX Address"), QStringLiteral("101"));

    // Yes sends it.
    m_buttons = { QMessageBox::Yes };
    {
        std::unique_ptr<QMenu> menu(list()->buildContextMenu(select({ light }), true));
        entry(menu.get(), QStringLiteral("Factory defaults"))->trigger();
    }
    // Exactly one set for one selected device; a repeated one would make the count pass this
    // value.
    QTRY_COMPARE_WITH_TIMEOUT(setsSent(0x0090), before + 1, kSetMs);
    QTRY_COMPARE_WITH_TIMEOUT(olaField(light, "factory_defaults", "Using Defaults"), QStringLiteral("true"), kSetMs);
    // Read without a wait, because olad has already reported its defaults in use: the address has
    // gone from 101 back to 1.
    QCOMPARE(olaField(light, "dmx_start_address", "DMX Address"), QStringLiteral("1"));
}

int main(int argc, char *argv[])
{
    return runWithNoHost<tst_RdmOlaMainWindow>(argc, argv);
}

#include "tst_RdmOlaMainWindow.moc"
