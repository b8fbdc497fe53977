/*
 * Saves a project archive, clears the project, then builds a main window and checks whether the
 * archive was opened again. initTestCase installs a credential store held in memory and a prompt
 * handler that records each request and answers at once, so no dialog waits for a user. startUp
 * runs once per row of startUp_data; the preferences must be in place before the window is
 * constructed, because its start-up acts on them.
 */
#include "NoHostTestMain.h"
#include "GlobalVar.h"
#include "MainWindowImpl.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "Prompt.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

// The last project comes back at start only when the user asked for it.
class tst_MainWindowAutoLoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MonitorApplication::setIdentity();
        CredentialStore::setInstance(&m_credentials);
        QVERIFY(m_dir.isValid());
        Prompt::setHandler([this](const Prompt::Request &r) {
            m_prompts << r;
            Prompt::Answer a;
            a.button = QMessageBox::Ok;
            a.dialogResult = QDialog::Rejected;
            return a;
        });
    }

    void cleanupTestCase()
    {
        // The handler captures this and the store is a member, so both are taken out before the
        // test object goes away.
        Prompt::setHandler({});
        MainWindowImpl::shutdownGlobalState();
        CredentialStore::setInstance(nullptr);
    }

    void startUp_data()
    {
        QTest::addColumn<bool>("autoLoad");
        QTest::addColumn<bool>("archiveThere");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("on") << true << true << true << QStringList();
        QTest::newRow("off") << false << true << false << QStringList();
        // Auto load is on but the file has been removed: nothing is opened and exactly one warning
        // is shown.
        QTest::newRow("on, archive gone") << true << false << false << QStringList{"Unarchive file"};
    }

    void startUp()
    {
        QFETCH(bool, autoLoad);
        QFETCH(bool, archiveThere);
        QFETCH(bool, opened);
        QFETCH(QStringList, warnings);
        {
            QSettings settings;
            settings.clear();
            settings.setValue("Network/ip", "127.0.0.1");
            settings.setValue("Environment/widgetSet", 1);
            settings.setValue("GeneralProjInfoPref/projectName", "Saved show");
            settings.sync();
        }
        Preferences::instance()->dialog()->readPreferences();
        GlobalVar *g = GlobalVar::instance();
        // The row's tag names the file with its spaces replaced: "on, archive gone" gives
        // on,_archive_gone.tpj.
        const QString archive = m_dir.filePath(QString("%1.tpj").arg(QTest::currentDataTag()).replace(' ', '_'));
        QVERIFY(g->saveDataAs(archive));
        if (!archiveThere)
            QVERIFY(QFile::remove(archive));
        // Empties the project in memory, so a project name found later must have come from the
        // archive. The path of the last project survives this, as checked below.
        g->clearProjectData();
        Preferences::instance()->setPref("EnvAuto", "autoLoadProject", autoLoad);
        Preferences::instance()->dialog()->readPreferences();
        QCOMPARE(Preferences::instance()->getLastProjectFile(), archive);
        // Drops whatever the preparation asked, leaving only the prompts of the window's own
        // start.
        m_prompts.clear();

        MainWindowImpl window;
        QVERIFY(!window.startCancelled());
        QCOMPARE(g->projectFileName(), opened ? archive : QString());
        QCOMPARE(Preferences::instance()->getPref("General", "GeneralProjInfoPref", "projectName").toString(),
                 opened ? QString("Saved show") : QString());
        QCOMPARE(window.windowTitle().endsWith(" - " + archive), opened);
        QStringList shown;
        for (const Prompt::Request &r : qAsConst(m_prompts)) {
            if (r.kind == Prompt::Kind::Warning)
                shown << r.title;
        }
        QCOMPARE(shown, warnings);
    }

private:
    QTemporaryDir m_dir;
    MemoryCredentialStore m_credentials;
    QList<Prompt::Request> m_prompts;
};

int main(int argc, char *argv[])
{
    return runWithNoHost<tst_MainWindowAutoLoad>(argc, argv);
}

#include "tst_MainWindowAutoLoad.moc"
