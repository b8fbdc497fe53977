#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

class QCoreApplication;

// Starts the monitor program: the application's identity, language and
// translations, the main window and the event loop, and the orderly
// shut-down after it. main() only calls run().
class MonitorApplication
{
public:
    // The whole program; returns the process exit status.
    static int run(int &argc, char **argv);

    // Settings that must be in place before the application object exists.
    static void prepare();
    // Message pattern, organization, application name, version and icon.
    static void setIdentity();

    // The language named after the first "-language" argument (empty when it
    // is the last one), else the setting Environment/language, else "en".
    static QString languageCode(const QStringList &arguments);

    // Where translation files are looked for, in order: the bundle layout
    // (one level above the executable, "Resources/translations") and the
    // folder "translations" next to the executable.
    static QStringList translationFolders(const QString &applicationDir);
    static QString translationFolder(const QString &applicationDir);

    // Letters, digits, "_", "-" and "@" only: nothing that names another folder.
    static bool isPlainLanguageCode(const QString &code);

    // Loads "tessaramonitor_<code>" and "qt_<code>" (from the folder, else from
    // Qt's own translations folder) and installs both translators; a file that
    // cannot be loaded, or a code that is not plain, only leaves the texts as
    // they are.
    void installTranslators(const QString &code, const QString &folder);
    void removeTranslators();

    const QTranslator &programTranslator() const { return m_programTranslator; }
    const QTranslator &qtTranslator() const { return m_qtTranslator; }

private:
    QTranslator m_programTranslator;
    QTranslator m_qtTranslator;
};
