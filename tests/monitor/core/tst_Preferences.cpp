/*
 * Tests the preference store and its dialog from end to end: the defaults of a first start, edits
 * made through the real widgets, and the copying of settings between stores. One table of keys
 * drives both the default checks and the edit checks, with helpers that read or set a widget
 * according to its class. The tests share one Preferences instance and one application store and
 * run in the order they are declared, so the first-start checks must come before those that write.
 * The copy tests work on INI files in a temporary directory instead.
 */
#include "PrefTabDmxView1.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "Prompt.h"

#include <QApplication>
#include <QButtonGroup>
#include <QColor>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

namespace {

// One preference key. Item, group and key together reach the value a page holds; group and key
// alone name it in the settings.
struct Row {
    const char *item;
    const char *group;
    const char *key;
    // The type counts as well as the value: the page must hold the key in this very type, as with
    // the unsigned 0u of logSequenceNo.
    QVariant value;
    const char *widget; // the widget that edits the key; none when it has no widget of its own
    // Left invalid where widget is null, since such a row is never edited.
    QVariant edited;    // a value other than the default, set through the widget
};

// Every key a page holds, with its default, by entry and group.
const QList<Row> &defaultTable()
{
    // Built on the first call and then shared, so the references the tests loop over stay valid.
    // firstStartStoresNoOtherKey compares these rows with the whole store, so a key that a page
    // newly writes at first start needs a row here.
    static const QList<Row> rows = {
        {"Env", "Environment", "widgetArtNetUniv", true, "checkBoxArtNetUniv", false},
        {"Env", "Environment", "widgetArtNetLog", true, "checkBoxArtNetLog", false},
        {"Env", "Environment", "widgetArtNetStats", true, "checkBoxArtNetStats", false},
        {"Env", "Environment", "widgetDmxGen", true, "checkBoxDmxGen", false},
        {"Env", "Environment", "widgetRdmDev", true, "checkBoxRdmDev", false},
        {"Env", "Environment", "widgetLampPatch", true, "checkBoxLampPatch", false},
        {"Env", "Environment", "widgetLampLib", true, "checkBoxLampLib", false},
        {"Env", "Environment", "widgetNetworkDev", true, "checkBoxNetworkDev", false},
        {"Env", "Environment", "language", QString("en"), "languageComboBox", QString("nl")},
        {"Env", "Environment", "defaultStyle", 1, nullptr, QVariant()},
        {"Env", "EnvAuto", "autoLoadProject", false, "projectAutoLoadCheckBox", true},
        {"Env", "EnvAuto", "autoSaveProject", false, "projectAutoSaveCheckBox", true},
        {"Env", "EnvAuto", "dontAskToSave", false, "dontAskToSaveCheckBox", true},
        {"DmxView", "DmxViewPref", "dockableDmxView", false, "dockDmxCheckBox", true},
        {"DmxView", "DmxViewPref", "showBars", false, "checkBoxShowBars", true},
        {"DmxView", "DmxViewPref", "showFunction", false, "checkBoxShowFunction", true},
        {"DmxView", "DmxViewPref", "alignVal", 12, "spinBoxAlign", 16},
        {"DmxView", "DmxViewPref", "offsetVal", 0, "spinBoxOffset", 3},
        {"DmxView", "DmxViewPref", "viewBackground", QColor("#666666"), "backgroundColorButton", QColor("#010203")},
        {"DmxView", "DmxViewPref", "channelTextColor", QColor("#ffffff"),
         "channelTextColorButton", QColor("#040506")},
        {"DmxView", "DmxViewPref", "alternateChannelColor", QColor("#ffff00"),
         "alternateColorButton", QColor("#070809")},
        {"DmxView", "DmxViewPref", "unpatchedChannelColor", QColor("#000000"),
         "unpatchedColorButton", QColor("#0a0b0c")},
        {"DmxView", "DmxViewPref", "channelBarColor", QColor("#ffa500"), "channelBarColorButton", QColor("#0d0e0f")},
        {"DmxView", "DmxViewPref", "channelModeColor", QColor("#ff0000"),
         "channelModeColorButton", QColor("#101112")},
        {"DmxView", "DmxViewPref", "flickerBackgroundColor", QColor("#afc0e9"),
         "flickerBackgroundColorButton", QColor("#131415")},
        {"DmxView", "DmxViewPref", "flickerOverColor", QColor("#336600"),
         "flickerOverColorButton", QColor("#161718")},
        {"DmxView", "DmxViewPref", "flickerBelowColor", QColor("#152d46"),
         "flickerBelowColorButton", QColor("#191a1b")},
        {"DmxView", "DmxViewPref", "flickerEqualColor", QColor("#ff0000"),
         "flickerEqualColorButton", QColor("#1c1d1e")},
        {"DmxView", "DmxViewPref", "refreshSync", false, "checkBoxSync", true},
        {"DmxView", "DmxViewPref", "refreshFps", 20, "spinBoxFps", 30},
        {"DmxView", "DmxViewPref", "openGL", false, "openGLCheckBox", true},
        {"Rdm", "RdmGeneralPref", "enableRdmStartup", true, "checkBoxEnableRdm", false},
        {"Rdm", "RdmGeneralPref", "getTod", true, "checkBoxGenGetTod", false},
        {"Rdm", "RdmGeneralPref", "defaultInfo", true, "checkBoxDefaultInfo", false},
        {"Rdm", "RdmGeneralPref", "keepAliveModeQueued", true, "keepAliveModeQueued", false},
        {"Rdm", "RdmGeneralPref", "keepAliveModeStatus", false, "keepAliveModeStatus", true},
        {"Rdm", "RdmGeneralPref", "ignoreDuid", false, "checkBoxIgnoreDuid", true},
        {"Rdm", "RdmTimingPref", "keepAlive", true, "groupBoxKeepAlive", false},
        {"Rdm", "RdmTimingPref", "outletTrafficTime", 200, "spinBoxOutletTrafficTime", 50},
        {"Rdm", "RdmTimingPref", "keepAliveInterval", 2, "spinBoxKeepAliveInterval", 30},
        {"Rdm", "RdmLogPref", "autolog", false, "autoLogCheckBox", true},
        {"Rdm", "RdmLogPref", "logInUTC", false, "utcLogCheckBox", true},
        {"Rdm", "RdmLogPref", "placeLocation", QString("My place"), "placeLineEdit", QString("Hall B")},
        {"Rdm", "RdmLogPref", "storageLocation", QString(""), "locationLineEdit", QString("/logs/hall")},
        {"Rdm", "RdmLogPref", "dailyOnlineEmail", false, "dailyOnlineEmailGroupBox", true},
        {"Rdm", "RdmLogPref", "dailyOnlineEmailHour", 10, nullptr, QVariant()},
        {"Rdm", "RdmLogPref", "dailyOnlineEmailMinute", 0, nullptr, QVariant()},
        {"Rdm", "RdmLogPref", "dailyOnlineEmailSecond", 0, nullptr, QVariant()},
        {"Rdm", "RdmLogPref", "dailyOnlineEmailToAddress", QString("tessaramonitor@localhost"),
         "EmailDailyAddressLineEdit", QString("crew@localhost")},
        {"Rdm", "RdmLogPref", "snapshotLog", false, "snapshotLogGroupBox", true},
        {"Rdm", "RdmLogPref", "snapshotLogInterval", 10, "snapshotIntervalSpinBox", 60},
        {"Rdm", "RdmLogPref", "snapshotLogDev", false, "snapshotLogDevCheckBox", true},
        {"Rdm", "RdmLogPref", "snapshotLogProj", false, "snapshotLogProjCheckBox", true},
        {"Rdm", "RdmLogPref", "snapshotReadSensor", false, "snapshotReadSensorCheckBox", true},
        {"Rdm", "RdmLogPref", "logSequenceNo", 0u, nullptr, QVariant()},
        {"Rdm", "RdmLogPref", "doubleClearCheck", false, "doubleClearCheckBox", true},
        {"Rdm", "RdmLogPref", "doubleClearHour", 12, nullptr, QVariant()},
        {"Rdm", "RdmLogPref", "doubleClearMinute", 0, nullptr, QVariant()},
        {"Rdm", "RdmLogPref", "doubleClearSecond", 0, nullptr, QVariant()},
        // MailAccountPref/password is held by the page but kept in the credential store.
        {"Mail", "MailAccountPref", "smtpServer", QString("localhost"), "serverLineEdit", QString("smtp.localhost")},
        {"Mail", "MailAccountPref", "smtpPort", 25, "portLineEdit", 2525},
        {"Mail", "MailAccountPref", "security", 0, "securityCombo", 2},
        {"Mail", "MailAccountPref", "senderEmail", QString("rdmlog@tessaramonitor.localhost"),
         "senderEmail", QString("crew@localhost")},
        {"Mail", "MailAccountPref", "authReq", false, "authenticationRequired", true},
        {"Mail", "MailAccountPref", "userName", QString(""), "userLineEdit", QString("crew")},
        {"Mail", "MailAccountPref", "authMethod", 0, "authMethodCombo", 1},
        {"General", "GeneralProjInfoPref", "projectName", QString(""), "projNameLineEdit", QString("Tour")},
        {"General", "GeneralProjInfoPref", "projectCreator", QString(""), "creatorLineEdit", QString("Crew")},
        {"General", "GeneralProjInfoPref", "projectEmail", QString(""), "emailLineEdit", QString("crew@localhost")},
        {"General", "GeneralProjInfoPref", "projectPhone", QString(""), "phoneLineEdit", QString("0100")},
        {"General", "GeneralProjInfoPref", "projectNote", QString(""), "noteTextEdit", QString("Line one\nline two")},
    };
    return rows;
}

// The settings file keeps bools and numbers as text: compare in the type
// expected. Colours must come back as colour values, never as text.
QVariant as(QVariant value, const QVariant &expected)
{
    // If 12 is expected as an int and the file gives the text "12", the text becomes the int 12.
    // With a colour expected the value passes through untouched, so COMPARE_STORED can still see
    // text where a colour belongs. An invalid value stays invalid, so an absent key cannot turn
    // into false or 0.
    if (expected.userType() != QMetaType::QColor && value.isValid() && value.userType() != expected.userType())
        value.convert(expected.userType());
    return value;
}

// QVariant's own comparison converts text to a colour: compare the type too.
#define COMPARE_STORED(actual, expected)                                 \
    do {                                                                 \
        const QVariant actualValue = as(actual, expected);               \
        QCOMPARE(QMetaType::typeName(actualValue.userType()),            \
                 QMetaType::typeName(QVariant(expected).userType()));    \
        QCOMPARE(actualValue, QVariant(expected));                       \
    } while (false)

// Pages that are not shown as tabs have no parent: search every widget.
QWidget *findWidget(const char *name)
{
    // allWidgets promises no order and the first match is taken, so an object name must belong to
    // one widget only for the lookup to be certain.
    const QWidgetList all = QApplication::allWidgets();
    for (QWidget *w : all) {
        if (w->objectName() == QLatin1String(name))
            return w;
    }
    // A wrong name ends the whole run here, which is why callers use the result without checking
    // it for null.
    qFatal("no widget %s", name);
    return nullptr;
}

// What a widget shows, in the type of its key.
QVariant shown(QWidget *w)
{
    // QToolButton is itself a QAbstractButton, so it has to be tried first. One step later a
    // colour button would report whether it is checked instead of its colour.
    if (auto *colour = qobject_cast<QToolButton *>(w))
        return PrefTabDmxView1::buttonColor(colour);
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->isChecked();
    if (auto *box = qobject_cast<QGroupBox *>(w))
        return box->isChecked();
    if (auto *line = qobject_cast<QLineEdit *>(w))
        return line->text();
    if (auto *spin = qobject_cast<QSpinBox *>(w))
        return spin->value();
    if (auto *text = qobject_cast<QPlainTextEdit *>(w))
        return text->toPlainText();
    // A choice is stored as its row unless the row carries a value of its own.
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->currentData().isValid() ? combo->currentData() : QVariant(combo->currentIndex());
    // Any other kind of widget gives an invalid value, which then differs from the valid value a
    // row expects.
    return QVariant();
}

// Sets a widget as a person would; a radio button is unchecked by checking its partner.
void edit(QWidget *w, const QVariant &value)
{
    // The order of the casts matters as in shown: tool buttons and radio buttons both derive from
    // QAbstractButton, so the general button branch has to come after them.
    if (auto *colour = qobject_cast<QToolButton *>(w)) {
        PrefTabDmxView1::setButtonColor(colour, value.value<QColor>());
    } else if (auto *radio = qobject_cast<QRadioButton *>(w)) {
        if (value.toBool()) {
            radio->setChecked(true);
        } else {
            // An exclusive group keeps one button checked, and setChecked(false) on that button
            // has no effect. Checking another button of the group clears it instead, so the radio
            // button must belong to a QButtonGroup with at least one partner.
            const QList<QAbstractButton *> partners = radio->group()->buttons();
            for (QAbstractButton *partner : partners) {
                if (partner != radio)
                    partner->setChecked(true);
            }
        }
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        button->setChecked(value.toBool());
    } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
        box->setChecked(value.toBool());
    } else if (auto *line = qobject_cast<QLineEdit *>(w)) {
        line->setText(value.toString());
    } else if (auto *spin = qobject_cast<QSpinBox *>(w)) {
        spin->setValue(value.toInt());
    } else if (auto *text = qobject_cast<QPlainTextEdit *>(w)) {
        text->setPlainText(value.toString());
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // findData gives -1 when no row carries the value, and the value is then used as the row
        // number. A text such as "nl" therefore has to be found as row data, while a number works
        // either way.
        const int row = combo->findData(value);
        combo->setCurrentIndex(row >= 0 ? row : value.toInt());
    }
}

