/*
 * Drives the node pages of a running editor through their QML controls and checks that the
 * controls, the device model and the save button agree. One editor and one project serve the whole
 * run, while each test adds its own profile through newNode(), so port and node settings do not
 * leak from test to test. Hex display and the collected QML warnings are shared, which is why they
 * are reset around the tests. A test typically types or chooses in a control, then reads the model
 * back through port() or m_pages.model(). Checks that may need the event loop to turn first use
 * the polling QTRY macros.
 */
#include "EditorHarness.h"
#include "NodeHelper.h"
#include "PageDriver.h"

#include <QQuickItem>
#include <QTest>

// The node pages driven through their controls: quick set-up, identities
// and addresses, device settings, the universe entry rule and the port
// table with reroute and merge rows.
class tst_PlannexNodePages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase() and cleanupTestCase() once, but init() and cleanup() around each
    // test and each data row, so a row starts with decimal display and an empty warning list.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void quickSetupAppliesOnNext_data();
    void quickSetupAppliesOnNext();
    void identicalNodeIpsBlockSave();
    void emptiedRdmControllerShowsZeros();
    void lockingCodes_data();
    void lockingCodes();
    void lockingCodeFlagsStayWithTheirProfile();
    void outputTimeListFollowsTheFirmware();
    void hexUniverseKeepsATypedZero_data();
    void hexUniverseKeepsATypedZero();

    void rerouteAndMergeRows();
    void softPatchButtons_data();
    void softPatchButtons();
    void customMergeHidesProtocolAndUniverse();
    void directionChangeReachesSelectedRowsAndRecomputesModes();
    void unicastFlagsFollowTheRowIndex();
    void firmware42HasNoSnapshotColumn();
    void modelErrorDisablesEveryPatchButton();
    void iwWarnsAboutTheFrameRate();
    void patchPopupShowsInTheBottomBar();

private:
    // A configured eight-port node on 4.3.x, on its port table unless told otherwise.
    QString newNode(const QString& version = QStringLiteral("4.3.x"), bool toTable = true);
    // Looks a control up by page and object name. Table controls carry the zero-based row in their
    // name, such as direction4, and the second line of a reroute row adds an r, such as
    // protocol1r.
    QObject* c(const char* page, const QString& name) const { return m_pages.control(QLatin1String(page), name); }
    // The property is pasted into a script expression, so a path such as reroute.universe works as
    // well as a plain name. Rows count from 0.
    QVariant port(int row, const QString& property) const
    {
        return m_pages.model(QStringLiteral("portModel.get(%1).%2").arg(row).arg(property));
    }
    // The display mode belongs to the shared VrkStyles object and not to a profile, so it outlives
    // the test that sets it.
    void setHex(bool on) { m_editor.evaluate(QStringLiteral("VrkStyles.isHexMode = %1").arg(on ? "true" : "false")); }

    // Must stay declared before m_pages: members are built in declaration order, and m_pages is
    // initialised with a reference to this one. Destruction runs in reverse, so the driver goes
    // first.
    EditorHarness m_editor;
    PageDriver m_pages{m_editor};
    // Counts up over the whole run and is not reset in init(), which keeps profile names distinct
    // inside the one shared project.
    int m_profiles = 0;
};

void tst_PlannexNodePages::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so they can rely on an open project.
    QVERIFY(!m_pages.startWithProject(QStringLiteral("nodes"), QStringLiteral("Nodes")).isEmpty());
}

void tst_PlannexNodePages::init()
{
    // Hex mode is switched before the guard is cleared, so a warning raised by the switch is not
    // charged to the coming test.
    setHex(false);
    m_editor.guard().clear();
}

void tst_PlannexNodePages::cleanup()
{
    // Qt Test calls cleanup() even after a failed check has left the test early, so hex mode is
    // put back here as well. It comes before the warning check, which therefore also covers
    // bindings that react to the switch.
    setHex(false);
    QVERIFY_NO_QML_WARNINGS(m_editor.guard());
}

void tst_PlannexNodePages::cleanupTestCase()
{
    m_pages.closeEditor();
}

QString tst_PlannexNodePages::newNode(const QString& version, bool toTable)
{
    // The counter is raised before use, so the first profile is N1 and the second N2.
    const QString name = QStringLiteral("N%1").arg(++m_profiles);
    // The QVERIFY macros return without a value and cannot be used in a function that returns a
    // string. Failure is reported as an empty name instead, which callers must check.
    if (!m_pages.addProfile(name, true, QStringLiteral("Relaybox8 Rack MkII"), version))
        return QString();
    // A new node opens on the quick set-up. Clicking Next applies it and marks the node as
    // configured; only then can the port table be shown. Page numbers and page names differ:
    // showPage(3) brings up Page4N and showPage(4) brings up Page6N.
    if (toTable) {
        m_editor.call(QStringLiteral("nextButton"), "clicked");
        m_pages.showPage(3);
    }
    return name;
}

