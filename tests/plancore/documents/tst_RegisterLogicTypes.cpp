/*
 * Registers the library's types with QML and checks them from the outside, as a QML document would
 * see them. Small documents test which types can be created and which are refused, and whether the
 * singletons are the library's own objects. The last test loads the Screens script, lets it
 * create, save and export a project with one switch and one node, and then examines the files on
 * disk. Its steps build on each other: the reference copy needs the exports, and the refusal at
 * the end needs an earlier export to remove.
 */
#include "../PythonPeer.h"
#include "Devices.h"
#include "NodeHelper.h"
#include "RegisterLogicTypes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The screens' road through a project: create and save it, add a switch and
// an eight-port node, save and export both, compare them with a reference.
const char* const Screens = R"(
import QtQml 2.12
import Project 1.0
import VrkStramorWriter 1.0
import VrkNodeWriter 1.0

QtObject {
    property Project project: Project {}
    property VrkStramorWriter switchWriter: VrkStramorWriter {}
    property VrkNodeWriter nodeWriter: VrkNodeWriter {}

    function save(profile) {
        if (profile.getFileName() === "" && !profile.saveFile())
            return false
        if (!profile.saveProfileToJson())
            return false
        return profile.isNode ? nodeWriter.writeNodeProfile(profile, project)
                              : switchWriter.writeStramorProfile(profile, project)
    }

    function create(folder) {
        project.initProject()
        project.name = "Tour"
        if (!project.saveProjectFolder(folder))
            return "project folder not saved"
        project.addProfile()
        project.changeProfile(0, "Switch", "Stramor 10", "2.6")
        project.profiles.get(0).name = "FOH Switch"
        project.addProfile()
        project.changeProfile(1, "Node", "Relaybox8 Rack MkII", "4.3")
        var node = project.profiles.get(1)
        node.name = "Truss Left"
        node.deviceModel.portModel.get(5).universe = 40
        for (var i = 0; i < project.profiles.count; ++i) {
            if (!save(project.profiles.get(i)))
                return "profile " + i + " not exported"
            if (!project.profiles.get(i).isSaved)
                return "profile " + i + " not saved"
        }
        return "exported"
    }

    function check() {
        return [switchWriter.checkSwitchProfile(project.profiles.get(0), project),
                nodeWriter.checkNodeProfile(project.profiles.get(1), project)]
    }
}
)";

// Gives only the description, without the position that errorString() adds, so a test row can hold
// the exact message. No error gives a null string.
QString firstError(QQmlComponent& component)
{
    return component.errors().isEmpty() ? QString() : component.errors().first().description();
}

} // namespace

