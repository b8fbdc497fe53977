/*
 * Checks the generators inside a complete main window: the window hands its engine to the shared
 * generator data, loaded generators send even when their dock is switched off, and closing with
 * generators running leaves no panel, generator or worker thread behind. Each test rewrites the
 * stored settings before it builds its window, because the window takes its layout from them. The
 * generator data is global and outlives the windows, so what one test leaves in it would shift the
 * row numbers the next one relies on.
 */
#include "NoHostTestMain.h"

#include "ArtNetEngine.h"
#include "DockWindow.h"
#include "GeneratorControlWidget.h"
#include "GeneratorControls.h"
#include "GeneratorData.h"
#include "GeneratorTableModel.h"
#include "GlobalVar.h"
#include "MainWindowImpl.h"
#include "MonitorApplication.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "PromptQueue.h"

#include "DatagramCapture.h"

#include <QAction>
#include <QDir>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The generators in the main window: the dock, the engine they send through
// with or without it, and the way out with generators running.
class tst_GeneratorMainWindow : public QObject
{
    Q_OBJECT

    GeneratorData *data() { return GlobalVar::instance()->generatorData(); }

    static void resetSettings(bool dock)
    {
        {
            // The inner block ends this object, with sync() done, before the preferences read the
            // values back. clear() drops whatever an earlier test stored, so `dock` is the only
            // setting that differs between calls.
            QSettings settings;
            settings.clear();
            settings.setValue("Network/ip", "127.0.0.1");
            settings.setValue("Network/subnet", "255.0.0.0");
            settings.setValue("Network/bcast", "127.255.255.255");
            settings.setValue("Environment/widgetSet", 1);
            // After clear() a missing key would fall back to the reader's default, so the other
            // widgets are switched off by name.
            for (const char *key : { "widgetArtNetUniv", "widgetArtNetLog", "widgetNetworkDev", "widgetArtNetStats",
                     "widgetRdmDev", "widgetLampPatch", "widgetLampLib" })
                settings.setValue(QStringLiteral("Environment/") + key, false);
            settings.setValue("Environment/widgetDmxGen", dock);
            settings.setValue("EnvAuto/dontAskToSave", true);
            settings.sync();
        }
        Preferences::instance()->dialog()->readPreferences();
    }

private slots:
    void initTestCase()
    {
        // A default-constructed QSettings picks its store by the application's identity, so this
        // comes before the first resetSettings().
        MonitorApplication::setIdentity();
        ArtNet::registerMetaTypes();
    }

    void dockAndEngine()
    {
        resetSettings(true);
        PromptQueue prompts;
        MainWindowImpl window;
        DockWindow *dock = window.generatorDock();
        QVERIFY(dock);
        QCOMPARE(dock->objectName(), QStringLiteral("GeneratorWindow"));
        QVERIFY(!dock->toggleViewAction()->icon().pixmap(24).isNull());
        QVERIFY(qobject_cast<GeneratorControlWidget *>(dock->getWidget()));
        QCOMPARE(data()->artNetEngine(), window.artNetEngine());
    }

    void generatorsSendWithoutTheDock()
    {
        if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
            QSKIP("needs the private network namespace of tests/support/isolated-run");
        // A project's generators, loaded while the dock is off, still send.
        QTemporaryDir folder;
        QFile file(folder.filePath("generators.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<!DOCTYPE GeneratorData>\n<Generators>\n <Generator name=\"g\" rangeStart=\"77\" "
                   "rangeStop=\"77\" protocol=\"0\" priority=\"100\" function=\"5\" fps=\"40\"/>\n</Generators>\n");
        file.close();
        resetSettings(false);
        PromptQueue prompts;
        // Opened before the window exists and the generator runs, so that even the first frame can
        // be seen.
        DatagramCapture capture(ArtNet::Port);
        MainWindowImpl window;
        QVERIFY(!window.generatorDock());
        QVERIFY(data()->loadGeneratorData(folder.path()));
        data()->getGenerator(0)->setRunning(true);
        bool seen = false;
        // `seen` stays true once set: the scan is polled, and a later batch need not contain the
        // frame again.
        auto scan = [&] {
            for (const DatagramCapture::Datagram &d : capture.take()) {
                // A full ArtDmx packet is an 18-byte header plus 512 levels, 530 bytes. Byte 9 is
                // the high byte of the opcode 0x5000, sent low byte first, and byte 14 is the low
                // byte of the universe, here 77.
                if (d.bytes.size() == 530 && d.bytes.at(9) == 0x50 && quint8(d.bytes.at(14)) == 77)
                    seen = true;
            }
            return seen;
        };
        QTRY_VERIFY_WITH_TIMEOUT(scan(), 20000);
        data()->clearData();
    }

    // Last: it ends the global state.
    void closeWithGeneratorsRunning()
    {
        resetSettings(true);
        PromptQueue prompts;
        // Declared outside the window's block so the guarded pointers can show afterwards that the
        // panels were destroyed.
        QList<QPointer<QWidget>> panels;
        {
            MainWindowImpl window;
            window.show();
            auto *widget = qobject_cast<GeneratorControlWidget *>(window.generatorDock()->getWidget());
            GeneratorTableModel *model = widget->model();
            for (int i = 0; i < 8; ++i) {
                model->addGenerator();
                GeneratorControls *g = data()->getGenerator(i);
                // The ranges adjoin without overlap: i = 0 covers 0 to 63 and i = 7 covers 448 to
                // 511, 512 universes in all.
                g->setRangeStart(quint32(64 * i));
                g->setRangeStop(quint32(64 * i + 63));
                g->setFunction(i < 2 ? GeneratorControls::Control : GeneratorControls::Ramp);
                model->setData(model->index(i, GeneratorTableModel::Fps), 40);
                model->setData(model->index(i, GeneratorTableModel::State), Qt::Checked, Qt::CheckStateRole);
            }
            for (int i = 0; i < 2; ++i) {
                model->openControlPanel({ model->index(i, 0) });
                panels << data()->getGenerator(i)->controlPanelWindow();
                QVERIFY(panels.last());
            }
            // Waiting for the last generator to send makes the close happen with traffic under
            // way, not during start-up.
            QTRY_VERIFY(data()->getGenerator(7)->framesSent() > 5);
            QVERIFY(window.close());
        }
        // Read after the block, when the window is destroyed: the global data must no longer point
        // to its engine.
        QCOMPARE(data()->artNetEngine(), nullptr);
        MainWindowImpl::shutdownGlobalState();
        QVERIFY(!data()->workerThread()->isRunning());
        QCOMPARE(data()->generatorCount(), 0);
        for (const QPointer<QWidget> &panel : qAsConst(panels))
            QVERIFY(panel.isNull());
        // Only this thread is left of the program's own.
        QDir tasks(QStringLiteral("/proc/self/task"));
        // Linux lists each thread of the process here, with its name in comm. The name holds at
        // most 15 characters, which "GeneratorThread" just fills; startsWith() allows for the
        // newline after it.
        for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(tasks.filePath(task + "/comm"));
            if (!comm.open(QIODevice::ReadOnly))
                continue; // that task ended in the meantime
            QVERIFY2(!comm.readAll().startsWith("GeneratorThread"), "the generator thread still runs");
        }
    }
};

int main(int argc, char *argv[])
{
    return runWithNoHost<tst_GeneratorMainWindow>(argc, argv);
}

#include "tst_GeneratorMainWindow.moc"
