/*
 * Builds a project with a switch and a node profile in the running editor, saves it, starts the
 * editor again and then checks the QML items on the screen: choices, text sizes, lines and clicks.
 * The test functions share that one editor, so each puts back the drawer, pop-ups, selection and
 * fields it touched. They pick a profile, show a page by index, reach the controls by object name
 * and read their properties by string. checkCombos and checkTexts walk a whole subtree; a failure
 * in them ends only the helper, so a caller that wants to stop has to ask QtTest for it.
 */
#include "EditorHarness.h"
#include "PageDriver.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTest>

// A saved project opened again, as a user finds it the next day: every
// drop-down shows its choice and its list, no QML warning, and every text
// of the pages, the tool bars, the soft-patch pop-up, the profile list and
// the error tool tips drawn whole at the start size of 1024 x 768.
class tst_PlannexOpenedProject : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once before the first test function; if it fails, no test function is run.
    void initTestCase();
    // Runs before each test function and before each data row of helpMenuReachesAbout.
    void init();
    void cleanup();
    void cleanupTestCase();

    void dropDownsShowTheirChoiceAndList();
    void textsFitTheirBoxes();
    void profileListLinesClearOfItsTexts();
    void errorTipLetsTheClickThrough();
    void plainTipLetsTheClickThrough();
    // QtTest pairs this with the test by the _data ending, so both names have to change together.
    void helpMenuReachesAbout_data();
    void helpMenuReachesAbout();

private:
    // Gives null when the control is not there, which several callers use to wait until the page
    // has made it.
    QObject* c(const char* page, const QString& name) const { return m_pages.control(QLatin1String(page), name); }
    // The pages a profile shows, by the page container's index.
    void showSwitchPage(int index);
    // The same index means another page per kind of profile: 3 is Page4S for the switch and Page4N
    // for the node.
    void showNodePage(int index);
    // Shows the node's port page and opens the soft patch of its first port. Gives null on
    // failure; on success the caller closes it with closePatch.
    QObject* openPatch();
    void closePatch(QObject* popup);
    void checkCombos(QObject* root, const QString& where);
    void checkTexts(QObject* root, const QString& where);
    // The box of an item in scene coordinates, which also serve as window positions for the mouse
    // events. Gives an empty rectangle when the object is no item.
    QRectF sceneRect(QObject* object) const;

    // Has to stay above m_pages: members are built in the order they are declared, and m_pages is
    // built from this one.
    EditorHarness m_editor;
    PageDriver m_pages{m_editor};
    // Folder of the saved project, set in initTestCase and used there to open the project file
    // again.
    QString m_folder;
};

namespace {
// These names go into the saved project and are used again to select the profiles and to compare
// the texts shown.
const QString SwitchName = QStringLiteral("Stage");
const QString NodeName = QStringLiteral("Truss");
const QString GroupName = QStringLiteral("ArtNet-Light");
constexpr int GroupIndex = 3; // VLAN 300
// Twice the five seconds a plain QTRY_VERIFY waits.
constexpr int OpenTimeoutMs = 10000;

// Whether an item can take up room on the screen. isVisible() is already false when a parent is
// hidden; the size test drops items laid out to nothing. An item scrolled out of view still counts
// as shown.
bool shown(QObject* object)
{
    auto* item = qobject_cast<QQuickItem*>(object);
    return item && item->window() && item->isVisible() && item->width() > 0 && item->height() > 0;
}

// Takes null and gives null, also for an unknown property, so that calls can be nested and the
// result tested once at the end.
QObject* objectProperty(QObject* object, const char* name)
{
    return object ? object->property(name).value<QObject*>() : nullptr;
}

// Names an item in a failure message by its class, its text and the named items around it. The
// object must not be null.
QString describe(QObject* object)
{
    QStringList path;
    // Walks up through the parents and puts each name in front, so the path reads from the outside
    // in. Parents without a name are skipped and do not count towards the six.
    for (auto* item = qobject_cast<QQuickItem*>(object); item && path.size() < 6; item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            path.prepend(item->objectName());
    }
    // All three go in with one arg() call, so a text that itself holds "%1" is not taken for a
    // place to fill.
    return QStringLiteral("%1 [%2] \"%3\"").arg(QString::fromLatin1(object->metaObject()->className()),
                                               path.join(QLatin1Char('/')), object->property("text").toString());
}

// The first visible text of an entry, or of a closed box, with something in it.
QString entryText(QObject* entry)
{
    // Text inputs are searched too, so a box that draws its choice in an input is read the same
    // way as one with a plain text.
    const QList<QObject*> texts = PageDriver::deepFindAll(entry, [](QObject* o) {
        return (PageDriver::isA(o, "QQuickText") || PageDriver::isA(o, "QQuickTextInput")) && shown(o)
               && !o->property("text").toString().isEmpty();
    });
    return texts.isEmpty() ? QString() : texts.first()->property("text").toString();
}
} // namespace

