/*
 * Tests preference pages one at a time, without the dialog. A test puts values in QSettings,
 * load() builds the page for a group inside an item of its own, the test works the page's widgets
 * by object name, and apply() or cancel() sends the result back through the item to be read with
 * stored(). init() empties the store before each test function and data row, so unlike the
 * dialog's tests these do not depend on one another. Message boxes and choosers are answered by a
 * PromptRecorder, which also keeps the requests for checking.
 */
#include "PrefTabDmxView1.h"
#include "PrefTabEnvironment1.h"
#include "PrefTabEnvironment2.h"
#include "PrefTabRdm1.h"
#include "PrefTabRdm2.h"
#include "PrefTabRdm3.h"
#include "PreferenceDialogItem.h"
#include "Prompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

// The two lists are parallel: index i names a stored key and the check box that edits it, and the
// bool lists in the data rows use the same order. Index 3, for instance, is widgetDmxGen and
// checkBoxDmxGen. Adding or moving a name means changing both lists and those rows.
const QStringList kDockKeys = {"widgetArtNetUniv", "widgetArtNetLog", "widgetArtNetStats", "widgetDmxGen",
                               "widgetRdmDev",     "widgetLampPatch", "widgetLampLib",     "widgetNetworkDev"};
const QStringList kDockBoxes = {"checkBoxArtNetUniv", "checkBoxArtNetLog",  "checkBoxArtNetStats",
                                "checkBoxDmxGen",     "checkBoxRdmDev",     "checkBoxLampPatch",
                                "checkBoxLampLib",    "checkBoxNetworkDev"};

// Opens its own QSettings, so it sees what apply() wrote and not what the page holds. A missing
// key reads as false or 0 after conversion, so an expected false alone does not prove that the key
// was written.
QVariant stored(const QString &group, const QString &key)
{
    QSettings settings;
    settings.beginGroup(group);
    return settings.value(key);
}

// Call this before load() to give the page its starting value. A value stored later reaches the
// page only when cancel() reads the group again.
void store(const QString &group, const QString &key, const QVariant &value)
{
    QSettings settings;
    settings.setValue(group + "/" + key, value);
}

// One page inside an entry, loaded as the dialog loads it: read, defaults, shown.
struct Loaded {
    // The unique_ptr makes Loaded movable but not copyable, so load() hands the item over to the
    // test. The page pointer beside it owns nothing and must not be used once the item is gone.
    std::unique_ptr<PreferenceDialogItem> item;
    PreferenceTabWidget *page = nullptr;

    template<class T>
    T *find(const char *name) const
    {
        // Searches the page's children at every depth for both type and name. A miss ends the
        // program, so tests use the result unchecked.
        T *w = page->findChild<T *>(name);
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    void apply() { item->settingsApply(); }
    void cancel() { item->settingsCancel(); }
};

// Five groups are named and any other text gives the Logging page, which is how RdmLogPref is
// reached. A new group needs its own branch before the last one.
Loaded load(const QString &group)
{
    Loaded l;
    l.item = std::make_unique<PreferenceDialogItem>("Test");
    if (group == "Environment")
        l.page = new PrefTabEnvironment1("Interface");
    else if (group == "EnvAuto")
        l.page = new PrefTabEnvironment2("Auto Load/Save");
    else if (group == "DmxViewPref")
        l.page = new PrefTabDmxView1("Layout and colours");
    else if (group == "RdmGeneralPref")
        l.page = new PrefTabRdm1("General");
    else if (group == "RdmTimingPref")
        l.page = new PrefTabRdm2("Timing");
    else
        l.page = new PrefTabRdm3("Logging");
    // Adding the page is what loads it, so the store must be filled before load() is called.
    l.item->addPrefTabWidget(l.page);
    return l;
}

// Records the prompts and answers them: message boxes with Ok, the colour
// chooser with `color` (cancelled when invalid), the folder chooser with `path`.
struct PromptRecorder {
    // In the order asked and never cleared, so its size is the total number of prompts so far.
    QList<Prompt::Request> requests;
    QColor color;
    QString path;

