/*
 * Drives the running editor through its profile pages, tool bars, pop-ups and settings, and checks
 * what the live QML objects report: visibility, texts, colours and rectangles. The test slots
 * reach objects through `m_pages` and `m_editor`, and the free helpers read properties by name, so
 * a renamed QML property or object name shows up here as a null object or a failed wait.
 * `openEverything` and `walkToolBarPanels` do the clicking through for the long walk, while the
 * later slots each set up one screen and measure it. A failed check inside a helper returns from
 * that helper alone, so the walk asks `QTest::currentTestFailed()` before it goes on. New profiles
 * take their names from the shared counter `m_profiles` or from a fixed text, which keeps them
 * distinct.
 */
#include "EditorPagesTest.h"

#include <QColor>
#include <QQuickItem>
#include <QTest>

#include <algorithm>

// The screens at the editor's start size of 1024 x 768 as a user sees them:
// every page, combo list and pop-up opened once without a QML warning, and
// the geometry and colours that make them readable.
class tst_PlannexScreens : public EditorPagesTest
{
    Q_OBJECT

public:
    tst_PlannexScreens()
        : EditorPagesTest(QStringLiteral("screens"), QStringLiteral("Screens"))
    {
    }

private slots:
    void initTestCase();

    void everyScreenOpensWithoutWarnings();
    void comboEntriesInTheForeground();
    void underlineFollowsFocusAndValidity();
    void nodePortTableShowsWholeValues();
    // After the walk, whose pop-ups and tool bars it must not depend on.
    void patchTitleMatchesItsPanel_data();
    void patchTitleMatchesItsPanel();
    void aboutScrollBarAtTheRightEdge();
    void indicatorClearOfTableHeaders();
    void drawerModelNameClearOfTheScrollBar();

private:
    // Returns the new profile's name, or an empty string when it could not be added, so a caller
    // has to check for empty before it goes on.
    QString newNode();
    // Opens and closes every visible combo list and pop-up below `root`.
    void openEverything(QObject* root, const QString& where);
    // Opens the tool bar, visits its panels from first to last, then goes back to panel 0 and
    // closes it. The panel's title and the indicator's title have to agree at every stop.
    void walkToolBarPanels(QObject* toolBar, const QString& where);
    // The item's rectangle in window coordinates, so that items from different parents can be
    // compared. An object that is no QQuickItem gives a null rectangle.
    QRectF sceneRect(QObject* item) const;
};

namespace {
constexpr int WindowWidth = 1024;
constexpr int WindowHeight = 768;
// Upper limit for waits on transitions, twice the five seconds Qt Test waits by default. The waits
// end as soon as their condition holds, so a large value costs time only when something fails.
constexpr int OpenTimeoutMs = 10000;
// Expected for the underline of a focused, valid field and for the current entry of an open combo
// list.
const QColor Accent(QStringLiteral("#c2d216"));

// Qt counts an item as visible only if its parents are too, so this also leaves out parts of a
// hidden page. An item with no width or height is treated as not shown.
bool visibleItem(QObject* object)
{
    // A panel taken out of its tool bar has no window: it is not shown.
    auto* item = qobject_cast<QQuickItem*>(object);
    return item && item->window() && item->isVisible() && item->width() > 0 && item->height() > 0;
}

// Passes null through and gives null for a missing property or one that holds no object. Lookups
// can therefore be nested, as in `comboEntries`, with one null check at the end.
QObject* objectProperty(QObject* object, const char* name)
{
    return object ? object->property(name).value<QObject*>() : nullptr;
}

// The title line of a tool bar's own page indicator. Every tool bar has
// one, and a search by name from the tool bar can reach another's through
// the overlay that holds all drawers and pop-ups.
QObject* panelTitle(QObject* toolBar)
{
    QObject* indicator = objectProperty(toolBar, "indicator");
    // Looks at direct children alone. Without an indicator the list is empty and the caller gets
    // null, which it has to check.
    for (QObject* child : indicator ? indicator->children() : QObjectList()) {
        if (child->objectName() == QLatin1String("panelTitle"))
            return child;
    }
    return nullptr;
}

// For failure messages: a rectangle at 10,20 that is 30 wide and 40 high reads "10,20 30x40".
QString rectText(const QRectF& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool openAndClose(QObject* popup)
{
    // A pop-up's `opened` turns true once its enter transition has ended, and `visible` turns
    // false once the exit transition has ended. Waiting for both means the next pop-up does not
    // start while this one still moves. False means that it has no `open` to call or that one of
    // the waits ran out.
    if (!QMetaObject::invokeMethod(popup, "open")
        || !QTest::qWaitFor([popup] { return popup->property("opened").toBool(); }, OpenTimeoutMs))
        return false;
    QMetaObject::invokeMethod(popup, "close");
    return QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); }, OpenTimeoutMs);
}

