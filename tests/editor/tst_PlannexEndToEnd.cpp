/*
 * Makes a switch and a node through the editor's controls, then checks the saved files from
 * several independent sides. Both test functions share the one editor and project that
 * initTestCase() brings up, and QtTest runs them in the order declared. That order matters: the
 * second adds a third profile, while the first expects exactly two. An edit goes from c(), which
 * finds a control on a page, through PageDriver, which raises its signal, to the device model, and
 * reaches the disk with save().
 */
#include "EditorHarness.h"
#include "HttpTestServer.h"
#include "PageDriver.h"
#include "Profile.h"
#include "Project.h"
#include "SwitchModel.h"
#include "NodeModel.h"
#include "NodeInfo.h"
#include "TarGZip.h"
#include "VrkNodeWriter.h"
#include "VrkStramorWriter.h"
#include "DmxPort.h"
#include "Group.h"
#include "NodePort.h"
#include "SoftPatchModel.h"
#include "SwitchPort.h"
#include "TreeModel.h"

#include <QDir>
#include <QProcess>
#include <QQuickItem>
#include <QTcpServer>
#include <QTest>
#include <QtEndian>

// A switch and a node made, edited and saved through the screens only, then
// read back by a fresh project, the archive reader, Python and the
// reference checks; and document texts that carry HTML stay text.
class tst_PlannexEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void switchAndNodeThroughTheScreens();
    void namesWithImagesFetchNothing();

private:
    QObject* c(const char* page, const QString& name) const { return m_pages.control(QLatin1String(page), name); }
    QVariant model(const QString& e) const { return m_pages.model(e); }
    void save();

    EditorHarness m_editor;
    PageDriver m_pages{m_editor};
    QString m_folder;
};

void tst_PlannexEndToEnd::initTestCase()
{
    // Empty when any step of the start failed; the paths to the saved files below are built from
    // it.
    m_folder = m_pages.startWithProject(QStringLiteral("show"), QStringLiteral("Show"));
    QVERIFY(!m_folder.isEmpty());
}

void tst_PlannexEndToEnd::cleanupTestCase()
{
    m_pages.closeEditor();
}

void tst_PlannexEndToEnd::save()
{
    QVERIFY(m_pages.saveProfile());
}