void tst_PlannexNodePages::quickSetupAppliesOnNext_data()
{
    QTest::addColumn<bool>("inputs");
    QTest::addColumn<QString>("merge");
    QTest::addColumn<bool>("sacn");
    QTest::addColumn<QString>("range");
    QTest::addColumn<bool>("hex");
    // An empty ipMerge means the set-up must leave the ports' merge setting as it was.
    QTest::addColumn<QString>("ipMerge");
    // One expected universe for each of the eight ports, in row order.
    QTest::addColumn<QList<int>>("universes");

    QTest::newRow("outputs, LTP") << false << "mergeLtp" << false << "1-8" << false << "LTP" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
    // A range shorter than eight is repeated from its start: with 5-6, row 0 gets 5, row 1 gets 6
    // and row 2 gets 5 again. Although LTP is ticked, inputs keep their old merge setting.
    QTest::newRow("inputs never merge") << true << "mergeLtp" << true << "5-6" << false << "" << QList<int>{5, 6, 5, 6, 5, 6, 5, 6};
    // 0x10-0x13 is 16 to 19, four universes, so row 4 starts again at 16 and row 7 ends on 19.
    QTest::newRow("custom, hex range") << false << "mergeCustom" << false << "0x10-0x13" << true << "Custom" << QList<int>{16, 17, 18, 19, 16, 17, 18, 19};
    // A single number is a range of one, so the eight ports share universe 20.
    QTest::newRow("merging off") << false << "mergeDisabled" << true << "20" << false << "" << QList<int>{20, 20, 20, 20, 20, 20, 20, 20};
}

void tst_PlannexNodePages::quickSetupAppliesOnNext()
{
    QFETCH(bool, inputs);
    QFETCH(QString, merge);
    QFETCH(bool, sacn);
    QFETCH(QString, range);
    QFETCH(bool, hex);
    QFETCH(QString, ipMerge);
    QFETCH(QList<int>, universes);

    // Passing false stops before Next is clicked, which leaves the quick set-up open for this test
    // to fill in.
    QVERIFY(!newNode(QStringLiteral("4.3.x"), false).isEmpty());
    QVERIFY(m_pages.page(QStringLiteral("Page1N"))->property("visible").toBool());
    // Has to precede typing, because the range text of the hex row is written in hex notation.
    setHex(hex);
    // Read before anything is applied, as the reference for rows that expect the merge setting to
    // stay unchanged.
    const QString before = port(0, QStringLiteral("ipMerge")).toString();
    c("Page1N", inputs ? QStringLiteral("allInputs") : QStringLiteral("allOutputs"))->setProperty("checked", true);
    c("Page1N", merge)->setProperty("checked", true);
    c("Page1N", sacn ? QStringLiteral("quickSacn") : QStringLiteral("quickArtNet"))->setProperty("checked", true);
    PageDriver::type(c("Page1N", QStringLiteral("universeRange")), range);
    // Filling in the controls must not configure the node; that happens on Next. Checking both
    // sides of the click proves which step did it.
    QVERIFY(!m_pages.model(QStringLiteral("isConfigured")).toBool());
    m_editor.call(QStringLiteral("nextButton"), "clicked");
    QCOMPARE(m_editor.read(QStringLiteral("container"), "pageIdx").toInt(), 2);
    QVERIFY(m_pages.model(QStringLiteral("isConfigured")).toBool());

    for (int row = 0; row < 8; ++row) {
        QCOMPARE(port(row, QStringLiteral("direction")).toString(), inputs ? QStringLiteral("Input") : QStringLiteral("Output"));
        QCOMPARE(port(row, QStringLiteral("protocol")).toString(), sacn ? QStringLiteral("sACN") : QStringLiteral("ArtNet"));
        QCOMPARE(port(row, QStringLiteral("ipMerge")).toString(), ipMerge.isEmpty() ? before : ipMerge);
        QCOMPARE(port(row, QStringLiteral("universe")).toInt(), universes.at(row));
    }
    // A configured node skips the quick set-up from now on.
    m_pages.showPage(1);
    // Page 1 was asked for, yet page 2 must come up.
    QCOMPARE(m_editor.read(QStringLiteral("container"), "pageIdx").toInt(), 2);
}

