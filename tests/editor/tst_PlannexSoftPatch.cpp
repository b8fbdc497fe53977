/*
 * Drives the soft-patch pop-up of a running editor through its QML controls and then compares what
 * the controls show with the records behind them. Most tests follow one path: a JS snippet
 * configures the ports of a fresh profile, the pop-up opens on one port, input is sent by typing,
 * key clicks or invoked QML methods, and the result is read back by further JS. One editor serves
 * the whole run, so the tests share its window and the last pop-up found. The per-test hooks clear
 * recorded QML warnings before a test, then close the pop-up and check for new warnings after it.
 */
#include "EditorHarness.h"
#include "PageDriver.h"

#include <QJSValue>
#include <QQuickItem>
#include <QTest>

// The soft-patch pop-up: its five forms, the two sources of a custom patch,
// applying values to branch and channel rows, grouping, and the channel
// tree's keys and drag selection.
class tst_PlannexSoftPatch : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls these four by name: the TestCase pair once around the whole run, init() and
    // cleanup() around each test function and each of its data rows.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // A slot ending in _data fills the table for the test of the same name, which then runs once
    // for each row.
    void formsFollowTheOpeningButton_data();
    void formsFollowTheOpeningButton();
    void sourcesBlockClosingAndSaving_data();
    void sourcesBlockClosingAndSaving();
    void branchRowValueFillsTheFixture();
    void editOfASelectedRowReachesTheSelection();
    void reachedRowEditsThroughItsEditors();
    void applyPopupAsksWhenOneFixtureIsOpen_data();
    void applyPopupAsksWhenOneFixtureIsOpen();
    void fixtureTypeChangeLetsStartReach512();
    void treeKeys();
    void dragSelectsARange();
    void expandOfAnotherModelsIndexWarns();

private:
    // A configured eight-port node whose port `row` is set up by `setup` (JS
    // over p(i), the ports), on its port table with the pop-up opened there.
    QObject* openPopup(const QString& setup, int row);
    // A control of the pop-up; rows of the tree appear once the view has laid them out.
    QObject* pc(const QString& name) const
    {
        // The result of the wait is dropped on purpose: after five seconds without a match the
        // null pointer itself tells the caller.
        QObject* found = nullptr;
        (void)QTest::qWaitFor([&] { return (found = PageDriver::deepFind(m_popup, name)) != nullptr; }, 5000);
        return found;
    }
    // Here `row` counts the tree's visible rows, so opening a branch shifts the numbers of the
    // rows below it. With the first fixture open, row 0 is its branch and row 2 is channel 2.
    QObject* rowControl(int row, const QString& name = {}) const
    {
        return PageDriver::patchRowControl(m_popup, row, name);
    }
    // The snippet runs as a function body, so it needs `return` to hand back a value; p(i) is the
    // port with zero-based index i.
    QVariant eval(const QString& js) const { return m_pages.ports(js); }
    // Rows of the tree and channel rows of the soft patch of port 1.
    QVariant treeRow(int row, const QString& property) const
    {
        // Takes the same shifting row numbers as rowControl().
        return eval(QStringLiteral("return p(0).softpatchOutput.get(%1).%2").arg(row).arg(property));
    }
    QString channel(int c, const QString& role) const
    {
        // Reads the channel record rather than the tree, so `c` does not depend on which branches
        // are open. It counts from zero: channel 2, shown in tree row 2 when the first fixture is
        // open, is c = 1.
        return eval(QStringLiteral("return p(0).softpatchOutput.softPatchModel.port.get(%1).%2").arg(c).arg(role)).toString();
    }
    // With an amount of 3 the tests get fixtures of ten channels each, starting at channels 1, 11
    // and 21, which are c = 0, 10 and 20.
    void groupFixtures(int amount);
    // Both ends are tree rows and both are included.
    void select(int first, int last);

    // Must stay declared before m_pages, which is built with a reference to it; members are
    // constructed in declaration order and destroyed in reverse.
    EditorHarness m_editor;
    PageDriver m_pages{m_editor};
    // Null until the first openPopup(), which looks it up anew on each call. Not owned here.
    QObject* m_popup = nullptr;
    // Counts the profiles made so far, to give each openPopup() call a name of its own.
    int m_profiles = 0;
};