// The entries a combo list shows while it is open.
QList<QQuickItem*> comboEntries(QObject* combo)
{
    QList<QQuickItem*> entries;
    // The pop-up's content item is the list view, and the list view's own content item is the
    // parent of the entries. The view creates its entries when it is shown, so the list has to be
    // open when this is called.
    auto* list = qobject_cast<QQuickItem*>(objectProperty(objectProperty(combo, "popup"), "contentItem"));
    auto* content = list ? qobject_cast<QQuickItem*>(objectProperty(list, "contentItem")) : nullptr;
    if (content) {
        // The view's content item can hold other children, such as a highlight, so the entries are
        // picked out by type.
        for (QQuickItem* entry : content->childItems())
            if (PageDriver::isA(entry, "QQuickMenuItem"))
                entries << entry;
    }
    // Child items come in no promised order. Sorted by height on the screen, entry i of the result
    // can be compared with the combo's `currentIndex`.
    std::sort(entries.begin(), entries.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    return entries;
}
} // namespace

void tst_PlannexScreens::initTestCase()
{
    // A failing check in the base class returns from the base method alone, so the failure is
    // asked for before the window is used. When this slot fails, Qt Test does not run the test
    // slots.
    EditorPagesTest::initTestCase();
    if (QTest::currentTestFailed())
        return;
    // The geometry checks below hold for this size, so another start size fails here first, with a
    // clear message.
    QCOMPARE(m_editor.window()->size(), QSize(WindowWidth, WindowHeight));
}

QString tst_PlannexScreens::newNode()
{
    // The counter goes up before use and is shared with the slots that name their nodes "P" or "T"
    // plus a number, so a number is not handed out twice.
    const QString name = QStringLiteral("N%1").arg(++m_profiles);
    return m_pages.addProfile(name, true, QStringLiteral("Relaybox8 Rack MkII"), QStringLiteral("4.3.x")) ? name : QString();
}

QRectF tst_PlannexScreens::sceneRect(QObject* object) const
{
    auto* item = qobject_cast<QQuickItem*>(object);
    // The null rectangle is no error by itself: QRectF says it intersects nothing, so an overlap
    // check with it would pass. Callers that compare rectangles first make sure that their items
    // were found.
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}

