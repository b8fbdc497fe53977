#include "MonitorApplication.h"

#include "MainWindowImpl.h"
#include "TerminationWatcher.h"
#include "UiLog.h"

#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>

namespace {
const QString kLanguageOption = QStringLiteral("-language");
const QString kDefaultLanguage = QStringLiteral("en");
} // namespace

void MonitorApplication::prepare()
{
    // Must precede the application object to take effect.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
}

void MonitorApplication::setIdentity()
{
    qSetMessagePattern(QStringLiteral("%{function}: %{message}"));
    QCoreApplication::setOrganizationName(QStringLiteral("CorvaneCo"));
    // Only decides the settings file name on macOS.
    QCoreApplication::setOrganizationDomain(QStringLiteral("corvane.example"));
    QCoreApplication::setApplicationName(QStringLiteral("TessaraMonitor"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.3.2"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/window_icon/monitor_icon")));
}

QString MonitorApplication::languageCode(const QStringList &arguments)
{
    const int at = arguments.indexOf(kLanguageOption);
    if (at >= 0)
        return at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
    QSettings settings;
    settings.beginGroup(QStringLiteral("Environment"));
    return settings.value(QStringLiteral("language"), kDefaultLanguage).toString();
}

QStringList MonitorApplication::translationFolders(const QString &applicationDir)
{
    const QDir dir(applicationDir);
    return {QDir::cleanPath(dir.filePath(QStringLiteral("../Resources/translations"))),
            QDir::cleanPath(dir.filePath(QStringLiteral("translations")))};
}

QString MonitorApplication::translationFolder(const QString &applicationDir)
{
    const QStringList folders = translationFolders(applicationDir);
    for (const QString &folder : folders) {
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return folders.first();
}

bool MonitorApplication::isPlainLanguageCode(const QString &code)
{
    // The code becomes part of a file name; it may come from a project's
    // settings copy, so it must not lead out of the translations folder.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_@-]*$"));
    return plain.match(code).hasMatch();
}

void MonitorApplication::installTranslators(const QString &code, const QString &folder)
{
    if (!isPlainLanguageCode(code)) {
        qWarning() << "language code ignored:" << code;
        QCoreApplication::installTranslator(&m_programTranslator);
        QCoreApplication::installTranslator(&m_qtTranslator);
        return;
    }
    if (!m_programTranslator.load(QStringLiteral("tessaramonitor_") + code, folder))
        qCDebug(lcUi) << "no program translation for" << code << "in" << folder;
    QCoreApplication::installTranslator(&m_programTranslator);

    // Linux builds do not ship Qt's own catalogues: take the system's.
    const QString qtName = QStringLiteral("qt_") + code;
    if (!m_qtTranslator.load(qtName, folder)
        && !m_qtTranslator.load(qtName, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        qCDebug(lcUi) << "no Qt translation for" << code;
    QCoreApplication::installTranslator(&m_qtTranslator);
}

void MonitorApplication::removeTranslators()
{
    QCoreApplication::removeTranslator(&m_qtTranslator);
    QCoreApplication::removeTranslator(&m_programTranslator);
}

int MonitorApplication::run(int &argc, char **argv)
{
    prepare();
    QApplication app(argc, argv);
    setIdentity();

    MonitorApplication start;
    start.installTranslators(languageCode(QCoreApplication::arguments()),
                             translationFolder(QCoreApplication::applicationDirPath()));

    int result = 0;
    {
        // Watched from before the window: a session's SIGTERM or a Ctrl+C
        // during the start-up dialogs (the interface dialog first) cancels
        // them, and the program ends through the same path as a cancel; one
        // that comes while the window is built closes it as a user would.
        TerminationWatcher watcher;
        QMainWindow *shown = nullptr;
        QObject::connect(&watcher, &TerminationWatcher::terminationRequested, &app, [&shown] {
            if (shown)
                shown->close();
            else if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        MainWindowImpl window;
        if (!window.startCancelled()) {
            window.show();
            shown = &window;
            QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app, &QCoreApplication::quit);
            if (watcher.wasRequested())
                QTimer::singleShot(0, &window, &QWidget::close);
            result = app.exec();
        }
        shown = nullptr;
    }
    // Stores own threads and timers: they stop while the application still exists.
    MainWindowImpl::shutdownGlobalState();
    start.removeTranslators();
    return result;
}