void tst_PlannexSoftPatch::initTestCase()
{
    // When this check fails, Qt Test skips all the test functions, so none of them needs to check
    // that the editor started.
    QVERIFY(!m_pages.startWithProject(QStringLiteral("patch"), QStringLiteral("Patch")).isEmpty());
}

void tst_PlannexSoftPatch::init()
{
    // Warnings left from start-up or from an earlier test must not count against the next one.
    m_editor.guard().clear();
}

void tst_PlannexSoftPatch::cleanup()
{
    // This also runs after a failed check, which leaves its test at once with the pop-up possibly
    // still open. Closing it here lets the next test start from a closed pop-up.
    if (m_popup && m_popup->property("visible").toBool()) {
        QMetaObject::invokeMethod(m_popup, "close");
        QTRY_VERIFY(!m_popup->property("visible").toBool());
    }
    // Comes last so that warnings raised while closing are caught as well.
    QVERIFY_NO_QML_WARNINGS(m_editor.guard());
}

void tst_PlannexSoftPatch::cleanupTestCase()
{
    m_pages.closeEditor();
}

QObject* tst_PlannexSoftPatch::openPopup(const QString& setup, int row)
{
    // The counter gives P1, P2 and so on, so a test does not meet the port settings of an earlier
    // one. Callers wrap the returned pointer in QVERIFY, where null is a failure.
    QObject* opened = m_pages.openSoftPatchPopup(QStringLiteral("P%1").arg(++m_profiles), setup, row);
    // Kept even when it did not open, so that cleanup() can close it.
    m_popup = m_pages.control(QStringLiteral("Page4N"), QStringLiteral("softPatchPopup"));
    return opened;
}

void tst_PlannexSoftPatch::groupFixtures(int amount)
{
    // Emits the box's own signal, so its QML handler runs as it would for a user's change. Q_ARG
    // must name the signal's exact parameter type, here int.
    QMetaObject::invokeMethod(pc(QStringLiteral("amountBox")), "liveValueChanged", Q_ARG(int, amount));
}

void tst_PlannexSoftPatch::select(int first, int last)
{
    // Functions in QML without declared types take QVariant parameters, so each argument is passed
    // as a QVariant; with plain int the method would not be found.
    QMetaObject::invokeMethod(pc(QStringLiteral("dmxTable")), "selectRange", Q_ARG(QVariant, first),
                              Q_ARG(QVariant, last), Q_ARG(QVariant, false));
}

void tst_PlannexSoftPatch::formsFollowTheOpeningButton_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shown");
    // The number of pages expected in the tool bar's swipe view, or -1 for forms that show no tool
    // bar.
    QTest::addColumn<int>("panels");
    // A shared start for the two merge rows: port index 4 becomes a merging input before the mode
    // of port index 5 is set. The trailing space separates it from the statement appended to it.
    const QString merge = QStringLiteral("p(4).set_direction('Input'); p(4).set_mode('Merge') | ");
    QTest::newRow("patch") << "p(0).set_ipMerge('Custom')" << 0 << "dmxTable" << 3;
    QTest::newRow("reroute patch") << "p(0).set_direction('Reroute'); p(0).set_ipMerge('Custom')" << 0 << "dmxTable" << 4;
    QTest::newRow("reroute") << "p(0).set_direction('Reroute')" << 0 << "rerouteBox" << -1;
    QTest::newRow("input backup") << "p(0).set_direction('Input'); p(0).set_ipMerge('Backup')" << 0 << "backupBox" << -1;
    QTest::newRow("merge backup") << merge + "p(5).set_mode('Backup')" << 5 << "backupMergeBox" << -1;
    QTest::newRow("merge offset") << merge + "p(5).set_mode('LTP')" << 5 << "offsetBox" << -1;
}