void tst_PlannexNodePages::identicalNodeIpsBlockSave()
{
    QVERIFY(!newNode(QStringLiteral("4.3.x"), false).isEmpty());
    m_editor.call(QStringLiteral("nextButton"), "clicked");
    QTRY_VERIFY(m_pages.saveEnabled());
    QObject* first = c("Page2N", QStringLiteral("node1Ip"));
    QObject* second = c("Page2N", QStringLiteral("node2Ip"));
    QVERIFY(c("Page2N", QStringLiteral("node2Box"))->property("visible").toBool());
    // Copies whatever address the first node was given, so the test does not depend on a
    // particular default.
    PageDriver::type(second, first->property("text").toString());
    // The clash belongs to the pair, so both fields must show it, not just the one edited last.
    for (QObject* field : {first, second}) {
        QVERIFY(field->property("errorEnabled").toBool());
        QCOMPARE(field->property("tipText").toString(), QStringLiteral("Node IP addresses may not be identical"));
    }
    QTRY_VERIFY(!m_pages.saveEnabled());
    PageDriver::type(second, QStringLiteral("2.0.0.77"));
    // Only the second field was edited, so this shows that the first is checked again when its
    // partner changes.
    QVERIFY(!first->property("errorEnabled").toBool());
    QTRY_VERIFY(m_pages.saveEnabled());
    // An address that is not acceptable is not written and names the other fault.
    PageDriver::type(first, QStringLiteral("2.0.0."));
    QCOMPARE(first->property("tipText").toString(), QStringLiteral("Input is not a valid IP address"));
    // The half-typed text stays in the field while the model keeps a different value, and saving
    // is blocked meanwhile.
    QVERIFY(m_pages.model(QStringLiteral("firstNode.ipAddress")).toString() != QStringLiteral("2.0.0."));
    QTRY_VERIFY(!m_pages.saveEnabled());
}

void tst_PlannexNodePages::emptiedRdmControllerShowsZeros()
{
    QVERIFY(!newNode(QStringLiteral("4.3.x"), false).isEmpty());
    m_editor.call(QStringLiteral("nextButton"), "clicked");
    // An item gets active focus only inside an active window, so without this the focus check
    // below would time out.
    m_editor.window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_editor.window()));
    auto* rdm = qobject_cast<QQuickItem*>(c("Page2N", QStringLiteral("node1Rdm")));
    PageDriver::type(rdm, QStringLiteral("10.0.0.5"));
    QCOMPARE(m_pages.model(QStringLiteral("firstNode.rdmController")).toString(), QStringLiteral("10.0.0.5"));
    // The field must really hold focus before it is emptied, so that moving focus to the short
    // name afterwards counts as leaving it.
    rdm->forceActiveFocus();
    QTRY_VERIFY(rdm->hasActiveFocus());
    PageDriver::type(rdm, QString());
    qobject_cast<QQuickItem*>(c("Page2N", QStringLiteral("node1ShortName")))->forceActiveFocus();
    QCOMPARE(rdm->property("text").toString(), QStringLiteral("0.0.0.0"));
    QCOMPARE(m_pages.model(QStringLiteral("firstNode.rdmController")).toString(), QStringLiteral("0.0.0.0"));
}

void tst_PlannexNodePages::lockingCodes_data()
{
    QTest::addColumn<QString>("locking");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<bool>("error");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<QString>("tip");
    // Matching codes of the wrong length are flagged as a warning, yet they count as an error too
    // and block saving, just as a mismatch does.
    QTest::newRow("equal, two digits") << "12" << "12" << true << true << "Locking code should be 4 numbers";
    QTest::newRow("different") << "1234" << "4321" << true << false << "Locking codes do not match";
    QTest::newRow("equal, four digits") << "2468" << "2468" << false << false << "";
}

void tst_PlannexNodePages::lockingCodes()
{
    QFETCH(QString, locking);
    QFETCH(QString, confirm);
    QFETCH(bool, error);
    QFETCH(bool, warning);
    QFETCH(QString, tip);
    QVERIFY(!newNode().isEmpty());
    m_pages.showPage(4);
    QObject* lock = c("Page6N", QStringLiteral("lockingCode"));
    QObject* conf = c("Page6N", QStringLiteral("confirmCode"));
    PageDriver::type(lock, locking);
    PageDriver::type(conf, confirm);
    // The code reaches the model even when the fields are in error; it is saving that is held
    // back, not the write.
    QCOMPARE(m_pages.model(QStringLiteral("lockingCode")).toString(), locking);
    for (QObject* field : {lock, conf}) {
        QCOMPARE(field->property("errorEnabled").toBool(), error);
        // Without an error the warning flag and the tip are not compared, so the false and empty
        // values in the last row are mere fillers.
        if (error) {
            QCOMPARE(field->property("isWarning").toBool(), warning);
            QCOMPARE(field->property("tipText").toString(), tip);
        }
    }
    QTRY_COMPARE(m_pages.saveEnabled(), !error);
}

