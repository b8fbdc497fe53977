/*
 * Runs the switch pages of a live editor and compares what the QML controls show with what the
 * model behind them holds. Each test first creates a switch profile with newSwitch(), brings up a
 * page if it needs another one, works a control through PageDriver or by raising its signal, and
 * reads the outcome with m_pages.model(), which evaluates a QML expression given as text. The
 * numbers given to showPage() are one below the page names, so Page2S is 1 and Page5S is 4. Save
 * follows an edit with a delay, so its state is polled with QTRY_VERIFY, while model values are
 * compared at once.
 */
#include "EditorPagesTest.h"

#include <QQuickItem>
#include <QTest>

// The switch pages driven through their controls: every control writes its
// model property, the validated fields block Save, the port table writes to
// the selected rows.
class tst_PlannexSwitchPages : public EditorPagesTest
{
    Q_OBJECT

public:
    tst_PlannexSwitchPages()
        : EditorPagesTest(QStringLiteral("switches"), QStringLiteral("Switches"))
    {
    }

private slots:
    void controlsWriteTheModel_data();
    void controlsWriteTheModel();
    void ipEndingIn255BlocksSaveUntilCorrected();
    void gatewayWarningKeepsTheLastValidGateway();
    void descriptionRefusesThe256thCharacter();
    void ledBoxOnlyForTwoModels_data();
    void ledBoxOnlyForTwoModels();
    void globalGroupsDisableFieldsButSnoopingCanBeOverruled();
    void firmware26HasNoAvbAndManywayIsFree();
    void portEditsReachEverySelectedRow_data();
    void portEditsReachEverySelectedRow();
    void copyFromOneRowToTheSelection();
    void errorFlagsStayWithTheirProfile();

private:
    QObject* c(const char* page, const QString& name) const { return m_pages.control(QLatin1String(page), name); }
};

// The kind column picks how the input is delivered, and property is an expression evaluated on the
// model, so it may be a call or a path into a group. The expected value has to differ from what a
// new switch starts with, because the test checks that before it edits.
void tst_PlannexSwitchPages::controlsWriteTheModel_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("dhcp") << "Page2S" << "dhcpEnabled" << "check" << QVariant(true) << "dhcpEnabled" << QVariant(true);
    QTest::newRow("ip") << "Page2S" << "ipAddress" << "text" << QVariant("10.1.2.3") << "ipAddress" << QVariant("10.1.2.3");
    QTest::newRow("netmask") << "Page2S" << "netmask" << "text" << QVariant("255.255.255.0") << "netmask" << QVariant("255.255.255.0");
    QTest::newRow("gateway") << "Page2S" << "gateway" << "text" << QVariant("10.1.2.254") << "gateway" << QVariant("10.1.2.254");
    QTest::newRow("name") << "Page2S" << "switchName" << "text" << QVariant("Rack A") << "name" << QVariant("Rack A");
    // Typed as text but expected back as the number 42, so this row also covers the conversion;
    // the group vid row does the same with 300.
    QTest::newRow("id") << "Page2S" << "switchId" << "text" << QVariant("42") << "id" << QVariant(42);
    QTest::newRow("description") << "Page2S" << "description" << "area" << QVariant("Truss left") << "description" << QVariant("Truss left");
    // The input is the index in the version list: entry 0 is 2.6, and entry 1 is the 2.8 that the
    // firmware test picks.
    QTest::newRow("firmware") << "Page2S" << "switchVersion" << "combo" << QVariant(0) << "getVersion()" << QVariant("2.6");
    QTest::newRow("global password") << "Page2S" << "useGlobalPassword" << "check" << QVariant(true) << "useGlobalPassword" << QVariant(true);
    QTest::newRow("new password") << "Page2S" << "newPassword" << "text" << QVariant("secret") << "newPassword" << QVariant("secret");
    QTest::newRow("confirm password") << "Page2S" << "confirmPassword" << "text" << QVariant("secret") << "confirmPassword" << QVariant("secret");
    QTest::newRow("led") << "Page2S" << "ledBrightness" << "slider" << QVariant(3) << "ledBrightness" << QVariant(3);
    // No input value here, since the click itself is the input: label 4 must set the brightness to
    // 4.
    QTest::newRow("led label") << "Page2S" << "ledLabel4" << "label" << QVariant() << "ledBrightness" << QVariant(4);
    QTest::newRow("use global groups") << "Page3S" << "useGlobalGroups" << "check" << QVariant(true) << "useGlobalGroups" << QVariant(true);
    // The index 2 in the group rows matches the entry that the test selects in groupCombo before
    // it edits.
    QTest::newRow("group name") << "Page3S" << "groupName" << "text" << QVariant("Lights") << "groupModel.get(2).name" << QVariant("Lights");
    QTest::newRow("group vid") << "Page3S" << "groupVid" << "text" << QVariant("300") << "groupModel.get(2).vid" << QVariant(300);
    QTest::newRow("group ptp") << "Page3S" << "ptpEnabled" << "check" << QVariant(true) << "groupModel.get(2).ptpEnabled" << QVariant(true);
    // The first click on this three-state box sets a local "off", so a group that starts with
    // snooping on must read false.
    QTest::newRow("group snooping") << "Page3S" << "snooping" << "tristate" << QVariant() << "groupModel.get(2).snoopingEnabled" << QVariant(false);
    QTest::newRow("poe management") << "Page5S" << "poeManagement_Class" << "check" << QVariant(true) << "poeManagement" << QVariant("Class");
    QTest::newRow("poe budget") << "Page5S" << "poePowerBudget_Consumption" << "check" << QVariant(true) << "poePowerBudget" << QVariant("Consumption");
    // This setting starts switched on, so the row has to turn it off to see a change.
    QTest::newRow("unknown flooding") << "Page5S" << "unknownFlooding" << "check" << QVariant(false) << "unknownFloodingEnabled" << QVariant(false);
    QTest::newRow("snmp") << "Page5S" << "snmpTick" << "check" << QVariant(true) << "snmpEnabled" << QVariant(true);
}

