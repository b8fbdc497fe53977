// The DMX conflict checker's dock: made on the first "DMX conflict check",
// a fresh checker on every further one.

#include "NoHostTestMain.h"

#include "DockWindow.h"
#include "MainWindowImpl.h"
#include "MonitorApplication.h"
#include "Prompt.h"
#include "RdmDmxConflictCheck.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTextEdit>
#include <QtTest>

// Triggers the action twice on one window and compares the dock and its content after each time.
class tst_MainWindowConflictDock : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Prompt::setHandler([](const Prompt::Request &r) {
            Prompt::Answer a;
            // Takes the request's default button, or Ok when it names none, so that no message box
            // blocks the run.
            a.button = r.defaultButton != QMessageBox::NoButton ? r.defaultButton : QMessageBox::Ok;
            a.dialogResult = QDialog::Rejected;
            return a;
        });
        QSettings settings;
        settings.setValue("Network/ip", "127.0.0.1");
    }
    void cleanupTestCase()
    {
        Prompt::setHandler({});
        MainWindowImpl::shutdownGlobalState();
    }

    void freshCheckerEachTime()
    {
        MainWindowImpl window;
        QAction *action = window.rdmConflictCheckAction();
        QCOMPARE(action->text(), QStringLiteral("DMX conflict check"));
        QVERIFY(!window.rdmConflictCheckDock());
        action->trigger();
        DockWindow *dock = window.rdmConflictCheckDock();
        QVERIFY(dock);
        QCOMPARE(dock->windowTitle(), QStringLiteral("RDM DMX Conflict checker"));
        QCOMPARE(dock->objectName(), QStringLiteral("RdmDmxConflictCheckWindow"));
        QCOMPARE(window.dockWidgetArea(dock), Qt::TopDockWidgetArea);
        // A QPointer turns null when its object is destroyed, which lets the test see below that
        // the first checker is gone without touching freed memory.
        QPointer<RdmDmxConflictCheck> first = qobject_cast<RdmDmxConflictCheck *>(dock->getWidget());
        QVERIFY(first);
        // Fills the first checker's log; the empty log after the second trigger then proves a new
        // checker and not the old one shown again.
        QTest::mouseClick(first->findChild<QPushButton *>("checkButton"), Qt::LeftButton);
        QVERIFY(!first->logText().isEmpty());

        // The dock stays the same object while its content is exchanged, and the old checker must
        // already be deleted when trigger() returns.
        action->trigger();
        QCOMPARE(window.rdmConflictCheckDock(), dock);
        QVERIFY(!first); // replaced, not kept
        auto *second = qobject_cast<RdmDmxConflictCheck *>(dock->getWidget());
        QVERIFY(second);
        QVERIFY(second->logText().isEmpty());
        QCOMPARE(window.findChildren<RdmDmxConflictCheck *>().size(), 1);
    }
};

int main(int argc, char *argv[])
{
    return runWithNoHost<tst_MainWindowConflictDock>(argc, argv);
}

#include "tst_MainWindowConflictDock.moc"