void tst_PlannexSoftPatch::formsFollowTheOpeningButton()
{
    QFETCH(QString, setup);
    QFETCH(int, row);
    QFETCH(QString, shown);
    QFETCH(int, panels);
    QVERIFY(openPopup(setup, row));
    // Exactly one of the five may be visible, so each row of the table also checks that the other
    // four forms are hidden.
    for (const char* name : {"dmxTable", "rerouteBox", "backupBox", "backupMergeBox", "offsetBox"}) {
        auto* item = qobject_cast<QQuickItem*>(pc(QLatin1String(name)));
        QVERIFY2(item, name);
        // isVisible() takes the parents into account, so an item inside a hidden form counts as
        // hidden even if its own flag is set.
        QCOMPARE(item->isVisible(), shown == QLatin1String(name));
    }
    QObject* bar = pc(QStringLiteral("patchToolBar"));
    QCOMPARE(bar->property("visible").toBool(), panels > 0);
    // Fetched before closing, because the count is read from it again once the pop-up is gone.
    QObject* swipe = bar->property("swipeView").value<QObject*>();
    if (panels > 0)
        QCOMPARE(swipe->property("count").toInt(), panels);
    // Closed inside the test, not left to cleanup(), since the state after closing is part of what
    // is checked.
    QMetaObject::invokeMethod(m_popup, "close");
    QTRY_VERIFY(!m_popup->property("visible").toBool());
    // The Reroute panel is back in first place for the next reroute port.
    QCOMPARE(swipe->property("count").toInt(), 4);
}

void tst_PlannexSoftPatch::sourcesBlockClosingAndSaving_data()
{
    QTest::addColumn<QString>("ip2");
    QTest::addColumn<QString>("universe2");
    QTest::addColumn<QString>("protocol2");
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<QString>("tip");
    // Expected only where IP, universe and protocol are all equal; a difference in any one of them
    // is enough to lift the block, as the three rows after the first show.
    const QString same = QStringLiteral("Unable to assign same IP to Source 1 and Source 2, unless universes are different.");
    QTest::newRow("all equal") << "2.0.0.1" << "1" << "ArtNet" << true << same;
    QTest::newRow("universe differs") << "2.0.0.1" << "2" << "ArtNet" << false << "";
    QTest::newRow("protocol differs") << "2.0.0.1" << "1" << "sACN" << false << "";
    QTest::newRow("ip differs") << "2.0.0.9" << "1" << "ArtNet" << false << "";
    // The unfinished address differs from source 1, so this row is blocked for its form alone and
    // expects another tip.
    QTest::newRow("ip not acceptable") << "2.0.0." << "1" << "ArtNet" << true << "Invalid IP address";
}