void tst_PlannexSwitchPages::controlsWriteTheModel()
{
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(QString, kind);
    QFETCH(QVariant, input);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);

    QVERIFY(!newSwitch().isEmpty());
    // Page5S is the only other page named in the table, so the last branch gives 4 without testing
    // for it.
    m_pages.showPage(page == QLatin1String("Page2S") ? 1 : page == QLatin1String("Page3S") ? 2 : 4);
    if (page == QLatin1String("Page3S"))
        c("Page3S", QStringLiteral("groupCombo"))->setProperty("currentIndex", 2);
    // Looked up after the page and the group are chosen, so the edit lands in group 2 and not in
    // the one shown at first.
    QObject* object = m_pages.control(page, control);
    QVERIFY2(object, qPrintable(control));
    // Without this check a control that writes nothing would still pass whenever the default
    // equals the expected value.
    QVERIFY(m_pages.model(property) != expected);

    if (kind == QLatin1String("check") || kind == QLatin1String("text") || kind == QLatin1String("combo")) {
        PageDriver::edit(object, kind, input);
    } else if (kind == QLatin1String("area")) {
        // The text area gets its text first and is then told that editing ended; the model is
        // compared only after that.
        object->setProperty("text", input);
        PageDriver::finish(object);
    } else if (kind == QLatin1String("slider")) {
        // Setting the value from code does not count as a user's move, so the moved signal has to
        // be raised by hand.
        object->setProperty("value", input);
        QMetaObject::invokeMethod(object, "moved");
    } else if (kind == QLatin1String("label")) {
        auto* label = qobject_cast<QQuickItem*>(object);
        // A real mouse click in window coordinates, aimed at the label's middle: a label of 20 by
        // 16 is hit at its own point (10, 8), mapped to the scene. The page must be showing for
        // the click to arrive.
        QTest::mouseClick(m_editor.window(), Qt::LeftButton, Qt::NoModifier,
                          label->mapToScene(QPointF(label->width() / 2, label->height() / 2)).toPoint());
    } else if (kind == QLatin1String("tristate")) {
        QMetaObject::invokeMethod(object, "clicked");
    }
    QCOMPARE(m_pages.model(property), expected);
}

