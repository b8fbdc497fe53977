/*
 * Checks what MonitorApplication settles at start-up: the program's identity, the language code,
 * the folder of translations and the translators loaded from it. initTestCase() runs first and
 * fixes where default-made QSettings objects store their values, which identity() and
 * languageCode() then rely on. The table-driven tests take their rows from the matching _data()
 * slots. The translator tests install a language, build widgets to read their texts, and remove
 * the translators again, because translators act on the whole application.
 */
#include "CentralTabWidget.h"
#include "CommandLine.h"
#include "MonitorApplication.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Where the build puts the compiled translations: next to the program.
QString builtTranslations()
{
    // absolutePath() drops the file name, so a program at /build/bin/monitor gives
    // /build/bin/translations.
    return QFileInfo(QStringLiteral(TESSARA_MONITOR_BIN)).absolutePath() + QStringLiteral("/translations");
}
} // namespace

class tst_MonitorApplication : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Must come before the first QSettings is made: on Linux it sends user settings to Qt's
        // test folder, so the rows below do not overwrite the real ones.
        QStandardPaths::setTestModeEnabled(true);
        MonitorApplication::setIdentity();
    }

    void identity()
    {
        // Organisation and application name form the path of the settings file, so changing either
        // makes the program look for its stored settings elsewhere.
        QCOMPARE(QCoreApplication::organizationName(), QString("CorvaneCo"));
        QCOMPARE(QCoreApplication::applicationName(), QString("TessaraMonitor"));
        QCOMPARE(QCoreApplication::applicationVersion(), QString("2.3.2"));
        QVERIFY(!QApplication::windowIcon().isNull());
        // The settings file the program and its preference pages share.
        QSettings settings;
        // Only the end of the path is compared, since the configuration folder before it differs
        // between machines.
        QVERIFY(settings.fileName().endsWith(QLatin1String("CorvaneCo/TessaraMonitor.conf")));
    }

    void languageCode_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("code");
        // An invalid QVariant stands for a key that is not stored at all, as opposed to one stored
        // empty.
        const QVariant none;
        QTest::newRow("option wins over setting") << QStringList{"prog", "-language", "fr"} << QVariant("nl") << "fr";
        // An option without a value still counts as given: the result is empty and does not fall
        // back to the stored "nl".
        QTest::newRow("option last: empty, setting ignored") << QStringList{"prog", "-language"} << QVariant("nl") << "";
        QTest::newRow("nothing: en") << QStringList{"prog"} << none << "en";
        QTest::newRow("setting") << QStringList{"prog", "-nohost"} << QVariant("ja") << "ja";
        QTest::newRow("capital L does not count") << QStringList{"prog", "-Language", "fr"} << QVariant("nl") << "nl";
        QTest::newRow("first of two options") << QStringList{"prog", "-language", "ja", "-language", "fr"} << none << "ja";
        QTest::newRow("value taken whatever it is") << QStringList{"prog", "-language", "-nohost"} << none << "-nohost";
        QTest::newRow("prefix is not the option") << QStringList{"prog", "-languages", "fr"} << none << "en";
    }
    void languageCode()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QVariant, stored);
        QFETCH(QString, code);
        {
            // The inner block destroys settings, which writes out its changes, before
            // languageCode() is called.
            QSettings settings;
            // Rows share one settings file. Without this, the "nothing: en" row would find the
            // "nl" left by the row before it.
            settings.remove(QStringLiteral("Environment/language"));
            if (stored.isValid())
                settings.setValue(QStringLiteral("Environment/language"), stored);
        }
        QCOMPARE(MonitorApplication::languageCode(arguments), code);
    }

    void translationFolder_data()
    {
        QTest::addColumn<bool>("bundle");
        QTest::addColumn<bool>("besideProgram");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("bundle layout") << true << false << "Contents/Resources/translations";
        QTest::newRow("beside the program") << false << true << "Contents/MacOS/translations";
        QTest::newRow("both: bundle first") << true << true << "Contents/Resources/translations";
        // With neither folder there, a path is returned all the same, so callers cannot take the
        // result as proof that the folder exists.
        QTest::newRow("none: bundle path, loads fail") << false << false << "Contents/Resources/translations";
    }
    void translationFolder()
    {
        QFETCH(bool, bundle);
        QFETCH(bool, besideProgram);
        QFETCH(QString, chosen);
        // A new folder for each row, so that directories made for an earlier row cannot influence
        // the choice.
        QTemporaryDir dir;
        QDir root(dir.path());
        QVERIFY(root.mkpath(QStringLiteral("Contents/MacOS")));
        if (bundle)
            QVERIFY(root.mkpath(QStringLiteral("Contents/Resources/translations")));
        if (besideProgram)
            QVERIFY(root.mkpath(QStringLiteral("Contents/MacOS/translations")));
        // The argument is the program's own directory, not the bundle's root. The comparison is by
        // text, so a result still holding ".." would fail even if it named the right folder.
        QCOMPARE(MonitorApplication::translationFolder(root.filePath(QStringLiteral("Contents/MacOS"))),
                 root.filePath(chosen));
    }

    // The compiled catalogues ship beside the program and change what widgets show.
    void translationsApply_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("programLoaded");
        QTest::addColumn<QString>("commandLabel");
        QTest::addColumn<QString>("tabTitle");
        QTest::newRow("fr") << "fr" << true << QString("Commande :") << QString("Plan des projecteurs");
        QTest::newRow("nl") << "nl" << true << QString("Opdracht:") << QString("Armaturenplan");
        QTest::newRow("ja") << "ja" << true << QString::fromUtf8("コマンド:") << QString::fromUtf8("灯体プラン");
        QTest::newRow("en") << "en" << true << QString("Command:") << QString("Fixture Plan");
        QTest::newRow("region falls back to language") << "fr_CH" << true << QString("Commande :")
                                                       << QString("Plan des projecteurs");
        QTest::newRow("empty code") << "" << false << QString("Command:") << QString("Fixture Plan");
        QTest::newRow("unknown code") << "xx" << false << QString("Command:") << QString("Fixture Plan");
    }
    void translationsApply()
    {
        QFETCH(QString, code);
        QFETCH(bool, programLoaded);
        QFETCH(QString, commandLabel);
        QFETCH(QString, tabTitle);
        // Without the compiled catalogues the rows would fail on a label; this stops earlier and
        // names the folder searched.
        QVERIFY2(QFileInfo::exists(builtTranslations() + QStringLiteral("/tessaramonitor_fr.qm")),
                 qPrintable(builtTranslations()));
        MonitorApplication start;
        start.installTranslators(code, builtTranslations());
        // English passes whether or not a catalogue was loaded, as the source texts are English
        // already. For "xx" both sides of the || are false, so the translator has to be empty.
        QCOMPARE(!start.programTranslator().isEmpty() || code == QLatin1String("en"), programLoaded);
        CommandLine line;
        QCOMPARE(line.findChild<QLabel *>()->text(), commandLabel);
        CentralTabWidget central;
        QCOMPARE(central.tabWidget()->tabText(0), tabTitle);
        // The check after removal uses a new widget, because one already built may keep the texts
        // it was given.
        start.removeTranslators();
        CommandLine after;
        QCOMPARE(after.findChild<QLabel *>()->text(), QString("Command:"));
    }

    // Qt's own texts (standard buttons, file dialogs) come from the system's Qt
    // catalogues when the program folder holds none.
    void qtCatalogueFollowsLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("commandLabel");
        QTest::newRow("fr") << "fr" << QString("Annuler") << QString("Commande :");
        QTest::newRow("nl") << "nl" << QString("Annuleren") << QString("Opdracht:");
        QTest::newRow("ja") << "ja" << QString::fromUtf8("キャンセル") << QString::fromUtf8("コマンド:");
    }
    void qtCatalogueFollowsLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, cancel);
        QFETCH(QString, commandLabel);
        const QString catalogue = QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QStringLiteral("/qt_")
                                  + code + QStringLiteral(".qm");
        // Skips just the current language; the other rows still run.
        if (!QFileInfo::exists(catalogue))
            QSKIP(qPrintable(catalogue + QStringLiteral(" is absent (Debian's qttranslations5-l10n)")));
        // If the program folder held a Qt catalogue, the checks below could pass without the
        // system's one ever being used.
        QVERIFY(!QFileInfo::exists(builtTranslations() + QStringLiteral("/qt_") + code + QStringLiteral(".qm")));

        MonitorApplication start;
        start.installTranslators(code, builtTranslations());
        QVERIFY(!start.qtTranslator().isEmpty());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        // A button's text may carry a mnemonic mark, so "&Annuler" is compared as "Annuler".
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), cancel);
        // The program's own catalogue has to work alongside Qt's, not be replaced by it.
        CommandLine line;
        QCOMPARE(line.findChild<QLabel *>()->text(), commandLabel);
        start.removeTranslators();
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
    }

    // A code from a project's settings copy must not reach files outside the
    // translations folder.
    void codeCannotLeaveTheFolder()
    {
        QTemporaryDir dir;
        QDir root(dir.path());
        // This directory makes the path resolvable. Appended to "tessaramonitor_", the code gives
        // translations/tessaramonitor_x/../../elsewhere/tessaramonitor_fr, and Unix follows ".."
        // only through directories that exist. Without it the load would fail anyway and the test
        // would prove nothing.
        QVERIFY(root.mkpath(QStringLiteral("translations/tessaramonitor_x")));
        QVERIFY(root.mkpath(QStringLiteral("elsewhere")));
        QVERIFY(QFile::copy(builtTranslations() + QStringLiteral("/tessaramonitor_fr.qm"),
                            root.filePath(QStringLiteral("elsewhere/tessaramonitor_fr.qm"))));
        const QString code = QStringLiteral("x/../../elsewhere/tessaramonitor_fr");
        QVERIFY(!MonitorApplication::isPlainLanguageCode(code));
        MonitorApplication start;
        start.installTranslators(code, root.filePath(QStringLiteral("translations")));
        QVERIFY(start.programTranslator().isEmpty());
        CommandLine line;
        QCOMPARE(line.findChild<QLabel *>()->text(), QString("Command:"));
        start.removeTranslators();

        // The same file is found when asked for plainly.
        start.installTranslators(QStringLiteral("fr"), root.filePath(QStringLiteral("elsewhere")));
        // Shows that the copied catalogue is loadable, so the empty translator above was due to
        // the code and not to a bad file.
        QVERIFY(!start.programTranslator().isEmpty());
        start.removeTranslators();
    }
};

// QTEST_MAIN creates the QApplication that the widgets and the window icon need. The moc file is
// included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_MonitorApplication)
#include "tst_MonitorApplication.moc"
