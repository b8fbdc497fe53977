/*
 * Tests DeviceModel through Console, a small subclass that owns a child Outlet and passes both
 * itself and the child to connectProperties(). From then on a change to a tracked property runs
 * updateHandler(), which logs a debug line, and isChanged turns true. The bits in hasError follow
 * a separate path: the update calls return whether the bits changed, and isChanged stays as it
 * was. Each table row gets a fresh Console, so no model state passes from one row to the next.
 */
#include "../LogCapture.h"
#include "DeviceModel.h"
#include "QmlPropertyHelpers.h"

#include <QSignalSpy>
#include <QtTest>

// A child item with one tracked setting and two validation marks.
class Outlet : public QObject
{
    Q_OBJECT
    PLAN_WRITABLE_PROPERTY(int, level)
    PLAN_WRITABLE_PROPERTY(bool, vidError)
    PLAN_WRITABLE_PROPERTY(bool, universeError)
};

class Console : public DeviceModel
{
    Q_OBJECT
    PLAN_WRITABLE_PROPERTY(int, channels)
    PLAN_WRITABLE_PROPERTY(bool, isExpanded)

public:
    Console()
    {
        // The tests expect name, version and channels to count as changes but isExpanded not to,
        // although Console declares channels and isExpanded in the same way.
        connectProperties(this);
        connectProperties(&outlet);
        // A null object has to be tolerated. Each test here builds a Console, so a crash in this
        // call would stop them all.
        connectProperties(nullptr);
    }
    void writeToJson(QJsonObject& json) override { json.insert("channels", get_channels()); }
    bool copyPorts(int, int) override { return false; }

    Outlet outlet;
};

class tst_DeviceModel : public QObject
{
    Q_OBJECT

private slots:
    void newModel()
    {
        Console model;
        // A new model counts as changed from the start, which is why dirtyTracking() resets the
        // flag before it edits.
        QVERIFY(model.get_isChanged());
        QCOMPARE(int(model.get_hasError()), 0);
        QVERIFY(model.get_version().isNull());
        QCOMPARE(model.getVersion(), QString());
        QVERIFY(QMetaType::type("DeviceModel::ErrorList") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("DeviceModel::ErrorType") != QMetaType::UnknownType);
    }