    // The handler captures this, so a recorder must stay where it is and outlive the page that
    // prompts. Tests declare it before their Loaded, which is then destroyed first.
    PromptRecorder()
    {
        Prompt::setHandler([this](const Prompt::Request &request) {
            requests.append(request);
            Prompt::Answer answer;
            answer.button = QMessageBox::Ok;
            answer.path = path;
            if (request.kind == Prompt::Kind::Dialog) {
                // The answer carries only accepted or rejected, so the colour has to be set in the
                // chooser itself. It is looked up among the top-level widgets, where it already
                // exists while the handler runs.
                const QWidgetList top = QApplication::topLevelWidgets();
                for (QWidget *w : top) {
                    if (auto *chooser = qobject_cast<QColorDialog *>(w); chooser && color.isValid())
                        chooser->setCurrentColor(color);
                }
                answer.dialogResult = color.isValid() ? QDialog::Accepted : QDialog::Rejected;
            }
            return answer;
        });
    }
    // Removes the handler, which would otherwise keep a pointer to the destroyed recorder.
    ~PromptRecorder() { Prompt::setHandler({}); }
};

} // namespace

class tst_PreferencePages : public QObject
{
    Q_OBJECT
private slots:
    // These names decide which settings a default QSettings opens, and so what init() erases.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("CorvaneCo");
        QCoreApplication::setApplicationName("TessaraMonitor");
    }

    void init()
    {
        // Clears everything stored under the names above, so a page starts from its defaults plus
        // what the test itself stores.
        QSettings().clear();
    }

    void widgetPresets_data()
    {
        QTest::addColumn<QList<int>>("choices");
        QTest::addColumn<QList<bool>>("checked"); // in the order of kDockKeys
        QTest::addColumn<bool>("enabled");
        // The stored state that widgetPresets() sets up: widgetDmxGen, at index 3, is off and the
        // other seven have their default, on. Going back to Custom must bring this back, not the
        // ticks of the preset chosen before.
        const QList<bool> custom = {true, true, true, false, true, true, true, true};
        QTest::newRow("Light") << QList<int>{1} << QList<bool>{true, true, true, true, true, true, true, true}
                               << false;
        QTest::newRow("Audio") << QList<int>{2}
                               << QList<bool>{false, false, false, false, false, false, false, true} << false;
        // Custom is reached by way of another preset because the box already shows it when one
        // dock is off, and setting a combo box to its current index signals nothing.
        QTest::newRow("Custom after Light") << QList<int>{1, 0} << custom << true;
        QTest::newRow("Custom after Audio") << QList<int>{2, 0} << custom << true;
    }

    void widgetPresets()
    {
        QFETCH(QList<int>, choices);
        QFETCH(QList<bool>, checked);
        QFETCH(bool, enabled);
        // With one box off, Custom and Light have different ticks; from an empty store both would
        // be all eight on.
        store("Environment", "widgetDmxGen", false);
        Loaded env = load("Environment");
        for (int choice : choices)
            env.find<QComboBox>("comboBoxWidgetPreset")->setCurrentIndex(choice);
        for (int i = 0; i < kDockBoxes.size(); ++i) {
            auto *box = env.find<QCheckBox>(qPrintable(kDockBoxes.at(i)));
            QCOMPARE(box->isChecked(), checked.at(i));
            QCOMPARE(box->isEnabled(), enabled);
        }
        env.apply();
        // What is stored is what the boxes showed, so choosing Light turns the stored false at
        // index 3 into true.
        for (int i = 0; i < kDockKeys.size(); ++i)
            QCOMPARE(stored("Environment", kDockKeys.at(i)).toBool(), checked.at(i));
    }

    void cancelAfterPresetReloadsTheBoxes()
    {
        Loaded env = load("Environment");
        auto *preset = env.find<QComboBox>("comboBoxWidgetPreset");
        // Index 2 is Audio, which unticks seven boxes and locks all eight, so cancel has both
        // ticks and locks to undo.
        preset->setCurrentIndex(2);
        env.cancel();
        for (const QString &name : kDockBoxes) {
            auto *box = env.find<QCheckBox>(qPrintable(name));
            // The boxes are editable even though the preset ends up on Light: a preset locks them
            // when it is chosen, not when it is derived from the ticks.
            QVERIFY(box->isEnabled());
            QVERIFY(box->isChecked());
        }
        // The preset names what the boxes now hold: all eight.
        QCOMPARE(preset->currentIndex(), 1);
    }

    void presetNamesTheTickedBoxes_data()
    {
        QTest::addColumn<QList<bool>>("stored"); // in the order of kDockKeys; empty: none stored
        QTest::addColumn<QString>("preset");
        // With nothing stored, all eight defaults are on, which is the set of Light.
        QTest::newRow("first start") << QList<bool>{} << "Light";
        QTest::newRow("one off") << QList<bool>{true, true, true, false, true, true, true, true} << "Custom...";
        QTest::newRow("network only") << QList<bool>{false, false, false, false, false, false, false, true} << "Audio";
        // No preset has this set, so it counts as custom.
        QTest::newRow("none") << QList<bool>{false, false, false, false, false, false, false, false} << "Custom...";
    }

    // The boxes stay as stored and editable; the preset only names them, and
    // follows the boxes the user clicks.
    void presetNamesTheTickedBoxes()
    {
        // This local hides the function stored() for the rest of the test.
        QFETCH(QList<bool>, stored);
        QFETCH(QString, preset);
        for (int i = 0; i < stored.size(); ++i)
            store("Environment", kDockKeys.at(i), stored.at(i));
        Loaded env = load("Environment");
        auto *presets = env.find<QComboBox>("comboBoxWidgetPreset");
        QCOMPARE(presets->currentText(), preset);
        for (int i = 0; i < kDockBoxes.size(); ++i) {
            auto *box = env.find<QCheckBox>(qPrintable(kDockBoxes.at(i)));
            QVERIFY(box->isEnabled());
            // An empty list means that nothing was stored and all boxes are on; testing that first
            // keeps at(i) from reading past the end.
            QCOMPARE(box->isChecked(), stored.isEmpty() || stored.at(i));
        }
        // Untick one (if all are ticked), or tick them all.
        auto *dmxGen = env.find<QCheckBox>("checkBoxDmxGen");
        // From all eight ticked, one click leaves seven and the name must change; the second click
        // makes it Light again.
        if (preset == "Light") {
            dmxGen->click();
            QCOMPARE(presets->currentText(), QString("Custom..."));
            dmxGen->click();
            QCOMPARE(presets->currentText(), QString("Light"));
        } else {
            for (const QString &name : kDockBoxes) {
                // click() acts like the user and does nothing on a disabled box, so reaching Light
                // also shows that the boxes can be edited. The row "network only" takes seven
                // clicks, "none" takes eight.
                if (auto *box = env.find<QCheckBox>(qPrintable(name)); !box->isChecked())
                    box->click();
            }
            QCOMPARE(presets->currentText(), QString("Light"));
        }
        // Named, not applied: the boxes stay editable.
        QVERIFY(dmxGen->isEnabled());
    }

    void languageChangeAsksForRestartOnce()
    {
        PromptRecorder prompts;
        Loaded env = load("Environment");
        auto *language = env.find<QComboBox>("languageComboBox");
        QCOMPARE(language->currentText(), QString("English"));
        QStringList names;
        for (int i = 0; i < language->count(); ++i)
            names << language->itemText(i) + "=" + language->itemData(i).toString();
        // Pairs each label with its code in row order, which the steps below depend on because
        // they choose by row.
        QCOMPARE(names, (QStringList{"English=en", QString::fromUtf8("Française=fr"),
                                     QString::fromUtf8("日本語=ja"), "Nederlands=nl"}));

        struct Step {
            int row;
            // The running total of prompts, not the number for this step.
            int warnings;
            const char *code;
        };
        // Starting from en: fr asks (1), fr again does not (still 1), en asks (2), nl asks (3).
        // Returning to en asks although the page was loaded with it, so the comparison is with the
        // language last applied.
        const Step steps[] = {{1, 1, "fr"}, {1, 1, "fr"}, {0, 2, "en"}, {3, 3, "nl"}};
        for (const Step &step : steps) {
            language->setCurrentIndex(step.row);
            env.apply();
            QCOMPARE(prompts.requests.size(), step.warnings);
            QCOMPARE(stored("Environment", "language").toString(), QString(step.code));
        }
        const Prompt::Request &warning = prompts.requests.first();
        QCOMPARE(warning.kind, Prompt::Kind::Warning);
        QCOMPARE(warning.title, QString("Warning"));
        QCOMPARE(warning.text, QString("Restart application in order to activate language change"));
        QCOMPARE(warning.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void unknownLanguageShowsEnglish_data()
    {
        QTest::addColumn<QVariant>("code");
        QTest::newRow("outside the list") << QVariant("de");
        // Codes are matched with case, so "FR" is as unknown as "de".
        QTest::newRow("wrong case") << QVariant("FR");
        QTest::newRow("empty") << QVariant("");
    }

    void unknownLanguageShowsEnglish()
    {
        QFETCH(QVariant, code);
        PromptRecorder prompts;
        store("Environment", "language", code);
        Loaded env = load("Environment");
        QCOMPARE(env.find<QComboBox>("languageComboBox")->currentData().toString(), QString("en"));
        env.apply();
        // English was shown from the start, so replacing the unknown code in the store does not
        // count as a change of language.
        QCOMPARE(prompts.requests.size(), 0);
        QCOMPARE(stored("Environment", "language").toString(), QString("en"));
    }

    void defaultStyle_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("night");
        // An invalid QVariant stands for a key that is not stored.
        QTest::newRow("absent: default night") << QVariant() << true;
        QTest::newRow("1 night") << QVariant(1) << true;
        QTest::newRow("0 day") << QVariant(0) << false;
        QTest::newRow("2 day") << QVariant(2) << false;
        QTest::newRow("text day") << QVariant("night") << false;
    }

    void defaultStyle()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, night);
        // Storing nothing leaves the choice to the page's default, night.
        if (value.isValid())
            store("Environment", "defaultStyle", value);
        Loaded env = load("Environment");
        QCOMPARE(env.find<QRadioButton>("defaultNightRadioButton")->isChecked(), night);
        QCOMPARE(env.find<QRadioButton>("defaultDayRadioButton")->isChecked(), !night);
        env.apply();
        // Apply writes only 1 or 0, so a stored 2 or the text "night" becomes 0. Only a value that
        // reads as 1 selects night.
        QCOMPARE(stored("Environment", "defaultStyle").toInt(), night ? 1 : 0);
    }

    void chosenColourIsStoredExactly()
    {
        PromptRecorder prompts;
        Loaded view = load("DmxViewPref");
        auto *bar = view.find<QToolButton>("channelBarColorButton");
        // The exact text of the default colour: a solid border, 32 spaces, then the background.
        // The later checks look only at the end of it.
        QCOMPARE(bar->styleSheet(), QString("border: 2px solid black; border-radius: 2px;") + QString(32, ' ')
                                        + "background:#ffa500");

        // Each component differs, so a swapped or rounded channel would show; QColor writes them
        // as #1234ab.
        prompts.color = QColor(0x12, 0x34, 0xab);
        bar->click();
        QCOMPARE(prompts.requests.size(), 1);
        QCOMPARE(prompts.requests.first().kind, Prompt::Kind::Dialog);
        QVERIFY(bar->styleSheet().endsWith("background:#1234ab"));

        prompts.color = QColor(); // the chooser is cancelled: nothing changes
        view.find<QToolButton>("flickerEqualColorButton")->click();
        view.apply();
        QCOMPARE(stored("DmxViewPref", "channelBarColor").value<QColor>(), QColor(0x12, 0x34, 0xab));
        // The red default is stored because the cancelled chooser left the button's colour alone.
        QCOMPARE(stored("DmxViewPref", "flickerEqualColor").value<QColor>(), QColor(0xff, 0, 0));

        // Green is chosen but not applied, so cancel goes back to #1234ab, the last applied
        // colour, and not to the default #ffa500.
        prompts.color = QColor(Qt::green);
        bar->click();
        view.cancel();
        QVERIFY(bar->styleSheet().endsWith("background:#1234ab"));
    }

    void storedColourForms_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown"); // empty: the dotted border of no colour
        QTest::newRow("colour") << QVariant(QColor(1, 2, 3)) << "#010203";
        QTest::newRow("hex text") << QVariant("#a0b0c0") << "#a0b0c0";
        QTest::newRow("colour name") << QVariant("red") << "#ff0000";
        QTest::newRow("unknown name") << QVariant("notacolour") << "";
    }

    void storedColourForms()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, shown);
        store("DmxViewPref", "viewBackground", value);
        Loaded view = load("DmxViewPref");
        auto *button = view.find<QToolButton>("backgroundColorButton");
        // Without a valid colour the button gets the dotted border and no background at all.
        if (shown.isEmpty())
            QCOMPARE(button->styleSheet(), QString("border: 2px dotted black; border-radius: 2px;"));
        else
            QVERIFY2(button->styleSheet().endsWith("background:" + shown), qPrintable(button->styleSheet()));
        view.apply();
        // When no colour is shown, apply stores the button's window colour. That depends on the
        // style in use, so it is read from the button and not written as a constant.
        const QColor expected = shown.isEmpty() ? button->palette().color(QPalette::Window) : QColor(shown);
        QCOMPARE(stored("DmxViewPref", "viewBackground").value<QColor>(), expected);
    }

    // Each row stores a number outside the field's range and names the limit it must become.
    // Together they fix the ranges: fps 5 to 40, alignment 1 to 512, offset 0 to 511, outlet time
    // 1 to 1000, keep alive 1 to 10000 and snapshot 2 to 9999.
    void numbersAreClamped_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("spinBox");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("clamped");
        QTest::newRow("fps low") << "DmxViewPref" << "refreshFps" << "spinBoxFps" << 3 << 5;
        QTest::newRow("fps high") << "DmxViewPref" << "refreshFps" << "spinBoxFps" << 41 << 40;
        QTest::newRow("align low") << "DmxViewPref" << "alignVal" << "spinBoxAlign" << 0 << 1;
        QTest::newRow("align high") << "DmxViewPref" << "alignVal" << "spinBoxAlign" << 513 << 512;
        QTest::newRow("offset high") << "DmxViewPref" << "offsetVal" << "spinBoxOffset" << 512 << 511;
        QTest::newRow("offset low") << "DmxViewPref" << "offsetVal" << "spinBoxOffset" << -1 << 0;
        QTest::newRow("outlet low") << "RdmTimingPref" << "outletTrafficTime" << "spinBoxOutletTrafficTime" << 0 << 1;
        QTest::newRow("outlet high") << "RdmTimingPref" << "outletTrafficTime" << "spinBoxOutletTrafficTime" << 1001
                                     << 1000;
        QTest::newRow("keep alive high") << "RdmTimingPref" << "keepAliveInterval" << "spinBoxKeepAliveInterval"
                                         << 10001 << 10000;
        QTest::newRow("keep alive low") << "RdmTimingPref" << "keepAliveInterval" << "spinBoxKeepAliveInterval" << 0
                                        << 1;
        QTest::newRow("snapshot low") << "RdmLogPref" << "snapshotLogInterval" << "snapshotIntervalSpinBox" << 1 << 2;
        QTest::newRow("snapshot high") << "RdmLogPref" << "snapshotLogInterval" << "snapshotIntervalSpinBox" << 10000
                                       << 9999;
    }

    void numbersAreClamped()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QString, spinBox);
        QFETCH(int, value);
        QFETCH(int, clamped);
        store(group, key, value);
        Loaded page = load(group);
        // The limit applies on loading, before any edit, and the next apply corrects the store: 41
        // fps is shown as 40 and then stored as 40.
        QCOMPARE(page.find<QSpinBox>(qPrintable(spinBox))->value(), clamped);
        page.apply();
        QCOMPARE(stored(group, key).toInt(), clamped);
    }

    void inSyncDisablesFps()
    {
        store("DmxViewPref", "refreshSync", true);
        Loaded view = load("DmxViewPref");
        auto *fps = view.find<QSpinBox>("spinBoxFps");
        // The stored value alone must disable the field; the clicks after it check that the field
        // also follows the check box.
        QVERIFY(!fps->isEnabled());
        view.find<QCheckBox>("checkBoxSync")->click();
        QVERIFY(fps->isEnabled());
        view.find<QCheckBox>("checkBoxSync")->click();
        QVERIFY(!fps->isEnabled());
    }

    void keepAliveModeIsStoredAsOpposites()
    {
        Loaded rdm = load("RdmGeneralPref");
        QVERIFY(rdm.find<QRadioButton>("keepAliveModeQueued")->isChecked());
        rdm.find<QRadioButton>("keepAliveModeStatus")->click();
        rdm.apply();
        // One choice is kept as two keys, so both have to be written: storing only the new mode
        // would leave the other true as well.
        QCOMPARE(stored("RdmGeneralPref", "keepAliveModeStatus").toBool(), true);
        QCOMPARE(stored("RdmGeneralPref", "keepAliveModeQueued").toBool(), false);
    }

    void timesOfDayAreThreeIntegers()
    {
        Loaded log = load("RdmLogPref");
        auto *daily = log.find<QTimeEdit>("dailyOnlineEmailTimeEdit");
        QCOMPARE(daily->time(), QTime(10, 0, 0));
        QCOMPARE(log.find<QTimeEdit>("doubleClearTimeEdit")->time(), QTime(12, 0, 0));
        // Three different parts, so hour, minute and second cannot be exchanged unnoticed.
        daily->setTime(QTime(7, 30, 15));
        log.apply();
        QCOMPARE(stored("RdmLogPref", "dailyOnlineEmailHour").toInt(), 7);
        QCOMPARE(stored("RdmLogPref", "dailyOnlineEmailMinute").toInt(), 30);
        QCOMPARE(stored("RdmLogPref", "dailyOnlineEmailSecond").toInt(), 15);

        // Not a time of day: the edit keeps what it showed, and the next apply stores that.
        store("RdmLogPref", "dailyOnlineEmailHour", 24);
        // The store now holds 24, 30 and 15, which do not make a valid QTime, so reading the group
        // again leaves 7:30:15 in the edit.
        log.cancel();
        QCOMPARE(daily->time(), QTime(7, 30, 15));
        log.apply();
        QCOMPARE(stored("RdmLogPref", "dailyOnlineEmailHour").toInt(), 7);
    }

    void doubleClearTimeEditable_data()
    {
        QTest::addColumn<bool>("snapshot");
        QTest::addColumn<bool>("doubleClear");
        QTest::newRow("both on") << true << true;
        QTest::newRow("double clear off") << true << false;
        QTest::newRow("snapshot off") << false << true;
        QTest::newRow("both off") << false << false;
    }

    void doubleClearTimeEditable()
    {
        QFETCH(bool, snapshot);
        QFETCH(bool, doubleClear);
        store("RdmLogPref", "snapshotLog", snapshot);
        store("RdmLogPref", "doubleClearCheck", doubleClear);
        Loaded log = load("RdmLogPref");
        auto *time = log.find<QTimeEdit>("doubleClearTimeEdit");
        // Both the snapshot group and the double clear box must be on for the time to be editable.
        QCOMPARE(time->isEnabled(), snapshot && doubleClear);
        // Changes nothing in the rows where the group is already on. In "both off" it enables the
        // group again, and the time must still stay disabled because double clear is off.
        log.find<QGroupBox>("snapshotLogGroupBox")->setChecked(true);
        QCOMPARE(time->isEnabled(), doubleClear);
        // click() has no effect on a disabled check box, so the group has to be on before this.
        // The click inverts the box and the time edit must follow.
        log.find<QCheckBox>("doubleClearCheckBox")->click();
        QCOMPARE(time->isEnabled(), !doubleClear);
    }

    void browseForLogFolder()
    {
        PromptRecorder prompts;
        store("RdmLogPref", "storageLocation", "/logs/stored");
        Loaded log = load("RdmLogPref");
        auto *folder = log.find<QLineEdit>("locationLineEdit");
        auto *browse = log.find<QPushButton>("locationBrowseButton");

        // No path is set in the recorder yet, so the chooser counts as cancelled and the folder
        // must stay.
        browse->click(); // cancelled
        QCOMPARE(folder->text(), QString("/logs/stored"));
        QCOMPARE(prompts.requests.size(), 1);
        QCOMPARE(prompts.requests.first().kind, Prompt::Kind::Directory);
        QCOMPARE(prompts.requests.first().title, QString("Select RDM log directory"));
        // The chooser has to open at the folder shown in the field.
        QCOMPARE(prompts.requests.first().directory, QString("/logs/stored"));

        prompts.path = "/logs/chosen";
        browse->click();
        QCOMPARE(folder->text(), QString("/logs/chosen"));
        log.cancel();
        QCOMPARE(folder->text(), QString("/logs/stored"));
        // The recorder still answers with the chosen path, so this repeats the choice that cancel
        // dropped, this time to be applied.
        browse->click();
        log.apply();
        QCOMPARE(stored("RdmLogPref", "storageLocation").toString(), QString("/logs/chosen"));
    }
};

// Creates the QApplication that the page widgets need before it runs the tests. The .moc include
// after it is required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(tst_PreferencePages)
#include "tst_PreferencePages.moc"