void tst_PlannexSoftPatch::sourcesBlockClosingAndSaving()
{
    QFETCH(QString, ip2);
    QFETCH(QString, universe2);
    QFETCH(QString, protocol2);
    QFETCH(bool, blocked);
    QFETCH(QString, tip);
    QVERIFY(openPopup(QStringLiteral("p(0).set_ipMerge('Custom')"), 0));
    // Source 1 is the same in every row of the table; only source 2 varies.
    PageDriver::type(pc(QStringLiteral("sourceIp1")), QStringLiteral("2.0.0.1"));
    PageDriver::type(pc(QStringLiteral("sourceUniverse1")), QStringLiteral("1"));
    PageDriver::chooseText(pc(QStringLiteral("sourceProtocol1")), QStringLiteral("ArtNet"));
    PageDriver::type(pc(QStringLiteral("sourceIp2")), ip2);
    PageDriver::type(pc(QStringLiteral("sourceUniverse2")), universe2);
    PageDriver::chooseText(pc(QStringLiteral("sourceProtocol2")), protocol2);
    // What the user typed is in the record, acceptable or not.
    QCOMPARE(eval(QStringLiteral("return p(0).softpatchOutput.softPatchModel.sourceIp2")).toString(), ip2);

    QObject* close = m_editor.find(QStringLiteral("discardPopUp"));
    // Masking looks at this one bit of hasError, so other bits that may be set do not disturb the
    // comparison.
    const int flag = 0x200;
    // Waits for the error state to settle; the button and field checks after it then read their
    // values once, without waiting.
    QTRY_COMPARE((eval(QStringLiteral("return m.hasError")).toInt() & flag) != 0, blocked);
    QCOMPARE(close->property("buttonEnabled").toBool(), !blocked);
    QCOMPARE(m_editor.read(QStringLiteral("saveButtonProfile"), "buttonEnabled").toBool(), !blocked);
    QObject* field = pc(QStringLiteral("sourceIp2"));
    QCOMPARE(field->property("errorEnabled").toBool(), blocked);
    if (blocked)
        QCOMPARE(field->property("tipText").toString(), tip);
    if (blocked) {
        // Changing one universe mends it.
        PageDriver::type(pc(QStringLiteral("sourceIp2")), QStringLiteral("2.0.0.1"));
        PageDriver::type(pc(QStringLiteral("sourceUniverse2")), QStringLiteral("7"));
        QTRY_COMPARE(eval(QStringLiteral("return m.hasError")).toInt() & flag, 0);
        QVERIFY(close->property("buttonEnabled").toBool());
    }
    // Leaves through the button that was blocked, which proves that it really closes the pop-up
    // once enabled.
    QMetaObject::invokeMethod(close, "buttonClicked");
    QTRY_VERIFY(!m_popup->property("visible").toBool());
}

void tst_PlannexSoftPatch::branchRowValueFillsTheFixture()
{
    QVERIFY(openPopup(QStringLiteral("p(0).set_ipMerge('Custom')"), 0));
    groupFixtures(3);
    // Waits for the regrouping to reach the tree. The number in brackets is the fixture's first
    // channel, so 1 and 11 confirm ten channels per fixture.
    QTRY_COMPARE(treeRow(0, QStringLiteral("channel")).toString(), QStringLiteral("Fixture A 1: [1]"));
    QCOMPARE(treeRow(1, QStringLiteral("channel")).toString(), QStringLiteral("Fixture A 2: [11]"));
    // Typing in a branch row applies at every change, without finishing.
    PageDriver::type(rowControl(1, QStringLiteral("source1")), QStringLiteral("40"));
    for (int c = 10; c < 20; ++c)
        QCOMPARE(channel(c, QStringLiteral("source1")), QStringLiteral("40"));
    // The neighbours on both sides, the last channel of the first fixture and the first of the
    // third, catch a range that is off by one.
    QVERIFY(channel(9, QStringLiteral("source1")) != QStringLiteral("40"));
    QVERIFY(channel(20, QStringLiteral("source1")) != QStringLiteral("40"));
}