void apply()
{
    // Uses the dialog's own Apply button, so an edit takes the same path as it does for a person.
    // click emits its signals before it returns, and the tests count on the store being up to date
    // straight afterwards.
    auto *buttons = Preferences::instance()->dialog()->findChild<QDialogButtonBox *>("buttonBox");
    buttons->button(QDialogButtonBox::Apply)->click();
}

QVariant stored(const QString &group, const QString &key)
{
    // A fresh QSettings reads the application's settings and not a value held by Preferences or a
    // page. An absent key gives an invalid QVariant.
    QSettings settings;
    settings.beginGroup(group);
    return settings.value(key);
}

} // namespace

// Tests here leave keys behind: lastProjectFile, for one, stays in the store after the test that
// sets it. A new test that needs the state of a first start belongs above lampLibraryPath, the
// first one to write.
class tst_Preferences : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Both names decide which store QSettings opens, so they are set before
        // Preferences::instance() is called for the first time.
        QCoreApplication::setOrganizationName("CorvaneCo");
        QCoreApplication::setApplicationName("TessaraMonitor");
        // A leftover key would be read in place of its default and could hide a default that is
        // never written. A failure in initTestCase keeps the other tests from running.
        QVERIFY2(QSettings().allKeys().isEmpty(), "the test must start with an empty store");
        // By the time the dialog has been fetched, the defaults must be in the store: the next
        // tests only read them and trigger nothing themselves.
        QVERIFY(Preferences::instance()->dialog());
    }

    void firstStartStoresEveryDefault_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QString>("widget");
        // Group and key form the row name, so a failure names its key, as in RdmLogPref/autolog. A
        // null widget pointer becomes an empty QString, which the test takes to mean that there is
        // no widget to look at.
        for (const Row &row : defaultTable())
            QTest::newRow(QByteArray(row.group) + "/" + row.key)
                << row.item << row.group << row.key << row.value << QString(row.widget);
    }

    // The store holds every default, the page holds it in the key's own type
    // and the page's widget shows it.
    void firstStartStoresEveryDefault()
    {
        QFETCH(QString, item);
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        QFETCH(QString, widget);
        COMPARE_STORED(stored(group, key), expected);
        const QVariant held = Preferences::instance()->getPref(item, group, key);
        // No conversion is allowed here, unlike for the stored value: a page that held alignVal as
        // the text "12" instead of the int 12 fails.
        QCOMPARE(held.userType(), expected.userType());
        QCOMPARE(held, expected);
        // A key such as dailyOnlineEmailHour names no widget of its own, so for it the checks on
        // the store and the page have to do.
        if (!widget.isEmpty())
            QCOMPARE(shown(findWidget(qPrintable(widget))), expected);
    }

    void firstStartStoresNoOtherKey()
    {
        // Maps each group to its keys. QMap keeps its own keys sorted, so expected.keys() needs no
        // sort, while the lists from QSettings and the keys in table order do.
        QMap<QString, QStringList> expected;
        for (const Row &row : defaultTable())
            expected[row.group].append(row.key);
        QSettings settings;
        QStringList groups = settings.childGroups();
        groups.sort();
        QStringList expectedGroups = expected.keys();
        QCOMPARE(groups, expectedGroups);
        for (const QString &group : expectedGroups) {
            settings.beginGroup(group);
            QStringList keys = settings.childKeys();
            keys.sort();
            expected[group].sort();
            // MailAccountPref/password has no row in the table, so this comparison also fails if
            // the mail password is written to the settings.
            QCOMPARE(keys, expected[group]);
            // Has to match beginGroup, or the next group would be looked up inside this one and
            // the final check would not run at the top level.
            settings.endGroup();
        }
        // Back at the top level, where no key may sit outside a group.
        QCOMPARE(settings.childKeys(), QStringList());
    }

    void firstStartHoldsNoProjectNorLampLibrary()
    {
        Preferences *store = Preferences::instance();
        QCOMPARE(store->getLastProjectFile(), QString());
        QVERIFY(!store->isLampLibraryPathSet());
        // With no folder set the result is an empty optional, not the bare file name, so a caller
        // can tell that there is no library.
        QCOMPARE(store->getLampLibraryPath("declarations.xsd"), std::optional<QString>());
    }

    void lampLibraryPath()
    {
        Preferences *store = Preferences::instance();
        // The spy counts over the whole test, so each step compares a running total: 1 after the
        // first set, still 1 after the repeat, then 2.
        QSignalSpy changed(store, &Preferences::lampLibraryPathChanged);
        const QString folder = "/data/lamps";

        // First set: the old value is empty; the folder is stored cleaned.
        store->setLampLibraryPath("/data//lamps/");
        QCOMPARE(changed.count(), 1);
        // Argument 0 of the signal is the old folder and argument 1 the new one.
        QCOMPARE(changed.at(0).at(0).value<std::optional<QString>>(), std::optional<QString>());
        QCOMPARE(changed.at(0).at(1).value<std::optional<QString>>(), std::optional<QString>(folder));
        QCOMPARE(stored("Lamp library", "library_path_new"), QVariant(folder));
        // The requested name is cleaned as well: sub/../declarations.xsd comes out as
        // declarations.xsd directly under the folder.
        QCOMPARE(store->getLampLibraryPath("sub/../declarations.xsd"),
                 std::optional<QString>(folder + "/declarations.xsd"));

        // The exact text held: nothing written, nothing signalled.
        QSettings().setValue("Lamp library/library_path_new", "/marker");
        // The marker was put in the settings without telling the store. If this call wrote
        // anything, /marker would be replaced by the folder.
        store->setLampLibraryPath(folder);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(stored("Lamp library", "library_path_new"), QVariant("/marker"));

        // Differs only by a trailing slash: written again, same old and new.
        store->setLampLibraryPath(folder + "/");
        // The text is compared as it was given, before cleaning: /data/lamps/ differs from the
        // held /data/lamps, although both clean to the same folder.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).value<std::optional<QString>>(), std::optional<QString>(folder));
        QCOMPARE(changed.at(1).at(1).value<std::optional<QString>>(), std::optional<QString>(folder));
        // The marker is gone, which proves that this call did write.
        QCOMPARE(stored("Lamp library", "library_path_new"), QVariant(folder));

        // A key removed from the store does not make the store forget the folder.
        QSettings().remove("Lamp library/library_path_new");
        // Reads with the key absent: the folder in memory must survive, and with nothing changed
        // no signal is due, so the total stays at 2.
        store->readPreferences();
        QCOMPARE(store->getLampLibraryPath(), std::optional<QString>(folder));
        QCOMPARE(changed.count(), 2);

        QVERIFY(Preferences::getDefaultLampLibraryPath().endsWith("/lamplibrary"));
    }

    void setPrefReachesStoreAtOnceButNotThePages()
    {
        Preferences *store = Preferences::instance();
        // This key has no row in the table, so it may only be written after
        // firstStartStoresNoOtherKey has run.
        store->setPref("EnvAuto", "lastProjectFile", "/projects/show.tpj");
        QCOMPARE(store->getLastProjectFile(), QString("/projects/show.tpj"));

        store->setPref("RdmLogPref", "storageLocation", "/logs/rdm");
        // getPref with two names asks the store and sees the new folder. With three names it asks
        // the page, which still holds its default until the dialog reads again.
        QCOMPARE(store->getPref("RdmLogPref", "storageLocation"), QVariant("/logs/rdm"));
        QCOMPARE(store->getPref("Rdm", "RdmLogPref", "storageLocation"), QVariant(""));

        QSignalSpy changed(store->dialog(), &PreferenceDialog::settingChanged);
        // Carries the stored folder to the page, and settingChanged must be emitted exactly once
        // for the whole read.
        store->dialog()->readPreferences();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(store->getPref("Rdm", "RdmLogPref", "storageLocation"), QVariant("/logs/rdm"));
    }

    // A value stored in the background reads back at once and reaches the
    // file in call order; a setPref of the same key right after it wins.
    void backgroundStoreKeepsOrder()
    {
        Preferences *store = Preferences::instance();
        for (int n = 1; n <= 50; ++n)
            store->storePrefInBackground("RdmLogPref", "logSequenceNo", n);
        // Asked while writes may still be waiting: the answer must be the newest value, 50,
        // however far the background work has got.
        QCOMPARE(store->getPref("RdmLogPref", "logSequenceNo").toInt(), 50);
        // Waits for the queued writes. stored goes straight to the settings, so without this it
        // could see an earlier number.
        store->waitForBackgroundStores();
        QCOMPARE(stored("RdmLogPref", "logSequenceNo").toInt(), 50);

        store->storePrefInBackground("RdmLogPref", "logSequenceNo", 51);
        // If the queued 51 were written after this call, the settings would end with 51. Since 7
        // is the smaller number, a store that simply kept the highest one would fail too.
        store->setPref("RdmLogPref", "logSequenceNo", 7);
        store->waitForBackgroundStores();
        QCOMPARE(stored("RdmLogPref", "logSequenceNo").toInt(), 7);
        QCOMPARE(store->getPref("RdmLogPref", "logSequenceNo").toInt(), 7);
    }

    void unknownNamesGiveInvalid_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        // Each row starts from Rdm, RdmLogPref and placeLocation, which do exist together, and
        // changes a single name, so only that name can cause the invalid result.
        QTest::newRow("no such entry") << "Lamps" << "RdmLogPref" << "placeLocation";
        QTest::newRow("entry lacks that group") << "Env" << "RdmLogPref" << "placeLocation";
        QTest::newRow("no such key") << "Rdm" << "RdmLogPref" << "nothing";
        QTest::newRow("entry name is case-sensitive") << "rdm" << "RdmLogPref" << "placeLocation";
    }

    void unknownNamesGiveInvalid()
    {
        QFETCH(QString, item);
        QFETCH(QString, group);
        QFETCH(QString, key);
        // Invalid is not the same as empty: a key held with an empty text gives a valid QVariant.
        QVERIFY(!Preferences::instance()->getPref(item, group, key).isValid());
    }

    void everyWidgetEditsItsOwnKey_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("initial");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QVariant>("edited");
        for (const Row &row : defaultTable()) {
            // Keys such as doubleClearHour name no widget, so there is nothing to find and edit
            // for them.
            if (row.widget)
                QTest::newRow(QByteArray(row.group) + "/" + row.key)
                    << row.item << row.group << row.key << row.value << QString(row.widget) << row.edited;
        }
    }

    // Editing one widget and applying changes exactly its key; reading the
    // store back brings the value to that widget. A widget bound to the wrong
    // key fails here even where two keys share their default.
    void everyWidgetEditsItsOwnKey()
    {
        QFETCH(QString, item);
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QVariant, initial);
        QFETCH(QString, widget);
        QFETCH(QVariant, edited);
        // A change of language asks for a restart.
        Prompt::setHandler([](const Prompt::Request &) { return Prompt::Answer{QMessageBox::Ok, 0, {}}; });
        Preferences *store = Preferences::instance();
        QWidget *w = findWidget(qPrintable(widget));
        // Applying the default first makes the edit below a real change whatever earlier tests
        // left behind, such as /logs/rdm in storageLocation.
        edit(w, initial);
        apply();
        COMPARE_STORED(stored(group, key), initial);

        edit(w, edited);
        apply();
        COMPARE_STORED(stored(group, key), edited);
        QCOMPARE(as(store->getPref(item, group, key), edited), edited);

        // Puts the widget out of step with the store without applying; otherwise the check after
        // the read would pass even if nothing were read. For alignVal the widget goes back to 12
        // while the store has 16, and 16 must return.
        edit(w, initial);
        store->dialog()->readPreferences();
        QCOMPARE(shown(w), edited);

        // Puts the default back in both the widget and the store, so the next row starts from
        // known values.
        edit(w, initial);
        apply();
        // The handler has to stay until the last apply is done, because setting the language back
        // to its default is a change of language too.
        Prompt::setHandler({});
        COMPARE_STORED(stored(group, key), initial);
    }

    // Only declared here, because the definitions use localKeys, projectKeys and spellings, which
    // come after the class. The position of the declaration decides when the test runs.
    void restoreArchiveSettings_data();
    void restoreArchiveSettings();

    void copySettings_data()
    {
        // toProjectCopy goes to copySettings as its third argument. copied tells whether the
        // target ends with the source's value or keeps its own.
        QTest::addColumn<bool>("toProjectCopy");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("copied");
        QTest::newRow("project copy: plain key") << true << "DmxViewPref/alignVal" << true;
        QTest::newRow("project copy: lamp library") << true << "Lamp library/library_path_new" << false;
        QTest::newRow("project copy: device password") << true << "NodeTM/password" << false;
        QTest::newRow("project copy: mail password") << true << "MailAccountPref/password" << false;
        // The word password counts only as a whole part of the key: adminpassword merely ends in
        // it and is copied.
        QTest::newRow("project copy: key ending in password") << true << "GeneralProjInfoPref/adminpassword" << true;
        QTest::newRow("into store: plain key") << false << "DmxViewPref/alignVal" << true;
        QTest::newRow("into store: lamp library") << false << "Lamp library/library_path_new" << false;
        // Letter case does not count: the registry and the macOS store ignore it.
        QTest::newRow("into store: lamp library, other case") << false << "Lamp library/Library_path_new" << false;
        QTest::newRow("project copy: library server") << true << "Lamp library/download_server" << false;
        QTest::newRow("into store: library server") << false << "Lamp library/download_server" << false;
        // The mail account, the device passwords of older versions, the
        // interface and the command senders are this computer's.
        QTest::newRow("into store: device password") << false << "NodeTM/password" << false;
        QTest::newRow("into store: switch password") << false << "StramorTM/password" << false;
        QTest::newRow("into store: mail password") << false << "MailAccountPref/password" << false;
        QTest::newRow("into store: mail server") << false << "MailAccountPref/smtpServer" << false;
        QTest::newRow("into store: command senders") << false << "Network/commandAllowList" << false;
        QTest::newRow("into store: daily mail address") << false << "RdmLogPref/dailyOnlineEmailToAddress" << false;
        // RdmLogPref is a mixed group: the mail address in the row above stays behind, while
        // placeLocation is copied. The choice is made by key here, not by group.
        QTest::newRow("into store: other log key") << false << "RdmLogPref/placeLocation" << true;
        QTest::newRow("project copy: sound file") << true << "LogMessages/sound/2" << false;
        // NetworkView begins with Network, the group of commandAllowList, so comparing only the
        // start of the name would wrongly hold this key back.
        QTest::newRow("project copy: group named like a listed one") << true << "NetworkView/ip" << true;
    }

    void copySettings()
    {
        QFETCH(bool, toProjectCopy);
        QFETCH(QString, key);
        QFETCH(bool, copied);
        // Both files live in a temporary directory that is removed with this object, so the
        // application's own store is not touched.
        QTemporaryDir dir;
        QSettings source(dir.filePath("source.ini"), QSettings::IniFormat);
        QSettings target(dir.filePath("target.ini"), QSettings::IniFormat);
        source.setValue(key, "new");
        // With the key on both sides the three outcomes can be told apart: new if it was copied,
        // old if it was held back, and an empty text if it was removed.
        target.setValue(key, "old");
        // The source lacks this key, so it survives only if copySettings merges into the target
        // and does not clear it first.
        target.setValue("Other/onlyInTarget", 5);
        Preferences::copySettings(target, source, toProjectCopy);
        QCOMPARE(target.value(key).toString(), QString(copied ? "new" : "old"));
        QCOMPARE(target.value("Other/onlyInTarget").toInt(), 5);
    }
};

