/*
 * Checks the rules a Project keeps in memory: its state when built and after initProject, which
 * groups conflict over a vid, how PTP, AVB and Manyway switch one another off, and how error bits
 * are set and cleared. The tests build a Project, edit its groups through the global group model
 * and read back flags, rows and signal counts. Groups are addressed by row; after initProject rows
 * 4 to 7 carry vids 400 to 700, and the expected values depend on that.
 */
#include "Project.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

QList<int> flaggedRows(const Project& project)
{
    QList<int> rows;
    for (int i = 0; i < project.get_globalGroupModel()->count(); ++i) {
        if (project.get_globalGroupModel()->at(i)->get_vidError())
            rows << i;
    }
    return rows;
}

// Reads the flag by name through Qt's property system, so one helper serves both ptpEnabled and
// avbEnabled. A name that Group doesn't declare yields an invalid QVariant, which toBool() turns
// into false: a misspelt property gives an empty list and no error.
QList<int> rowsWith(const Project& project, const char* property)
{
    QList<int> rows;
    for (int i = 0; i < project.get_globalGroupModel()->count(); ++i) {
        if (project.get_globalGroupModel()->at(i)->property(property).toBool())
            rows << i;
    }
    return rows;
}

Group* group(const Project& project, int row)
{
    return project.get_globalGroupModel()->at(row);
}

} // namespace

using Edits = QList<QPair<int, int>>;

class tst_Project : public QObject
{
    Q_OBJECT

private slots:
    void constructedEmpty()
    {
        Project project;
        QVERIFY(project.get_name().isEmpty());
        QVERIFY(project.get_projectFolder().isEmpty());
        QCOMPARE(project.get_globalGroupModel()->count(), 0);
        QCOMPARE(project.get_profiles()->count(), 0);
        QVERIFY(project.get_isNew());
        QVERIFY(!project.get_isChanged());
        QVERIFY(!project.hasPtpGroup());
        QCOMPARE(project.getAvbVid(), -1);
        QCOMPARE(project.get_linkCostModel()->count(), 2);
        QCOMPARE(project.get_linkCostModel()->at(0)->get_uid(), QString("Auto (Manyway)"));
        QCOMPARE(project.get_linkCostModel()->at(1)->get_uid(), QString("Path Cost (RSTP)"));
        QCOMPARE(project.get_linkCostModel()->displayRoleName(), QByteArray("name"));
        QCOMPARE(project.get_linkCostModel()->uidRoleName(), QByteArray("uid"));
        QCOMPARE(project.get_workspaceFolder(), QString("/workspace"));
        QCOMPARE(project.get_profilesFolder(), QString("/profiles"));

        // propertyOffset() skips what QObject declares, such as objectName, and moc keeps
        // declaration order. Adding, removing or reordering a property of Project therefore breaks
        // this comparison.
        const QMetaObject& meta = Project::staticMetaObject;
        QStringList names;
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
            names << meta.property(i).name();
        QCOMPARE(names, QStringList({"name", "profiles", "projectFolder", "globalGroupModel", "linkCostModel",
                                     "globalNewPassword", "globalConfirmPassword", "isChanged", "isNew",
                                     "hasPtpGroup", "hasAvbGroup", "hasError"}));
    }