void tst_PlannexSoftPatch::editOfASelectedRowReachesTheSelection()
{
    QVERIFY(openPopup(QStringLiteral("p(0).set_ipMerge('Custom')"), 0));
    groupFixtures(3);
    QObject* tree = pc(QStringLiteral("dmxTable"));
    // Two fixtures open: the edit goes to the selection without asking.
    QMetaObject::invokeMethod(tree, "toggle", Q_ARG(QVariant, 1));
    QMetaObject::invokeMethod(tree, "toggle", Q_ARG(QVariant, 0));
    // Row 1 stops being a branch once the first fixture's channels are inserted, which shows that
    // the tree has been rebuilt before rows are selected.
    QTRY_COMPARE(treeRow(1, QStringLiteral("isParent")).toBool(), false);
    select(2, 4); // channels 2 to 4 of the first fixture
    // Row 3 lies inside the selected rows 2 to 4, so finishing its edit should write to all three.
    QObject* field = rowControl(3, QStringLiteral("source2"));
    PageDriver::type(field, QStringLiteral("99"));
    QVERIFY(channel(2, QStringLiteral("source2")) != QStringLiteral("99")); // a channel row waits for the end of editing
    PageDriver::finish(field);
    QVERIFY(!pc(QStringLiteral("applyPopup"))->property("visible").toBool());
    // Rows 2 to 4 are c = 1 to 3; the loop also covers the channels next to them, which must keep
    // their values.
    for (int c = 0; c < 6; ++c)
        QCOMPARE(channel(c, QStringLiteral("source2")) == QStringLiteral("99"), c >= 1 && c <= 3);
    // A row outside the selection is edited alone.
    QObject* other = rowControl(6, QStringLiteral("source2"));
    PageDriver::type(other, QStringLiteral("12"));
    PageDriver::finish(other);
    QCOMPARE(channel(5, QStringLiteral("source2")), QStringLiteral("12"));
    QCOMPARE(channel(1, QStringLiteral("source2")), QStringLiteral("99"));
}

void tst_PlannexSoftPatch::reachedRowEditsThroughItsEditors()
{
    QVERIFY(openPopup(QStringLiteral("p(0).set_ipMerge('Custom')"), 0));
    groupFixtures(3);
    QObject* tree = pc(QStringLiteral("dmxTable"));
    QMetaObject::invokeMethod(tree, "toggle", Q_ARG(QVariant, 0));
    auto* field = qobject_cast<QQuickItem*>(rowControl(2, QStringLiteral("source1"))); // channel 2
    QVERIFY(field);
    // A var property holds its object as a script value.
    auto editorOf = [field] {
        // The property may arrive as a script value or as a plain object pointer. Both ways give
        // null when there is no editor, which the first check below relies on.
        const QVariant v = field->property("editor");
        return qobject_cast<QQuickItem*>(v.userType() == qMetaTypeId<QJSValue>() ? v.value<QJSValue>().toQObject()
                                                                                 : v.value<QObject*>());
    };
    // A row makes its editors only once it is reached.
    QVERIFY(!editorOf());
    // Searches directly because pc() would wait out its five seconds for a control that is
    // expected to be absent.
    QVERIFY(!PageDriver::deepFind(rowControl(2), QStringLiteral("mode")));
    // Reached as the pointer reaches it.
    rowControl(2)->setProperty("editing", true);
    // Read straight after the property is set, so the row has to create its editor during that
    // call and not on a later event.
    QQuickItem* editor = editorOf();
    QVERIFY(editor);
    // Channel 2 starts with source channel 2, and its neighbour with 3, which is why the later
    // check on c = 2 expects 3.
    QCOMPARE(editor->property("text").toString(), QStringLiteral("2"));

    // The editor's edit of a channel row applies when editing ends.
    PageDriver::type(editor, QStringLiteral("44"));
    QVERIFY(channel(1, QStringLiteral("source1")) != QStringLiteral("44"));
    PageDriver::finish(editor);
    QCOMPARE(channel(1, QStringLiteral("source1")), QStringLiteral("44"));
    QCOMPARE(channel(2, QStringLiteral("source1")), QStringLiteral("3"));
    // The editor has to follow the record again after its own edit, and this may take a turn of
    // the event loop.
    QTRY_COMPARE(editor->property("text").toString(), QStringLiteral("44"));

    QObject* mode = rowControl(2, QStringLiteral("mode"));
    QVERIFY(mode);
    PageDriver::chooseText(mode, QStringLiteral("HTP"));
    // Unlike typed text, a choice in the mode box is applied at once, with no finish step.
    QCOMPARE(channel(1, QStringLiteral("mode")), QStringLiteral("HTP"));
    QCOMPARE(channel(2, QStringLiteral("mode")), QStringLiteral("LTP"));
}