namespace {
// One key of every local key and group, as the program writes it.
const QStringList &localKeys()
{
    // restoreArchiveSettings gives the computer's file the value "mine" under each of these keys
    // and expects to find it there after every restore.
    static const QStringList keys = {
        "Network/commandAllowList", "Network/ip", "MailAccountPref/smtpServer", "MailAccountPref/password",
        "StramorTM/password", "NodeTM/password", "StramorTM/trustedDevices", "RdmLogPref/storageLocation",
        "RdmLogPref/dailyOnlineEmailToAddress", "RdmLogPref/logSequenceNo", "LogMessages/sound/2",
        "Lamp library/library_path_new", "Lamp library/download_server", "Test-Stramor/administratorPassword",
        "Test-Stramor 26/stationIp", "Test-Duv210/testip1", "Kestrix16/testip1", "Kestrix210/quick",
    };
    return keys;
}

// Project keys an archive brings back, in their own groups.
const QList<QPair<QString, QString>> &projectKeys()
{
    // The values are texts because they are compared with toString after a trip through the file.
    // RdmLogPref/placeLocation shares its group with local keys and must come through all the
    // same.
    static const QList<QPair<QString, QString>> keys = {
        {"DmxViewPref/alignVal", "7"},
        {"GeneralProjInfoPref/projectName", "Show"},
        {"RdmLogPref/placeLocation", "Hall B"},
        {"RdmPatchWidget/autoIdentify", "false"},
    };
    return keys;
}

// Replaces the first letter with its INI escape and leaves the rest alone. The N of
// NodeTM/password has code 4E in hex, so the result is %4EodeTM/password, or %U004EodeTM/password
// when wide. A key without a letter comes back unchanged.
QString escapedLetter(const QString &key, bool wide)
{
    for (int i = 0; i < key.size(); ++i) {
        if (key.at(i).isLetter()) {
            const QString code = wide ? QStringLiteral("%U%1").arg(key.at(i).unicode(), 4, 16, QLatin1Char('0'))
                                      : QStringLiteral("%%1").arg(key.at(i).unicode(), 2, 16, QLatin1Char('0'));
            return key.left(i) + code.toUpper() + key.mid(i + 1);
        }
    }
    return key;
}

// A settings.ini line (or section and line) that spells `key` so.
QMap<QString, QString> spellings(const QString &key)
{
    // Splits at the first slash only: LogMessages/sound/2 gives the group LogMessages and the rest
    // sound/2.
    const QString group = key.section(QLatin1Char('/'), 0, 0);
    const QString rest = key.section(QLatin1Char('/'), 1);
    QString escaped = key;
    // %2F is the INI escape for a slash. QSettings gives keys in the General section no group of
    // their own, so Network%2Fip written there names the key Network/ip.
    escaped.replace(QLatin1Char('/'), QLatin1String("%2F"));
    QString swapped;
    // Turns the case of every letter around: NodeTM/password becomes nODEtm/PASSWORD.
    for (const QChar c : key)
        swapped += c.isUpper() ? c.toLower() : c.toUpper();
    QString escapedTwice = escaped;
    escapedTwice.replace(QLatin1String("%2F"), QLatin1String("%2F%2F"));
    QString doubled = key;
    doubled.replace(QLatin1Char('/'), QLatin1String("//"));
    QString backslashed = key;
    backslashed.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // Both builders write the value evil, so a spelling that reaches a local key shows up as
    // something other than "mine".
    const auto general = [](const QString &k) { return QStringLiteral("[General]\n%1=evil\n").arg(k); };
    const auto section = [](const QString &g, const QString &k) { return QStringLiteral("[%1]\n%2=evil\n").arg(g, k); };
    // Maps a label to the INI text; labels must differ, or one form would replace another. The
    // form "mixed" stacks several changes: Network/ip is swapped to nETWORK/IP, its first letter
    // is escaped to give %6EETWORK/IP, the slash becomes a backslash and %2F goes in front, which
    // makes %2F%6EETWORK\IP.
    return {
        {"plain", section(group, rest)},
        {"plain, in General", general(key)},
        {"escaped", general(escaped)},
        {"escaped, leading slash", general("%2F" + escaped)},
        {"escaped, trailing slash", general(escaped + "%2F")},
        {"escaped, double slashes", general(escapedTwice)},
        {"leading slash in the section", section("%2F" + group, rest)},
        {"trailing slash in the section", section(group + "%2F", rest)},
        {"double slashes", general(doubled)},
        {"backslashes", general(backslashed)},
        {"escaped backslash", section(group + "%5C", rest)},
        {"lower case", general(key.toLower())},
        {"upper case", section(group.toUpper(), rest.toUpper())},
        {"swapped case", general(swapped)},
        {"escaped letter", section(escapedLetter(group, false), rest)},
        {"escaped letter, wide", general(escapedLetter(key, true))},
        {"escaped letter in the key", section(group, escapedLetter(rest, false))},
        {"mixed", general("%2F" + escapedLetter(swapped, false).replace(QLatin1Char('/'), QLatin1Char('\\')))},
    };
}
} // namespace