void tst_PlannexScreens::openEverything(QObject* root, const QString& where)
{
    // The combos are gathered before the first one opens, so entries and pop-ups created by
    // opening a list do not join the walk. Hidden combos are passed over, since a tab or panel
    // that is not current is walked when its turn comes.
    const QList<QObject*> combos = PageDriver::deepFindAll(root, [](QObject* o) {
        return PageDriver::isA(o, "QQuickComboBox") && visibleItem(o);
    });
    for (QObject* combo : combos) {
        QObject* popup = objectProperty(combo, "popup");
        QVERIFY2(popup && openAndClose(popup), qPrintable(where + QStringLiteral(": combo ") + combo->objectName()));
    }
    // Help and apply pop-ups; the tool bars are drawers that never close and
    // are walked panel by panel instead, and tool tips follow the hover.
    const QList<QObject*> popups = PageDriver::deepFindAll(root, [](QObject* o) {
        // Lists of combo boxes were opened by the loop above. A pop-up that is showing already is
        // left alone, because `openAndClose` would shut it under the caller.
        return PageDriver::isA(o, "QQuickPopup") && !PageDriver::isA(o, "QQuickDrawer")
               && !PageDriver::isA(o, "QQuickToolTip")
               && !PageDriver::isA(o->parent(), "QQuickComboBox") && !o->property("visible").toBool();
    });
    for (QObject* popup : popups) {
        // Pop-ups of hidden parts (another kind of row, a panel not shown) stay shut.
        auto* parentItem = qobject_cast<QQuickItem*>(objectProperty(popup, "parent"));
        // `parent` read as a property is the item the pop-up is shown in, which can differ from
        // the QObject parent named in the message below. A pop-up without such an item is opened
        // all the same.
        if (parentItem && !parentItem->isVisible())
            continue;
        // The texts go into one `arg` call, which fills the places in a single pass, so a percent
        // sign in an object name is not taken for another place.
        QVERIFY2(openAndClose(popup), qPrintable(QStringLiteral("%1: pop-up %2 %3 of %4").arg(where, popup->objectName(),
            QString::fromLatin1(popup->metaObject()->className()), popup->parent() ? popup->parent()->objectName() : QString())));
    }
}

void tst_PlannexScreens::walkToolBarPanels(QObject* toolBar, const QString& where)
{
    QVERIFY(toolBar);
    QMetaObject::invokeMethod(toolBar, "open");
    // A drawer's position runs from 0, shut, to 1, fully out. The panels are walked after the
    // slide has ended, when their pop-ups have their final place.
    QTRY_VERIFY_WITH_TIMEOUT(toolBar->property("position").toReal() >= 1, OpenTimeoutMs);
    QObject* swipe = objectProperty(toolBar, "swipeView");
    const int panels = swipe->property("count").toInt();
    QObject* title = panelTitle(toolBar);
    QVERIFY(title);
    for (int i = 0; i < panels; ++i) {
        // The title is compared right after the index is set, without a wait, so title and panel
        // have to change in the same step.
        swipe->setProperty("currentIndex", i);
        QObject* panel = objectProperty(swipe, "currentItem");
        QCOMPARE(title->property("text").toString(), panel->property("title").toString());
        openEverything(panel, where + QStringLiteral(" panel %1").arg(i));
        // `openEverything` may have stopped half way. Going on would bury the first failure under
        // later ones.
        if (QTest::currentTestFailed())
            return;
    }
    // Back to the first panel before closing, so that the tool bar is not left on the last one.
    swipe->setProperty("currentIndex", 0);
    QMetaObject::invokeMethod(toolBar, "close");
    // Waits until the bar has left its fully open position, not until it is gone. A wait for 0 or
    // for `visible` to turn false could run out on a drawer that stays partly out.
    QTRY_VERIFY_WITH_TIMEOUT(toolBar->property("position").toReal() < 1, OpenTimeoutMs);
}

