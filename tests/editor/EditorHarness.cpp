/*
 * Runs the editor inside the test process and finds its objects by objectName. start() has to
 * succeed first, because it sets the window that find() searches, and item(), read() and call()
 * all go through find(). stop() clears that window, so later lookups give null. The dialog helpers
 * are static and need no window: they poll the application's top-level widgets.
 */
#include "EditorHarness.h"

#include "EditorStartup.h"

#include <QApplication>
#include <QPushButton>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QTest>

namespace {
// Each of the two waits in start() gets this limit in full, so together they may take up to 120 s.
constexpr int PagesTimeoutMs = 60000;
}

EditorHarness::EditorHarness() = default;

EditorHarness::~EditorHarness()
{
    // Done here because members go in reverse order: the guard would otherwise be destroyed before
    // the editor and miss warnings from its teardown.
    stop();
}

bool EditorHarness::start(const QStringList& extraArguments)
{
    m_startup = std::make_unique<EditorStartup>();
    if (!m_startup->start(QStringList{QStringLiteral("Plannex")} + extraArguments))
        return false;
    m_guard.watch(m_startup->engine());
    // value(0) gives null for an empty list, so QML that made no root object ends in the false
    // below.
    m_window = qobject_cast<QQuickWindow*>(m_startup->engine()->rootObjects().value(0));
    if (!m_window || !QTest::qWaitForWindowExposed(m_window, PagesTimeoutMs))
        return false;
    // The pages are made after the first frame; the tests drive them.
    QObject* container = find(QStringLiteral("container"));
    return container && QTest::qWaitFor([container] { return container->property("pagesReady").toBool(); },
                                        PagesTimeoutMs);
}

void EditorHarness::stop()
{
    // A plain pointer to an object of the engine, so it is dropped before the start-up goes.
    m_window = nullptr;
    m_startup.reset();
}

QObject* EditorHarness::find(const QString& objectName) const
{
    if (!m_window)
        return nullptr;
    // findChild() looks at descendants only, so the window's own name is compared first.
    if (m_window->objectName() == objectName)
        return m_window;
    return m_window->findChild<QObject*>(objectName);
}

QQuickItem* EditorHarness::item(const QString& objectName) const
{
    return qobject_cast<QQuickItem*>(find(objectName));
}

QVariant EditorHarness::read(const QString& objectName, const char* property) const
{
    QObject* object = find(objectName);
    return object ? object->property(property) : QVariant();
}

bool EditorHarness::call(const QString& objectName, const char* method, QGenericArgument a, QGenericArgument b)
{
    QObject* object = find(objectName);
    return object && QMetaObject::invokeMethod(object, method, a, b);
}

QVariant EditorHarness::evaluate(const QString& expression) const
{
    // The window's own context: its ids (app, preLoader, ...) resolve too.
    QQmlExpression e(qmlContext(m_window), m_window, expression);
    return e.evaluate();
}

QMessageBox* EditorHarness::messageBox(int timeoutMs)
{
    // qWaitFor() handles events between polls, which lets the box appear. Its result can be
    // dropped, since null already tells of the time-out.
    QMessageBox* found = nullptr;
    (void)QTest::qWaitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                found = box;
        return found != nullptr;
    }, timeoutMs);
    return found;
}

QFileDialog* EditorHarness::fileDialog(int timeoutMs)
{
    QFileDialog* found = nullptr;
    (void)QTest::qWaitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible())
                found = dialog;
        return found != nullptr;
    }, timeoutMs);
    return found;
}

bool EditorHarness::answer(QMessageBox::StandardButton button, int timeoutMs)
{
    QMessageBox* box = messageBox(timeoutMs);
    if (!box || !box->button(button))
        return false;
    box->button(button)->click();
    return QTest::qWaitFor([box] { return !box->isVisible(); }, timeoutMs);
}

bool EditorHarness::choose(const QString& path, int timeoutMs)
{
    QFileDialog* dialog = fileDialog(timeoutMs);
    if (!dialog)
        return false;
    const QFileInfo info(path);
    if (info.isDir()) {
        dialog->setDirectory(path);
    } else {
        dialog->setDirectory(info.absolutePath());
        dialog->selectFile(info.fileName());
    }
    // accept() is protected in QFileDialog, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(dialog, "accept");
    return QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, timeoutMs);
}