void tst_PlannexNodePages::lockingCodeFlagsStayWithTheirProfile()
{
    const QString a = newNode();
    QVERIFY(!a.isEmpty());
    m_pages.showPage(4);
    // Filling just the confirm field is enough to make the two codes differ.
    PageDriver::type(c("Page6N", QStringLiteral("confirmCode")), QStringLiteral("1111"));
    QTRY_VERIFY(!m_pages.saveEnabled());
    const QString b = newNode();
    QVERIFY(!b.isEmpty());
    m_pages.showPage(4);
    // The second profile must not inherit the error of the first, although both are shown on the
    // same page.
    QTRY_VERIFY(m_pages.saveEnabled());
    // Two rounds, so each profile is also returned to after the other has been shown, not merely
    // seen fresh once.
    for (int round = 0; round < 2; ++round) {
        m_pages.select(a);
        m_pages.showPage(4);
        // Off once the profile shows, and it stays off.
        QTRY_VERIFY(!m_pages.saveEnabled());
        // QTRY_VERIFY stops at the first moment saving is off. The wait lets the event loop run,
        // so a late update that turns it on again would be caught.
        QTest::qWait(50);
        QVERIFY(!m_pages.saveEnabled());
        m_pages.select(b);
        m_pages.showPage(4);
        QTRY_VERIFY(m_pages.saveEnabled());
    }
}

void tst_PlannexNodePages::outputTimeListFollowsTheFirmware()
{
    QVERIFY(!newNode(QStringLiteral("4.2.x")).isEmpty());
    QObject* selector = c("Page6N", QStringLiteral("dmxOutputTime"));
    // Compares object identity, not contents: the selector must be bound to the very list the
    // helper hands out for this firmware.
    QCOMPARE(selector->property("model").value<QObject*>(), static_cast<QObject*>(NodeHelper::instance().get_dmxOutputModel()));
    m_pages.showPage(2);
    // Entry 1 of the version list is 4.3, as the next check confirms. The selector on the other
    // page must then swap its list without the profile being reopened.
    PageDriver::choose(c("Page2N", QStringLiteral("nodeVersion")), 1);
    QCOMPARE(m_pages.model(QStringLiteral("getVersion()")).toString(), QStringLiteral("4.3"));
    QCOMPARE(selector->property("model").value<QObject*>(), static_cast<QObject*>(NodeHelper::instance().get_dmxOutputModelSeconds()));
    // Numeric lists of twelve or more entries are spin boxes; the frame rate writes its number.
    QObject* rate = c("Page6N", QStringLiteral("dmxFramerate"));
    QObject* spin = PageDriver::deepFind(rate, QStringLiteral("selectorSpin"));
    QVERIFY(spin);
    spin->setProperty("value", 25);
    // Setting the property from code does not emit valueModified, which a spin box keeps for user
    // edits, so the signal is raised by hand to have the number written.
    QMetaObject::invokeMethod(spin, "valueModified");
    QCOMPARE(m_pages.model(QStringLiteral("dmxFramerate")).toInt(), 25);
}

// Follows the text through two stages, since padding while the user is still typing would disturb
// the entry. 0xA stays 0xA during editing and becomes 0x0A when finished; the value is 10
// throughout.
void tst_PlannexNodePages::hexUniverseKeepsATypedZero_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("whileEditing");
    QTest::addColumn<QString>("finished");
    QTest::addColumn<int>("value");
    QTest::newRow("0xA") << "0xA" << "0xA" << "0x0A" << 10;
    QTest::newRow("0x0A") << "0x0A" << "0x0A" << "0x0A" << 10;
    QTest::newRow("0x1F") << "0x1F" << "0x1F" << "0x1F" << 31;
}

