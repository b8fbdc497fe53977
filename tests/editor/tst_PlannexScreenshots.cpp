#include "EditorHarness.h"
#include "MaintenanceTool.h"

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

private:
    QImage shoot(const QString& name);
    static void saveWidget(QWidget* widget, const QString& name);

    EditorHarness m_editor;
};

namespace {
QString shotsFolder()
{
    return QStringLiteral(SCREENSHOTS_DIR);
}
} // namespace

void tst_PlannexScreenshots::initTestCase()
{
    QDir().mkpath(shotsFolder());
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/shots"));
    QVERIFY(m_editor.start());
    m_editor.find(QStringLiteral("updateTimer"))->setProperty("running", false);
}

void tst_PlannexScreenshots::cleanupTestCase()
{
    const QStringList warnings = m_editor.guard().warnings();
    m_editor.window()->setProperty("closeAllowed", true);
    m_editor.stop();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QImage tst_PlannexScreenshots::shoot(const QString& name)
{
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
    QCOMPARE(welcome.pixelColor(40, welcome.height() / 3).name(), QStringLiteral("#2a2b31"));

    m_editor.call(QStringLiteral("welcomeNewProject"), "clicked");
    QVERIFY(EditorHarness::choose(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                  + QStringLiteral("/shots")));
    QObject* label = m_editor.find(QStringLiteral("projectLabel"));
    label->setProperty("text", QStringLiteral("Shots"));
    QMetaObject::invokeMethod(label, "editingFinished");
    m_editor.call(QStringLiteral("newProfButt"), "clicked");
    m_editor.call(QStringLiteral("nextButton"), "clicked");
    m_editor.call(QStringLiteral("drawer"), "open");
    QTRY_COMPARE(m_editor.find(QStringLiteral("drawer"))->property("position").toReal(), 1.0);
    const QImage drawer = shoot(QStringLiteral("drawer"));

    // The current entry's underline is 2 pixels of the accent colour.
    QObject* entry = m_editor.evaluate(QStringLiteral("preLoader.drawer.profileList.currentItem")).value<QObject*>();
    auto* item = qobject_cast<QQuickItem*>(entry);
    QVERIFY(item);
    const QPointF bottom = item->mapToScene(QPointF(item->width() / 2, item->height() - 1));
    QCOMPARE(drawer.pixelColor(bottom.toPoint()).name(), QStringLiteral("#c2d216"));
    m_editor.call(QStringLiteral("drawer"), "close");
}

void tst_PlannexScreenshots::settingsAndAboutTabs()
{
    m_editor.evaluate(QStringLiteral("preLoader.pageSettings.popUp.open()"));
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
            QMetaObject::invokeMethod(field, "textEdited");
            image = shoot(QStringLiteral("settings-GlobalPasswordError"));
            auto* underline = qobject_cast<QQuickItem*>(field)->findChild<QQuickItem*>(QStringLiteral("underline"));
            QVERIFY(underline);
            const QPoint p = underline->mapToScene(QPointF(underline->width() / 2, underline->height() / 2)).toPoint();
            const QColor colour = image.pixelColor(p);
            QVERIFY2(colour.red() > 200 && colour.green() < 100, qPrintable(colour.name()));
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
    m_editor.find(QStringLiteral("updateDetailDlg"))->setProperty("xml", QStringLiteral(
        "<updates><update name=\"Plannex\" version=\"1.2.0\" size=\"1048576\"/>"
        "<update name=\"Drivers\" version=\"2.0\" size=\"2048\"/></updates>"));
    m_editor.call(QStringLiteral("updateDetailDlg"), "open");
    shoot(QStringLiteral("update-dialog"));
    m_editor.call(QStringLiteral("updateDetailDlg"), "close");

    auto* tool = qobject_cast<MaintenanceTool*>(m_editor.find(QStringLiteral("maintenanceTool")));
    tool->setUpdaterPath(QStringLiteral("/nonexistent/CorvaneUpdater"));
    m_editor.evaluate(QStringLiteral("app.manualCheckForUpdates()"));
    QMessageBox* box = EditorHarness::messageBox(15000);
    QVERIFY(box);
    saveWidget(box, QStringLiteral("warning-dialog"));
    QVERIFY(EditorHarness::answer(QMessageBox::Ok));
}

QTEST_MAIN(tst_PlannexScreenshots)
#include "tst_PlannexScreenshots.moc"