void tst_PlannexOpenedProject::initTestCase()
{
    // An empty folder name means the start failed, and nothing after it could work.
    m_folder = m_pages.startWithProject(QStringLiteral("opened"), QStringLiteral("Opened"));
    QVERIFY(!m_folder.isEmpty());

    // A switch with a named group of VLAN 300 and port 3 in it.
    QVERIFY(m_pages.addProfile(SwitchName, false, QStringLiteral("Stramor 10"), QStringLiteral("2.8.0 - 2.8.x")));
    // Becomes groupModel.get(3).set_name('ArtNet-Light'). The name stands between single quotes in
    // the script, so one with such a quote in it would break the expression.
    m_pages.model(QStringLiteral("groupModel.get(%1).set_name('%2')").arg(GroupIndex).arg(GroupName));
    // The rows count from zero: get(2) is port 3, shown later as group2 and groupSquare2.
    m_pages.model(QStringLiteral("portModel.get(2).set_groupIndex(%1)").arg(GroupIndex));
    // Saved before the next profile is begun; the project opened later is expected to hold both.
    QVERIFY(m_pages.saveProfile());
    // A node whose first port has a soft patch with two sources and a patched channel.
    QVERIFY(m_pages.addProfile(NodeName, true, QStringLiteral("Relaybox8 Rack MkII"), QStringLiteral("4.3.x")));
    m_editor.call(QStringLiteral("nextButton"), "clicked");
    // The merge choice Custom, universe 3 and protocol sACN are read back by
    // dropDownsShowTheirChoiceAndList, so a change here needs one there.
    m_pages.ports(QStringLiteral("p(0).set_ipMerge('Custom'); var s = p(0).softpatchOutput.softPatchModel;"
                                 " s.set_sourceIp1('2.0.0.50'); s.set_sourceIp2('2.0.0.51'); s.set_universe1(3);"
                                 " s.set_protocol2('sACN'); s.port.get(0).set_source1('5'); s.port.get(1).set_mode('LTP')"));
    QVERIFY(m_pages.saveProfile());

    // The next day: the editor started again and the project opened.
    m_pages.closeEditor();
    // With a new start the pages can only show what was read from the project file, not what the
    // models still held.
    QVERIFY(m_editor.start());
    // Stopped before the project is opened, so that it does not fire by itself in the middle of a
    // test.
    m_editor.find(QStringLiteral("updateTimer"))->setProperty("running", false);
    m_editor.call(QStringLiteral("openProjButt"), "clicked");
    // Answers the file choice that the button asked for.
    QVERIFY(EditorHarness::choose(m_folder + QStringLiteral("/project.qorproj")));
    // The two are the switch and the node; until both are there, selecting a profile by name could
    // find nothing.
    QTRY_COMPARE(m_editor.evaluate(QStringLiteral("preLoader.project.profiles.count")).toInt(), 2);
    // Without an active window no item gets active focus, and the tests that check activeFocus
    // would time out.
    m_editor.window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_editor.window()));
}

void tst_PlannexOpenedProject::init()
{
    // Warnings from the start or from an earlier test are dropped here, so that cleanup charges a
    // test only with its own.
    m_editor.guard().clear();
    // A test that failed with the drawer open leaves it open.
    if (m_editor.read(QStringLiteral("drawer"), "visible").toBool()) {
        m_editor.call(QStringLiteral("drawer"), "close");
        // A pop-up stays visible until its closing transition has ended, while opened turns false
        // as soon as that begins. Waiting for visible keeps the drawer from lying over the next
        // test's clicks.
        QTRY_VERIFY(!m_editor.read(QStringLiteral("drawer"), "visible").toBool());
    }
    // And the soft-patch pop-up open.
    if (QObject* popup = c("Page4N", QStringLiteral("softPatchPopup")); popup && popup->property("visible").toBool())
        closePatch(popup);
}

void tst_PlannexOpenedProject::cleanup()
{
    // Runs after each test function and data row, so a QML warning fails a test whose own checks
    // all passed.
    QVERIFY_NO_QML_WARNINGS(m_editor.guard());
}

void tst_PlannexOpenedProject::cleanupTestCase()
{
    m_pages.closeEditor();
}

QRectF tst_PlannexOpenedProject::sceneRect(QObject* object) const
{
    auto* item = qobject_cast<QQuickItem*>(object);
    // Takes the whole box from the item's own origin, paddings included, and not just the part
    // where something is drawn.
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}

void tst_PlannexOpenedProject::showSwitchPage(int index)
{
    // The profile comes first, since the index counts in the pages of the selected profile.
    m_pages.select(SwitchName);
    m_pages.showPage(index);
}

void tst_PlannexOpenedProject::showNodePage(int index)
{
    m_pages.select(NodeName);
    m_pages.showPage(index);
}

// Reports failure by null and not by QVERIFY, because that macro returns without a value and fits
// only void functions. Null means a missing or hidden control, a pop-up that did not open in time,
// or no first row.
QObject* tst_PlannexOpenedProject::openPatch()
{
    showNodePage(3);
    QObject* popup = c("Page4N", QStringLiteral("softPatchPopup"));
    QObject* button = c("Page4N", QStringLiteral("softPatch0"));
    if (!popup || !button || !button->property("visible").toBool())
        return nullptr;
    // Emits the button's signal directly, so the button need not lie free under the pointer.
    QMetaObject::invokeMethod(button, "buttonClicked");
    // The event loop runs while waiting; a plain loop would stop the opening transition it waits
    // for.
    if (!QTest::qWaitFor([popup] { return popup->property("opened").toBool(); }, OpenTimeoutMs))
        return nullptr;
    // The tree takes its rows once the opening is done.
    return PageDriver::patchRowControl(popup, 0) ? popup : nullptr;
}