void tst_PlannexSoftPatch::applyPopupAsksWhenOneFixtureIsOpen_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("retain");
    // Zero-based channels expected to hold the new value; every other channel checked must not
    // hold it.
    QTest::addColumn<QList<int>>("changed");
    QTest::newRow("selection only, selection cleared") << "applySelectionOnly" << false << QList<int>{1, 2};
    QTest::newRow("selection only, retained") << "applySelectionOnly" << true << QList<int>{1, 2};
    // Rows 2 and 3 are c = 1 and 2. Applying to all fixtures repeats these positions every ten
    // channels: 11 and 12, then 21 and 22.
    QTest::newRow("all fixtures") << "applyAllFixtures" << true << QList<int>{1, 2, 11, 12, 21, 22};
}

void tst_PlannexSoftPatch::applyPopupAsksWhenOneFixtureIsOpen()
{
    QFETCH(QString, button);
    QFETCH(bool, retain);
    QFETCH(QList<int>, changed);
    QVERIFY(openPopup(QStringLiteral("p(0).set_ipMerge('Custom')"), 0));
    groupFixtures(3);
    QObject* tree = pc(QStringLiteral("dmxTable"));
    // Only the first fixture is opened, which is the condition for the question to appear; with
    // two open, the edit goes to the selection directly.
    QMetaObject::invokeMethod(tree, "toggle", Q_ARG(QVariant, 0));
    select(2, 3);
    QObject* field = rowControl(2, QStringLiteral("trigger"));
    PageDriver::type(field, QStringLiteral("77"));
    PageDriver::finish(field);
    QObject* apply = pc(QStringLiteral("applyPopup"));
    // `opened` turns true after the enter transition has ended, later than `visible`, so the
    // buttons are not clicked while the pop-up is still appearing.
    QTRY_VERIFY(apply->property("opened").toBool());
    // Nothing may be written while the question is still unanswered.
    QCOMPARE(channel(1, QStringLiteral("trigger")) == QStringLiteral("77"), false);
    pc(QStringLiteral("retainSelection"))->setProperty("checked", retain);
    QMetaObject::invokeMethod(pc(button), "clicked");
    QTRY_VERIFY(!apply->property("visible").toBool());
    // Forty channels reach past the third fixture, which ends at c = 29, so a write beyond the
    // grouped fixtures would show too.
    for (int c = 0; c < 40; ++c)
        QCOMPARE(channel(c, QStringLiteral("trigger")) == QStringLiteral("77"), changed.contains(c));
    QObject* selection = tree->property("selection").value<QObject*>();
    QCOMPARE(selection->property("hasSelection").toBool(), retain);
    // Puts the box back to checked after the row that cleared it.
    pc(QStringLiteral("retainSelection"))->setProperty("checked", true);
}

void tst_PlannexSoftPatch::fixtureTypeChangeLetsStartReach512()
{
    QVERIFY(openPopup(QStringLiteral("p(0).set_ipMerge('Custom')"), 0));
    groupFixtures(3);
    QObject* start = pc(QStringLiteral("startBox"));
    // Gives type 1 a limit below 512 before it is chosen, so that the 512 seen after the change
    // cannot come from that type's own limit.
    eval(QStringLiteral("p(0).softpatchOutput.softPatchModel.fixtureTypes.get(1).set_startMax(100)"));
    QObject* combo = pc(QStringLiteral("fixtureCombo"));
    combo->setProperty("currentIndex", 1);
    QCOMPARE(start->property("to").toInt(), 512);
    QVERIFY(start->property("reset").toBool());
    // The first change of the start value ends the reset state, and the box's upper limit then
    // follows the chosen type's startMax.
    QMetaObject::invokeMethod(start, "liveValueChanged", Q_ARG(int, 5));
    QTRY_VERIFY(!start->property("reset").toBool());
    // Compared with the record's current startMax and not with the 100 set above, so the check
    // holds even if the limit was worked out anew.
    QCOMPARE(start->property("to").toInt(),
             eval(QStringLiteral("return p(0).softpatchOutput.softPatchModel.fixtureTypes.get(1).startMax")).toInt());
    QCOMPARE(eval(QStringLiteral("return p(0).softpatchOutput.softPatchModel.fixtureTypes.get(1).start")).toInt(), 5);
}