class tst_RegisterLogicTypes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Sends the standard paths to test locations, so a run does not touch the user's own
        // settings and data. It comes before anything that might ask for such a path.
        QStandardPaths::setTestModeEnabled(true);
        // QML registrations hold for the whole process, so doing this once serves the engines that
        // the later tests create.
        RegisterLogicTypes registration;
        registration.registerTypes(); // a second call adds nothing
    }

    void creatableAndRefusedTypes_data()
    {
        // Where the error column is empty, the document must create its object. Otherwise creation
        // must fail with exactly that message.
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("error");
        QTest::newRow("Project") << QByteArray("import Project 1.0\nProject {}") << "";
        QTest::newRow("TreeModel") << QByteArray("import Project 1.0\nTreeModel {}") << "";
        QTest::newRow("writers") << QByteArray("import QtQml 2.12\nimport VrkStramorWriter 1.0\nimport VrkNodeWriter 1.0\n"
                                               "QtObject { property var s: VrkStramorWriter {}\n property var n: VrkNodeWriter {} }")
                                 << "";
        QTest::newRow("MaintenanceTool") << QByteArray("import Maintenancetool 1.0\nMaintenanceTool {}") << "";
        // The types from here to NodeModel are known to the module but refuse creation with a
        // message of their own. A type that was not registered at all would fail with a different
        // text.
        QTest::newRow("Profile") << QByteArray("import Project 1.0\nProfile {}") << "Profile should not be instantiated directly";
        QTest::newRow("SwitchPort") << QByteArray("import Project 1.0\nSwitchPort {}") << "SwitchPort should not be instantiated directly";
        QTest::newRow("NodePort") << QByteArray("import Project 1.0\nNodePort {}") << "NodePort should not be instantiated directly";
        QTest::newRow("SwitchModel") << QByteArray("import Project 1.0\nSwitchModel {}") << "SwitchModel should not be instantiated directly";
        QTest::newRow("NodeModel") << QByteArray("import Project 1.0\nNodeModel {}") << "NodeModel should not be instantiated directly";
        // Module names are case-sensitive. The type is offered by Maintenancetool, so this row
        // pins down that the other spelling finds no module.
        QTest::newRow("module spelled MaintenanceTool") << QByteArray("import MaintenanceTool 1.0\nMaintenanceTool {}")
                                                        << "module \"MaintenanceTool\" is not installed";
    }

    void creatableAndRefusedTypes()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, error);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(document, QUrl());
        // The caller owns what create() returns, and on an error it returns null, which the
        // refused rows rely on.
        std::unique_ptr<QObject> object(component.create());
        if (error.isEmpty()) {
            QVERIFY2(object, qPrintable(component.errorString()));
        } else {
            QVERIFY(!object);
            QCOMPARE(firstError(component), error);
        }
    }

    void singletonsAreTheLibrarysObjects()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.12\nimport Project 1.0\n"
                          "QtObject { property QtObject devices: Devices\n property QtObject helper: NodeHelper\n"
                          " property int switches: Devices.list.count }", QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // Compares addresses: the engine must hand out the very object that C++ code gets from
        // instance(), or the two sides would work on separate state.
        QCOMPARE(object->property("devices").value<QObject*>(), &Devices::instance());
        QCOMPARE(object->property("helper").value<QObject*>(), &NodeHelper::instance());
        QCOMPARE(object->property("switches").toInt(), 14);
    }

    void exportedThroughTheScreens()
    {
        QTemporaryDir dir;
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // In the script, save() asks for a file only if the profile has no name yet, then writes
        // the JSON, then exports with the writer that isNode selects. It stops at the first step
        // that fails.
        component.setData(Screens, QUrl());
        std::unique_ptr<QObject> screens(component.create());
        QVERIFY2(screens, qPrintable(component.errorString()));

        QVariant result;
        // Functions declared in QML are invoked with QVariant for arguments and result; other
        // types in Q_ARG would not match. The returned text names the step that failed, so the
        // comparison below shows it.
        QVERIFY(QMetaObject::invokeMethod(screens.get(), "create", Q_RETURN_ARG(QVariant, result),
                                          Q_ARG(QVariant, QUrl::fromLocalFile(dir.path()))));
        QCOMPARE(result.toString(), QStringLiteral("exported"));
        // The folder is read back from the project, which decides where its files go, and is not
        // assumed to be the temporary directory itself.
        const QString folder = screens->property("project").value<QObject*>()->property("projectFolder").toString();
        const QDir profiles(folder + QStringLiteral("/profiles"));
        // Spaces in a profile name become underscores, and a suffix for the device follows: "FOH
        // Switch" is stored as FOH_Switch_SM10.
        QCOMPARE(profiles.entryList(QDir::Files, QDir::Name), QStringList({"FOH_Switch_SM10", "Truss_Left_RBX8.prf"}));

        QFile switchFile(profiles.filePath("FOH_Switch_SM10"));
        QVERIFY(switchFile.open(QIODevice::ReadOnly));
        const QByteArray text = switchFile.readAll();
        QVERIFY(text.startsWith("password none\n!\nptp 0 mode e2etransparent onestep vid 1\nswname \"Stramor 10\"\n"
                                "swdescription \"Corvane Stramor 10\"\nswprofile \"FOH Switch\"\nswid 1\n"));
        // The file ends with one zero byte after the last line. It is appended as a QByteArray
        // because a zero inside the literal would end the string there.
        QVERIFY(text.endsWith("group 20\n no members\n querier\n snooping\n flooding\n no ptp\n vid 2000\n"
                              " name \"Group20\"\n!\n!\nend\n" + QByteArray(1, '\0')));

        // Unpacks the gzipped tar and prints each member's name and size in archive order, which
        // the comparison therefore fixes too. From the third member it prints the name up to its
        // first zero byte, a little-endian 32-bit number and one byte, then the raw content of the
        // first member.
        const QByteArray records = runPython(R"(
import sys, struct, tarfile
with tarfile.open(sys.argv[1], 'r:gz') as t:
    entries = [(m.name, t.extractfile(m).read()) for m in t.getmembers()]
print(' '.join('%s:%d' % (n, len(d)) for n, d in entries))
second = entries[2][1]
print(second[0x0004:0x0016].split(b'\0')[0].decode(), struct.unpack_from('<I', second, 0x00C0 + 4)[0],
      second[0x009E], entries[0][1])
)", {profiles.filePath("Truss_Left_RBX8.prf")});
        // The 40 is the universe that create() gave the sixth port, found in the second node's
        // record. The name member has 12 bytes: 10 for "Truss Left" and two zeros. The doubled
        // backslashes match Python's printed form of those zeros, not zero bytes.
        QCOMPARE(QString::fromUtf8(records),
                 QString("data_transfer/name:12 data_transfer/initNode1:37742 data_transfer/initNode2:37742 "
                         "data_transfer/globalSet:61\nNode 2 40 0 b'Truss Left\\x00\\x00'\n"));

        // Both reference checks against a copy under RefProject.
        QVERIFY(QDir(folder).mkpath("RefProject/profiles"));
        for (const QString& name : profiles.entryList(QDir::Files))
            QVERIFY(QFile::copy(profiles.filePath(name), folder + "/RefProject/profiles/" + name));
        QVERIFY(QMetaObject::invokeMethod(screens.get(), "check", Q_RETURN_ARG(QVariant, result)));
        // The first value is the switch's result and the second the node's, in the order check()
        // returns them.
        QCOMPARE(result.toList(), QVariantList({true, true}));

        // A switch address carrying a command is refused: the stale export
        // goes, the profile is not saved, and the check finds no file.
        QVERIFY(QQmlExpression(engine.rootContext(), screens.get(),
                               "project.profiles.get(0).deviceModel.ipAddress = '192.168.1.1\\nusername x'")
                    .evaluate().isValid());
        // save() takes the profile as its argument, so an expression fetches the object from the
        // script's project first and passes it on.
        QVERIFY(QMetaObject::invokeMethod(screens.get(), "save", Q_RETURN_ARG(QVariant, result),
                                          Q_ARG(QVariant, QVariant::fromValue(
                                              QQmlExpression(engine.rootContext(), screens.get(), "project.profiles.get(0)")
                                                  .evaluate()))));
        QCOMPARE(result.toBool(), false);
        QVERIFY(!QFile::exists(profiles.filePath("FOH_Switch_SM10")));
        QVERIFY(QMetaObject::invokeMethod(screens.get(), "check", Q_RETURN_ARG(QVariant, result)));
        // Only the switch's file is gone. The node's export was not touched, so its check must
        // still succeed.
        QCOMPARE(result.toList(), QVariantList({false, true}));
    }
};

QTEST_MAIN(tst_RegisterLogicTypes)
#include "tst_RegisterLogicTypes.moc"
