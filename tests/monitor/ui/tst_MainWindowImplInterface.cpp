// The main window started without "-nohost": the interface dialog decides
// whether the program runs and on which address.
#include "ArtNetEngine.h"
#include "GlobalVar.h"
#include "MainWindowImpl.h"
#include "MonitorApplication.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "Prompt.h"

#include <QDir>
#include <QSettings>
#include <QtTest>

class tst_MainWindowImplInterface : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        MonitorApplication::setIdentity();
        QVERIFY(!QCoreApplication::arguments().contains("-nohost"));
        // A stored library folder: the first-run library dialog is not the subject here.
        Preferences::instance()->setLampLibraryPath(QDir::home().filePath("lamplibrary"));
    }

    void cleanupTestCase()
    {
        Prompt::setHandler({});
        MainWindowImpl::shutdownGlobalState();
    }

    void interfaceChoice_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("runs");
        QTest::newRow("chosen") << int(QDialog::Accepted) << true;
        QTest::newRow("cancelled") << int(QDialog::Rejected) << false;
    }
    void interfaceChoice()
    {
        QFETCH(int, answer);
        QFETCH(bool, runs);
        {
            QSettings settings;
            settings.clear();
            // Preselects loopback's address row in the dialog.
            settings.setValue("Network/ip", "127.0.0.1");
            settings.setValue("Network/limited", false);
            // A stored lamp library folder: no first-run library dialog.
            settings.setValue("Lamp library/library_path_new", QDir::home().filePath("lamplibrary"));
            settings.setValue("Environment/widgetSet", 1);
        }
        Preferences::instance()->dialog()->readPreferences();
        QStringList dialogs;
        Prompt::setHandler([&](const Prompt::Request &r) {
            Prompt::Answer a;
            if (r.kind == Prompt::Kind::Dialog) {
                dialogs << r.text;
                a.dialogResult = answer;
            }
            a.button = QMessageBox::Ok;
            return a;
        });
        MainWindowImpl window;
        QCOMPARE(dialogs, QStringList{"SelectIpDialogClass"});
        QCOMPARE(window.startCancelled(), !runs);
        QSettings settings;
        if (runs) {
            // The choice is stored, and the engines work on it.
            QCOMPARE(settings.value("Network/interface").toString(), QString("lo"));
            QCOMPARE(settings.value("Network/ip").toString(), QString("127.0.0.1"));
            QCOMPARE(settings.value("Network/subnet").toString(), QString("255.0.0.0"));
            QVERIFY(settings.contains("Network/mac"));
            QVERIFY(settings.contains("Network/bcast"));
            QCOMPARE(settings.value("Network/limited").toBool(), false);
            QVERIFY(window.artNetEngine());
            QCOMPARE(window.artNetEngine()->ownAddress(), QHostAddress(QStringLiteral("127.0.0.1")));
            QVERIFY(window.windowTitle().endsWith(" (127.0.0.1 / 255.0.0.0)"));
        } else {
            // Nothing built, nothing stored over the previous choice.
            QVERIFY(!window.artNetEngine());
            QVERIFY(!window.udpMessageEngine());
            QVERIFY(!settings.contains("Network/interface"));
        }
        Prompt::setHandler({});
    }
};

QTEST_MAIN(tst_MainWindowImplInterface)
#include "tst_MainWindowImplInterface.moc"