void tst_PlannexScreens::everyScreenOpensWithoutWarnings()
{
    m_editor.call(QStringLiteral("drawer"), "open");
    QTRY_VERIFY(m_editor.read(QStringLiteral("drawer"), "opened").toBool());
    openEverything(m_editor.find(QStringLiteral("drawer")), QStringLiteral("drawer"));
    m_editor.call(QStringLiteral("drawer"), "close");

    struct Walk {
        // Chooses the kind of profile to add, and with it the way from the first to the second
        // walked step of set-up pages.
        bool node;
        // Object names in the order of the page index: entry i has to be the page that
        // `showPage(i)` brings up. For the switch, index 2 is Page3S; for the node, index 3 is
        // Page4N.
        QStringList pages;
    };
    const Walk walks[] = {
        {false, {QStringLiteral("page1"), QStringLiteral("Page2S"), QStringLiteral("Page3S"), QStringLiteral("Page4S"),
                 QStringLiteral("Page5S")}},
        {true, {QStringLiteral("page1"), QStringLiteral("Page1N"), QStringLiteral("Page2N"), QStringLiteral("Page4N"),
                QStringLiteral("Page6N")}},
    };
    for (const Walk& walk : walks) {
        // One fresh profile for each walk, so the pages are those of the kind under test and start
        // from a new profile's values.
        QVERIFY(!(walk.node ? newNode() : newSwitch()).isEmpty());
        for (int index = 0; index < walk.pages.size(); ++index) {
            // A node leaves its quick set-up with Next.
            if (walk.node && index == 2)
                m_editor.call(QStringLiteral("nextButton"), "clicked");
            else
                m_pages.showPage(index);
            QObject* page = m_pages.page(walk.pages.at(index));
            // The page may still be on its way in. `openEverything` skips what is not visible, so
            // starting too early would pass without opening a thing.
            QTRY_VERIFY2(page->property("visible").toBool(), qPrintable(walk.pages.at(index)));
            openEverything(page, walk.pages.at(index));
            if (QTest::currentTestFailed())
                return;
            // A page without a `toolBar` property gives null here and has no panels to walk.
            if (QObject* toolBar = objectProperty(page, "toolBar"))
                walkToolBarPanels(toolBar, walk.pages.at(index));
            if (QTest::currentTestFailed())
                return;
        }
    }
    // Asked before the soft-patch stage begins, so a warning from the pages is reported without
    // that stage's pop-ups in the way.
    QVERIFY_NO_QML_WARNINGS(m_editor.guard());

    // The soft-patch pop-up in each of its forms, with every panel of its tool bar.
    const QStringList setups = {
        QStringLiteral("p(0).set_ipMerge('Custom')"),
        QStringLiteral("p(2).set_direction('Reroute'); p(2).set_ipMerge('Custom')"),
        QStringLiteral("p(2).set_direction('Reroute')"),
        QStringLiteral("p(3).set_direction('Input'); p(3).set_ipMerge('Backup')"),
        QStringLiteral("p(4).set_direction('Input'); p(4).set_mode('Merge')|p(5).set_mode('HTP')"),
        QStringLiteral("p(4).set_direction('Input'); p(4).set_mode('Merge')|p(5).set_mode('Custom')"),
    };
    // Runs parallel to `setups`: entry i is the port whose pop-up is opened after setup i. Setup
    // 4, for example, makes port 4 a merging input, then sets port 5 to HTP, and the pop-up opens
    // on row 5. A new form needs an entry in both lists.
    const QList<int> rows = {0, 2, 2, 3, 5, 5};
    for (int i = 0; i < setups.size(); ++i) {
        QObject* popup = m_pages.openSoftPatchPopup(QStringLiteral("P%1").arg(++m_profiles), setups.at(i), rows.at(i));
        QVERIFY2(popup, qPrintable(setups.at(i)));
        openEverything(objectProperty(popup, "contentItem"), setups.at(i));
        if (QTest::currentTestFailed())
            return;
        QObject* toolBar = objectProperty(popup, "toolBar");
        // Not all forms show the tool bar. Where it is hidden there are no panels a user could
        // reach, so the walk is left out.
        if (toolBar->property("visible").toBool())
            walkToolBarPanels(toolBar, setups.at(i));
        QMetaObject::invokeMethod(popup, "close");
        QTRY_VERIFY(!popup->property("visible").toBool());
    }
    QVERIFY_NO_QML_WARNINGS(m_editor.guard());

    // Settings and About, every tab.
    for (const QString& screen : {QStringLiteral("pageSettings"), QStringLiteral("pageAbout")}) {
        QObject* popup = objectProperty(m_editor.find(screen), "popUp");
        QMetaObject::invokeMethod(popup, "open");
        QTRY_VERIFY(popup->property("opened").toBool());
        // The two screens name their tab objects differently; the rest of the loop is the same for
        // both.
        QObject* tabs = PageDriver::deepFind(popup, screen == QLatin1String("pageAbout") ? QStringLiteral("aboutTabs")
                                                                                         : QStringLiteral("settingsTabs"));
        for (int tab = 0; tab < tabs->property("count").toInt(); ++tab) {
            tabs->setProperty("currentIndex", tab);
            // Lets queued work from the tab change run first, since `openEverything` picks its
            // combos by what is visible at that moment.
            QCoreApplication::processEvents();
            openEverything(objectProperty(popup, "contentItem"), screen + QStringLiteral(" tab %1").arg(tab));
            if (QTest::currentTestFailed())
                return;
        }
        QMetaObject::invokeMethod(popup, "close");
        QTRY_VERIFY(!popup->property("visible").toBool());
    }
}

