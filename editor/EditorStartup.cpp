/*
 * Brings the editor from a bare application object to a loaded main window in one pass through
 * start(). Translators go in first because later steps already translate text, and types, fonts
 * and context properties must be in place before main.qml loads. The splash covers the load and is
 * closed right after it. The engine, splash and translators stay members, as they must outlive
 * start().
 */
#include "EditorStartup.h"

#include "AppInfo.h"
#include "FeedbackTypes.h"
#include "RegisterCustomTypes.h"
#include "RegisterLogicTypes.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDirIterator>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QSplashScreen>

namespace {
constexpr int SplashSize = 300;
}

// Defined here and not in the header, because the unique_ptr members need the complete engine and
// splash types.
EditorStartup::EditorStartup() = default;

// Members are destroyed in reverse order of declaration, which would take the translators first
// and the engine last; the explicit resets turn that round.
EditorStartup::~EditorStartup()
{
    // The engine goes before the splash and the translators it may still use.
    m_engine.reset();
    m_splash.reset();
}

void EditorStartup::prepareProcess()
{
    // Qt reads this attribute while the application object is constructed; set later it has no
    // effect.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
}

bool EditorStartup::start(const QStringList& arguments)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    // Has to come before the first translate() below, or the option's help and the splash text
    // stay untranslated.
    installTranslators();

    QCommandLineParser parser;
    const QCommandLineOption debugOption({QStringLiteral("d"), QStringLiteral("debug")},
                                         QCoreApplication::translate("main", "Debug."));
    parser.addOption(debugOption);
    parser.process(arguments);
    m_debug = parser.isSet(debugOption);

    // Once per process: a second engine (tests, restarts) keeps the first style.
    static bool styleSet = false;
    if (!styleSet)
        QQuickStyle::setStyle(QStringLiteral("Material"));
    styleSet = true;
    // The imports in main.qml are resolved while it loads, so every registration must precede
    // load().
    RegisterCustomTypes();
    RegisterLogicTypes();
    FeedbackTypes::registerTypes("KUserFeedback");
    qmlRegisterSingletonType("Device", 1, 0, "AppInfo", appVersionSingletonProvider);
    QCoreApplication::setApplicationVersion(QStringLiteral(PLANNEX_VERSION));

    loadFonts();
    QApplication::setFont(QFont(QStringLiteral("PT Sans")));

    QPixmap picture(QStringLiteral(":/graphics/corvane_white.png"));
    // A missing picture gives a null pixmap; a plain magenta square takes its place, so the splash
    // still has a size and the gap is easy to see.
    if (picture.isNull()) {
        picture = QPixmap(SplashSize, SplashSize);
        picture.fill(Qt::magenta);
    }
    // Fits the picture into the square without distortion: 600 by 300 becomes 300 by 150.
    m_splash = std::make_unique<QSplashScreen>(
        picture.scaled(SplashSize, SplashSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_splash->showMessage(QCoreApplication::translate("main", "Plannex: Loading..."),
                          Qt::AlignBottom | Qt::AlignHCenter, Qt::white);
    m_splash->show();
    // The event loop is not running yet; without this call the splash might not be painted before
    // the load blocks the thread.
    QCoreApplication::processEvents();

    // The screens are compiled into the program; no cache files of its own.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // Set before load(), so bindings find both names the first time they are evaluated.
    m_engine->rootContext()->setContextProperty(QStringLiteral("isDebugBuild"), m_debug);
    m_engine->rootContext()->setContextProperty(QStringLiteral("FeedbackServer"),
                                                QUrl(QStringLiteral(PLANNEX_FEEDBACK_SERVER)));
    m_engine->load(QUrl(QStringLiteral("qrc:/main.qml")));
    m_splash->finish(QApplication::activeWindow());
    m_splash->close();
    // Loading from qrc is synchronous, so a broken main.qml already shows here as an empty list.
    return !m_engine->rootObjects().isEmpty();
}

void EditorStartup::installTranslators()
{
    // The system language where we have it (fr, ja, nl); English otherwise.
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    const QLocale locale;
    // load() tries the longer name first: for fr_CA plannex_fr_CA, then plannex_fr. A translator
    // is installed only if a file was found.
    if (m_editorTranslator.load(locale, QStringLiteral("plannex"), QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(&m_editorTranslator);
    if (m_plancoreTranslator.load(locale, QStringLiteral("plancore"), QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(&m_plancoreTranslator);
    if (m_qtTranslator.load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                            QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qtTranslator);
}

void EditorStartup::loadFonts()
{
    // Without the Subdirectories flag only files directly in the folder are found.
    QDirIterator fonts(QStringLiteral(":/fonts/"), {QStringLiteral("*.ttf")}, QDir::Files);
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
}
