/*
 * Checks the tree that groups the 512 channel rows of a soft patch into collapsible branches. The
 * model is a flat list: a branch is one row, and expanding it inserts its children right behind
 * it, so the row numbers of later branches shift. The children are the soft patch's own row
 * objects, so an edit through the tree shows up in get_port(). sortPerFixture() replaces the
 * branches, changeBranch() and updateAllBranches() edit children, and updateBranchMode() then
 * brings the mode shown on a branch up to date. Layouts are compared as texts built by describe().
 */
#include "TreeModel.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Collects the "outside range" diagnostic lines while it lives.
struct OutsideRangeLog {
    static QStringList& lines()
    {
        // qInstallMessageHandler() takes a plain function, which cannot reach an instance, so the
        // lines live in a static list. They stay readable after the log object is gone.
        static QStringList collected;
        return collected;
    }
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        // Other messages are dropped, not passed on to the previous handler, for as long as the
        // object lives.
        if (message.startsWith(QLatin1String("outside range")))
            lines().append(message);
    }
    QtMessageHandler previous;
    // The list is shared by all instances and cleared here, so that lines from an earlier data row
    // do not count.
    OutsideRangeLog() : previous(qInstallMessageHandler(handler)) { lines().clear(); }
    ~OutsideRangeLog() { qInstallMessageHandler(previous); }
};

// "label first-last" for every branch, from its children's channel texts.
QStringList describe(TreeModel& tree)
{
    QStringList result;
    for (int row = 0; row < tree.count(); ++row) {
        const DmxPort* branch = tree.at(row);
        // Channel rows of expanded branches are in the same list and are skipped.
        if (!branch->get_isParent())
            continue;
        QString text = branch->get_channel();
        // A branch may have no children; it then yields its label alone, as in "All channels:
        // [514]", and child(0) is not asked for.
        if (branch->childCount() > 0)
            text += QStringLiteral(" %1-%2").arg(branch->child(0)->get_channel(),
                                                 branch->child(branch->childCount() - 1)->get_channel());
        result.append(text);
    }
    return result;
}

QStringList childTexts(const DmxPort* branch, const char* property)
{
    QStringList texts;
    // Reading by property name lets one helper serve source1, source2, trigger and mode.
    for (const DmxPort* child : branch->childRows())
        texts.append(child->property(property).toString());
    return texts;
}

// A tree with one fixture branch of `n` channels from channel 1, at row 0.
void makeOneBranch(TreeModel& tree, int n)
{
    // In order: name, hide start, start, channels, hide fixtures, amount, hide offset, offset,
    // hide remaining. An offset equal to the channel count leaves no gap behind the fixture.
    tree.sortPerFixture(QStringLiteral("F"), true, 1, n, false, 1, true, n, true);
}