void tst_PlannexScreens::comboEntriesInTheForeground()
{
    QVERIFY(!newSwitch().isEmpty());
    m_pages.showPage(0);
    QObject* combo = m_editor.find(QStringLiteral("versionBox"));
    QObject* popup = objectProperty(combo, "popup");
    QMetaObject::invokeMethod(popup, "open");
    QTRY_VERIFY(popup->property("opened").toBool());
    const QList<QQuickItem*> entries = comboEntries(combo);
    // With a single entry, which could be the current one, the foreground colour would never be
    // compared.
    QVERIFY(entries.size() >= 2);
    // The other entries in the colour of the closed box's text, a light one.
    const QColor foreground = objectProperty(combo, "contentItem")->property("color").value<QColor>();
    // Lightness runs from 0 to 255. Without this check a dark list would pass as long as the
    // closed box were just as dark.
    QVERIFY2(foreground.lightness() > 150, qPrintable(foreground.name()));
    const int current = combo->property("currentIndex").toInt();
    for (int i = 0; i < entries.size(); ++i) {
        const QColor shown = objectProperty(entries.at(i), "contentItem")->property("color").value<QColor>();
        // The entries are sorted from top to bottom, so i is the row in the list. The current row
        // has to show the accent, the others the colour of the closed box's text.
        QCOMPARE(shown, i == current ? Accent : foreground);
    }
    QMetaObject::invokeMethod(popup, "close");
    QTRY_VERIFY(!popup->property("visible").toBool());
}

void tst_PlannexScreens::underlineFollowsFocusAndValidity()
{
    QVERIFY(!newSwitch().isEmpty());
    QObject* ip = m_pages.control(QStringLiteral("Page2S"), QStringLiteral("ipAddress"));
    QObject* underline = PageDriver::deepFind(ip, QStringLiteral("underline"));
    QVERIFY(underline);
    // Items get active focus only in a window that has the keyboard focus itself, so the window is
    // activated before the field.
    m_editor.window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_editor.window()));
    qobject_cast<QQuickItem*>(ip)->forceActiveFocus();
    QTRY_VERIFY(ip->property("activeFocus").toBool());
    QCOMPARE(underline->property("color").value<QColor>(), Accent);

    // Three numbers and a trailing dot: an address that is not finished, as it stands while a user
    // types.
    PageDriver::type(ip, QStringLiteral("10.0.0."));
    QVERIFY(ip->property("errorEnabled").toBool());
    const QColor error = underline->property("color").value<QColor>();
    // No exact error colour is demanded, just one that differs from the accent. The screenshot
    // tests look at how red it is.
    QVERIFY2(error != Accent, qPrintable(error.name()));
    PageDriver::type(ip, QStringLiteral("10.0.0.25"));
    QVERIFY(!ip->property("errorEnabled").toBool());
    QCOMPARE(underline->property("color").value<QColor>(), Accent);
    // Waited for, where the underline is read at once: Save may follow the corrected field a
    // little later.
    QTRY_VERIFY(m_pages.saveEnabled());
}