// A wrong IP address is still written to the model and blocks Save through the error flag. This
// differs from the gateway, where the model keeps the last good value.
void tst_PlannexSwitchPages::ipEndingIn255BlocksSaveUntilCorrected()
{
    QVERIFY(!newSwitch().isEmpty());
    QObject* ip = c("Page2S", QStringLiteral("ipAddress"));
    // Save comes on a moment after the profile is made. Waiting for it here makes the later "off"
    // a change caused by the address.
    QTRY_VERIFY(m_pages.saveEnabled());
    PageDriver::type(ip, QStringLiteral("192.168.1.255"));
    QCOMPARE(m_pages.model(QStringLiteral("ipAddress")).toString(), QStringLiteral("192.168.1.255"));
    QVERIFY(ip->property("errorEnabled").toBool());
    QTRY_VERIFY(!m_pages.saveEnabled());
    // Dropping the last digit turns 255 into 25, a normal host number, and that alone must clear
    // the error.
    PageDriver::type(ip, QStringLiteral("192.168.1.25"));
    QVERIFY(!ip->property("errorEnabled").toBool());
    QTRY_VERIFY(m_pages.saveEnabled());
}

void tst_PlannexSwitchPages::gatewayWarningKeepsTheLastValidGateway()
{
    QVERIFY(!newSwitch().isEmpty());
    QObject* gateway = c("Page2S", QStringLiteral("gateway"));
    PageDriver::type(gateway, QStringLiteral("10.0.0.1"));
    PageDriver::type(gateway, QStringLiteral("10.0.0."));
    QVERIFY(gateway->property("errorEnabled").toBool());
    QVERIFY(gateway->property("isWarning").toBool());
    QCOMPARE(m_pages.model(QStringLiteral("gateway")).toString(), QStringLiteral("10.0.0.1"));
    // A warning leaves Save on (it comes on a moment after the new profile).
    QTRY_VERIFY(m_pages.saveEnabled());
    // An empty gateway is a valid entry, so it does reach the model and takes the mark away,
    // unlike the unfinished "10.0.0." before it.
    PageDriver::type(gateway, QString());
    QCOMPARE(m_pages.model(QStringLiteral("gateway")).toString(), QString());
    QVERIFY(!gateway->property("errorEnabled").toBool());
}

void tst_PlannexSwitchPages::descriptionRefusesThe256thCharacter()
{
    QVERIFY(!newSwitch().isEmpty());
    auto* area = qobject_cast<QQuickItem*>(c("Page2S", QStringLiteral("description")));
    QVERIFY(area);
    // Exactly the limit: 255 characters are accepted, and the next key would make the 256th.
    const QString full = QString(255, QLatin1Char('a'));
    area->setProperty("text", full);
    // Key events only reach the text area while its window is active and the area has the focus,
    // so both are waited for before a key is sent.
    m_editor.window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_editor.window()));
    area->forceActiveFocus();
    QTRY_VERIFY(area->hasActiveFocus());
    // The cursor stands in the middle on purpose. At the end, inserting a "b" and cutting the text
    // back to 255 would look the same as refusing it; at 100 the "b" would stay visible among the
    // "a"s and the cursor would move to 101.
    area->setProperty("cursorPosition", 100);
    QTest::keyClick(m_editor.window(), Qt::Key_B);
    QCOMPARE(area->property("text").toString(), full);
    QCOMPARE(area->property("cursorPosition").toInt(), 100);
    // Below the limit a key goes in.
    area->setProperty("text", QStringLiteral("abc"));
    area->setProperty("cursorPosition", 3);
    QTest::keyClick(m_editor.window(), Qt::Key_D);
    QCOMPARE(area->property("text").toString(), QStringLiteral("abcd"));
    PageDriver::finish(area);
    QCOMPARE(m_pages.model(QStringLiteral("description")).toString(), QStringLiteral("abcd"));
}

