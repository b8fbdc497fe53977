/*
 * Runs one editor through its screens and saves a picture at each stop. `shoot` waits, grabs the
 * window, writes the file and hands the image back, so a slot can look up the pixel at a place it
 * maps from a live item. Scene positions are used as image pixels without scaling, so these checks
 * need a device pixel ratio of 1. The slots share the editor and run in the order declared:
 * `welcomeAndDrawer` sets up the project in which the later ones add their profiles. QML warnings
 * gather over the whole run and are judged in `cleanupTestCase`.
 */
#include "EditorHarness.h"
#include "MaintenanceTool.h"
#include "PageDriver.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

// Screenshots of the editor's screens under a virtual X server (Mesa draws
// the effects that the software renderer leaves out), kept as PNG files in
// the build tree, with pixel checks of the colours that carry meaning.
class tst_PlannexScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void welcomeAndDrawer();
    void settingsAndAboutTabs();
    void updateAndWarningDialogs();
    void switchPages();
    void nodePages();
    void softPatchPopupForms();

private:
    // Returns the same image that was saved, so a failed pixel check can be looked up in the file.
    QImage shoot(const QString& name);
    // For widget windows such as a message box, which are separate from the Qt Quick window and so
    // missing from its grabbed image.
    static void saveWidget(QWidget* widget, const QString& name);

    // Every page of the current profile, `first` to `last`, as `prefix`-<page>.
    void shootPages(const QString& prefix, int first, int last);
    // A node on its port table, ports set up by `setup` (JS over p(i); "|"
    // lets the node rules run in between), the pop-up opened on port `row`.
    QObject* openPopup(const QString& setup, int row);
    QVariant ports(const QString& js) const;

    EditorHarness m_editor;
    // Built from a reference to `m_editor`, which therefore has to be declared first: members are
    // set up in that order and destroyed in reverse.
    PageDriver m_pages{m_editor};
    int m_profiles = 0;
};

namespace {
QString shotsFolder()
{
    // The build has to define SCREENSHOTS_DIR as a string literal.
    return QStringLiteral(SCREENSHOTS_DIR);
}
} // namespace

void tst_PlannexScreenshots::initTestCase()
{
    // Saving an image does not create missing folders, so the target has to exist before the first
    // shot. The second folder is the one `welcomeAndDrawer` chooses for its project.
    QDir().mkpath(shotsFolder());
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/shots"));
    QVERIFY(m_editor.start());
    // Stopped so that it cannot fire in the middle of the run and change a picture.
    m_editor.find(QStringLiteral("updateTimer"))->setProperty("running", false);
}