    void versionText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("result");
        // Parsing stops at the first part that is not a number: 2.6.x gives the segments 2 and 6.
        QTest::newRow("suffix ignored") << "" << "2.6.x" << true << "2.6";
        // QVersionNumber keeps trailing zeros and treats 2.7 and 2.7.0 as unequal, so the setter
        // reports a change. versionGreaterOrEqual() ranks the same pair as equal.
        QTest::newRow("trailing zero is a different value") << "2.7" << "2.7.0" << true << "2.7.0";
        QTest::newRow("same value") << "2.7" << "2.7" << false << "2.7";
        QTest::newRow("no leading number") << "2.7" << "beta" << true << "";
    }
    void versionText()
    {
        QFETCH(QString, stored);
        QFETCH(QString, text);
        QFETCH(bool, changed);
        QFETCH(QString, result);
        Console model;
        model.set_version(stored);
        QSignalSpy spy(&model, &DeviceModel::versionChanged);
        QCOMPARE(model.set_version(text), changed);
        QCOMPARE(spy.count(), changed ? 1 : 0);
        QCOMPARE(model.getVersion(), result);
    }

    void versionGreaterOrEqual_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("result");
        QTest::newRow("trailing zero, longer first") << "2.7.0" << "2.7" << true;
        QTest::newRow("trailing zero, shorter first") << "2.7" << "2.7.0" << true;
        QTest::newRow("lower") << "2.6.9" << "2.7" << false;
        // Segments compare as numbers: 10 is above 9, so the last segment of 4.9.9 no longer
        // matters. Compared as text, 4.10 would come out lower.
        QTest::newRow("higher segment") << "4.10" << "4.9.9" << true;
        QTest::newRow("both empty") << "" << "" << true;
        QTest::newRow("empty against version") << "" << "2.7" << false;
    }
    void versionGreaterOrEqual()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, result);
        Console model;
        // Gives the model a version that appears in none of the rows: the result has to come from
        // the two arguments.
        model.set_version("1.0");
        QCOMPARE(model.versionGreaterOrEqual(from, to), result);
    }

    void updateErrorFlag_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("value");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<quint32>("after");
        QTest::newRow("clear a clear flag") << 0 << int(DeviceModel::Err_S_VID) << false << 0 << false << 0u;
        QTest::newRow("set") << 0 << int(DeviceModel::Err_S_VID) << true << 0 << true << 0x80000u;
        QTest::newRow("set again") << 0x80000 << int(DeviceModel::Err_S_VID) << true << 0 << false << 0x80000u;
        QTest::newRow("clear keeps others") << 0x80004 << int(DeviceModel::Err_S_VID) << false << 0 << true << 0x4u;
        // The offset shifts the flag left by one bit per row: 0x800 << 3 is 0x4000.
        QTest::newRow("row offset") << 0 << int(DeviceModel::Err_N_UniverseIp0) << true << 3 << true << 0x4000u;
        // 35 modulo 32 is 3, so this is the same bit as in the row above.
        QTest::newRow("offset modulo 32") << 0 << int(DeviceModel::Err_N_UniverseIp0) << true << 35 << true << 0x4000u;
        // An offset of -1 wraps to a shift by 31, which moves the lowest bit to the top. The
        // expected value is unsigned because 0x80000000 is too large for a positive int.
        QTest::newRow("negative offset") << 0 << int(DeviceModel::Err_N_Universe) << true << -1 << true << 0x80000000u;
        // Shifting by 31 pushes the flag out of the 32 bits and leaves an empty mask, so nothing
        // changes and no signal is due.
        QTest::newRow("bits shifted out") << 0 << int(DeviceModel::Err_S_Password) << true << 31 << false << 0u;
    }
    void updateErrorFlag()
    {
        QFETCH(int, before);
        QFETCH(int, flag);
        QFETCH(bool, value);
        QFETCH(int, offset);
        QFETCH(bool, changed);
        QFETCH(quint32, after);
        Console model;
        // QFlag carries the raw integer into the flag type. This happens before the spy exists, so
        // the starting value adds no signal.
        model.set_hasError(DeviceModel::ErrorList(QFlag(before)));
        QSignalSpy spy(&model, &DeviceModel::hasErrorChanged);
        QCOMPARE(model.updateErrorFlag(DeviceModel::ErrorType(flag), value, offset), changed);
        QCOMPARE(quint32(int(model.get_hasError())), after);
        QCOMPARE(spy.count(), changed ? 1 : 0);
    }

    void shortFormsOfUpdateErrorFlag()
    {
        Console model;
        QVERIFY(model.updateErrorFlag(DeviceModel::Err_N_Password));
        QVERIFY(!model.updateErrorFlag(DeviceModel::Err_N_Password));
        QVERIFY(model.updateErrorFlag(DeviceModel::Err_N_Password, false));
        QCOMPARE(int(model.get_hasError()), 0);
    }

    // Every universe field reports the one flag under its own name: the flag
    // stays while any of them is in error.
    void fieldsShareAFlag()
    {
        Console model;
        QSignalSpy spy(&model, &DeviceModel::hasErrorChanged);
        QVERIFY(model.updateFieldErrorFlag(DeviceModel::Err_N_UniverseInvalid, true, "universe0"));
        QVERIFY(!model.updateFieldErrorFlag(DeviceModel::Err_N_UniverseInvalid, true, "triggerUniverse"));
        QVERIFY(!model.updateFieldErrorFlag(DeviceModel::Err_N_UniverseInvalid, false, "universe0"));
        QVERIFY(model.get_hasError().testFlag(DeviceModel::Err_N_UniverseInvalid));
        QVERIFY(model.updateFieldErrorFlag(DeviceModel::Err_N_UniverseInvalid, false, "triggerUniverse"));
        QCOMPARE(int(model.get_hasError()), 0);
        // Four calls, two signals: the first report raises the flag and the last withdrawal clears
        // it.
        QCOMPARE(spy.count(), 2);
        // A field's report touches no other flag.
        model.updateErrorFlag(DeviceModel::Err_N_Password, true);
        model.updateFieldErrorFlag(DeviceModel::Err_N_UniverseInvalid, false, "universe3r");
        QCOMPARE(int(model.get_hasError()), int(DeviceModel::Err_N_Password));
    }

    void dirtyTracking_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("tracked");
        QTest::newRow("base name") << "model" << QByteArray("name") << QVariant("Desk") << true;
        QTest::newRow("base version") << "model" << QByteArray("version") << QVariant::fromValue(QVersionNumber(3)) << true;
        QTest::newRow("own property") << "model" << QByteArray("channels") << QVariant(12) << true;
        QTest::newRow("excluded own property") << "model" << QByteArray("isExpanded") << QVariant(true) << false;
        QTest::newRow("error flags") << "model" << QByteArray("hasError") << QVariant::fromValue(DeviceModel::ErrorList(DeviceModel::Err_S_Ip)) << false;
        QTest::newRow("child setting") << "outlet" << QByteArray("level") << QVariant(7) << true;
        QTest::newRow("child vidError") << "outlet" << QByteArray("vidError") << QVariant(true) << false;
        QTest::newRow("child universeError") << "outlet" << QByteArray("universeError") << QVariant(true) << false;
        // objectName comes from QObject and not from Outlet itself, so it stays untracked.
        QTest::newRow("child inherited objectName") << "outlet" << QByteArray("objectName") << QVariant("o") << false;
    }
    void dirtyTracking()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(bool, tracked);
        Console model;
        model.set_isChanged(false);
        QSignalSpy spy(&model, &DeviceModel::isChangedChanged);
        QObject* object = target == "model" ? static_cast<QObject*>(&model) : &model.outlet;
        // setProperty() returns false for a name that is not a declared property, so a typo fails
        // here instead of passing as an untracked row.
        QVERIFY(object->setProperty(property, value));
        QCOMPARE(model.get_isChanged(), tracked);
        QCOMPARE(spy.count(), tracked ? 1 : 0);
    }

    void updateHandlerLogsInItsCategory_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("by default") << QString() << QStringList();
        QTest::newRow("switch lines on") << "plannex.switch.debug=true" << QStringList{"UPDATE"};
        QTest::newRow("other lines on") << "plannex.node.debug=true" << QStringList();
    }

    // Every edit runs the handler: its line is a diagnostic one, silent
    // unless asked for.
    void updateHandlerLogsInItsCategory()
    {
        QFETCH(QString, rules);
        QFETCH(QStringList, lines);
        QLoggingCategory::setFilterRules(rules);
        Console model;
        QSignalSpy spy(&model, &DeviceModel::isChangedChanged);
        {
            LogCapture log;
            // One direct call and one through the property change, hence the expected lines twice
            // below.
            model.updateHandler();
            model.set_channels(4);
        }
        // Filter rules are global to the process. They are reset before the checks because a
        // failing QCOMPARE returns at once and would leave them in force for later tests.
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(LogCapture::lines(), lines + lines);
        QVERIFY(model.get_isChanged());
        // isChanged was already true in the new model, so the handler has nothing to signal.
        QCOMPARE(spy.count(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_DeviceModel)
#include "tst_DeviceModel.moc"