// The model column holds the name that newSwitch() takes; the row tags are only labels in the test
// output.
void tst_PlannexSwitchPages::ledBoxOnlyForTwoModels_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("shown");
    QTest::newRow("SM10") << "Stramor 10" << true;
    QTest::newRow("SM12") << "Stramor 12" << false;
    QTest::newRow("SM14A") << "Stramor 14A" << false;
    QTest::newRow("SM16B") << "Stramor 16B" << false;
    QTest::newRow("SM16C") << "Stramor 16C" << false;
    QTest::newRow("SM26D") << "Stramor 26D" << true;
}

void tst_PlannexSwitchPages::ledBoxOnlyForTwoModels()
{
    QFETCH(QString, model);
    QFETCH(bool, shown);
    QVERIFY(!newSwitch(model).isEmpty());
    // An item's visible property also reads false while a parent is hidden, so the two true rows
    // rely on Page2S being in front after newSwitch().
    QCOMPARE(c("Page2S", QStringLiteral("ledBox"))->property("visible").toBool(), shown);
}

void tst_PlannexSwitchPages::globalGroupsDisableFieldsButSnoopingCanBeOverruled()
{
    QVERIFY(!newSwitch().isEmpty());
    m_pages.showPage(2);
    // Only the global group 3 gets this name. Finding it in the page's field later proves that the
    // page reads the global groups and not the switch's own.
    m_editor.evaluate(QStringLiteral("preLoader.project.globalGroupModel.get(3).set_name('Global3')"));
    PageDriver::toggle(c("Page3S", QStringLiteral("useGlobalGroups")), true);
    c("Page3S", QStringLiteral("groupCombo"))->setProperty("currentIndex", 3);
    QObject* name = c("Page3S", QStringLiteral("groupName"));
    QCOMPARE(name->property("text").toString(), QStringLiteral("Global3"));
    // The name, VID and PTP fields are locked while global groups are in use; only snooping and
    // the querier can still be set per switch.
    QVERIFY(!name->property("enabled").toBool());
    QVERIFY(!c("Page3S", QStringLiteral("groupVid"))->property("enabled").toBool());
    QVERIFY(!c("Page3S", QStringLiteral("ptpEnabled"))->property("enabled").toBool());

    // Three clicks: local off, local on, back to the global value.
    QObject* snooping = c("Page3S", QStringLiteral("snooping"));
    const QString group = QStringLiteral("groupModel.get(3).");
    // Both properties are read after a click because one is not enough: with a global "on", a
    // local "on" gives the same snoopingEnabled and differs only in snoopingOverruled.
    QVERIFY(!m_pages.model(group + "snoopingOverruled").toBool());
    QMetaObject::invokeMethod(snooping, "clicked");
    QVERIFY(m_pages.model(group + "snoopingOverruled").toBool());
    QVERIFY(!m_pages.model(group + "snoopingEnabled").toBool());
    QMetaObject::invokeMethod(snooping, "clicked");
    QVERIFY(m_pages.model(group + "snoopingOverruled").toBool());
    QVERIFY(m_pages.model(group + "snoopingEnabled").toBool());
    QMetaObject::invokeMethod(snooping, "clicked");
    QVERIFY(!m_pages.model(group + "snoopingOverruled").toBool());
    // One click is enough to leave the global value, as with the first click on snooping.
    QMetaObject::invokeMethod(c("Page3S", QStringLiteral("querier")), "clicked");
    QVERIFY(m_pages.model(group + "querierOverruled").toBool());
    // The global group itself is untouched.
    QCOMPARE(m_editor.evaluate(QStringLiteral("preLoader.project.globalGroupModel.get(3).querierOverruled")).toBool(), false);
}