    void initProject()
    {
        Project project;
        // Attached before initProject, so the zero count further down also covers signals sent
        // during set-up.
        QSignalSpy changed(&project, &Project::isChangedChanged);
        project.initProject();
        QCOMPARE(project.get_name(), QString("New Project"));
        QCOMPARE(project.get_globalGroupModel()->count(), 21);
        QCOMPARE(group(project, 20)->get_name(), QString("Group20"));
        QVERIFY(project.hasPtpGroup());
        QVERIFY(!project.hasAvbGroup());
        // -5 is neither a vid nor the -1 that means none, so a value left unwritten would show.
        int vid = -5, domain = -5;
        QString mode;
        project.getPtpInfo(&vid, &domain, &mode);
        QCOMPARE(vid, 1);
        QCOMPARE(domain, 0);
        QCOMPARE(mode, QString("E2E"));
        QCOMPARE(project.getAvbVid(), -1);
        QVERIFY(!project.get_isChanged());
        QVERIFY(project.get_isNew());
        QCOMPARE(int(project.get_hasError()), 0);
        QCOMPARE(changed.count(), 0);

        // Every change of a project property or of a global group marks it.
        project.set_globalNewPassword("secret");
        QVERIFY(project.get_isChanged());
        QCOMPARE(changed.count(), 1);

        // Reset and set up again: 21 groups; set up twice: 42.
        project.resetProject();
        QVERIFY(project.get_name().isEmpty());
        QVERIFY(project.get_globalNewPassword().isEmpty());
        QCOMPARE(project.get_globalGroupModel()->count(), 0);
        project.initProject();
        QCOMPARE(project.get_globalGroupModel()->count(), 21);
        QVERIFY(!project.get_isChanged());
        // The second call appends the same groups without clearing the first ones, so vids now
        // occur twice and Err_G_VID is raised.
        project.initProject();
        QCOMPARE(project.get_globalGroupModel()->count(), 42);
        QCOMPARE(project.get_hasError(), Project::ErrorList(Project::Err_G_VID));
    }

    void nullPointersGetNothing()
    {
        Project project;
        project.initProject();
        int vid = -5, domain = -5;
        QString mode = "x";
        // One null among the three pointers is enough to make the call write nothing: the two
        // valid ones passed with it keep their starting values as well.
        project.getPtpInfo(nullptr, &domain, &mode);
        project.getPtpInfo(&vid, nullptr, &mode);
        project.getPtpInfo(&vid, &domain, nullptr);
        QCOMPARE(vid, -5);
        QCOMPARE(domain, -5);
        QCOMPARE(mode, QString("x"));
    }

    void vidConflicts_data()
    {
        // Pairs of row and new vid, applied in order; {5, 600} gives row 5 the vid that row 6
        // already has.
        QTest::addColumn<Edits>("edits");
        QTest::addColumn<QList<int>>("flagged");
        QTest::addColumn<bool>("outOfRange");  // an ordinary group outside 2 to 4095

        QTest::newRow("Group05 takes Group06's vid") << Edits {{5, 600}} << QList<int> {5, 6} << false;
        QTest::newRow("and back") << Edits {{5, 600}, {5, 500}} << QList<int> {} << false;
        QTest::newRow("three share one vid") << Edits {{5, 700}, {6, 700}} << QList<int> {5, 6, 7} << false;
        QTest::newRow("one of three moves away") << Edits {{5, 700}, {6, 700}, {7, 4000}} << QList<int> {5, 6} << false;
        // No row is flagged, as a shared vid 1 is no conflict, yet Err_G_VID is still raised
        // because 1 lies below the range.
        QTest::newRow("vid 1 never conflicts") << Edits {{5, 1}, {6, 1}} << QList<int> {} << true;
        QTest::newRow("5000") << Edits {{5, 5000}} << QList<int> {} << true;
        QTest::newRow("4095") << Edits {{5, 4095}} << QList<int> {} << false;
    }

    void vidConflicts()
    {
        // The Edits alias is needed here: QFETCH is a macro, and the comma in QPair<int, int>
        // would split its arguments.
        QFETCH(Edits, edits);
        QFETCH(QList<int>, flagged);
        QFETCH(bool, outOfRange);
        Project project;
        project.initProject();
        for (const auto& edit : edits)
            group(project, edit.first)->set_vid(edit.second);
        QCOMPARE(flaggedRows(project), flagged);
        QCOMPARE(project.get_hasError().testFlag(Project::Err_G_VID), !flagged.isEmpty() || outOfRange);
        QVERIFY(project.get_isChanged());
    }