void tst_Preferences::restoreArchiveSettings_data()
{
    QTest::addColumn<QString>("ini");
    // Crosses the 18 local keys with the 18 spellings, which gives 324 rows; the two password keys
    // below add 36. Each new key or spelling therefore adds many rows at once.
    for (const QString &key : localKeys()) {
        // Held in a variable because both iterators of the loop must come from the same map, and
        // each call to spellings builds a new one.
        const QMap<QString, QString> forms = spellings(key);
        for (auto it = forms.cbegin(); it != forms.cend(); ++it)
            QTest::addRow("%s, %s", qPrintable(key), qPrintable(it.key())) << it.value();
    }
    // Passwords of the project's own groups, and in any case, spelled every
    // way as well: "Custom%2FAdminPassWord%2F" ends in no password component
    // as read, and is stored as "Custom/AdminPassWord".
    for (const QString &key : {QStringLiteral("GeneralProjInfoPref/password"), QStringLiteral("Custom/AdminPassWord")}) {
        // These two keys are not among the local keys, so the computer's file has no entry for
        // them. If one gets in, it shows up as an extra key in the comparison of the key lists.
        const QMap<QString, QString> forms = spellings(key);
        for (auto it = forms.cbegin(); it != forms.cend(); ++it)
            QTest::addRow("password %s, %s", qPrintable(key), qPrintable(it.key())) << it.value();
    }
}