void tst_PlannexScreens::nodePortTableShowsWholeValues()
{
    QObject* popup = m_pages.openSoftPatchPopup(QStringLiteral("Whole"), QStringLiteral("p(0).set_ipMerge('Custom')"), 0);
    QVERIFY(popup);
    // Qt sets `truncated` on a text that was elided or had lines cut, so a shortened value is
    // found without measuring fonts.
    const auto elided = [](QObject* o) {
        return PageDriver::isA(o, "QQuickText") && visibleItem(o) && o->property("truncated").toBool();
    };
    // The pop-up's source lines: protocol and universe in full.
    QObject* settings = PageDriver::deepFind(popup, QStringLiteral("settingsPanel"));
    // The first shortened text ends the test here; the table check below collects them and names
    // them together.
    for (QObject* text : PageDriver::deepFindAll(settings, elided))
        QFAIL(qPrintable(QStringLiteral("pop-up value elided: ") + text->property("text").toString()));
    QMetaObject::invokeMethod(popup, "close");
    QTRY_VERIFY(!popup->property("visible").toBool());

    // Every kind of row on the table.
    m_pages.ports(QStringLiteral("p(2).set_direction('Reroute'); p(3).set_direction('Input'); p(3).set_ipMerge('Backup');"
                                 " p(4).set_direction('Input'); p(1).set_ipMerge('HTP')"));
    // Called by hand after the setters, before the table is measured. Port 0 still has the Custom
    // merge it was given when the pop-up was opened.
    QMetaObject::invokeMethod(m_pages.page(QStringLiteral("Page4N")), "refreshRules");
    QObject* table = m_pages.control(QStringLiteral("Page4N"), QStringLiteral("nodePortTable"));
    // A table that has no rows yet holds no shortened text either and would pass. One visible
    // combo box shows that the rows are there.
    QTRY_VERIFY(!PageDriver::deepFindAll(table, [](QObject* o) { return PageDriver::isA(o, "QQuickComboBox") && visibleItem(o); })
                     .isEmpty());
    const QList<QObject*> cut = PageDriver::deepFindAll(table, elided);
    QStringList texts;
    for (QObject* text : cut)
        texts << text->property("text").toString();
    QVERIFY2(cut.isEmpty(), qPrintable(texts.join(QStringLiteral(", "))));
}

void tst_PlannexScreens::patchTitleMatchesItsPanel_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("row");
    // The panel titles in swipe order. Their number is checked too, so the Reroute panel has to be
    // there for a rerouted port, four titles, and absent for the output, three.
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("output") << "p(0).set_ipMerge('Custom')" << 0 << QStringList{"Settings", "Grouping", "Selection"};
    QTest::newRow("reroute") << "p(2).set_direction('Reroute'); p(2).set_ipMerge('Custom')" << 2
                             << QStringList{"Reroute", "Settings", "Grouping", "Selection"};
}

void tst_PlannexScreens::patchTitleMatchesItsPanel()
{
    QFETCH(QString, setup);
    QFETCH(int, row);
    QFETCH(QStringList, titles);
    // Twice, closed on the last panel: the second opening follows a close
    // that put the Reroute panel back.
    for (int round = 0; round < 2; ++round) {
        QObject* popup = m_pages.openSoftPatchPopup(QStringLiteral("T%1").arg(++m_profiles), setup, row);
        QVERIFY(popup);
        QObject* toolBar = objectProperty(popup, "toolBar");
        QObject* swipe = objectProperty(toolBar, "swipeView");
        QObject* title = panelTitle(toolBar);
        QVERIFY(title);
        QCOMPARE(swipe->property("count").toInt(), titles.size());
        // It opens on its first panel.
        QCOMPARE(swipe->property("currentIndex").toInt(), 0);
        QCOMPARE(title->property("text").toString(), titles.first());
        for (int i = 0; i < titles.size(); ++i) {
            swipe->setProperty("currentIndex", i);
            // Two comparisons with two meanings: the right panel is current, and the indicator
            // names that same panel. Either could go wrong alone.
            QCOMPARE(objectProperty(swipe, "currentItem")->property("title").toString(), titles.at(i));
            QCOMPARE(title->property("text").toString(), titles.at(i));
        }
        QMetaObject::invokeMethod(popup, "close");
        QTRY_VERIFY(!popup->property("visible").toBool());
    }
}