void processDeferredDeletes()
{
    // deleteLater() waits for an event loop, and none gets to run inside these test slots. Sending
    // the deferred deletes here lets a test see at once which objects went and which stayed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class tst_TreeModel : public QObject
{
    Q_OBJECT

private slots:
    // The lines these tests read are diagnostic lines, off by default.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("plannex.node.debug=true")); }

    void newTreeIsOneCollapsedBranch()
    {
        TreeModel tree;
        QCOMPARE(tree.count(), 1);
        const DmxPort* all = tree.at(0);
        QCOMPARE(all->get_channel(), QStringLiteral("All channels"));
        QCOMPARE(all->get_branchType(), QStringLiteral("remaining"));
        QVERIFY(all->get_isParent());
        QVERIFY(!all->get_isExpanded());
        QCOMPARE(all->childCount(), 512);
        // The mode property of the branch is still empty, whereas getBranchMode() already gives
        // the children's common mode. For a row outside the list it gives an empty text.
        QCOMPARE(all->get_mode(), QString());
        QCOMPARE(tree.getBranches(), QList<int> {0});
        QCOMPARE(tree.getBranches(QStringLiteral("fixture")), QList<int> {});
        QCOMPARE(tree.getBranchMode(0), QStringLiteral("LTP"));
        QCOMPARE(tree.getBranchMode(1), QString());
    }

    void expandAndCollapse_data()
    {
        QTest::addColumn<bool>("oneBlock");
        // Expected number of rowsInserted signals for the 512 channels; collapsing must give as
        // many rowsRemoved signals.
        QTest::addColumn<int>("insertions");
        QTest::newRow("row by row") << false << 512;
        QTest::newRow("one block") << true << 1;
    }

    void expandAndCollapse()
    {
        QFETCH(bool, oneBlock);
        QFETCH(int, insertions);
        TreeModel tree;
        QSignalSpy inserted(&tree, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&tree, &QAbstractItemModel::rowsRemoved);
        QSignalSpy expanded(tree.at(0), &DmxPort::isExpandedChanged);
        // The overload taking a row number inserts the children as one block, the one taking an
        // index inserts them row by row. Both must end in the same state.
        const auto toggle = [&](int row) {
            return oneBlock ? tree.toggleExpanded(row) : tree.toggleExpanded(tree.index(row));
        };

        QVERIFY(toggle(0));
        QCOMPARE(tree.count(), 513);
        QCOMPARE(inserted.count(), insertions);
        QVERIFY(tree.at(0)->get_isExpanded());
        // One change of state gives one signal, however many insertions it took.
        QCOMPARE(expanded.count(), 1);
        // Pointers are compared, not texts: the tree has to show the very objects of the soft
        // patch.
        for (int row = 1; row <= 512; ++row)
            QCOMPARE(tree.at(row), tree.get_softPatchModel()->get_port()->at(row - 1));
        QCOMPARE(tree.getParent(tree.at(100)), tree.at(0));

        QVERIFY(!toggle(5)); // a channel row is no branch
        // Row 600 lies behind the 513 rows and is refused.
        QVERIFY(!toggle(600));
        QCOMPARE(tree.count(), 513);

        QVERIFY(toggle(0));
        QCOMPARE(tree.count(), 1);
        QCOMPARE(removed.count(), insertions);
        QVERIFY(!tree.at(0)->get_isExpanded());
        // The channel rows stay with the soft patch.
        processDeferredDeletes();
        QCOMPARE(tree.get_softPatchModel()->get_port()->count(), 512);
        QCOMPARE(tree.get_softPatchModel()->get_port()->at(0)->get_channel(), QStringLiteral("1"));
    }

    void sortPerFixture_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("offset");
        // Names the groups to hide; the test searches it for "start", "fixtures", "offset" and
        // "remaining".
        QTest::addColumn<QString>("hidden");
        QTest::addColumn<QStringList>("branches");
        QTest::addColumn<QStringList>("outside");

        // The fixtures start 6 apart, at 1, 7 and 13. With 4 channels used, 6 - 4 = 2 are left for
        // the offset branch behind each one. The remaining branch begins at 1 + 3 * 6 = 19.
        QTest::newRow("three fixtures with gaps")
            << 1 << 4 << 3 << 6 << QString()
            << QStringList {"Fixture A 1: [1] 1-4", "Offset 1: [5] 5-6", "Fixture A 2: [7] 7-10",
                            "Offset 2: [11] 11-12", "Fixture A 3: [13] 13-16", "Offset 3: [17] 17-18",
                            "Remaining : [19] 19-512"}
            << QStringList {};
        // Start 10 leaves 9 channels in front. With no fixtures the rest is labelled "All
        // channels" instead of "Remaining".
        QTest::newRow("start offset and no fixtures")
            << 10 << 10 << 0 << 10 << QString()
            << QStringList {"Start offset 9 1-9", "All channels: [10] 10-512"} << QStringList {};
        QStringList past;
        // The logged positions count from 0. Fixture 52 starts at channel 1 + 51 * 10 = 511 and
        // would reach 520, so channels 513 to 520, positions 512 to 519, give one line each.
        for (int p = 512; p <= 519; ++p)
            past << QStringLiteral("outside range fixtureGroup %1").arg(p);
        QStringList full;
        for (int i = 0; i < 52; ++i)
            full << QStringLiteral("Fixture A %1: [%2] %2-%3").arg(i + 1).arg(1 + 10 * i).arg(qMin(512, 10 + 10 * i));
        // The offset equals the channel count, so there are no offset branches. The next free
        // channel would be 521, so there is no remaining branch either.
        QTest::newRow("52nd fixture runs past the end") << 1 << 10 << 52 << 10 << QString() << full << past;
        // The remaining branch starts at 3 + 2 * 4 = 11, although channels 3 to 10 are shown
        // nowhere.
        QTest::newRow("hidden fixtures still move the remaining start")
            << 3 << 4 << 2 << 4 << "fixtures" << QStringList {"Start offset 2 1-2", "Remaining : [11] 11-512"}
            << QStringList {};
        // Channels 7 to 9 and 12 to 14 belong to no branch here; the remaining start is still 5 +
        // 2 * 5 = 15.
        QTest::newRow("hidden start and offsets")
            << 5 << 2 << 2 << 5 << "start offset"
            << QStringList {"Fixture A 1: [5] 5-6", "Fixture A 2: [10] 10-11", "Remaining : [15] 15-512"}
            << QStringList {};
        // An offset smaller than the channel count makes fixtures overlap: channels 3 and 4 are
        // children of both. There is no gap, so no offset branch arises even though offsets are
        // not hidden.
        QTest::newRow("overlapping fixtures share rows")
            << 1 << 4 << 2 << 2 << "remaining" << QStringList {"Fixture A 1: [1] 1-4", "Fixture A 2: [3] 3-6"}
            << QStringList {};
        // 514 is behind the last channel. The branch is still made, but without children.
        QTest::newRow("start beyond the patch")
            << 514 << 4 << 0 << 4 << "start" << QStringList {"All channels: [514]"} << QStringList {};
    }

    void sortPerFixture()
    {
        QFETCH(int, start);
        QFETCH(int, channels);
        QFETCH(int, amount);
        QFETCH(int, offset);
        QFETCH(QString, hidden);
        QFETCH(QStringList, branches);
        QFETCH(QStringList, outside);
        TreeModel tree;
        // A QPointer turns null when its object is deleted, which shows further down that sorting
        // got rid of the old branch.
        QPointer<DmxPort> oldBranch = tree.at(0);
        // Must be in place before sorting, which writes the lines.
        OutsideRangeLog log;
        tree.sortPerFixture(QStringLiteral("Fixture A"), hidden.contains("start"), start, channels,
                            hidden.contains("fixtures"), amount, hidden.contains("offset"), offset,
                            hidden.contains("remaining"));
        QCOMPARE(describe(tree), branches);
        QCOMPARE(OutsideRangeLog::lines(), outside);
        for (int row = 0; row < tree.count(); ++row) {
            QVERIFY(!tree.at(row)->get_isExpanded());
            // A branch without children is left out, as it has no rows to take a mode from.
            if (tree.at(row)->childCount() > 0)
                QCOMPARE(tree.at(row)->get_mode(), QStringLiteral("LTP")); // modes refreshed
        }
        processDeferredDeletes();
        QVERIFY(oldBranch.isNull());
        // The channel rows were children of the deleted branch and must outlive it.
        QCOMPARE(tree.get_softPatchModel()->get_port()->count(), 512);
    }

    void changeBranch_data()
    {
        QTest::addColumn<int>("children");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("branchValue");

        // The range is spread over the children with both ends kept: (10 - 1) / (4 - 1) = 3 per
        // step.
        QTest::newRow("range wider than the children")
            << 4 << "source1" << "1-10" << QStringList {"1", "4", "7", "10"} << "1-10";
        // With fewer values than children, values repeat: 12 / 4 = 3 children per value.
        QTest::newRow("range narrower, equal steps")
            << 12 << "source2" << "1-4" << QString("1 1 1 2 2 2 3 3 3 4 4 4").split(' ') << "1-4";
        // 10 / 4 is cut to 2 children per value. The two children left over take the last value,
        // so "4" appears four times.
        QTest::newRow("range narrower, last value repeats")
            << 10 << "source1" << "1-4" << QString("1 1 2 2 3 3 4 4 4 4").split(' ') << "1-4";
        QTest::newRow("one per child") << 8 << "source1" << "101-108"
                                       << QString("101 102 103 104 105 106 107 108").split(' ') << "101-108";
        // A single child leaves no steps to spread over, so it takes the start of the range.
        QTest::newRow("single child takes the first") << 1 << "source1" << "5-9" << QStringList {"5"} << "5-9";
        QTest::newRow("one value") << 3 << "source2" << "5" << QStringList {"5", "5", "5"} << "5";
        // A source without a number becomes 0 on the children, while the branch keeps the text as
        // entered.
        QTest::newRow("no number on a source") << 2 << "source1" << "-" << QStringList {"0", "0"} << "-";
        // An end below the start is not spread; the children take the first number.
        QTest::newRow("range downwards") << 2 << "source1" << "9-3" << QStringList {"9", "9"} << "9-3";
        QTest::newRow("trigger channel") << 2 << "trigger" << "7" << QStringList {"7", "7"} << "7";
        // For a trigger, "-" means none and reaches the children unchanged, unlike on a source.
        QTest::newRow("no trigger") << 2 << "trigger" << "-" << QStringList {"-", "-"} << "-";
        QTest::newRow("empty range is no trigger") << 2 << "trigger" << "5-5" << QStringList {"-", "-"} << "5-5";
        QTest::newRow("trigger range") << 3 << "trigger" << "1-3" << QStringList {"1", "2", "3"} << "1-3";
    }

    void changeBranch()
    {
        QFETCH(int, children);
        QFETCH(QString, role);
        QFETCH(QString, value);
        QFETCH(QStringList, expected);
        QFETCH(QString, branchValue);
        TreeModel tree;
        makeOneBranch(tree, children);
        QCOMPARE(tree.count(), 1);
        tree.changeBranch(tree.index(0), value, role);
        // The temporary from toUtf8() lives until the end of the full expression, so the pointer
        // stays valid during the call.
        QCOMPARE(childTexts(tree.at(0), role.toUtf8().constData()), expected);
        QCOMPARE(tree.at(0)->property(role.toUtf8().constData()).toString(), branchValue);
    }

    void changeBranchModeLeavesTheBranchToUpdateBranchMode()
    {
        TreeModel tree;
        makeOneBranch(tree, 4);
        tree.changeBranch(tree.index(0), QStringLiteral("HTP"), QStringLiteral("mode"));
        QCOMPARE(childTexts(tree.at(0), "mode"), QStringList({"HTP", "HTP", "HTP", "HTP"}));
        QCOMPARE(tree.at(0)->get_mode(), QStringLiteral("LTP"));
        // A mode edit reaches the children alone, so this call has to follow before the branch
        // shows it. Children that differ give "Mixed".
        tree.updateBranchMode();
        QCOMPARE(tree.at(0)->get_mode(), QStringLiteral("HTP"));
        tree.at(0)->child(2)->set_mode(QStringLiteral("Zero"));
        tree.updateBranchMode();
        QCOMPARE(tree.at(0)->get_mode(), QStringLiteral("Mixed"));

        tree.changeBranch(tree.index(0), QStringLiteral("5"), QStringLiteral("source1"));
        tree.changeBranch(QModelIndex(), QStringLiteral("9"), QStringLiteral("source1"));
        // A channel row has an index only while its branch is expanded. Neither the invalid index
        // above nor the channel row below may change anything, so the 5 set before them stays.
        tree.toggleExpanded(0);
        tree.changeBranch(tree.index(1), QStringLiteral("9"), QStringLiteral("source1")); // a channel row
        QCOMPARE(childTexts(tree.at(0), "source1"), QStringList({"5", "5", "5", "5"}));
    }

    void updateAllBranchesEditsTheSameChildOfEveryFixture()
    {
        TreeModel tree;
        tree.sortPerFixture(QStringLiteral("Fixture A"), true, 1, 4, false, 3, true, 6, false);
        QCOMPARE(tree.getBranches(QStringLiteral("fixture")), QList<int>({0, 1, 2}));
        QVERIFY(tree.toggleExpanded(1)); // Fixture A 2, channels 7 to 10
        // Row 1 is the branch, so row 1 + 3 is its third child, channel 7 + 2 = 9. The third
        // children of the other fixtures are 1 + 2 = 3 and 13 + 2 = 15, and they are edited
        // although collapsed.
        const QModelIndex third = tree.index(1 + 3);
        QCOMPARE(tree.at(third.row())->get_channel(), QStringLiteral("9"));
        tree.updateAllBranches({third}, QStringLiteral("9"), QStringLiteral("trigger"));
        const auto* rows = tree.get_softPatchModel()->get_port();
        for (int channel : {3, 9, 15})
            QCOMPARE(rows->at(channel - 1)->get_trigger(), QStringLiteral("9"));
        // A neighbour inside the fixture and the first channel of the remaining branch stay as
        // they were.
        QCOMPARE(rows->at(8 - 1)->get_trigger(), QStringLiteral("-"));
        QCOMPARE(rows->at(19 - 1)->get_trigger(), QStringLiteral("-"));
        tree.updateAllBranches({}, QStringLiteral("1"), QStringLiteral("trigger"));
        // QObject::setProperty() would add an unknown name as a dynamic property, so the check
        // below makes sure that none came into being.
        tree.updateAllBranches({third}, QStringLiteral("1"), QStringLiteral("noSuchProperty"));
        QVERIFY(!rows->at(2)->property("noSuchProperty").isValid());
    }

    void openPopupMultipleFixtures()
    {
        TreeModel tree;
        tree.sortPerFixture(QStringLiteral("Fixture A"), true, 1, 4, false, 3, true, 4, true);
        QVERIFY(!tree.openPopupMultipleFixtures({})); // nothing expanded
        // The popup needs one expanded fixture and a selection of channel rows alone. A selected
        // branch row or a second expanded fixture turns the answer to false.
        tree.toggleExpanded(0);
        QVERIFY(tree.openPopupMultipleFixtures({tree.index(1), tree.index(2)}));
        QVERIFY(!tree.openPopupMultipleFixtures({tree.index(1), tree.index(0)})); // a branch row selected
        tree.toggleExpanded(5); // Fixture A 2 after the four rows of the first
        QVERIFY(!tree.openPopupMultipleFixtures({tree.index(1)}));
    }

    void setDataByRoleName_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("writable") << "source2" << 1 << true;
        QTest::newRow("object role") << "qtObject" << 1 << false;
        QTest::newRow("unknown name") << "volume" << 1 << false;
        QTest::newRow("read-only") << "branchType" << 1 << false;
        // Row -1 is turned into an invalid QModelIndex by the test.
        QTest::newRow("invalid index") << "source2" << -1 << false;
    }

    void setDataByRoleName()
    {
        QFETCH(QString, role);
        QFETCH(int, row);
        QFETCH(bool, accepted);
        TreeModel tree;
        // Without this, row 1 would not exist and even the writable case would be refused.
        tree.toggleExpanded(0);
        QSignalSpy changed(&tree, &QAbstractItemModel::dataChanged);
        const QModelIndex target = row < 0 ? QModelIndex() : tree.index(row);
        QCOMPARE(tree.set_Data(target, QStringLiteral("77"), role), accepted);
        // A refused edit must not signal, or views would refresh for nothing.
        QCOMPARE(changed.count(), accepted ? 1 : 0);
        if (accepted)
            QCOMPARE(tree.at(row)->get_source2(), QStringLiteral("77"));
    }

    void selectBranchCoversItsShownChildren()
    {
        TreeModel tree;
        makeOneBranch(tree, 4);
        // Collapsed children have no rows, so there is nothing to select. Once expanded, rows 1 to
        // 4 are selected, without the branch row itself.
        QVERIFY(tree.selectBranch(tree.index(0)).isEmpty());
        tree.toggleExpanded(0);
        const QItemSelection selection = tree.selectBranch(tree.index(0));
        QCOMPARE(selection.indexes().size(), 4);
        QCOMPARE(selection.indexes().first().row(), 1);
        // Both ends belong to the range: rows 1, 2 and 3.
        QCOMPARE(tree.selectRange(tree.index(1), tree.index(3)).indexes().size(), 3);
    }

    void treeFromDocumentStartsAgainWithAllChannels()
    {
        TreeModel tree;
        tree.get_softPatchModel()->get_port()->at(3)->set_source1(QStringLiteral("40"));
        // Gives the tree a layout of several branches. The copy must come up with one branch all
        // the same, while the edited source returns with the soft patch.
        tree.sortPerFixture(QStringLiteral("Fixture A"), false, 1, 4, false, 3, false, 6, false);
        QJsonObject json;
        tree.writeToJson(json);
        TreeModel copy(json);
        QCOMPARE(copy.count(), 1);
        QCOMPARE(copy.at(0)->childCount(), 512);
        QCOMPARE(copy.get_softPatchModel()->get_port()->at(3)->get_source1(), QStringLiteral("40"));
    }
};

QTEST_GUILESS_MAIN(tst_TreeModel)
#include "tst_TreeModel.moc"