void tst_PlannexScreenshots::cleanupTestCase()
{
    // The warnings are copied while the editor still runs and checked after it has stopped. A
    // failing check returns at once, so checking first would leave the editor running.
    const QStringList warnings = m_editor.guard().warnings();
    m_editor.window()->setProperty("closeAllowed", true);
    m_editor.stop();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QImage tst_PlannexScreenshots::shoot(const QString& name)
{
    // A fixed wait, since no single property tells that transitions and drawing have settled. The
    // pixel checks depend on it as much as the pictures do.
    QTest::qWait(400);
    const QImage image = m_editor.window()->grabWindow();
    image.save(shotsFolder() + QLatin1Char('/') + name + QStringLiteral(".png"));
    return image;
}

void tst_PlannexScreenshots::saveWidget(QWidget* widget, const QString& name)
{
    widget->grab().save(shotsFolder() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void tst_PlannexScreenshots::welcomeAndDrawer()
{
    const QImage welcome = shoot(QStringLiteral("welcome"));
    // A point near the left edge, a third of the way down; in a window 768 high that is 40,256. It
    // has to stay on plain background, so an item moved there breaks the check.
    QCOMPARE(welcome.pixelColor(40, welcome.height() / 3).name(), QStringLiteral("#2a2b31"));

    m_editor.call(QStringLiteral("welcomeNewProject"), "clicked");
    QVERIFY(EditorHarness::choose(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                  + QStringLiteral("/shots")));
    QObject* label = m_editor.find(QStringLiteral("projectLabel"));
    label->setProperty("text", QStringLiteral("Shots"));
    // Setting `text` from code does not send `editingFinished`, which comes from the keyboard or a
    // loss of focus, so it is sent by hand.
    QMetaObject::invokeMethod(label, "editingFinished");
    m_editor.call(QStringLiteral("newProfButt"), "clicked");
    m_editor.call(QStringLiteral("nextButton"), "clicked");
    m_editor.call(QStringLiteral("drawer"), "open");
    // The entry's position is mapped to the window below, which gives its final place only after
    // the drawer's slide has ended.
    QTRY_COMPARE(m_editor.find(QStringLiteral("drawer"))->property("position").toReal(), 1.0);
    const QImage drawer = shoot(QStringLiteral("drawer"));

    // The current entry's underline is 2 pixels of the accent colour.
    QObject* entry = m_editor.evaluate(QStringLiteral("preLoader.drawer.profileList.currentItem")).value<QObject*>();
    auto* item = qobject_cast<QQuickItem*>(entry);
    QVERIFY(item);
    // The lowest row of pixels inside the entry: with a height of 60 the underline covers rows 58
    // and 59, and row 59 is read.
    const QPointF bottom = item->mapToScene(QPointF(item->width() / 2, item->height() - 1));
    QCOMPARE(drawer.pixelColor(bottom.toPoint()).name(), QStringLiteral("#c2d216"));
    m_editor.call(QStringLiteral("drawer"), "close");
}

void tst_PlannexScreenshots::settingsAndAboutTabs()
{
    m_editor.evaluate(QStringLiteral("preLoader.pageSettings.popUp.open()"));
    // In tab order, because the position in this list is used as the tab index. The first three
    // letters are cut off for the file name: tabGlobalPassword is saved as
    // settings-GlobalPassword.
    const QStringList settingsTabs{QStringLiteral("tabGlobalGroups"), QStringLiteral("tabGlobalPassword"),
                                   QStringLiteral("tabMiscellaneous")};
    for (int i = 0; i < settingsTabs.size(); ++i) {
        const QString& tab = settingsTabs.at(i);
        m_editor.find(QStringLiteral("settingsTabs"))->setProperty("currentIndex", i);
        QImage image = shoot(QStringLiteral("settings-") + tab.mid(3));
        if (tab == QLatin1String("tabGlobalPassword")) {
            // Different passwords: the fields' underlines turn red.
            QObject* field = m_editor.find(QStringLiteral("globalNewPassword"));
            field->setProperty("text", QStringLiteral("one"));
            // `textEdited` is sent for a user's edits and not for a text set from code, so it is
            // sent by hand to have the fields checked.
            QMetaObject::invokeMethod(field, "textEdited");
            image = shoot(QStringLiteral("settings-GlobalPasswordError"));
            auto* underline = qobject_cast<QQuickItem*>(field)->findChild<QQuickItem*>(QStringLiteral("underline"));
            QVERIFY(underline);
            const QPoint p = underline->mapToScene(QPointF(underline->width() / 2, underline->height() / 2)).toPoint();
            const QColor colour = image.pixelColor(p);
            // Limits instead of one exact shade. The accent colour #c2d216, with red 194 and green
            // 210, fails both.
            QVERIFY2(colour.red() > 200 && colour.green() < 100, qPrintable(colour.name()));
            // Emptied with the same signal, so the error does not stay on for the following tabs.
            field->setProperty("text", QString());
            QMetaObject::invokeMethod(field, "textEdited");
        }
    }
    m_editor.evaluate(QStringLiteral("preLoader.pageSettings.popUp.close()"));
    m_editor.evaluate(QStringLiteral("preLoader.pageAbout.popUp.open()"));
    const QStringList aboutTabs{QStringLiteral("tabAbout"), QStringLiteral("tabAboutQt"),
                                QStringLiteral("tabAboutLibarchive")};
    for (int i = 0; i < aboutTabs.size(); ++i) {
        m_editor.find(QStringLiteral("aboutTabs"))->setProperty("currentIndex", i);
        shoot(QStringLiteral("about-") + aboutTabs.at(i).mid(3));
    }
    QCOMPARE(m_editor.read(QStringLiteral("popUpLabel"), "text").toString(), QStringLiteral("About"));
    m_editor.evaluate(QStringLiteral("preLoader.pageAbout.popUp.close()"));
}

void tst_PlannexScreenshots::updateAndWarningDialogs()
{
    // A fixed list with two entries, so the picture does not depend on what an update server
    // offers.
    m_editor.find(QStringLiteral("updateDetailDlg"))->setProperty("xml", QStringLiteral(
        "<updates><update name=\"Plannex\" version=\"1.2.0\" size=\"1048576\"/>"
        "<update name=\"Drivers\" version=\"2.0\" size=\"2048\"/></updates>"));
    m_editor.call(QStringLiteral("updateDetailDlg"), "open");
    shoot(QStringLiteral("update-dialog"));
    m_editor.call(QStringLiteral("updateDetailDlg"), "close");

    auto* tool = qobject_cast<MaintenanceTool*>(m_editor.find(QStringLiteral("maintenanceTool")));
    // A path with no program behind it makes the manual check fail, which is what brings up the
    // warning to be pictured.
    tool->setUpdaterPath(QStringLiteral("/nonexistent/CorvaneUpdater"));
    m_editor.evaluate(QStringLiteral("app.manualCheckForUpdates()"));
    // Waits up to 15 seconds for the box, because the check ends in its own time.
    QMessageBox* box = EditorHarness::messageBox(15000);
    QVERIFY(box);
    saveWidget(box, QStringLiteral("warning-dialog"));
    // The box has to be answered, or it would stay in front of the editor for the slots that
    // follow.
    QVERIFY(EditorHarness::answer(QMessageBox::Ok));
}

namespace {
// The colour drawn at a point of `item`, in window pixels.
QString colourAt(const QImage& image, QQuickItem* item, QPointF local)
{
    // `local` counts from the item's own top left corner. The result is in lower case, "#rrggbb",
    // and so must be what it is compared with.
    return image.pixelColor(item->mapToScene(local).toPoint()).name();
}
} // namespace

void tst_PlannexScreenshots::shootPages(const QString& prefix, int first, int last)
{
    // Both ends are included: 1 to 4 with the prefix "switch-avb" gives switch-avb-1 to
    // switch-avb-4.
    for (int i = first; i <= last; ++i) {
        m_pages.showPage(i);
        shoot(prefix + QLatin1Char('-') + QString::number(i));
    }
}

QVariant tst_PlannexScreenshots::ports(const QString& js) const
{
    return m_pages.ports(js);
}

void tst_PlannexScreenshots::switchPages()
{
    QVERIFY(m_pages.addProfile(QStringLiteral("SM26D"), false, QStringLiteral("Stramor 26D"), QStringLiteral("2.8.0 - 2.8.x")));
    // The first port joins the ISL group, which runs Manyway.
    const int isl = m_editor.evaluate(QStringLiteral(
        "(function(g) { for (var i = 0; i < g.count; i++) if (g.get(i).isISL) return i; return -1 })"
        "(preLoader.container.deviceModel.groupModel)")).toInt();
    QVERIFY(isl >= 0);
    m_pages.model(QStringLiteral("groupModel.get(%1).set_manywayEnabled(true)").arg(isl));
    m_pages.model(QStringLiteral("portModel.get(0).set_groupIndex(%1)").arg(isl));
    // The second port goes into a group without Manyway, as the counterpart whose bar has to stay
    // hidden.
    m_pages.model(QStringLiteral("portModel.get(1).set_groupIndex(3)"));
    m_pages.showPage(3);
    const QImage ports = shoot(QStringLiteral("switch-manyway-3"));
    auto* bar = qobject_cast<QQuickItem*>(m_pages.control(QStringLiteral("Page4S"), QStringLiteral("manywayBar0")));
    QVERIFY(bar && bar->isVisible());
    // Read at half the width, one pixel below the top edge of the bar.
    QCOMPARE(colourAt(ports, bar, QPointF(bar->width() / 2, 1)), QStringLiteral("#cc00cc"));
    const QStringList colours = m_editor.evaluate(QStringLiteral("VrkStyles.colors")).toStringList();
    QVERIFY(!colours.isEmpty());
    int checked = 0;
    // The first rows are on screen in any window the editor opens.
    for (int row = 0; row < 8; ++row) {
        auto* square = qobject_cast<QQuickItem*>(
            m_pages.control(QStringLiteral("Page4S"), QStringLiteral("groupSquare%1").arg(row)));
        QVERIFY(square && square->isVisible());
        const int group = m_pages.model(QStringLiteral("portModel.get(%1).groupIndex").arg(row)).toInt();
        const QString shown = colourAt(ports, square, QPointF(square->width() / 2, 3));
        // The list of colours is indexed by group number. A number beyond its end gives an empty
        // string, which matches no colour and fails. The message counts ports from 1, so row 0 is
        // port 1.
        QVERIFY2(shown == colours.value(group).toLower(),
                 qPrintable(QStringLiteral("port %1, group %2: %3").arg(row + 1).arg(group).arg(shown)));
        ++checked;
    }
    QVERIFY(checked >= 2);
    // The bar object exists for this port too; what counts is that it is not shown.
    QVERIFY(!qobject_cast<QQuickItem*>(m_pages.control(QStringLiteral("Page4S"), QStringLiteral("manywayBar1")))->isVisible());

    // An AVB group, with the project's global groups off and on.
    m_pages.model(QStringLiteral("groupModel.get(5).set_avbEnabled(true)"));
    shootPages(QStringLiteral("switch-avb"), 1, 4);
    // The switch for the global groups is on this page, and the shots before it ended on page 4.
    m_pages.showPage(2);
    PageDriver::toggle(m_pages.control(QStringLiteral("Page3S"), QStringLiteral("useGlobalGroups")), true);
    shootPages(QStringLiteral("switch-avb-global"), 1, 4);
    QVERIFY(m_pages.model(QStringLiteral("useGlobalGroups")).toBool());
}

void tst_PlannexScreenshots::nodePages()
{
    QVERIFY(m_pages.addProfile(QStringLiteral("RBX8"), true, QStringLiteral("Relaybox8 Rack MkII"), QStringLiteral("4.3.x")));
    shoot(QStringLiteral("node-1"));
    m_editor.call(QStringLiteral("nextButton"), "clicked");
    m_pages.showPage(3);
    // Chosen through the combo boxes as a user would; the check after them reads the model to see
    // that a choice got through. Port 4 becomes an input before its mode is set to Merge.
    PageDriver::chooseText(m_pages.control(QStringLiteral("Page4N"), QStringLiteral("direction1")), QStringLiteral("Reroute"));
    PageDriver::chooseText(m_pages.control(QStringLiteral("Page4N"), QStringLiteral("direction4")), QStringLiteral("Input"));
    PageDriver::chooseText(m_pages.control(QStringLiteral("Page4N"), QStringLiteral("mode4")), QStringLiteral("Merge"));
    QCOMPARE(ports(QStringLiteral("return p(1).direction")).toString(), QStringLiteral("Reroute"));
    shootPages(QStringLiteral("node"), 2, 4);

    // A universe the protocol cannot carry: the field's underline turns red.
    m_pages.showPage(3);
    QObject* field = m_pages.control(QStringLiteral("Page4N"), QStringLiteral("universe0"));
    QVERIFY(field);
    // 40000 lies above 32767, the highest universe the range tests enter as valid.
    PageDriver::type(field, QStringLiteral("40000"));
    QVERIFY(field->property("errorEnabled").toBool());
    const QImage image = shoot(QStringLiteral("node-invalid-universe"));
    auto* underline = qobject_cast<QQuickItem*>(field)->findChild<QQuickItem*>(QStringLiteral("underline"));
    QVERIFY(underline);
    const QColor colour = image.pixelColor(
        underline->mapToScene(QPointF(underline->width() / 2, underline->height() / 2)).toPoint());
    QVERIFY2(colour.red() > 200 && colour.green() < 100, qPrintable(colour.name()));
    // A valid value again, so the node is not left with an error.
    PageDriver::type(field, QStringLiteral("1"));
    PageDriver::finish(field);
}

QObject* tst_PlannexScreenshots::openPopup(const QString& setup, int row)
{
    return m_pages.openSoftPatchPopup(QStringLiteral("N%1").arg(++m_profiles), setup, row);
}

void tst_PlannexScreenshots::softPatchPopupForms()
{
    // Ends in "|", so the rules run on port 4 as a merging input before port 5 gets its mode.
    // Joined with the backup form it reads as two steps, and the pop-up opens on port 5.
    const QString merge = QStringLiteral("p(4).set_direction('Input'); p(4).set_mode('Merge') | ");
    // Each entry holds the picture's name, the port setup and the row to open.
    const QList<QPair<QString, QPair<QString, int>>> forms{
        {QStringLiteral("patch"), {QStringLiteral("p(0).set_ipMerge('Custom')"), 0}},
        {QStringLiteral("reroute"), {QStringLiteral("p(0).set_direction('Reroute')"), 0}},
        {QStringLiteral("input-backup"), {QStringLiteral("p(0).set_direction('Input'); p(0).set_ipMerge('Backup')"), 0}},
        {QStringLiteral("merge-backup"), {merge + QStringLiteral("p(5).set_mode('Backup')"), 5}},
        {QStringLiteral("merge-offset"), {merge + QStringLiteral("p(5).set_mode('LTP')"), 5}},
    };
    for (const auto& form : forms) {
        QObject* popup = openPopup(form.second.first, form.second.second);
        QVERIFY2(popup, qPrintable(form.first));
        shoot(QStringLiteral("popup-") + form.first);
        if (form.first == QLatin1String("patch")) {
            // One fixture open and two of its channels selected: an edit asks where it goes.
            QMetaObject::invokeMethod(PageDriver::deepFind(popup, QStringLiteral("amountBox")), "liveValueChanged",
                                      Q_ARG(int, 3));
            QObject* tree = PageDriver::deepFind(popup, QStringLiteral("dmxTable"));
            // Opening row 0 puts its channels in the rows below it, so rows 2 and 3 are two of
            // them. Functions written in QML with untyped parameters take QVariant, hence the
            // argument types.
            QMetaObject::invokeMethod(tree, "toggle", Q_ARG(QVariant, 0));
            QMetaObject::invokeMethod(tree, "selectRange", Q_ARG(QVariant, 2), Q_ARG(QVariant, 3), Q_ARG(QVariant, false));
            // Row 2 is part of the selection, so the edit could mean this channel or the selected
            // ones, and the pop-up asks.
            QObject* field = PageDriver::patchRowControl(popup, 2, QStringLiteral("trigger"));
            QVERIFY(field);
            PageDriver::type(field, QStringLiteral("77"));
            PageDriver::finish(field);
            QObject* apply = PageDriver::deepFind(popup, QStringLiteral("applyPopup"));
            QTRY_VERIFY(apply->property("opened").toBool());
            shoot(QStringLiteral("popup-apply"));
            QMetaObject::invokeMethod(PageDriver::deepFind(popup, QStringLiteral("applySelectionOnly")), "clicked");
            // The question has to be gone before the pop-up beneath it is closed.
            QTRY_VERIFY(!apply->property("visible").toBool());
        }
        QMetaObject::invokeMethod(popup, "close");
        QTRY_VERIFY(!popup->property("visible").toBool());
    }
}

QTEST_MAIN(tst_PlannexScreenshots)
#include "tst_PlannexScreenshots.moc"