    void ptpAndAvbRules()
    {
        Project project;
        project.initProject();
        // Switched on to tell the two features apart: PTP leaves Manyway on, AVB turns it off.
        group(project, 0)->set_manywayEnabled(true);
        QSignalSpy ptpSignals(&project, &Project::hasPtpGroupChanged);

        group(project, 3)->set_ptpEnabled(true);
        QCOMPARE(rowsWith(project, "ptpEnabled"), QList<int> {3});
        // One edit touches two rows: the PTP group from set-up loses the flag as row 3 gains it,
        // and two signals are counted.
        QCOMPARE(ptpSignals.count(), 2);
        QVERIFY(group(project, 0)->get_manywayEnabled());

        // A single group can hold AVB, so row 4 takes it over from row 5; PTP on row 3 ends too.
        // The vid reported below is that of row 4.
        group(project, 5)->set_avbEnabled(true);
        group(project, 4)->set_avbEnabled(true);
        QCOMPARE(rowsWith(project, "avbEnabled"), QList<int> {4});
        QCOMPARE(rowsWith(project, "ptpEnabled"), QList<int> {});
        QVERIFY(!group(project, 0)->get_manywayEnabled());
        QCOMPARE(project.getAvbVid(), 400);
        QVERIFY(!project.hasPtpGroup());

        // Turning a flag off changes nothing else.
        group(project, 4)->set_avbEnabled(false);
        group(project, 0)->set_manywayEnabled(true);
        group(project, 7)->set_ptpEnabled(true);
        group(project, 7)->set_ptpEnabled(false);
        QCOMPARE(rowsWith(project, "ptpEnabled"), QList<int> {});
        QCOMPARE(rowsWith(project, "avbEnabled"), QList<int> {});
        QVERIFY(group(project, 0)->get_manywayEnabled());
    }

    void updateErrorFlag_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("value");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("after");

        // Err_G_Password has the value 1 and Err_G_VID the value 2, so clearing the vid bit from 3
        // leaves 1. The result column is true when the stored bits really changed.
        QTest::newRow("set password") << 0 << int(Project::Err_G_Password) << true << 0 << true << 1;
        QTest::newRow("set again") << 1 << int(Project::Err_G_Password) << true << 0 << false << 1;
        QTest::newRow("clear clear vid") << 0 << int(Project::Err_G_VID) << false << 0 << false << 0;
        QTest::newRow("clear vid") << 3 << int(Project::Err_G_VID) << false << 0 << true << 1;
        QTest::newRow("shifted") << 0 << int(Project::Err_G_Password) << true << 4 << true << 16;
        // The offset counts modulo 32: 33 shifts by 1 and turns 2 into 4; in the next row -31 also
        // shifts by 1 and turns 1 into 2.
        QTest::newRow("shift modulo 32") << 0 << int(Project::Err_G_VID) << true << 33 << true << 4;
        QTest::newRow("negative shift") << 0 << int(Project::Err_G_Password) << true << -31 << true << 2;
    }

    void updateErrorFlag()
    {
        QFETCH(int, before);
        QFETCH(int, flag);
        QFETCH(bool, value);
        QFETCH(int, offset);
        QFETCH(bool, result);
        QFETCH(int, after);
        Project project;
        project.set_hasError(Project::ErrorList(before));
        project.initProject();
        // Set a second time so that the starting bits hold whatever initProject did to them. A
        // non-zero start may itself mark the project, hence the loose check that follows.
        project.set_hasError(Project::ErrorList(before));
        QVERIFY(!project.get_isChanged() || before != 0);
        QSignalSpy spy(&project, &Project::hasErrorChanged);
        const bool isChangedBefore = project.get_isChanged();
        QCOMPARE(project.updateErrorFlag(Project::ErrorType(flag), value, offset), result);
        QCOMPARE(int(project.get_hasError()), after);
        QCOMPARE(spy.count(), result ? 1 : 0);
        QCOMPARE(project.get_isChanged(), isChangedBefore || result);
    }
};

QTEST_MAIN(tst_Project)
#include "tst_Project.moc"