void tst_PlannexSoftPatch::treeKeys()
{
    QVERIFY(openPopup(QStringLiteral("p(0).set_ipMerge('Custom')"), 0));
    groupFixtures(3);
    // Key clicks are delivered to the window and go to its active focus item, so the window is
    // activated and the list focused before any key is sent.
    m_editor.window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_editor.window()));
    QObject* tree = pc(QStringLiteral("dmxTable"));
    auto* list = qobject_cast<QQuickItem*>(PageDriver::deepFind(tree, QStringLiteral("treeList")));
    list->forceActiveFocus();
    QTRY_VERIFY(list->hasActiveFocus());
    // A fixed starting row; the row numbers expected further down are counted from here.
    list->setProperty("currentIndex", 0);
    QWindow* w = m_editor.window();
    QTest::keyClick(w, Qt::Key_Right);
    QCOMPARE(treeRow(0, QStringLiteral("isExpanded")).toBool(), true);
    QTest::keyClick(w, Qt::Key_Right); // already open: stays open
    QCOMPARE(treeRow(0, QStringLiteral("isExpanded")).toBool(), true);
    QTest::keyClick(w, Qt::Key_Left);
    QCOMPARE(treeRow(0, QStringLiteral("isExpanded")).toBool(), false);
    // Space toggles, so it opens the branch that Left has just closed. The channel rows must stay
    // open for the selection steps that follow.
    QTest::keyClick(w, Qt::Key_Space);
    QCOMPARE(treeRow(0, QStringLiteral("isExpanded")).toBool(), true);

    QObject* selection = tree->property("selection").value<QObject*>();
    // Asks the tree about rows 0 to 13 and lists the selected ones in ascending order.
    auto selectedRows = [&] {
        QList<int> rows;
        for (int r = 0; r < 14; ++r) {
            QVariant result;
            QMetaObject::invokeMethod(tree, "isSelectedRow", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, r));
            if (result.toBool())
                rows << r;
        }
        return rows;
    };
    Q_UNUSED(selection);
    // A plain arrow key moves from row 0 to row 1 and selects the row it lands on.
    QTest::keyClick(w, Qt::Key_Down);
    QCOMPARE(selectedRows(), QList<int>{1});
    QTest::keyClick(w, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(w, Qt::Key_Down, Qt::ShiftModifier);
    // The extra parentheses are needed because QCOMPARE is a macro and would split its arguments
    // at the commas inside the braces.
    QCOMPARE(selectedRows(), (QList<int>{1, 2, 3}));
    // Row 1 stays the fixed end of the range, so stepping back from row 3 shrinks the selection
    // instead of adding to it.
    QTest::keyClick(w, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(selectedRows(), (QList<int>{1, 2}));
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    // The helper looks at 14 rows, so 14 means that each of them is selected.
    QCOMPARE(selectedRows().size(), 14);
    // Select-all leaves the current row at 2, so Down gives row 3 and drops the rest of the
    // selection.
    QTest::keyClick(w, Qt::Key_Down);
    QCOMPARE(selectedRows(), QList<int>{3});
}

void tst_PlannexSoftPatch::dragSelectsARange()
{
    QVERIFY(openPopup(QStringLiteral("p(0).set_ipMerge('Custom')"), 0));
    groupFixtures(3);
    QObject* tree = pc(QStringLiteral("dmxTable"));
    QMetaObject::invokeMethod(tree, "toggle", Q_ARG(QVariant, 0));
    // Makes sure the rows are laid out before positions are used to address them.
    QVERIFY(rowControl(7));
    // The rows' pointer path, in the tree's coordinates: rows are 40 high under a 30 high header.
    auto y = [](int row) { return QVariant(30 + row * 40 + 20); };
    auto selected = [&](int row) {
        QVariant result;
        QMetaObject::invokeMethod(tree, "isSelectedRow", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, row));
        return result.toBool();
    };
    QMetaObject::invokeMethod(tree, "pressAt", Q_ARG(QVariant, y(2)), Q_ARG(QVariant, int(Qt::NoModifier)));
    // Moves through each row in turn, as a pointer would, before the drag is released.
    for (int row = 3; row <= 5; ++row)
        QMetaObject::invokeMethod(tree, "dragAt", Q_ARG(QVariant, y(row)));
    QMetaObject::invokeMethod(tree, "releaseDrag");
    for (int r = 0; r < 8; ++r)
        QCOMPARE(selected(r), r >= 2 && r <= 5);
    // Ctrl takes one row out; Shift selects from the last pressed row.
    QMetaObject::invokeMethod(tree, "pressAt", Q_ARG(QVariant, y(4)), Q_ARG(QVariant, int(Qt::ControlModifier)));
    QMetaObject::invokeMethod(tree, "releaseDrag");
    QVERIFY(!selected(4));
    QVERIFY(selected(5));
    QMetaObject::invokeMethod(tree, "pressAt", Q_ARG(QVariant, y(7)), Q_ARG(QVariant, int(Qt::ShiftModifier)));
    QMetaObject::invokeMethod(tree, "releaseDrag");
    // The Shift press at row 7 replaces the earlier selection with 4 to 7: row 4 is back, while
    // rows 2 and 3 are dropped.
    for (int r = 0; r < 9; ++r)
        QCOMPARE(selected(r), r >= 4 && r <= 7);
    // Dragging past the bottom edge keeps extending, one row per tick.
    QMetaObject::invokeMethod(tree, "pressAt", Q_ARG(QVariant, y(1)), Q_ARG(QVariant, int(Qt::NoModifier)));
    // A single move to 10 below the edge is enough; the waiting check that follows runs the event
    // loop, in which the selection grows down to row 12.
    QMetaObject::invokeMethod(tree, "dragAt", Q_ARG(QVariant, tree->property("height").toReal() + 10));
    QTRY_VERIFY(selected(12));
    QMetaObject::invokeMethod(tree, "releaseDrag");
    // The row where the drag began is still selected after the scrolling.
    QVERIFY(selected(1));
}