void tst_PlannexSwitchPages::firmware26HasNoAvbAndManywayIsFree()
{
    QVERIFY(!newSwitch(QStringLiteral("Stramor 10"), QStringLiteral("2.6.x")).isEmpty());
    // The firmware is chosen as "2.6.x", while the model reports it without the last part.
    QCOMPARE(m_pages.model(QStringLiteral("getVersion()")).toString(), QStringLiteral("2.6"));
    m_pages.showPage(2);
    QObject* combo = c("Page3S", QStringLiteral("groupCombo"));
    combo->setProperty("currentIndex", 4);
    QVERIFY(!c("Page3S", QStringLiteral("avbBox"))->property("visible").toBool());
    // An AVB group elsewhere does not lock Manyway on this firmware.
    m_pages.model(QStringLiteral("groupModel.get(5).set_avbEnabled(true)"));
    // AVB was set on group 5 and Manyway is looked at on group 0, so the lock under test works
    // across groups and not inside one.
    combo->setProperty("currentIndex", 0);
    QObject* manyway = c("Page3S", QStringLiteral("manywayEnabled"));
    QVERIFY(manyway->property("enabled").toBool());
    PageDriver::toggle(manyway, true);
    QVERIFY(m_pages.model(QStringLiteral("groupModel.get(0).manywayEnabled")).toBool());

    // 2.8 supports AVB: the box is back and Manyway is locked by the AVB group.
    m_pages.showPage(1);
    // Entry 1 is 2.8. The version list is on Page2S, which is why the test goes back to page 1 and
    // then returns to the groups.
    PageDriver::choose(c("Page2S", QStringLiteral("switchVersion")), 1);
    m_pages.showPage(2);
    // Group 5 still has AVB set from before and the combo still shows group 0, so the firmware is
    // the only thing that changed. The control fetched earlier is used again after the page
    // switches.
    QVERIFY(!manyway->property("enabled").toBool());
    combo->setProperty("currentIndex", 4);
    QVERIFY(c("Page3S", QStringLiteral("avbBox"))->property("visible").toBool());
}

// Rows with an empty expected value store a text from an option list; the test looks that text up
// itself from the chosen index.
void tst_PlannexSwitchPages::portEditsReachEverySelectedRow_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("legend") << "legend" << "text" << QVariant("Dimmer") << "legend" << QVariant("Dimmer");
    QTest::newRow("group") << "group" << "combo" << QVariant(5) << "groupIndex" << QVariant(5);
    QTest::newRow("speed") << "speed" << "combo" << QVariant(0) << "speed" << QVariant();
    QTest::newRow("poe") << "poe" << "check" << QVariant(false) << "poe" << QVariant(false);
    QTest::newRow("priority") << "priority" << "combo" << QVariant(2) << "priority" << QVariant();
}

void tst_PlannexSwitchPages::portEditsReachEverySelectedRow()
{
    QFETCH(QString, control);
    QFETCH(QString, kind);
    QFETCH(QVariant, input);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);
    QVERIFY(!newSwitch().isEmpty());
    m_pages.showPage(3);
    QObject* table = c("Page4S", QStringLiteral("switchPortTable"));
    QObject* selection = table->property("selection").value<QObject*>();
    // Selects 1 to 3, takes 2 out and adds 6, which leaves 1, 3 and 6. The gap at 2 catches code
    // that fills the range between the first and last selected row. QML functions take their
    // arguments as QVariant, and the empty one fills the unused second parameter.
    QMetaObject::invokeMethod(selection, "select", Q_ARG(QVariant, 1), Q_ARG(QVariant, 3));
    QMetaObject::invokeMethod(selection, "deselect", Q_ARG(QVariant, 2), Q_ARG(QVariant, QVariant()));
    QMetaObject::invokeMethod(selection, "select", Q_ARG(QVariant, 6), Q_ARG(QVariant, QVariant()));
    const QList<int> selected{1, 3, 6};
    // Keeps the values of the first ten rows, so that unselected rows can be checked for having
    // stayed as they were.
    QVariantList before;
    for (int row = 0; row < 10; ++row)
        before << m_pages.model(QStringLiteral("portModel.get(%1).%2").arg(row).arg(property));

    // Cells are named after their control and row, such as legend3. Row 3 is part of the
    // selection, and its edit must spread to rows 1 and 6.
    QObject* cell = c("Page4S", control + QString::number(3));
    QVERIFY(cell);
    PageDriver::edit(cell, kind, input);

    QVariant value = expected;
    // For example, speed with input 0 reads speedModel.get(0).uid, and priority with input 2 reads
    // poePriorityModel.get(2).uid.
    if (!value.isValid()) // the option list's stored text of the chosen entry
        value = m_pages.model(QStringLiteral("%1Model.get(%2).uid").arg(control == QLatin1String("speed") ? "speed" : "poePriority").arg(input.toInt()));
    for (int row = 0; row < 10; ++row) {
        const QVariant now = m_pages.model(QStringLiteral("portModel.get(%1).%2").arg(row).arg(property));
        if (selected.contains(row))
            QCOMPARE(now, value);
        else
            QCOMPARE(now, before.at(row));
    }
    // If row 3 already held the value, the loop above would pass without anything being written.
    QVERIFY(before.at(3) != value);
}