void tst_PlannexNodePages::hexUniverseKeepsATypedZero()
{
    QFETCH(QString, typed);
    QFETCH(QString, whileEditing);
    QFETCH(QString, finished);
    QFETCH(int, value);
    QVERIFY(!newNode().isEmpty());
    m_pages.showPage(4);
    // The trigger universe is tested with the trigger switched on, which choosing DMX does.
    PageDriver::chooseText(c("Page6N", QStringLiteral("triggerMode")), QStringLiteral("DMX"));
    QVERIFY(m_pages.model(QStringLiteral("triggerEnabled")).toBool());
    setHex(true);
    QObject* field = c("Page6N", QStringLiteral("triggerUniverse"));
    // A universe of 0 is shown padded to two hex digits.
    QCOMPARE(field->property("text").toString(), QStringLiteral("0x00"));
    PageDriver::type(field, typed);
    QCOMPARE(m_pages.model(QStringLiteral("triggerUniverse")).toInt(), value);
    QCOMPARE(field->property("text").toString(), whileEditing);
    PageDriver::finish(field);
    QCOMPARE(field->property("text").toString(), finished);
    // Switching the display back must reformat the same number, so 0x1F turns into 31 without
    // being typed again.
    setHex(false);
    QCOMPARE(field->property("text").toString(), QString::number(value));
}

void tst_PlannexNodePages::rerouteAndMergeRows()
{
    QVERIFY(!newNode().isEmpty());
    PageDriver::chooseText(c("Page4N", QStringLiteral("direction1")), QStringLiteral("Reroute"));
    // Merge is chosen on row 4 once it is an input. That turns the next row, 5, into the merge
    // row, which is why the checks below look at both.
    PageDriver::chooseText(c("Page4N", QStringLiteral("direction4")), QStringLiteral("Input"));
    PageDriver::chooseText(c("Page4N", QStringLiteral("mode4")), QStringLiteral("Merge"));
    QCOMPARE(port(1, QStringLiteral("direction")).toString(), QStringLiteral("Reroute"));
    QCOMPARE(port(4, QStringLiteral("mode")).toString(), QStringLiteral("Merge"));
    QVERIFY(port(5, QStringLiteral("isMerge")).toBool());

    // A reroute row has a second line and is twice as high as a plain one, 120 against 60.
    QCOMPARE(c("Page4N", QStringLiteral("nodeRow1"))->property("height").toReal(), 120.0);
    QCOMPARE(c("Page4N", QStringLiteral("nodeRow0"))->property("height").toReal(), 60.0);
    QVERIFY(c("Page4N", QStringLiteral("protocol1r"))->property("visible").toBool());
    QVERIFY(c("Page4N", QStringLiteral("universe1r"))->property("visible").toBool());
    // On a reroute row the RDM control sits on the second line and is gone from the first.
    QVERIFY(!c("Page4N", QStringLiteral("rdm1"))->property("visible").toBool());
    QVERIFY(c("Page4N", QStringLiteral("rdm1r"))->property("visible").toBool());
    // A merge row has neither direction nor IP merge, but a mode.
    QVERIFY(!c("Page4N", QStringLiteral("direction5"))->property("visible").toBool());
    QVERIFY(!c("Page4N", QStringLiteral("ipMerge5"))->property("visible").toBool());
    QVERIFY(c("Page4N", QStringLiteral("mode5"))->property("visible").toBool());
    // The reroute line writes the sub-port.
    PageDriver::chooseText(c("Page4N", QStringLiteral("protocol1r")), QStringLiteral("sACN"));
    QCOMPARE(port(1, QStringLiteral("reroute.protocol")).toString(), QStringLiteral("sACN"));
    // The port's own protocol must stay as it was; the two lines share a row but not their values.
    QCOMPARE(port(1, QStringLiteral("protocol")).toString(), QStringLiteral("ArtNet"));
    QVERIFY(c("Page4N", QStringLiteral("priority1r"))->property("visible").toBool());
    PageDriver::type(c("Page4N", QStringLiteral("universe1r")), QStringLiteral("300"));
    QCOMPARE(port(1, QStringLiteral("reroute.universe")).toInt(), 300);
    // Section headings name the two logical nodes.
    QObject* table = c("Page4N", QStringLiteral("nodePortTable"));
    // The reroute line lives inside its row and the merge row replaces no entry, so the table
    // still counts eight ports.
    QCOMPARE(table->property("count").toInt(), 8);
}