void tst_PlannexScreens::aboutScrollBarAtTheRightEdge()
{
    QObject* popup = objectProperty(m_editor.find(QStringLiteral("pageAbout")), "popUp");
    QMetaObject::invokeMethod(popup, "open");
    QTRY_VERIFY(popup->property("opened").toBool());
    QObject* tabs = PageDriver::deepFind(popup, QStringLiteral("aboutTabs"));
    for (int tab = 0; tab < tabs->property("count").toInt(); ++tab) {
        tabs->setProperty("currentIndex", tab);
        auto* view = qobject_cast<QQuickItem*>(PageDriver::deepFind(popup, QStringLiteral("aboutScroll%1").arg(tab)));
        auto* bar = qobject_cast<QQuickItem*>(PageDriver::deepFind(popup, QStringLiteral("aboutScrollBar%1").arg(tab)));
        QVERIFY(view && bar);
        // The view of a tab becomes visible when its tab is current, and its rectangle is read
        // after that.
        QTRY_VERIFY(view->isVisible());
        // A text taller than the view gets a handle shorter than the track.
        const bool longer = view->property("contentHeight").toReal() > view->property("availableHeight").toReal();
        // A scroll bar's `size` is the visible share of the content: a text of 1200 in a view of
        // 600 gives 0.5, and one that fits gives 1.
        QCOMPARE(bar->property("size").toReal() < 1, longer);
        const QRectF viewRect = sceneRect(view);
        const QRectF barRect = sceneRect(bar);
        // One pixel of play at the right edge and the top, two in the height. The width limit
        // catches a bar stretched over the text: in a view 600 wide it has to stay below 60.
        QVERIFY2(qAbs(barRect.right() - viewRect.right()) <= 1 && barRect.top() >= viewRect.top() - 1
                     && barRect.height() >= viewRect.height() - 2 && barRect.width() < viewRect.width() / 10,
                 qPrintable(QStringLiteral("tab %1: bar %2,%3 %4x%5 in view %6,%7 %8x%9")
                                .arg(tab).arg(barRect.x()).arg(barRect.y()).arg(barRect.width()).arg(barRect.height())
                                .arg(viewRect.x()).arg(viewRect.y()).arg(viewRect.width()).arg(viewRect.height())));
    }
    QMetaObject::invokeMethod(popup, "close");
    QTRY_VERIFY(!popup->property("visible").toBool());
}