void tst_PlannexSoftPatch::expandOfAnotherModelsIndexWarns()
{
    // Port index 1 is configured as well, so that its soft patch can supply an index from a
    // different model than the one on show.
    QVERIFY(openPopup(QStringLiteral("p(0).set_ipMerge('Custom'); p(1).set_ipMerge('Custom')"), 0));
    QObject* tree = pc(QStringLiteral("dmxTable"));
    // Must be registered before the calls. It also makes the messages compulsory: the test fails
    // if either one does not arrive.
    QTest::ignoreMessage(QtWarningMsg, "TreeView.expand: model and index mismatch");
    QTest::ignoreMessage(QtWarningMsg, "TreeView.collapse: model and index mismatch");
    QVariant other = eval(QStringLiteral("return p(1).softpatchOutput.index(0, 0)"));
    QMetaObject::invokeMethod(tree, "expand", Q_ARG(QVariant, other));
    QMetaObject::invokeMethod(tree, "collapse", Q_ARG(QVariant, other));
    // The other port's first row must be unchanged, so the foreign index was refused and not
    // applied to its own model.
    QCOMPARE(eval(QStringLiteral("return p(1).softpatchOutput.get(0).isExpanded")).toBool(), false);
    // The two warnings were provoked on purpose and must not fail the check in cleanup().
    m_editor.guard().clear();
}

// Supplies main(), which sets up the application object and runs the slots. The moc file is
// included after it because a Q_OBJECT class declared in a .cpp file needs its generated code in
// the same file.
QTEST_MAIN(tst_PlannexSoftPatch)
#include "tst_PlannexSoftPatch.moc"