void tst_PlannexOpenedProject::closePatch(QObject* popup)
{
    // Closing runs on after this call returns, so the end of it is awaited before the caller
    // touches the page below.
    QMetaObject::invokeMethod(popup, "close");
    QTRY_VERIFY(!popup->property("visible").toBool());
}

// Every drop-down below `root`: the closed box shows the text of its
// current entry, and its open list shows every entry's text.
void tst_PlannexOpenedProject::checkCombos(QObject* root, const QString& where)
{
    const QList<QObject*> combos = PageDriver::deepFindAll(root, [](QObject* o) {
        return PageDriver::isA(o, "QQuickComboBox") && shown(o);
    });
    // Finding none fails, as otherwise a wrong root or a page not yet built would pass without a
    // single check.
    QVERIFY2(!combos.isEmpty(), qPrintable(where));
    for (QObject* combo : combos) {
        const QString name = where + QLatin1Char(' ') + combo->objectName();
        const int count = combo->property("count").toInt();
        QVERIFY2(count > 0, qPrintable(name));
        int current = combo->property("currentIndex").toInt();
        // A box without a choice has the index -1. With four entries, 0 to 3 pass.
        QVERIFY2(current >= 0 && current < count, qPrintable(name + QStringLiteral(": index %1").arg(current)));
        QString expected;
        // Asks the box itself for the text, so that its text role is applied just as for the
        // entries in its list.
        QMetaObject::invokeMethod(combo, "textAt", Q_RETURN_ARG(QString, expected), Q_ARG(int, current));
        // A check box list shows its chosen entries, not one current entry.
        if (!PageDriver::isA(combo, "ComboCheckBox_QMLTYPE") && combo->objectName() != QLatin1String("copyTo")) {
            // Compares the property first and then the text really drawn: displayText may be right
            // while the item in the box shows something else.
            QCOMPARE(combo->property("displayText").toString(), expected);
            // An entry without text asks nothing of the box, since entryText looks only for texts
            // with something in them.
            QVERIFY2(entryText(objectProperty(combo, "contentItem")) == expected || expected.isEmpty(),
                     qPrintable(name + QStringLiteral(": shows \"%1\" for \"%2\"")
                                           .arg(entryText(objectProperty(combo, "contentItem")), expected)));
        }

        // Opened by its method and not by a click, so that the choice in the project stays as it
        // was.
        QObject* popup = objectProperty(combo, "popup");
        QMetaObject::invokeMethod(popup, "open");
        QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), OpenTimeoutMs);
        auto* list = qobject_cast<QQuickItem*>(objectProperty(popup, "contentItem"));
        // The content item of the pop-up is the list, and the list's own content item is the
        // parent of its entries, hence the same property read twice.
        auto* content = list ? qobject_cast<QQuickItem*>(objectProperty(list, "contentItem")) : nullptr;
        QVERIFY2(content, qPrintable(name));
        int entries = 0;
        for (QQuickItem* entry : content->childItems()) {
            QQmlContext* context = qmlContext(entry);
            // The content item can hold other children too, such as a highlight; only a delegate
            // has an index in its context.
            if (!shown(entry) || !context || !context->contextProperty(QStringLiteral("index")).isValid())
                continue;
            // The row is taken from the entry itself, because the order of the child items need
            // not be the order of the rows.
            const int index = context->contextProperty(QStringLiteral("index")).toInt();
            QString text;
            QMetaObject::invokeMethod(combo, "textAt", Q_RETURN_ARG(QString, text), Q_ARG(int, index));
            QCOMPARE(entryText(entry), text);
            ++entries;
        }
        // Asks for at least one entry and not for count of them: a list view makes only the
        // entries in or near its view, so a long list has fewer items than rows.
        QVERIFY2(entries > 0, qPrintable(name + QStringLiteral(": an empty list")));
        QMetaObject::invokeMethod(popup, "close");
        // The next box is opened only when this list is gone, so that no two lists are open
        // together.
        QTRY_VERIFY_WITH_TIMEOUT(!popup->property("visible").toBool(), OpenTimeoutMs);
    }
}

