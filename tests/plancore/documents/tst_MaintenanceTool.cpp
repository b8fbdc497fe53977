/*
 * Checks how an updater process's output, exit code or failure to start turn into the tool's
 * state, update flag and details text. A test writes a shell script, points a new tool at it and
 * starts a check; the process runs on its own, so the test waits in the event loop for a signal
 * count or a state. The script appends its arguments to a "calls" file, which later tells how
 * often and how it was started. Log lines are gathered by swapping the message handler for a
 * while.
 */
#include "MaintenanceTool.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Shared at file level because a Qt message handler is a plain function and carries no object. A
// test clears it before it installs collectDebug.
QStringList debugLines;

// Keeps debug messages and drops all others, so warnings go unseen while this handler is
// installed.
void collectDebug(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg)
        debugLines << message;
}

} // namespace

// Runs the tool against a fake updater that the test writes into a folder
// whose name holds a blank and a ";", so that a shell or a split path would
// show.
class tst_MaintenanceTool : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    // Holds the updater script and the files "calls" and "go", through which the scripts and the
    // tests talk to each other.
    QString m_folder;

    // Replaces the updater with a new script made of a recording line and the given shell lines.
    // Returns its path, or an empty string if the file cannot be opened.
    QString writeUpdater(const QByteArray& body)
    {
        const QString path = m_folder + "/CorvaneUpdater";
        QFile::remove(path);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        // Every start is recorded with its arguments, one line each.
        file.write("#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/calls\"\n" + body);
        // Closed before anyone starts it, so that the buffered text is on disk.
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        // Starts of an earlier script must not count for this one.
        QFile::remove(m_folder + "/calls");
        return path;
    }

    // One entry per start. The script's echo joins several arguments with blanks, so they would
    // still be one entry. A missing file gives an empty list, which a test can poll until the
    // first start.
    QStringList calls() const
    {
        QFile file(m_folder + "/calls");
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        // The lines these tests read are diagnostic lines, off by default.
        QLoggingCategory::setFilterRules(QStringLiteral("plannex.documents.debug=true"));
        QVERIFY(m_root.isValid());
        m_folder = m_root.path() + "/up date;x";
        QVERIFY(QDir().mkpath(m_folder));
    }

    void defaultPathBesideTheApplication()
    {
        const QString before = QDir::currentPath();
        // The tool is built while the current directory is a different folder, so a default path
        // taken from the current directory would show.
        QDir::setCurrent(m_folder);
        MaintenanceTool tool;
        QDir::setCurrent(before);
        QVERIFY(QFileInfo(tool.updaterPath()).isAbsolute());
#ifndef Q_OS_MACOS
        QCOMPARE(tool.updaterPath(), QCoreApplication::applicationDirPath() + "/CorvaneUpdater");
#endif
    }

    // The doubled backslashes leave "\n" in the script, where printf turns it into a line break.
    // The expected details hold the chosen lines joined without their breaks.
    void checkAnswers_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("hasUpdate");
        QTest::addColumn<QString>("details");
        QTest::addColumn<QString>("logged");

        // "Checking" and "Done" lie outside the block and are dropped; the three lines between are
        // joined into one.
        QTest::newRow("five lines") << QByteArray("printf 'Checking\\n<updates>\\n<update name=\"Editor\" version=\"2.1\" size=\"1024\"/>\\n</updates>\\nDone\\n'\n")
                                    << true << "<updates><update name=\"Editor\" version=\"2.1\" size=\"1024\"/></updates>"
                                    << "out>";
        // The block reaches to the last line with an end marker, so "after" and "end</updates>"
        // are taken in and "last" is not.
        QTest::newRow("block on one line, then more")
            << QByteArray("printf '<updates><update name=\"A\"/></updates>\\nafter\\nend</updates>\\nlast\\n'\n") << true
            << "<updates><update name=\"A\"/></updates>afterend</updates>" << "out>";
        // Without an end marker all remaining lines are taken. Lines are split at the line feed
        // alone, which is why the carriage return stays in the details.
        QTest::newRow("block runs to the end") << QByteArray("printf 'x\\n<updates>\\r\\n<update/>'\n") << true
                                               << "<updates>\r<update/>" << "out>";
        // Without a start marker just the line with the end marker is taken.
        QTest::newRow("end marker only") << QByteArray("printf 'a\\nb</updates>\\nc\\n'\n") << true << "b</updates>"
                                         << "out>";
        QTest::newRow("empty output") << QByteArray("exit 0\n") << false << "" << "out>";
        // The output has a complete block, yet exit code 1 means no update, and standard error is
        // logged instead.
        QTest::newRow("exit 1 logs standard error")
            << QByteArray("echo '<updates></updates>'\necho 'no network' >&2\nexit 1\n") << false << ""
            << "err> no network";
        QTest::newRow("exit 2 reads nothing") << QByteArray("echo '<updates></updates>'\nexit 2\n") << false << ""
                                              << "exitCode=2, exitStatus=NormalExit";
    }

    void checkAnswers()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, hasUpdate);
        QFETCH(QString, details);
        QFETCH(QString, logged);
        MaintenanceTool tool;
        tool.setUpdaterPath(writeUpdater(script));
        // Left over from an earlier check: a new one starts clean.
        tool.setHasUpdate(true);
        tool.setUpdateDetails("old");
        QSignalSpy states(&tool, &MaintenanceTool::stateChanged);
        QSignalSpy errors(&tool, &MaintenanceTool::errorOccured);

        debugLines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectDebug);
        tool.checkUpdate();
        // The first change is to Running and the second to NotRunning, so two changes mean the
        // check is over.
        QTRY_COMPARE_WITH_TIMEOUT(states.count(), 2, 30000);
        qInstallMessageHandler(previous);

        QCOMPARE(states.at(0).at(0).value<MaintenanceTool::ProcessState>(), MaintenanceTool::Running);
        QCOMPARE(tool.state(), MaintenanceTool::NotRunning);
        QCOMPARE(tool.hasUpdate(), hasUpdate);
        QCOMPARE(tool.updateDetails(), details);
        // Exit codes 1 and 2 are answers of the updater and do not raise the error signal.
        QCOMPARE(errors.count(), 0);
        QCOMPARE(calls(), QStringList {"--checkupdates"});
        // Compared by its beginning, since the logged line may go on with the output itself.
        QVERIFY2(std::any_of(debugLines.cbegin(), debugLines.cend(),
                             [&](const QString& line) { return line.startsWith(logged); }),
                 qPrintable(debugLines.join(" | ")));
    }

    // The script prints a complete block and then kills itself, so output is there but must not be
    // taken as an answer.
    void crash()
    {
        MaintenanceTool tool;
        tool.setUpdaterPath(writeUpdater("echo '<updates></updates>'\nkill -KILL $$\n"));
        QSignalSpy errors(&tool, &MaintenanceTool::errorOccured);
        QSignalSpy states(&tool, &MaintenanceTool::stateChanged);
        tool.checkUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 30000);
        // QProcess reports a crash before it reports the end of the process, so the final state
        // can come after the error signal.
        QTRY_COMPARE(tool.state(), MaintenanceTool::NotRunning);
        // The state passes through Error on its way to NotRunning.
        QCOMPARE(states.at(1).at(0).value<MaintenanceTool::ProcessState>(), MaintenanceTool::Error);
        QVERIFY(!tool.hasUpdate());
        QVERIFY(tool.updateDetails().isEmpty());
    }

    // A program that cannot be started never finishes, so the state stays at Error instead of
    // going on to NotRunning, and Running is not announced.
    void missingProgram()
    {
        MaintenanceTool tool;
        tool.setUpdaterPath(m_folder + "/NoSuchUpdater");
        QSignalSpy errors(&tool, &MaintenanceTool::errorOccured);
        QSignalSpy states(&tool, &MaintenanceTool::stateChanged);
        // A listener that reads the state on the error signal must already find Error there, so
        // the state has to be set before the signal is sent.
        connect(&tool, &MaintenanceTool::errorOccured, this,
                [&] { QCOMPARE(tool.state(), MaintenanceTool::Error); });
        tool.checkUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 30000);
        QCOMPARE(tool.state(), MaintenanceTool::Error);
        QCOMPARE(states.count(), 1);

        // A new check is taken once the failed run is over.
        tool.setUpdaterPath(writeUpdater("exit 0\n"));
        tool.checkUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(tool.state(), MaintenanceTool::NotRunning, 30000);
        QCOMPARE(calls(), QStringList {"--checkupdates"});
    }

    void secondCheckWhileRunning()
    {
        MaintenanceTool tool;
        // Runs until the test lets it end.
        tool.setUpdaterPath(writeUpdater("while [ ! -e \"$(dirname \"$0\")/go\" ]; do sleep 0.05; done\n"
                                         "echo '<updates>x</updates>'\n"));
        // A "go" file left in the folder would end the script at once.
        QFile::remove(m_folder + "/go");
        QSignalSpy states(&tool, &MaintenanceTool::stateChanged);
        tool.checkUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(tool.state(), MaintenanceTool::Running, 30000);

        debugLines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectDebug);
        // The refusal is logged within the call itself, so the handler can be put back directly
        // after it.
        tool.checkUpdate();
        qInstallMessageHandler(previous);
        QVERIFY(debugLines.contains("Already started."));

        QFile go(m_folder + "/go");
        QVERIFY(go.open(QIODevice::WriteOnly));
        go.close();
        QTRY_COMPARE_WITH_TIMEOUT(tool.state(), MaintenanceTool::NotRunning, 30000);
        QCOMPARE(tool.updateDetails(), QString("<updates>x</updates>"));
        // One recorded start and two state changes: the second call neither started a process nor
        // disturbed the first.
        QCOMPARE(calls(), QStringList {"--checkupdates"});
        QCOMPARE(states.count(), 2);
    }

    // A detached process is not followed: no state changes, and the "calls" file is the sign that
    // it ran.
    void startsTheUpdaterDetached()
    {
        MaintenanceTool tool;
        tool.setUpdaterPath(writeUpdater("sleep 0.2\n"));
        QSignalSpy states(&tool, &MaintenanceTool::stateChanged);
        // Called by name, which works only while the method is a slot or invokable, as QML needs
        // it to be.
        QMetaObject::invokeMethod(&tool, "startMaintenanceTool");
        // The arguments are written before the script sleeps, so this can end while the script
        // still runs.
        QTRY_COMPARE_WITH_TIMEOUT(calls(), QStringList {"--updater"}, 30000);
        QCOMPARE(tool.state(), MaintenanceTool::NotRunning);
        QCOMPARE(states.count(), 0);
    }

    // QML can call whatever the meta object lists. With setUpdaterPath among it, QML could choose
    // the program that is started.
    void updaterPathNotSettableFromQml()
    {
        const QMetaObject& meta = MaintenanceTool::staticMetaObject;
        // Starts at the class's own methods and so leaves out those of QObject.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QByteArray name = meta.method(i).name();
            QVERIFY2(name != "setUpdaterPath" && name != "setState", name.constData());
        }
    }

    // 3145728 is 3 * 1024 * 1024, a whole number of units in the traditional format. Text that is
    // no number counts as 0 bytes.
    void formattedDataSize_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("bytes") << "512" << qint64(512);
        QTest::newRow("mebibytes") << "3145728" << qint64(3145728);
        QTest::newRow("not a number") << "big" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
    }

    void formattedDataSize()
    {
        QFETCH(QString, size);
        QFETCH(qint64, bytes);
        MaintenanceTool tool;
        // The expected text comes from the system locale too, because the decimal sign differs
        // between systems.
        QCOMPARE(tool.formattedDataSize(size),
                 QLocale::system().formattedDataSize(bytes, 2, QLocale::DataSizeTraditionalFormat));
    }
};

QTEST_MAIN(tst_MaintenanceTool)
#include "tst_MaintenanceTool.moc"