void tst_PlannexScreens::indicatorClearOfTableHeaders()
{
    // Returns an empty string when nothing overlaps and otherwise the message to show, so the
    // caller can report it with its own `QVERIFY2`.
    const auto check = [this](QObject* toolBar, QObject* header, const QString& where) {
        QObject* indicator = objectProperty(toolBar, "indicator");
        // Takes the indicator's direct visual children. The indicator itself is left out, as its
        // area may reach over the header without anything being drawn there.
        const QList<QObject*> marks = PageDriver::deepFindAll(indicator, [indicator](QObject* o) {
            return o != indicator && visibleItem(o) && qobject_cast<QQuickItem*>(o)->parentItem() == indicator;
        });
        const QList<QObject*> labels = PageDriver::deepFindAll(header, [](QObject* o) {
            return PageDriver::isA(o, "QQuickText") && visibleItem(o) && !o->property("text").toString().isEmpty();
        });
        // Finding no marks or no labels counts as a failure; otherwise a renamed object would make
        // the check pass with nothing compared.
        if (marks.isEmpty() || labels.isEmpty())
            return QStringLiteral("%1: nothing to compare").arg(where);
        // Rectangles that merely share an edge do not intersect for QRectF, so a mark may end
        // exactly where a label begins.
        for (QObject* mark : marks)
            for (QObject* label : labels)
                if (sceneRect(mark).intersects(sceneRect(label)))
                    return QStringLiteral("%1: %2 (%3) over \"%4\" (%5)")
                        .arg(where, mark->metaObject()->className(), rectText(sceneRect(mark)),
                             label->property("text").toString(), rectText(sceneRect(label)));
        return QString();
    };
    const auto headerOf = [](QObject* table) {
        return objectProperty(table, "headerItem");
    };

    QVERIFY(!newSwitch().isEmpty());
    m_pages.showPage(3);
    QObject* switchPage = m_pages.page(QStringLiteral("Page4S"));
    QTRY_VERIFY(switchPage->property("visible").toBool());
    QObject* switchBar = objectProperty(switchPage, "toolBar");
    // The marks move with the bar, so they are measured once it is fully open.
    QTRY_VERIFY(switchBar->property("opened").toBool());
    QString overlap = check(switchBar, headerOf(objectProperty(switchPage, "table")), QStringLiteral("switch ports"));
    QVERIFY2(overlap.isEmpty(), qPrintable(overlap));

    QObject* popup = m_pages.openSoftPatchPopup(QStringLiteral("Heads"), QStringLiteral("p(0).set_ipMerge('Custom')"), 0);
    QVERIFY(popup);
    QObject* nodePage = m_pages.page(QStringLiteral("Page4N"));
    QObject* patchBar = objectProperty(popup, "toolBar");
    QTRY_VERIFY(patchBar->property("opened").toBool());
    overlap = check(patchBar, headerOf(objectProperty(popup, "tree")), QStringLiteral("soft patch"));
    QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
    QMetaObject::invokeMethod(popup, "close");
    QTRY_VERIFY(!popup->property("visible").toBool());

    // The node page's own bar is measured after the pop-up has gone, on the page the pop-up was
    // opened from.
    QObject* nodeBar = objectProperty(nodePage, "toolBar");
    QTRY_VERIFY(nodeBar->property("opened").toBool());
    overlap = check(nodeBar, headerOf(objectProperty(nodePage, "table")), QStringLiteral("node ports"));
    QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
}

void tst_PlannexScreens::drawerModelNameClearOfTheScrollBar()
{
    // Makes sure that the drawer's list has an entry with a model name to measure.
    QVERIFY(!newNode().isEmpty());
    m_editor.call(QStringLiteral("drawer"), "open");
    QTRY_VERIFY(m_editor.read(QStringLiteral("drawer"), "opened").toBool());
    QObject* drawer = m_editor.find(QStringLiteral("drawer"));
    QObject* bar = PageDriver::deepFind(drawer, QStringLiteral("profileScrollBar"));
    const QList<QObject*> names = PageDriver::deepFindAll(drawer, [](QObject* o) {
        return o->objectName() == QLatin1String("entryModelName") && visibleItem(o)
               && !o->property("text").toString().isEmpty();
    });
    QVERIFY(bar && !names.isEmpty());
    // A name may end exactly at the bar's left edge: with the bar at 272, an end at 272 passes and
    // one at 273 fails.
    for (QObject* name : names)
        QVERIFY2(sceneRect(name).right() <= sceneRect(bar).left(),
                 qPrintable(QStringLiteral("%1 ends at %2, the bar starts at %3")
                                .arg(name->property("text").toString()).arg(sceneRect(name).right()).arg(sceneRect(bar).left())));
    m_editor.call(QStringLiteral("drawer"), "close");
    QTRY_VERIFY(!m_editor.read(QStringLiteral("drawer"), "visible").toBool());
}

QTEST_MAIN(tst_PlannexScreens)
#include "tst_PlannexScreens.moc"