void tst_PlannexEndToEnd::switchAndNodeThroughTheScreens()
{
    // The switch: name, address, a group VID, legends on three selected ports, SNMP.
    QVERIFY(m_pages.addProfile(QStringLiteral("FOH"), false, QStringLiteral("Stramor 10"), QStringLiteral("2.8.0 - 2.8.x")));
    // addProfile() has already moved to page index 1, so the fields of Page2S can be filled at
    // once.
    PageDriver::type(c("Page2S", QStringLiteral("switchName")), QStringLiteral("FOH rack"));
    PageDriver::type(c("Page2S", QStringLiteral("ipAddress")), QStringLiteral("10.20.30.40"));
    // Page names count from 1 and indices from 0, so index 2 is Page3S.
    m_pages.showPage(2);
    // Picks group row 2, so the VID typed next has to arrive in groupModel->at(2), which is read
    // back below.
    c("Page3S", QStringLiteral("groupCombo"))->setProperty("currentIndex", 2);
    PageDriver::type(c("Page3S", QStringLiteral("groupVid")), QStringLiteral("345"));
    m_pages.showPage(3);
    QObject* selection = c("Page4S", QStringLiteral("switchPortTable"))->property("selection").value<QObject*>();
    // Selects rows 2 to 4, both ends included. The text typed into legend3 alone must then reach
    // all three ports. The arguments are wrapped in QVariant, the parameter type of untyped QML
    // functions.
    QMetaObject::invokeMethod(selection, "select", Q_ARG(QVariant, 2), Q_ARG(QVariant, 4));
    PageDriver::type(c("Page4S", QStringLiteral("legend3")), QStringLiteral("Dimmers"));
    m_pages.showPage(4);
    PageDriver::toggle(c("Page5S", QStringLiteral("snmpTick")), true);
    save();

    // The node: quick set-up, a second node address, one port in custom
    // merge with a fixture's first source set in the pop-up.
    QVERIFY(m_pages.addProfile(QStringLiteral("Truss"), true, QStringLiteral("Relaybox8 Rack MkII"), QStringLiteral("4.3.x")));
    c("Page1N", QStringLiteral("quickSacn"))->setProperty("checked", true);
    // Eight ports share the eight universes 10 to 17, so row i gets 10 + i: row 0 has 10 and row 7
    // has 17.
    PageDriver::type(c("Page1N", QStringLiteral("universeRange")), QStringLiteral("10-17"));
    m_editor.call(QStringLiteral("nextButton"), "clicked");
    PageDriver::type(c("Page2N", QStringLiteral("node2Ip")), QStringLiteral("2.0.0.99"));
    m_editor.call(QStringLiteral("nextButton"), "clicked");
    // The number in a control's name is the row from 0, so ipMerge2 and softPatch2 belong to the
    // third port.
    PageDriver::chooseText(c("Page4N", QStringLiteral("ipMerge2")), QStringLiteral("Custom"));
    QMetaObject::invokeMethod(c("Page4N", QStringLiteral("softPatch2")), "buttonClicked");
    QObject* popup = c("Page4N", QStringLiteral("softPatchPopup"));
    QTRY_VERIFY(popup->property("opened").toBool());
    // Controls of the pop-up may be made only after it opens, so each lookup waits up to 5 s; it
    // gives null when the time runs out.
    auto pc = [popup](const char* name) {
        QObject* found = nullptr;
        (void)QTest::qWaitFor([&] { return (found = PageDriver::deepFind(popup, QLatin1String(name))) != nullptr; }, 5000);
        return found;
    };
    PageDriver::type(pc("sourceIp1"), QStringLiteral("2.0.0.50"));
    PageDriver::type(pc("sourceUniverse1"), QStringLiteral("3"));
    PageDriver::chooseText(pc("sourceProtocol1"), QStringLiteral("sACN"));
    QMetaObject::invokeMethod(pc("amountBox"), "liveValueChanged", Q_ARG(int, 2));
    // The value goes into row 0 only, yet the whole first fixture has to take it: channels 0 to 9
    // are expected to hold 5 below, and channel 10 not.
    QObject* source1 = PageDriver::patchRowControl(popup, 0, QStringLiteral("source1"));
    QVERIFY(source1);
    PageDriver::type(source1, QStringLiteral("5"));
    QObject* close = m_editor.find(QStringLiteral("discardPopUp"));
    // The signal would go through on a disabled button as well, so the test waits until a user
    // could press it.
    QTRY_VERIFY(close->property("buttonEnabled").toBool());
    QMetaObject::invokeMethod(close, "buttonClicked");
    // Saving waits until the pop-up is gone, so the profile is saved from the page as a user would
    // see it.
    QTRY_VERIFY(!popup->property("visible").toBool());
    save();

    const QDir profiles(m_folder + QStringLiteral("/profiles"));
    // The switch's file has no extension, the node's ends in .prf; both names start with the
    // profile's name.
    QVERIFY(profiles.exists(QStringLiteral("FOH_SM10")));
    QVERIFY(profiles.exists(QStringLiteral("Truss_RBX8.prf")));

    // A fresh project reads the folder back with the edits.
    {
        // Reads from disk and shares nothing with the project shown in the editor, so an edit that
        // was not saved would be missing here. `sw` and `node` are used only inside this block,
        // while this project lives.
        Project project;
        QVERIFY(project.openProjectFromJson(QUrl::fromLocalFile(m_folder + QStringLiteral("/project.qorproj"))));
        SwitchModel* sw = nullptr;
        NodeModel* node = nullptr;
        for (int i = 0; i < project.get_profiles()->count(); ++i) {
            Profile* profile = project.get_profiles()->at(i);
            // The list may hold the two in either order, so each is recognised by the type of its
            // device model; one that is missing stays null.
            if (auto* s = qobject_cast<SwitchModel*>(profile->get_deviceModel()))
                sw = s;
            if (auto* n = qobject_cast<NodeModel*>(profile->get_deviceModel()))
                node = n;
        }
        QVERIFY(sw && node);
        QCOMPARE(sw->get_name(), QStringLiteral("FOH rack"));
        QCOMPARE(sw->get_ipAddress(), QStringLiteral("10.20.30.40"));
        QCOMPARE(sw->get_groupModel()->at(2)->get_vid(), 345);
        QVERIFY(sw->get_snmpEnabled());
        for (int row = 0; row < 10; ++row)
            QCOMPARE(sw->get_portModel()->at(row)->get_legend() == QLatin1String("Dimmers"), row >= 2 && row <= 4);
        QCOMPARE(node->get_secondNode()->get_ipAddress(), QStringLiteral("2.0.0.99"));
        for (int row = 0; row < 8; ++row) {
            QCOMPARE(node->get_portModel()->at(row)->get_protocol(), QStringLiteral("sACN"));
            QCOMPARE(node->get_portModel()->at(row)->get_universe(), 10 + row);
        }
        QCOMPARE(node->get_portModel()->at(2)->get_ipMerge(), QStringLiteral("Custom"));
        SoftPatchModel* patch = node->get_portModel()->at(2)->get_softpatchOutput()->get_softPatchModel();
        QCOMPARE(patch->get_sourceIp1(), QStringLiteral("2.0.0.50"));
        QCOMPARE(patch->get_universe1(), 3);
        QCOMPARE(patch->get_port()->at(0)->get_source1(), QStringLiteral("5"));
        // Entry 9 is the last channel of the first fixture and entry 10 the first one after it, so
        // the pair fixes where the fixture ends.
        QCOMPARE(patch->get_port()->at(9)->get_source1(), QStringLiteral("5"));
        QVERIFY(patch->get_port()->at(10)->get_source1() != QLatin1String("5"));
    }

    // The archive through our reader and through Python.
    const QString archive = profiles.filePath(QStringLiteral("Truss_RBX8.prf"));
    TarGZip reader;
    reader.open(archive);
    // Four entries, in the order of the names expected from Python below; index 1 is the first
    // node's record.
    QCOMPARE(reader.contents.size(), 4);
    const QByteArray first = reader.contents.at(1);
    // 4 ports of 512 channels with 4 bytes each are 8192 bytes, which start at 0x0208 (520): the
    // record needs at least 8712 bytes before the offsets below may be read.
    QVERIFY(first.size() >= 0x0208 + 4 * 512 * 4);
    QCOMPARE(qFromLittleEndian<quint32>(first.constData() + 0x00C0 + 2 * 4), 3u); // custom merge: source 1's universe
    // Each address has a field of 32 bytes, so row 2 starts 64 bytes in. Building the QByteArray
    // from a plain pointer stops at the first zero byte, which drops the padding.
    QCOMPARE(QByteArray(first.constData() + 0x00E4 + 2 * 32), QByteArray("2.0.0.50"));
    // Channels are stored port after port: row 2, channel 0 is value 1024, at byte 520 + 4096 =
    // 4616.
    QCOMPARE(qFromLittleEndian<quint32>(first.constData() + 0x0208 + (2 * 512 + 0) * 4), 5u);

    QProcess python;
    // Reads the same archive with another tar implementation, so a mistake shared by our writer
    // and reader would still show. It prints one line of names and one line for each node record.
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QStringLiteral(R"(
import struct, sys, tarfile
with tarfile.open(sys.argv[1], 'r:gz') as t:
    members = t.getmembers()
    data = [t.extractfile(m).read() for m in members]
print(' '.join(m.name for m in members))
for record in (data[1], data[2]):
    out = struct.unpack_from('<4I', record, 0x00C0)          # outPortNr
    ip1 = record[0x00E4 + 2 * 32:0x00E4 + 3 * 32].split(b'\0')[0].decode()  # patchSourceIP_1, port 3
    patch = struct.unpack_from("<12I", record, 0x0208 + 2 * 512 * 4)        # patchSource_1, port 3: the fixture, then channels 11 and 12 as they were
    print(list(out), ip1, list(patch))
)"), archive});
    // Also false when python3 cannot be started, so the output is looked at only after a finished
    // run.
    QVERIFY(python.waitForFinished(60000));
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split('\n');
    QCOMPARE(python.exitCode(), 0);
    QCOMPARE(lines.value(0), QStringLiteral("data_transfer/name data_transfer/initNode1 data_transfer/initNode2 data_transfer/globalSet"));
    // Rows 0, 1 and 3 keep universes 10, 11 and 13, while row 2 shows 3, the universe of its first
    // source, in place of 12. Ten channels hold the fixture's 5, and the next two still carry
    // their own numbers, 11 and 12.
    QCOMPARE(lines.value(1), QStringLiteral("[10, 11, 3, 13] 2.0.0.50 [5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 11, 12]"));
    // The second record holds rows 4 to 7, hence universes 14 to 17. Only the start of the line is
    // compared.
    QVERIFY2(lines.value(2).startsWith(QStringLiteral("[14, 15, 16, 17]")), qPrintable(lines.value(2)));

    // The switch text holds the edits and ends in exactly one zero byte.
    QFile text(profiles.filePath(QStringLiteral("FOH_SM10")));
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QByteArray bytes = text.readAll();
    QVERIFY(bytes.endsWith('\0'));
    // Together with the check above this leaves one zero byte, at the very end.
    QVERIFY(!bytes.chopped(1).contains('\0'));
    QVERIFY(bytes.contains("10.20.30.40"));
    QVERIFY(bytes.contains("345"));
    QVERIFY(bytes.contains("Dimmers"));

    // Both reference checks pass against a copy, and fail after one more legend.
    QVERIFY(QDir(m_folder).mkpath(QStringLiteral("RefProject/profiles")));
    // QFile::copy() does not overwrite, so the reference folder must not hold these names yet.
    for (const QString& name : profiles.entryList(QDir::Files))
        QVERIFY(QFile::copy(profiles.filePath(name), m_folder + QStringLiteral("/RefProject/profiles/") + name));
    // The project the window itself works on, not the one read back above, because the later edits
    // are made there.
    auto* shown = qobject_cast<Project*>(m_editor.find(QStringLiteral("project")));
    QVERIFY(shown);
    // Run once before and once after the late edits. Each time both results are expected to be
    // equal, so the order of the profiles in the list does not matter.
    const auto checks = [shown] {
        QVariantList result;
        VrkStramorWriter switchWriter;
        VrkNodeWriter nodeWriter;
        for (int i = 0; i < shown->get_profiles()->count(); ++i) {
            Profile* profile = shown->get_profiles()->at(i);
            result << (profile->get_isNode() ? nodeWriter.checkNodeProfile(profile, shown)
                                             : switchWriter.checkSwitchProfile(profile, shown));
        }
        return result;
    };
    QCOMPARE(checks(), QVariantList({true, true}));
    // The node was edited last, so the switch has to be selected again before its pages take the
    // edit.
    m_pages.select(QStringLiteral("FOH"));
    m_pages.showPage(3);
    PageDriver::type(c("Page4S", QStringLiteral("legend7")), QStringLiteral("Late"));
    save();
    m_pages.select(QStringLiteral("Truss"));
    m_pages.showPage(3);
    PageDriver::type(c("Page4N", QStringLiteral("legend5")), QStringLiteral("Late"));
    save();
    // One changed legend in each profile must be enough for a mismatch; this shows that the checks
    // compare contents and do not merely find the files.
    QCOMPARE(checks(), QVariantList({false, false}));

    // Reopened through the drawer, the pages show the edits.
    m_editor.call(QStringLiteral("openProjButt"), "clicked");
    QVERIFY(EditorHarness::choose(m_folder + QStringLiteral("/project.qorproj")));
    QTRY_COMPARE(shown->get_profiles()->count(), 2);
    m_pages.select(QStringLiteral("FOH"));
    m_pages.showPage(1);
    // Read from the control and not from the model, so the binding from the reopened profile to
    // the page is covered too.
    QCOMPARE(c("Page2S", QStringLiteral("ipAddress"))->property("text").toString(), QStringLiteral("10.20.30.40"));
    m_pages.showPage(3);
    QCOMPARE(c("Page4S", QStringLiteral("legend3"))->property("text").toString(), QStringLiteral("Dimmers"));
    m_pages.select(QStringLiteral("Truss"));
    m_pages.showPage(2);
    QCOMPARE(c("Page2N", QStringLiteral("node2Ip"))->property("text").toString(), QStringLiteral("2.0.0.99"));
    // Nothing in this program clears the guard, so this covers every warning since the editor was
    // started.
    QVERIFY(m_editor.guard().warnings().isEmpty());
}