// Each setup is script run against the model, where p(i) is the port at row i. The flags column
// lists the popup flags that must be set, and any flag left out must be off. An empty text means
// the row has no button.
void tst_PlannexNodePages::softPatchButtons_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("flags");
    QTest::newRow("output custom") << "p(0).set_ipMerge('Custom')" << 0 << "Patch" << "isPatch";
    QTest::newRow("output HTP") << "p(0).set_ipMerge('HTP')" << 0 << "" << "";
    QTest::newRow("reroute") << "p(2).set_direction('Reroute')" << 2 << "Reroute" << "isReroute";
    // Custom merge decides the label, Patch instead of Reroute, while the popup still gets both
    // flags.
    QTest::newRow("reroute custom") << "p(2).set_direction('Reroute'); p(2).set_ipMerge('Custom')" << 2 << "Patch" << "isReroute,isPatch";
    QTest::newRow("input backup") << "p(3).set_direction('Input'); p(3).set_ipMerge('Backup')" << 3 << "Backup" << "isBackup";
    // Row 4 has to become a merging input first, because the mode under test is that of the merge
    // row 5 that follows from it.
    QTest::newRow("merge custom") << "p(4).set_direction('Input'); p(4).set_mode('Merge'); up(); p(5).set_mode('Custom')" << 5 << "Patch" << "isPatch";
    QTest::newRow("merge HTP") << "p(4).set_direction('Input'); p(4).set_mode('Merge'); up(); p(5).set_mode('HTP')" << 5 << "Offset" << "isOffset";
    // Backup on a merge row also sets isMerge, unlike backup on a plain input row above.
    QTest::newRow("merge backup") << "p(4).set_direction('Input'); p(4).set_mode('Merge'); up(); p(5).set_mode('Backup')" << 5 << "Backup" << "isBackup,isMerge";
}

void tst_PlannexNodePages::softPatchButtons()
{
    QFETCH(QString, setup);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, flags);
    QVERIFY(!newNode().isEmpty());
    // The function wrapper lets the whole setup run in one evaluation, with the short helpers
    // visible to the row's script.
    m_editor.evaluate(QStringLiteral("(function() { var m = preLoader.container.deviceModel;"
                                     " function p(i) { return m.portModel.get(i) }"
                                     " function up() { m.portModel.get(0); }"
                                     " %1 })()").arg(setup));
    // newNode() left the port table open, so the test leaves it and comes back to make it show
    // again.
    m_pages.showPage(2);
    m_pages.showPage(3); // the page runs the node rules when it shows
    QObject* button = c("Page4N", QStringLiteral("softPatch%1").arg(row));
    QCOMPARE(button->property("visible").toBool(), !text.isEmpty());
    if (text.isEmpty())
        return;
    QCOMPARE(button->property("buttonText").toString(), text);
    QMetaObject::invokeMethod(button, "buttonClicked");
    QObject* popup = c("Page4N", QStringLiteral("softPatchPopup"));
    QTRY_VERIFY(popup->property("visible").toBool());
    // The popup counts outlets from 1 and the table counts rows from 0, so row 5 opens as outlet
    // 6.
    QCOMPARE(popup->property("selectedOutlet").toInt(), row + 1);
    // Goes through the full set of flags, so one that is wrongly set fails as surely as one that
    // is missing.
    for (const char* flag : {"isReroute", "isPatch", "isOffset", "isBackup", "isMerge"})
        QCOMPARE(popup->property(flag).toBool(), flags.split(',').contains(QLatin1String(flag)));
    QMetaObject::invokeMethod(popup, "close");
    QTRY_VERIFY(!popup->property("visible").toBool());
    // Closing must reset the outlet and the flags, or the next row to open the popup would start
    // with those of the last.
    QCOMPARE(popup->property("selectedOutlet").toInt(), -1);
    QVERIFY(!popup->property("isPatch").toBool());
}

void tst_PlannexNodePages::customMergeHidesProtocolAndUniverse()
{
    QVERIFY(!newNode().isEmpty());
    QVERIFY(c("Page4N", QStringLiteral("protocol0"))->property("visible").toBool());
    // With custom merging the row's single protocol and universe no longer apply, so both
    // disappear and the Patch button takes over.
    PageDriver::chooseText(c("Page4N", QStringLiteral("ipMerge0")), QStringLiteral("Custom"));
    QCOMPARE(port(0, QStringLiteral("ipMerge")).toString(), QStringLiteral("Custom"));
    QVERIFY(!c("Page4N", QStringLiteral("protocol0"))->property("visible").toBool());
    QVERIFY(!c("Page4N", QStringLiteral("universe0"))->property("visible").toBool());
    QCOMPARE(c("Page4N", QStringLiteral("softPatch0"))->property("buttonText").toString(), QStringLiteral("Patch"));
}