void tst_PlannexOpenedProject::dropDownsShowTheirChoiceAndList()
{
    for (int page = 1; page <= 4; ++page) {
        showSwitchPage(page);
        // The empty first name lets the page index be used as it is: 1 gives Page2S and 3 gives
        // Page4S.
        QObject* shownPage = m_pages.page(QStringList{QString(), QStringLiteral("Page2S"), QStringLiteral("Page3S"),
                                                      QStringLiteral("Page4S"), QStringLiteral("Page5S")}.at(page));
        QTRY_VERIFY(shownPage->property("visible").toBool());
        if (page == 4)
            continue; // radio buttons only
        checkCombos(shownPage, QStringLiteral("switch page %1").arg(page));
        // A failed check returns from checkCombos only. Without this question the loop would go on
        // to the next page with a list perhaps still open.
        if (QTest::currentTestFailed())
            return;
    }
    showSwitchPage(2);
    // Set as a property and read back with no waiting, so the number and the name have to follow
    // currentIndex at once.
    c("Page3S", QStringLiteral("groupCombo"))->setProperty("currentIndex", GroupIndex);
    QCOMPARE(c("Page3S", QStringLiteral("groupCombo"))->property("displayText").toString(), GroupName);
    QCOMPARE(c("Page3S", QStringLiteral("groupVid"))->property("text").toString(), QStringLiteral("300"));
    QCOMPARE(c("Page3S", QStringLiteral("groupName"))->property("text").toString(), GroupName);
    // Port 3 shows the group its colour and the export say.
    showSwitchPage(3);
    QObject* group = nullptr;
    // The assignment is inside the macro so that each try looks the control up anew; the rows may
    // be made only after the page is shown.
    QTRY_VERIFY((group = c("Page4S", QStringLiteral("group2"))) != nullptr);
    QCOMPARE(group->property("displayText").toString(), GroupName);
    // Port 1 was not touched in initTestCase and shows the group it started with, so port 3's
    // group did not spread to it.
    QCOMPARE(c("Page4S", QStringLiteral("group0"))->property("displayText").toString(), QStringLiteral("Management"));
    QObject* toolBar = objectProperty(m_pages.page(QStringLiteral("Page4S")), "toolBar");
    QObject* swipe = objectProperty(toolBar, "swipeView");
    // The copying panel's lists of the rows by their legends.
    swipe->setProperty("currentIndex", 1);
    QTRY_VERIFY(!swipe->property("busy").toBool());
    checkCombos(objectProperty(swipe, "currentItem"), QStringLiteral("switch copying"));
    // Back to the first panel, since the tool bar is shared with the tests that follow.
    swipe->setProperty("currentIndex", 0);

    for (int page = 2; page <= 4; ++page) {
        showNodePage(page);
        // Two empty names here, because the loop starts at 2: that index gives Page2N, 3 gives
        // Page4N and 4 gives Page6N.
        QObject* shownPage = m_pages.page(QStringList{QString(), QString(), QStringLiteral("Page2N"),
                                                      QStringLiteral("Page4N"), QStringLiteral("Page6N")}.at(page));
        QTRY_VERIFY(shownPage->property("visible").toBool());
        checkCombos(shownPage, QStringLiteral("node page %1").arg(page));
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(c("Page4N", QStringLiteral("ipMerge0"))->property("displayText").toString(), QStringLiteral("Custom"));

    QObject* popup = openPatch();
    QVERIFY(popup);
    checkCombos(PageDriver::deepFind(popup, QStringLiteral("settingsPanel")), QStringLiteral("patch settings"));
    QCOMPARE(PageDriver::deepFind(popup, QStringLiteral("sourceProtocol2"))->property("displayText").toString(),
             QStringLiteral("sACN"));
    QCOMPARE(PageDriver::deepFind(popup, QStringLiteral("sourceUniverse1"))->property("text").toString(), QStringLiteral("3"));
    // The first row's mode box, once the row is reached.
    QObject* row = PageDriver::patchRowControl(popup, 0);
    QVERIFY(row);
    // Only after this is the row's mode box looked for, and waited for, so checkCombos finds at
    // least one box in the row.
    row->setProperty("editing", true);
    QTRY_VERIFY(PageDriver::patchRowControl(popup, 0, QStringLiteral("mode")) != nullptr);
    checkCombos(row, QStringLiteral("patch row"));
    closePatch(popup);
}

// Every text below `root` shown whole: a line taller than its box, or
// reaching out of an item that clips it, is cut on the screen.
void tst_PlannexOpenedProject::checkTexts(QObject* root, const QString& where)
{
    const QList<QObject*> texts = PageDriver::deepFindAll(root, [](QObject* o) {
        return (PageDriver::isA(o, "QQuickText") || PageDriver::isA(o, "QQuickTextInput")) && shown(o)
               && !o->property("text").toString().isEmpty();
    });
    // No text at all points to a wrong root or an empty page, and is no pass.
    QVERIFY2(!texts.isEmpty(), qPrintable(where));
    for (QObject* text : texts) {
        auto* item = qobject_cast<QQuickItem*>(text);
        const qreal line = text->property("contentHeight").toReal();
        const qreal top = text->property("topPadding").toReal();
        // The room between the paddings. An item 24 high with paddings of 4 and 4 leaves 16: in an
        // input a line of 16.4 still passes with the half pixel allowed, one of 17 fails.
        const qreal box = item->height() - top - text->property("bottomPadding").toReal();
        const bool input = PageDriver::isA(text, "QQuickTextInput");
        // A text input draws its line in the box between its paddings; a
        // text may overflow its box unless something clips it.
        if (input || item->clip())
            QVERIFY2(line <= box + 0.5, qPrintable(QStringLiteral("%1: %2 high in a box of %3: %4")
                                                      .arg(where).arg(line).arg(box).arg(describe(text))));
        // Where the line is drawn, from the vertical alignment.
        const int align = text->property("verticalAlignment").toInt();
        // Top alignment needs no branch, as y starts there. Centred, a line of 20 in a box of 16
        // below a padding of 4 starts at 4 + (16 - 20) / 2 = 2 and ends at 22, so it stands out on
        // both sides.
        qreal y = top;
        if (align & Qt::AlignVCenter)
            y = top + (box - line) / 2;
        else if (align & Qt::AlignBottom)
            y = top + box - line;
        // The rectangle is as wide as the item, not as the text, and only its top and bottom are
        // compared below.
        const QRectF drawn = item->mapRectToScene(QRectF(0, y, item->width(), line));
        // A row scrolled partly out of its list is not cut.
        for (QQuickItem* clip = item->parentItem(); clip; clip = clip->parentItem()) {
            // Goes on outwards and does not stop at a list: an item further out that clips is
            // still compared.
            if (!clip->clip() || PageDriver::isA(clip, "QQuickFlickable"))
                continue;
            const QRectF bounds = sceneRect(clip);
            // Half a pixel is allowed for fractional positions: in bounds from 100 to 120 a line
            // from 99.6 to 120.4 passes, one starting at 99.4 does not.
            QVERIFY2(drawn.top() >= bounds.top() - 0.5 && drawn.bottom() <= bounds.bottom() + 0.5,
                     qPrintable(QStringLiteral("%1: %2 drawn from %3 to %4, cut by %5 from %6 to %7")
                                    .arg(where, describe(text)).arg(drawn.top()).arg(drawn.bottom())
                                    .arg(QString::fromLatin1(clip->metaObject()->className()))
                                    .arg(bounds.top()).arg(bounds.bottom())));
        }
    }
}

void tst_PlannexOpenedProject::textsFitTheirBoxes()
{
    // The measurements below hold for this size only, so a window of another size fails at once.
    QCOMPARE(m_editor.window()->size(), QSize(1024, 768));
    for (int page = 1; page <= 4; ++page) {
        showSwitchPage(page);
        const QString name = QStringList{QString(), QStringLiteral("Page2S"), QStringLiteral("Page3S"),
                                         QStringLiteral("Page4S"), QStringLiteral("Page5S")}.at(page);
        QTRY_VERIFY(m_pages.page(name)->property("visible").toBool());
        checkTexts(m_pages.page(name), name);
    }
    // Both panels of the port table's tool bar, opened.
    for (const char* pageName : {"Page4S", "Page4N"}) {
        if (qstrcmp(pageName, "Page4S") == 0)
            showSwitchPage(3);
        else
            showNodePage(3);
        QObject* toolBar = objectProperty(m_pages.page(QLatin1String(pageName)), "toolBar");
        QObject* swipe = objectProperty(toolBar, "swipeView");
        QTRY_VERIFY(toolBar->property("opened").toBool());
        QMetaObject::invokeMethod(toolBar, "open");
        // Position runs from 0 to 1. At 1 the bar is all the way out and at rest, so its panels
        // are measured where the user sees them.
        QTRY_VERIFY(toolBar->property("position").toReal() >= 1);
        for (int panel = 0; panel < swipe->property("count").toInt(); ++panel) {
            swipe->setProperty("currentIndex", panel);
            // A panel still sliding is not measured; the view has to have settled on it first.
            QTRY_VERIFY(!swipe->property("busy").toBool());
            checkTexts(objectProperty(swipe, "currentItem"), QStringLiteral("%1 panel %2").arg(QLatin1String(pageName)).arg(panel));
        }
        swipe->setProperty("currentIndex", 0);
        QMetaObject::invokeMethod(toolBar, "close");
        QTRY_VERIFY(toolBar->property("position").toReal() < 1);
        // The page itself is measured after its bar has been told to close and has left its fully
        // open place.
        checkTexts(m_pages.page(QLatin1String(pageName)), QLatin1String(pageName));
    }
    // Steps over 3, as Page4N was measured together with its tool bar above.
    for (int page = 2; page <= 4; page += 2) {
        showNodePage(page);
        const QString name = page == 2 ? QStringLiteral("Page2N") : QStringLiteral("Page6N");
        QTRY_VERIFY(m_pages.page(name)->property("visible").toBool());
        checkTexts(m_pages.page(name), name);
    }

    // The soft-patch pop-up: channel values drawn and while edited.
    QObject* popup = openPatch();
    QVERIFY(popup);
    checkTexts(objectProperty(popup, "contentItem"), QStringLiteral("patch"));
    QObject* row = PageDriver::patchRowControl(popup, 0);
    row->setProperty("editing", true);
    QObject* editor = nullptr;
    // The editor is made some time after editing is set. Until then either lookup may give null,
    // which objectProperty passes on, and the macro tries again.
    QTRY_VERIFY((editor = objectProperty(PageDriver::patchRowControl(popup, 0, QStringLiteral("source1")), "editor")) != nullptr);
    // The text is measured in the state it has while being typed in, which needs the focus to have
    // arrived.
    qobject_cast<QQuickItem*>(editor)->forceActiveFocus();
    QTRY_VERIFY(editor->property("activeFocus").toBool());
    checkTexts(row, QStringLiteral("patch row being edited"));
    closePatch(popup);

    // The profile list in the drawer.
    m_editor.call(QStringLiteral("drawer"), "open");
    // Opened is true only when the drawer has stopped moving.
    QTRY_VERIFY(m_editor.read(QStringLiteral("drawer"), "opened").toBool());
    checkTexts(PageDriver::deepFind(m_editor.find(QStringLiteral("drawer")), QStringLiteral("profileList")), QStringLiteral("profiles"));
    m_editor.call(QStringLiteral("drawer"), "close");
    QTRY_VERIFY(!m_editor.read(QStringLiteral("drawer"), "visible").toBool());
}

void tst_PlannexOpenedProject::profileListLinesClearOfItsTexts()
{
    m_editor.call(QStringLiteral("drawer"), "open");
    QTRY_VERIFY(m_editor.read(QStringLiteral("drawer"), "opened").toBool());
    QObject* list = PageDriver::deepFind(m_editor.find(QStringLiteral("drawer")), QStringLiteral("profileList"));
    // The two entries are the switch and the node saved in initTestCase.
    for (int i = 0; i < 2; ++i) {
        QObject* entry = PageDriver::deepFind(list, QStringLiteral("profileEntry%1").arg(i));
        QVERIFY(entry);
        // The name and, below it, the model name; the lines of the entry.
        QList<QRectF> drawnTexts;
        QList<QObject*> parts = PageDriver::deepFindAll(entry, [](QObject* o) {
            return PageDriver::isA(o, "QQuickText") && shown(o) && !o->property("text").toString().isEmpty();
        });
        // The entry draws a text of its own besides those of its children, so it joins the list
        // and is told apart by part == entry.
        parts << entry;
        for (QObject* part : parts) {
            auto* item = qobject_cast<QQuickItem*>(part);
            const qreal line = part->property("contentHeight").toReal();
            const qreal top = part == entry ? part->property("topPadding").toReal()
                                            : (item->height() - line) / 2;
            // For the entry only its line of text counts: with a top padding of 6 and a line of
            // 20, from 6 to 26. Its whole box would also hold the separating lines and cross them
            // each time. A text inside the entry counts with its full box.
            drawnTexts << item->mapRectToScene(QRectF(0, part == entry ? top : 0, item->width(),
                                                      part == entry ? line : item->height()));
        }
        // A rectangle at most 2 high is taken for a line; taller ones are areas that texts may lie
        // on.
        QList<QObject*> lines = PageDriver::deepFindAll(entry, [](QObject* o) {
            return PageDriver::isA(o, "QQuickRectangle") && shown(o) && qobject_cast<QQuickItem*>(o)->height() <= 2;
        });
        // The background may itself be the line. If the search above found it already, it is
        // merely compared twice.
        if (QObject* background = objectProperty(entry, "background");
            background && shown(background) && qobject_cast<QQuickItem*>(background)->height() <= 2)
            lines << background;
        // Without a line there would be nothing to cross, and the test would pass without showing
        // anything.
        QVERIFY(!lines.isEmpty());
        // Touching is allowed: intersects() is true only for a real overlap, so a line starting at
        // 26 is clear of a text that ends at 26.
        for (QObject* line : lines)
            for (const QRectF& text : drawnTexts)
                QVERIFY2(!sceneRect(line).intersects(text),
                         qPrintable(QStringLiteral("entry %1: a line at %2 crosses a text from %3 to %4")
                                        .arg(i).arg(sceneRect(line).top()).arg(text.top()).arg(text.bottom())));
    }
    m_editor.call(QStringLiteral("drawer"), "close");
    QTRY_VERIFY(!m_editor.read(QStringLiteral("drawer"), "visible").toBool());
}

void tst_PlannexOpenedProject::errorTipLetsTheClickThrough()
{
    showSwitchPage(1);
    QObject* ip = c("Page2S", QStringLiteral("ipAddress"));
    QObject* mask = c("Page2S", QStringLiteral("netmask"));
    QVERIFY(ip && mask);
    // Kept to be typed in again at the end, as the later tests see the same page.
    const QString maskText = mask->property("text").toString();
    // Not a netmask, because its one bits are not in one run: a zero byte stands between two of
    // 255.
    PageDriver::type(mask, QStringLiteral("255.0.255.0"));
    QVERIFY(mask->property("errorEnabled").toBool());
    QTest::mouseMove(m_editor.window(), sceneRect(mask).center().toPoint());
    QObject* tip = nullptr;
    // The tip comes some time after the pointer. On an empty result value(0) gives null, and the
    // search is done again.
    QTRY_VERIFY((tip = PageDriver::deepFindAll(mask, [](QObject* o) {
                     return PageDriver::isA(o, "QQuickToolTip") && o->property("opened").toBool();
                 }).value(0)) != nullptr);
    checkTexts(objectProperty(tip, "contentItem"), QStringLiteral("error tip"));
    const QRectF tipRect = sceneRect(objectProperty(tip, "contentItem"));
    // The whole tip has to lie inside the window, or part of its text could not be read.
    QVERIFY(QRectF(QPointF(0, 0), QSizeF(m_editor.window()->size())).contains(tipRect));
    // A click on the tip goes to what lies under it: the field above, where the tip covers it.
    const QRectF over = tipRect.intersected(sceneRect(ip));
    // Where the tip does not reach the address field there is nothing to click through, and this
    // part is left out.
    if (!over.isEmpty()) {
        QTest::mouseClick(m_editor.window(), Qt::LeftButton, Qt::NoModifier, over.center().toPoint());
        QTRY_VERIFY(ip->property("activeFocus").toBool());
        QTRY_VERIFY(!tip->property("visible").toBool());
    }
    // Puts the old mask back, which also has to take the error away again.
    PageDriver::type(mask, maskText);
    QVERIFY(!mask->property("errorEnabled").toBool());
}

void tst_PlannexOpenedProject::plainTipLetsTheClickThrough()
{
    showSwitchPage(3);
    // The table starts below the tool bar: that first comes to rest.
    QObject* toolBar = objectProperty(m_pages.page(QStringLiteral("Page4S")), "toolBar");
    QMetaObject::invokeMethod(toolBar, "open");
    QTRY_VERIFY(toolBar->property("opened").toBool() && toolBar->property("position").toReal() >= 1);
    // Both names count from zero: groupSquare2 belongs to port 3, and switchRow1 is the row of
    // port 2 above it.
    QObject* square = c("Page4S", QStringLiteral("groupSquare2"));
    QObject* rowAbove = c("Page4S", QStringLiteral("switchRow1"));
    QVERIFY(square && rowAbove);
    QObject* selection = objectProperty(c("Page4S", QStringLiteral("switchPortTable")), "selection");
    // Starts from an empty selection, so that row 1 found selected below can only come from the
    // click.
    QMetaObject::invokeMethod(selection, "clear");
    // Port 3's group named over its square, on the row above.
    QTest::mouseMove(m_editor.window(), sceneRect(square).center().toPoint());
    // The tip shown, whatever owns it: each pop-up's item lies in the window's overlay.
    const auto openTip = [this]() -> QObject* {
        // Looked up again on each try. Without an overlay the loop runs over an empty list and the
        // result is null.
        auto* overlay = qobject_cast<QQuickItem*>(PageDriver::deepFindAll(m_editor.window(), [](QObject* o) {
                                                      return PageDriver::isA(o, "QQuickOverlay");
                                                  }).value(0));
        // Uses parent(), the owning object, which is the tool tip; parentItem() would only lead
        // back to the overlay.
        for (QQuickItem* item : overlay ? overlay->childItems() : QList<QQuickItem*>())
            if (PageDriver::isA(item->parent(), "QQuickToolTip") && item->parent()->property("opened").toBool())
                return item->parent();
        return nullptr;
    };
    QObject* tip = nullptr;
    QTRY_VERIFY((tip = openTip()) != nullptr);
    QCOMPARE(tip->property("text").toString(), GroupName);
    const QRectF over = sceneRect(objectProperty(tip, "contentItem")).intersected(sceneRect(rowAbove));
    // Here the overlap is required, unlike for the error tip: without it the click would prove
    // nothing.
    QVERIFY(!over.isEmpty());
    // A click on the tip selects the row under it, and the tip goes with the pointer.
    QTest::mouseClick(m_editor.window(), Qt::LeftButton, Qt::NoModifier, over.center().toPoint());
    // Argument and result both go as QVariant, as invokeMethod needs for a QML function without
    // declared types. A call that fails leaves the result empty, which reads as false.
    const auto selected = [selection](int row) {
        QVariant result;
        QMetaObject::invokeMethod(selection, "contains", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, row));
        return result.toBool();
    };
    QTRY_VERIFY(selected(1));
    QTRY_VERIFY(!tip->property("visible").toBool());
    // Leaves no row selected for the tests that follow.
    QMetaObject::invokeMethod(selection, "clear");
}