void tst_PlannexEndToEnd::namesWithImagesFetchNothing()
{
    HttpTestServer server;
    // Port 0 lets the system pick a free one, which is read back from the server's QTcpServer
    // child and put into the image address.
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    const quint16 port = server.findChild<QTcpServer*>()->serverPort();
    // The text passes two string literals: C++ turns the escapes into a backslash and a quote, and
    // the script's own literal turns those into a plain quote inside the tag.
    const QString img = QStringLiteral("<img src=\\\"http://127.0.0.1:%1/x.png\\\">").arg(port);
    QVERIFY(m_pages.addProfile(QStringLiteral("Html"), true, QStringLiteral("Relaybox8 Rack MkII"), QStringLiteral("4.3.x")));
    m_editor.call(QStringLiteral("nextButton"), "clicked");
    // Sets the tag on the models directly: both node names, all eight legends and a fixture type.
    // Port 0 also goes to Custom, and its soft-patch pop-up is opened below.
    m_editor.evaluate(QStringLiteral("(function() { var m = preLoader.container.deviceModel; var t = \"%1\";"
                                     " m.firstNode.set_shortName(t); m.secondNode.set_shortName(t);"
                                     " for (var i = 0; i < 8; i++) m.portModel.get(i).set_legend(t);"
                                     " m.portModel.get(0).set_ipMerge('Custom');"
                                     " m.portModel.get(0).softpatchOutput.softPatchModel.fixtureTypes.get(0).set_name(t) })()")
                          .arg(img));
    // Both pages are shown in turn so that the names and legends are really drawn; text that is
    // never shown would load no image.
    m_pages.showPage(2);
    m_pages.showPage(3);
    QMetaObject::invokeMethod(c("Page4N", QStringLiteral("softPatch0")), "buttonClicked");
    QObject* popup = c("Page4N", QStringLiteral("softPatchPopup"));
    QTRY_VERIFY(popup->property("opened").toBool());
    // Raises the amount's signal so that the tree is also exercised while the fixture type carries
    // the tag.
    QMetaObject::invokeMethod(PageDriver::deepFind(popup, QStringLiteral("amountBox")), "liveValueChanged", Q_ARG(int, 2));
    // An image would be fetched asynchronously, so a count taken at once would be 0 in any case.
    // The pause gives a request time to arrive.
    QTest::qWait(1500);
    QCOMPARE(server.requests().size(), 0);
    QMetaObject::invokeMethod(popup, "close");
    // The pop-up is closed before the guard is read, so warnings from closing it count as well.
    QTRY_VERIFY(!popup->property("visible").toBool());
    QVERIFY(m_editor.guard().warnings().isEmpty());
}

QTEST_MAIN(tst_PlannexEndToEnd)
#include "tst_PlannexEndToEnd.moc"
