#pragma once

#include "QmlWarningGuard.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

class EditorStartup;

// Starts the editor in this process through its start-up and drives it by
// object name; platform dialogs are answered in the widgets Qt shows.
class EditorHarness
{
public:
    EditorHarness();
    ~EditorHarness();

    bool start(const QStringList& extraArguments = {});
    void stop();

    QQuickWindow* window() const { return m_window; }
    EditorStartup* startup() const { return m_startup.get(); }
    QmlWarningGuard& guard() { return m_guard; }

    QObject* find(const QString& objectName) const;
    QQuickItem* item(const QString& objectName) const;
    QVariant read(const QString& objectName, const char* property) const;
    // Calls a QML function or emits a signal of the named object.
    bool call(const QString& objectName, const char* method,
              QGenericArgument a = QGenericArgument(), QGenericArgument b = QGenericArgument());
    QVariant evaluate(const QString& expression) const;

    // The visible message box Qt shows for a platform dialog, or null after the time-out.
    static QMessageBox* messageBox(int timeoutMs = 10000);
    static QFileDialog* fileDialog(int timeoutMs = 10000);
    // Presses the message box's button of that role and waits until it is gone.
    static bool answer(QMessageBox::StandardButton button, int timeoutMs = 10000);
    static bool choose(const QString& path, int timeoutMs = 10000);

private:
    std::unique_ptr<EditorStartup> m_startup;
    QQuickWindow* m_window = nullptr;
    QmlWarningGuard m_guard;
};