void tst_PlannexSwitchPages::copyFromOneRowToTheSelection()
{
    QVERIFY(!newSwitch().isEmpty());
    m_pages.showPage(3);
    // The source row is prepared through the model's setters, so the copy is tested apart from the
    // table's own editing.
    m_pages.model(QStringLiteral("portModel.get(0).set_legend('Source')"));
    m_pages.model(QStringLiteral("portModel.get(0).set_groupIndex(7)"));
    QObject* table = c("Page4S", QStringLiteral("switchPortTable"));
    QObject* selection = table->property("selection").value<QObject*>();
    QMetaObject::invokeMethod(selection, "select", Q_ARG(QVariant, 4), Q_ARG(QVariant, 5));
    QObject* copyView = c("Page4S", QStringLiteral("switchCopyView"));
    copyView->findChild<QObject*>(QStringLiteral("copyFrom"))->setProperty("currentIndex", 0);
    QObject* button = copyView->findChild<QObject*>(QStringLiteral("copyButton"));
    // Raising clicked from code works on a disabled button too, so the button's state is checked
    // separately first.
    QVERIFY(button->property("enabled").toBool());
    QMetaObject::invokeMethod(button, "clicked");
    for (int row : {4, 5})
        QCOMPARE(m_pages.model(QStringLiteral("portModel.get(%1).groupIndex").arg(row)).toInt(), 7);
    // Rows 3 and 6 lie next to the selected 4 and 5 and must not receive group 7.
    QVERIFY(m_pages.model(QStringLiteral("portModel.get(3).groupIndex")).toInt() != 7);
    QVERIFY(m_pages.model(QStringLiteral("portModel.get(6).groupIndex")).toInt() != 7);
}

void tst_PlannexSwitchPages::errorFlagsStayWithTheirProfile()
{
    const QString a = newSwitch();
    QVERIFY(!a.isEmpty());
    PageDriver::type(c("Page2S", QStringLiteral("ipAddress")), QStringLiteral("10.0.0.300"));
    QTRY_VERIFY(!m_pages.saveEnabled());
    // The first profile still has its bad address, yet the new one must start with Save available.
    const QString b = newSwitch();
    QVERIFY(!b.isEmpty());
    QTRY_VERIFY(m_pages.saveEnabled());

    // Two rounds, so that each profile is also shown again after the other has changed the fields
    // and the Save button.
    for (int round = 0; round < 2; ++round) {
        m_pages.select(a);
        m_pages.showPage(1);
        // Off once the profile shows, and it stays off.
        QTRY_VERIFY(!m_pages.saveEnabled());
        // Gives a late update time to arrive that would wrongly switch Save back on.
        QTest::qWait(50);
        QVERIFY(!m_pages.saveEnabled());
        QVERIFY(c("Page2S", QStringLiteral("ipAddress"))->property("errorEnabled").toBool());
        m_pages.select(b);
        m_pages.showPage(1);
        QTRY_VERIFY(m_pages.saveEnabled());
        QVERIFY(!c("Page2S", QStringLiteral("ipAddress"))->property("errorEnabled").toBool());
    }
    // The error is kept in the profile's own model even while the other profile is shown. The
    // first of the two is the last but one created, so with m_profiles at 2 it is index 0.
    QVERIFY(m_editor.evaluate(QStringLiteral("preLoader.project.profiles.get(%1).deviceModel.hasError != 0").arg(m_profiles - 2)).toBool());
}

// The moc file is included after this because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_PlannexSwitchPages)
#include "tst_PlannexSwitchPages.moc"