void tst_PlannexNodePages::directionChangeReachesSelectedRowsAndRecomputesModes()
{
    QVERIFY(!newNode().isEmpty());
    QObject* selection = c("Page4N", QStringLiteral("nodePortTable"))->property("selection").value<QObject*>();
    // Rows 0, 1 and 6 are selected but only row 1 is edited below. The gap between them shows that
    // the change follows the selection and not a continuous range.
    for (int row : {0, 1, 6})
        QMetaObject::invokeMethod(selection, "select", Q_ARG(QVariant, row), Q_ARG(QVariant, QVariant()));
    PageDriver::chooseText(c("Page4N", QStringLiteral("direction1")), QStringLiteral("Input"));
    auto& helper = NodeHelper::instance();
    for (int row = 0; row < 8; ++row) {
        const bool chosen = row == 0 || row == 1 || row == 6;
        QCOMPARE(port(row, QStringLiteral("direction")).toString(), chosen ? QStringLiteral("Input") : QStringLiteral("Output"));
        QObject* modes = port(row, QStringLiteral("modeModel")).value<QObject*>();
        // Rows count from 0 and outlets from 1, so an even row is an uneven outlet: row 6 is
        // outlet 7 and takes the uneven list, row 1 is outlet 2 and takes the even one. Unselected
        // rows must keep the output list.
        QObject* expected = !chosen ? helper.get_modeOutputModel()
                                    : (row % 2 == 0 ? helper.get_modeUnevenInputModel() : helper.get_modeEvenInputModel());
        QCOMPARE(modes, expected);
    }
    // Input rows show a unicast field and lose A.D. and I.W.
    QVERIFY(c("Page4N", QStringLiteral("unicast6"))->property("visible").toBool());
    QVERIFY(!c("Page4N", QStringLiteral("ad6"))->property("visible").toBool());
    QVERIFY(c("Page4N", QStringLiteral("ad5"))->property("visible").toBool());
}

void tst_PlannexNodePages::unicastFlagsFollowTheRowIndex()
{
    QVERIFY(!newNode().isEmpty());
    // Two inputs with a gap, so that the row index differs from the position among the inputs: row
    // 5 is the second input.
    for (int row : {3, 5})
        PageDriver::chooseText(c("Page4N", QStringLiteral("direction%1").arg(row)), QStringLiteral("Input"));
    QObject* unicast = c("Page4N", QStringLiteral("unicast5"));
    QVERIFY(unicast->property("visible").toBool());
    unicast->setProperty("checked", true);
    // The property is set from code, so the control's change signal is raised by hand, as a click
    // would do.
    QMetaObject::invokeMethod(unicast, "checkedHasChanged");
    unicast->setProperty("text", QStringLiteral("10.0.0."));
    // Each row has its own error bit, 0x800 shifted by the row index. Row 5 gives 0x10000 and row
    // 3 gives 0x4000; the check below proves that the other input's bit stays clear.
    const int bit = 0x800 << 5;
    QTRY_VERIFY((m_pages.model(QStringLiteral("hasError")).toInt() & bit) != 0);
    QCOMPARE(m_pages.model(QStringLiteral("hasError")).toInt() & (0x800 << 3), 0);
    QVERIFY(!m_pages.saveEnabled());
    unicast->setProperty("text", QStringLiteral("10.0.0.9"));
    QMetaObject::invokeMethod(unicast, "textHasChanged");
    QCOMPARE(port(5, QStringLiteral("unicastIp")).toString(), QStringLiteral("10.0.0.9"));
    // A complete address must clear the row's bit again, not just be written to the model.
    QTRY_COMPARE(m_pages.model(QStringLiteral("hasError")).toInt() & bit, 0);
}

void tst_PlannexNodePages::firmware42HasNoSnapshotColumn()
{
    QVERIFY(!newNode(QStringLiteral("4.2.x")).isEmpty());
    auto* page = qobject_cast<QQuickItem*>(m_pages.page(QStringLiteral("Page4N")));
    QVERIFY(!page->property("greatherOrEq430").toBool());
    // These controls depend on the firmware, so they are checked on 4.2 first and again on the
    // same page object after the version changes.
    QVERIFY(!c("Page4N", QStringLiteral("nodeTableHorizontal"))->property("visible").toBool());
    QVERIFY(!c("Page4N", QStringLiteral("snapshot0"))->property("visible").toBool() ||
            !qobject_cast<QQuickItem*>(c("Page4N", QStringLiteral("snapshot0")))->isVisible());
    m_pages.showPage(2);
    PageDriver::choose(c("Page2N", QStringLiteral("nodeVersion")), 1);
    m_pages.showPage(3);
    // The same profile is upgraded in place, so the page has to follow the new version without
    // being rebuilt.
    QVERIFY(page->property("greatherOrEq430").toBool());
    QVERIFY(c("Page4N", QStringLiteral("nodeTableHorizontal"))->property("visible").toBool());
    QTRY_VERIFY(qobject_cast<QQuickItem*>(c("Page4N", QStringLiteral("snapshot0")))->isVisible());
    PageDriver::choose(c("Page4N", QStringLiteral("snapshot0")), 2);
    QCOMPARE(port(0, QStringLiteral("backupSnapshot")).toInt(), 2);
    QObject* timeout = c("Page4N", QStringLiteral("snapshotTimeout0"));
    PageDriver::type(timeout, QStringLiteral("120"));
    QCOMPARE(port(0, QStringLiteral("backupSnapshotTimeOut")).toInt(), 120);
    // An emptied timeout is stored as 0 and must not leave the earlier 120 behind.
    PageDriver::type(timeout, QString());
    QCOMPARE(port(0, QStringLiteral("backupSnapshotTimeOut")).toInt(), 0);
}

