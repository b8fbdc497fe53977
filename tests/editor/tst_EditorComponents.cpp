// The shared screen components under QtQuickTest (qml/tst_*.qml), with the
// editor's QML types registered and every QML warning failing the run.
#define QUICK_TEST_SOURCE_DIR EDITOR_QML_TESTS_DIR

#include "AppInfo.h"
#include "FeedbackTypes.h"
#include "QmlWarningGuard.h"
#include "RegisterCustomTypes.h"
#include "RegisterLogicTypes.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

#include <cstdio>
#include <cstdlib>

// Quick Test calls these slots by name: types and style are set up before an engine loads any QML,
// each engine is watched as it is handed over, and the verdict falls at the end.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // The style has to be chosen before the first Controls import is loaded; later calls have
        // no effect.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        RegisterCustomTypes();
        RegisterLogicTypes();
        FeedbackTypes::registerTypes("KUserFeedback");
        qmlRegisterSingletonType("Device", 1, 0, "AppInfo", appVersionSingletonProvider);
    }
    void qmlEngineAvailable(QQmlEngine* engine) { m_guard.watch(engine); }
    void cleanupTestCase()
    {
        const QStringList warnings = m_guard.warnings();
        if (warnings.isEmpty())
            return;
        std::fprintf(stderr, "FAIL: QML warnings:\n%s\n", qPrintable(warnings.join(QLatin1Char('\n'))));
        std::fflush(stderr);
        // Ends the process with code 1 whatever the tests themselves returned. No destructors run,
        // hence the flush before it.
        std::_Exit(1);
    }

private:
    QmlWarningGuard m_guard;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_EditorComponents, Setup)

#include "tst_EditorComponents.moc"
