#pragma once

#include <QStringList>
#include <QTranslator>

#include <memory>

class QQmlApplicationEngine;
class QSplashScreen;

// Every start-up step of the editor after the application object exists, in
// the order the screens depend on: identity, command line, style, QML types,
// fonts, splash, engine and main window. main(), the tests and the start-up
// benchmark all go through it.
class EditorStartup
{
public:
    EditorStartup();
    ~EditorStartup();

    // What must happen before the QApplication is created.
    static void prepareProcess();

    // Runs the steps with the given arguments (arguments()[0] is the program).
    // An unknown option ends the process as QCommandLineParser does; false
    // when main.qml gave no window.
    bool start(const QStringList& arguments);

    QQmlApplicationEngine* engine() const { return m_engine.get(); }
    bool isDebugBuild() const { return m_debug; }

private:
    void installTranslators();
    void loadFonts();

    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<QSplashScreen> m_splash;
    QTranslator m_editorTranslator;
    QTranslator m_plancoreTranslator;
    QTranslator m_qtTranslator;
    bool m_debug = false;
};