void tst_PlannexOpenedProject::helpMenuReachesAbout_data()
{
    // Each row below gives its values in the order of these columns. barOpen matters only where
    // there is a tool bar: false then means peeking, and on page 2 it has no effect.
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("patch");
    QTest::addColumn<bool>("barOpen");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("opened");
    // The project drawer's drag margin runs down the window's left edge,
    // where the Help menu's title lies.
    QTest::newRow("about") << SwitchName << 2 << false << false << "aboutMenuItem" << "pageAbout";
    QTest::newRow("check for updates") << SwitchName << 2 << false << false << "checkUpdatesMenuItem" << "notFoundDlg";
    // The port tables' tool bars, and the soft patch's, come down from the
    // top of the window, where the menu bar lies: opened, and peeking.
    QTest::newRow("about, switch port table, bar open")
        << SwitchName << 3 << false << true << "aboutMenuItem" << "pageAbout";
    QTest::newRow("about, switch port table, bar peeking")
        << SwitchName << 3 << false << false << "aboutMenuItem" << "pageAbout";
    QTest::newRow("about, node port table, bar open") << NodeName << 3 << false << true << "aboutMenuItem" << "pageAbout";
    QTest::newRow("check for updates, node port table, bar peeking")
        << NodeName << 3 << false << false << "checkUpdatesMenuItem" << "notFoundDlg";
    QTest::newRow("about, soft patch, bar open") << NodeName << 3 << true << true << "aboutMenuItem" << "pageAbout";
    QTest::newRow("about, soft patch, bar peeking") << NodeName << 3 << true << false << "aboutMenuItem" << "pageAbout";
}