void tst_PlannexNodePages::modelErrorDisablesEveryPatchButton()
{
    QVERIFY(!newNode().isEmpty());
    // model() evaluates script on the device model, so it can call setters as well as read values.
    m_pages.model(QStringLiteral("portModel.get(0).set_ipMerge('Custom')"));
    QObject* button = c("Page4N", QStringLiteral("softPatch0"));
    QVERIFY(button->property("buttonEnabled").toBool());
    m_pages.showPage(4);
    // The fault is placed on another page and has nothing to do with port 0, which shows that the
    // button follows the model's error state as a whole.
    PageDriver::type(c("Page6N", QStringLiteral("triggerIp")), QStringLiteral("1.2.3."));
    QTRY_VERIFY(m_pages.model(QStringLiteral("hasError")).toInt() != 0);
    m_pages.showPage(3);
    QVERIFY(!button->property("buttonEnabled").toBool());
}

void tst_PlannexNodePages::iwWarnsAboutTheFrameRate()
{
    QVERIFY(!newNode().isEmpty());
    // The tip has two conditions, RDM on and a frame rate below 35, and the steps walk through the
    // combinations. Rate 40 with RDM on names the rate, RDM off as well names both, rate 30 leaves
    // just RDM, and RDM on again clears the error.
    m_pages.model(QStringLiteral("set_dmxFramerate(40)"));
    m_pages.model(QStringLiteral("portModel.get(2).set_rdmEnabled(true)"));
    m_pages.model(QStringLiteral("portModel.get(2).set_iwEnabled(true)"));
    QObject* tip = c("Page4N", QStringLiteral("iwTip2"));
    QVERIFY(tip->property("errorTip").toBool());
    QCOMPARE(tip->property("text").toString(), QStringLiteral("DMX Framerate should be smaller than 35"));
    m_pages.model(QStringLiteral("portModel.get(2).set_rdmEnabled(false)"));
    QCOMPARE(tip->property("text").toString(), QStringLiteral("RDM should be enabled and DMX Framerate < 35."));
    m_pages.model(QStringLiteral("set_dmxFramerate(30)"));
    QCOMPARE(tip->property("text").toString(), QStringLiteral("RDM should be enabled."));
    m_pages.model(QStringLiteral("portModel.get(2).set_rdmEnabled(true)"));
    QVERIFY(!tip->property("errorTip").toBool());
}

void tst_PlannexNodePages::patchPopupShowsInTheBottomBar()
{
    QVERIFY(!newNode().isEmpty());
    m_pages.model(QStringLiteral("portModel.get(2).set_ipMerge('Custom')"));
    QMetaObject::invokeMethod(c("Page4N", QStringLiteral("softPatch2")), "buttonClicked");
    QTRY_VERIFY(m_editor.read(QStringLiteral("popUpLabel"), "visible").toBool());
    // Row 2 is announced as outlet 3, counted from 1 like the popup's selectedOutlet.
    QCOMPARE(m_editor.read(QStringLiteral("popUpLabel"), "text").toString(), QStringLiteral("Patching outlet 3"));
    QObject* close = m_editor.find(QStringLiteral("discardPopUp"));
    QCOMPARE(close->property("buttonText").toString(), QStringLiteral("Close"));
    // Closing goes through the bottom bar's own button here, not through the popup's close().
    QMetaObject::invokeMethod(close, "buttonClicked");
    QTRY_VERIFY(!m_editor.read(QStringLiteral("popUpLabel"), "visible").toBool());
}

// Supplies main(), which creates the application object and runs the slots. The test class is
// declared in this .cpp, so its moc output has to be included here too.
QTEST_MAIN(tst_PlannexNodePages)
#include "tst_PlannexNodePages.moc"