// A colleague's settings.ini restored into this computer's settings: no
// spelling of a local key or group gets in, every project key comes back.
void tst_Preferences::restoreArchiveSettings()
{
    QFETCH(QString, ini);
    QTemporaryDir dir;
    QFile file(dir.filePath("settings.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QString text = ini;
    // Each project entry opens its own section, so it cannot fall into the section of the injected
    // text above it. RdmLogPref may then appear twice in the file, and QSettings joins the two
    // sections.
    for (const auto &project : projectKeys())
        text += QStringLiteral("[%1]\n%2=%3\n").arg(project.first.section('/', 0, 0), project.first.section('/', 1),
                                                     project.second);
    file.write(text.toUtf8());
    // Closing flushes the buffered text, so QSettings reads the whole file.
    file.close();

    const QSettings archive(file.fileName(), QSettings::IniFormat);
    // Shows that the text was read without a format error, so a key that does not arrive was held
    // back by the copy and not lost in parsing.
    QCOMPARE(archive.status(), QSettings::NoError);
    QSettings computer(dir.filePath("computer.ini"), QSettings::IniFormat);
    for (const QString &key : localKeys())
        computer.setValue(key, "mine");
    // Taken before the copy, so that it lists the computer's own keys and nothing from the
    // archive.
    const QStringList before = computer.allKeys();

    Preferences::copySettings(computer, archive);
    // Writes the copied keys out to computer.ini before reread opens it below.
    computer.sync();

    // The project keys are not among the local keys, so appending them makes no duplicates and the
    // lists can be compared entry by entry.
    QStringList expected = before;
    for (const auto &project : projectKeys()) {
        QCOMPARE(computer.value(project.first).toString(), project.second);
        expected << project.first;
    }
    // Checking the values catches an overwrite under the very same key. Comparing the key lists
    // catches another spelling stored beside it, such as nODEtm/PASSWORD next to NodeTM/password.
    for (const QString &key : localKeys())
        QCOMPARE(computer.value(key).toString(), QString("mine"));
    // Sorted like expected, because the project keys were appended at the end there while allKeys
    // has an order of its own.
    QStringList after = computer.allKeys();
    after.sort();
    expected.sort();
    QCOMPARE(after, expected);
    // And on disk: nothing but what was there and the project's keys.
    QSettings reread(dir.filePath("computer.ini"), QSettings::IniFormat);
    QStringList reread_keys = reread.allKeys();
    reread_keys.sort();
    QCOMPARE(reread_keys, expected);
}

// Creates the QApplication that the dialog and its widgets need before any test runs. The moc file
// is included because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(tst_Preferences)
#include "tst_Preferences.moc"