void tst_PlannexOpenedProject::helpMenuReachesAbout()
{
    QFETCH(QString, profile);
    QFETCH(int, page);
    QFETCH(bool, patch);
    QFETCH(bool, barOpen);
    QFETCH(QString, item);
    QFETCH(QString, opened);
    m_pages.select(profile);
    m_pages.showPage(page);
    // Only the port tables, at index 3, have a tool bar to test; on other pages it stays null and
    // the steps for it are skipped.
    QObject* toolBar = page == 3 ? objectProperty(m_pages.page(profile == SwitchName ? QStringLiteral("Page4S")
                                                                                    : QStringLiteral("Page4N")),
                                                  "toolBar")
                                 : nullptr;
    QObject* popup = nullptr;
    if (patch) {
        QVERIFY((popup = openPatch()) != nullptr);
        // From here on the pop-up's own tool bar is the one tested, no longer that of the page
        // below.
        toolBar = objectProperty(popup, "toolBar");
    }
    if (toolBar) {
        // Opened fully in both cases, so that peeking starts from the same known place.
        QMetaObject::invokeMethod(toolBar, "open");
        QTRY_VERIFY(toolBar->property("opened").toBool() && toolBar->property("position").toReal() >= 1);
        // Or only its strip shown, where the rest of the bar lies over the menu bar.
        if (!barOpen) {
            QMetaObject::invokeMethod(toolBar, "peek");
            // Compared with no waiting: peek has to put the bar at its strip at once.
            QCOMPARE(toolBar->property("position").toReal(), toolBar->property("indicatorRatio").toReal());
        }
    }
    // Remembered before the click, to show afterwards that the bar did not move with it.
    const qreal barPosition = toolBar ? toolBar->property("position").toReal() : 0;
    QObject* menuBar = m_editor.find(QStringLiteral("menuBar"));
    QVERIFY(menuBar);
    // The first title shown is taken for the Help menu, so a menu placed before it would be
    // clicked instead.
    QObject* help = PageDriver::deepFindAll(menuBar, [](QObject* o) {
        return PageDriver::isA(o, "QQuickMenuBarItem") && shown(o);
    }).value(0);
    QVERIFY(help);
    // Clicked where its title is drawn, as a user does.
    QTest::mouseClick(m_editor.window(), Qt::LeftButton, Qt::NoModifier, sceneRect(help).center().toPoint());
    QObject* menu = objectProperty(help, "menu");
    QTRY_VERIFY(menu && menu->property("opened").toBool());
    // The click went to the menu alone: the bar stays as it was.
    if (toolBar)
        QCOMPARE(toolBar->property("position").toReal(), barPosition);
    QObject* entry = PageDriver::deepFind(menu, item);
    QVERIFY(entry);
    // The entry exists before it has a place on the screen; clicked too early, the position would
    // be wrong.
    QTRY_VERIFY(shown(entry));
    // The column only chooses the branch: pageAbout is looked up and closed again, any other value
    // expects a message box.
    if (opened == QLatin1String("pageAbout")) {
        QTest::mouseClick(m_editor.window(), Qt::LeftButton, Qt::NoModifier, sceneRect(entry).center().toPoint());
        QObject* aboutPopup = objectProperty(m_editor.find(QStringLiteral("pageAbout")), "popUp");
        QTRY_VERIFY(aboutPopup->property("opened").toBool());
        QMetaObject::invokeMethod(aboutPopup, "close");
        QTRY_VERIFY(!aboutPopup->property("visible").toBool());
    } else {
        // The manual check answers in a message box whatever the updater says.
        QTest::mouseClick(m_editor.window(), Qt::LeftButton, Qt::NoModifier, sceneRect(entry).center().toPoint());
        // Allows a minute for the box to come. It has to be answered, or it would stay open over
        // the rows that follow.
        QVERIFY(EditorHarness::messageBox(60000));
        QVERIFY(EditorHarness::answer(QMessageBox::Ok, 60000));
    }
    // Choosing an entry also has to close the menu, and the next row starts without it.
    QTRY_VERIFY(!menu->property("visible").toBool());
    // About closes the soft patch, the one full-window pop-up shown at a time.
    if (popup)
        QTRY_VERIFY(!popup->property("visible").toBool());
}

// The class is declared in a .cpp file, so the moc output is included below; without it the code
// behind Q_OBJECT would be missing when linking.
QTEST_MAIN(tst_PlannexOpenedProject)

#include "tst_PlannexOpenedProject.moc"
