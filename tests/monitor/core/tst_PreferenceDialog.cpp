/*
 * Drives the preference dialog that Preferences hands out through its own widgets, and checks what
 * reaches QSettings, the pages and the settingChanged signal. The store is seeded before the
 * dialog is first requested, so the pages load values that differ from their defaults. The test
 * functions share that dialog and that store, and Qt Test runs them in declaration order, so the
 * edits and stored values one leaves behind are what the next starts from. A new test that changes
 * a field therefore has to restore it or come after the tests that rely on it.
 */
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "Prompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

namespace {

// Reads through a QSettings object of its own, so the result is what was written and not the copy
// a page holds. A missing key gives an invalid QVariant, which toInt() turns into 0 and toBool()
// into false.
QVariant stored(const QString &group, const QString &key)
{
    QSettings settings;
    settings.beginGroup(group);
    return settings.value(key);
}

// Values already in the store at start, none of them the page's default.
struct Seed {
    // Needed only by getPref(), which is asked by entry name as well; the stored path is just
    // group/key.
    const char *item;
    const char *group;
    const char *key;
    QVariant value;
};
const QList<Seed> &seeds()
{
    // Built on the first call, which comes from initTestCase() when the application object already
    // exists. The same rows are written to the store there and become the data rows of
    // existingValuesAreNotReplacedByDefaults().
    static const QList<Seed> rows = {
        {"Env", "Environment", "language", QString("fr")},
        {"Env", "Environment", "widgetDmxGen", false},
        {"Env", "EnvAuto", "autoLoadProject", true},
        {"DmxView", "DmxViewPref", "alignVal", 16},
        {"DmxView", "DmxViewPref", "channelBarColor", QColor(1, 2, 3)},
        {"Rdm", "RdmTimingPref", "outletTrafficTime", 50},
        // An empty value is a value: the default "My place" must not replace it.
        {"Rdm", "RdmLogPref", "placeLocation", QString("")},
        {"Rdm", "RdmLogPref", "logSequenceNo", 41u},
    };
    return rows;
}

} // namespace

class tst_PreferenceDialog : public QObject
{
    Q_OBJECT

    PreferenceDialog *dialog() { return Preferences::instance()->dialog(); }
    // Pages not shown as tabs have no parent, so search every widget.
    template<class T>
    T *widget(const char *name)
    {
        // The order of allWidgets() is not defined, so an object name must be unique among the
        // widgets of type T in the whole application. A widget with the right name but another
        // type is passed over and the search goes on.
        const QWidgetList all = QApplication::allWidgets();
        for (QWidget *w : all) {
            if (w->objectName() == QLatin1String(name))
                if (T *typed = qobject_cast<T *>(w))
                    return typed;
        }
        // qFatal() ends the program, so callers may use the result without a null check; the
        // return only satisfies the compiler.
        qFatal("no widget %s", name);
        return nullptr;
    }
    QPushButton *button(QDialogButtonBox::StandardButton which)
    {
        return widget<QDialogButtonBox>("buttonBox")->button(which);
    }
    // The selection outlives the test function, so a test that depends on the entry shown must
    // select it itself.
    void selectEntry(int row) { widget<QTableWidget>("itemTable")->selectRow(row); }

private slots:
    // The order matters: the names decide which settings a default QSettings opens, the seeds must
    // be stored before the dialog is first requested, and the prompt handler must be in place
    // before anything can ask.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("CorvaneCo");
        QCoreApplication::setApplicationName("TessaraMonitor");
        QSettings settings;
        // Keys left by an earlier run would pass for seeds or hide defaults. A failure here makes
        // Qt Test skip all the test functions, so the run needs an empty settings location.
        QVERIFY(settings.allKeys().isEmpty());
        for (const Seed &seed : seeds())
            settings.setValue(QString("%1/%2").arg(seed.group, seed.key), seed.value);
        settings.sync();
        // Applying with a changed language would ask for a restart.
        Prompt::setHandler([](const Prompt::Request &) { return Prompt::Answer{QMessageBox::Ok, 0, {}}; });
        QVERIFY(Preferences::instance()->dialog());
    }

    // Runs after every test function and data row, failed ones too, so a dialog left open by an
    // early return is closed. Edited fields, the selected entry and the store are left as they
    // are.
    void cleanup()
    {
        dialog()->hide();
    }

    void firstEntryIsSelectedAtStart()
    {
        auto *table = widget<QTableWidget>("itemTable");
        // One selected item means one selected row here, since the row holds a single item. This
        // holds only while no earlier test has selected another entry.
        QCOMPARE(table->selectedItems().size(), 1);
        QCOMPARE(table->selectedItems().first()->row(), 0);
        auto *tabs = widget<QTabWidget>("tabWidget");
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QString("Interface"));
        QCOMPARE(dialog()->windowTitle(), QString("Preferences"));
        QVERIFY(!dialog()->windowIcon().isNull());
    }

    void existingValuesAreNotReplacedByDefaults_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        for (const Seed &seed : seeds())
            QTest::newRow(QByteArray(seed.group) + "/" + seed.key) << seed.item << seed.group << seed.key
                                                                   << seed.value;
    }

    void existingValuesAreNotReplacedByDefaults()
    {
        QFETCH(QString, item);
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QVariant inStore = stored(group, key);
        // A settings backend may return numbers and booleans as text, for example "16" for 16, so
        // the value is first converted to the seed's type. Comparing without that would fail on
        // the type alone.
        QVERIFY(inStore.convert(value.userType()));
        QCOMPARE(inStore, value);
        QVariant inPage = Preferences::instance()->getPref(item, group, key);
        QVERIFY(inPage.convert(value.userType()));
        QCOMPARE(inPage, value);
    }

    void seededValuesAreShown()
    {
        // 16 and 50 are the seeds. This has to run before okAndApplyStoreAndSignal(), which raises
        // the alignment.
        QCOMPARE(widget<QSpinBox>("spinBoxAlign")->value(), 16);
        QCOMPARE(widget<QSpinBox>("spinBoxOutletTrafficTime")->value(), 50);
        QCOMPARE(widget<QComboBox>("languageComboBox")->currentData().toString(), QString("fr"));
        QVERIFY(!widget<QCheckBox>("checkBoxDmxGen")->isChecked());
        // Not among the seeds, so this box shows its default, ticked, next to the seeded box that
        // is off.
        QVERIFY(widget<QCheckBox>("checkBoxArtNetLog")->isChecked());
    }

    void entriesShowTheirPagesAsTabs_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("Environment") << 0 << QStringList{"Interface", "Auto Load/Save"};
        QTest::newRow("DMX View") << 1 << QStringList{"Layout and colours"};
        QTest::newRow("RDM") << 2 << QStringList{"General", "Timing", "Logging"};
    }

    void entriesShowTheirPagesAsTabs()
    {
        QFETCH(int, row);
        QFETCH(QStringList, titles);
        auto *table = widget<QTableWidget>("itemTable");
        QCOMPARE(table->rowCount(), 5);
        const QStringList texts{"Environment", "DMX View", "RDM", "Mail", "General"};
        for (int i = 0; i < texts.size(); ++i) {
            QCOMPARE(table->item(i, 0)->text(), texts.at(i));
            // Every entry has an icon, General too.
            QVERIFY(!table->item(i, 0)->icon().isNull());
        }
        selectEntry(row);
        auto *tabs = widget<QTabWidget>("tabWidget");
        QStringList shown;
        // The titles are collected and compared as one list, so a missing, extra or misplaced tab
        // fails, as would a tab left over from the entry shown before.
        for (int i = 0; i < tabs->count(); ++i)
            shown << tabs->tabText(i);
        QCOMPARE(shown, titles);
    }

    // The dialog widens to the page shown, so no control is cut off, whatever
    // the language makes of its labels.
    void pagesAreNeverNarrowerThanTheirContent()
    {
        dialog()->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog()));
        auto *table = widget<QTableWidget>("itemTable");
        auto *tabs = widget<QTabWidget>("tabWidget");
        for (int row = 0; row < table->rowCount(); ++row) {
            selectEntry(row);
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                QWidget *page = tabs->currentWidget();
                // Layouts settle in the event loop, so the check is repeated while events run, for
                // up to 10 seconds. On failure the message names entry and tab with both widths,
                // in the form "RDM / Timing: 280 < 310".
                QTRY_VERIFY2_WITH_TIMEOUT(page->width() >= page->minimumSizeHint().width(),
                                          qPrintable(QString("%1 / %2: %3 < %4")
                                                         .arg(table->item(row, 0)->text(), tabs->tabText(i))
                                                         .arg(page->width())
                                                         .arg(page->minimumSizeHint().width())),
                                          10000);
            }
        }
    }

    // One size for every entry, the largest page's: choosing another entry
    // never resizes the dialog under the mouse.
    void oneSizeForEveryEntry()
    {
        // Hiding and reopening on the first entry makes the reference size the one the dialog
        // opens with, not one left by an earlier test.
        dialog()->hide();
        selectEntry(0);
        dialog()->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog()));
        auto *table = widget<QTableWidget>("itemTable");
        auto *tabs = widget<QTabWidget>("tabWidget");
        const QSize opened = dialog()->size();
        for (int row = 0; row < table->rowCount(); ++row) {
            selectEntry(row);
            // A resize caused by the new selection may still be queued; without this the size
            // would be compared before it could change.
            QCoreApplication::processEvents();
            QCOMPARE(dialog()->size(), opened);
            QVERIFY(tabs->width() >= tabs->minimumSizeHint().width());
            QVERIFY(tabs->height() >= tabs->minimumSizeHint().height());
        }
        selectEntry(0);
        dialog()->hide();
    }

    void okAndApplyStoreAndSignal_data()
    {
        // The button travels as an int, so the enum needs no meta type of its own, and is cast
        // back for the click.
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("Ok") << int(QDialogButtonBox::Ok) << false;
        QTest::newRow("Apply") << int(QDialogButtonBox::Apply) << true;
    }

    void okAndApplyStoreAndSignal()
    {
        QFETCH(int, which);
        QFETCH(bool, staysOpen);
        dialog()->show();
        selectEntry(1);
        QSignalSpy changed(dialog(), &PreferenceDialog::settingChanged);
        // One more than the stored value is a real change in both rows: in a full run Ok takes 16
        // to 17 and Apply takes 17 to 18.
        const int align = stored("DmxViewPref", "alignVal").toInt() + 1;
        widget<QSpinBox>("spinBoxAlign")->setValue(align);
        // This box belongs to Environment while DMX View is selected, so pages that are not on
        // show must be stored too.
        widget<QCheckBox>("checkBoxRdmDev")->setChecked(false);
        button(QDialogButtonBox::StandardButton(which))->click();
        // One signal for the whole dialog, although fields on two pages changed.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(dialog()->isVisible(), staysOpen);
        QCOMPARE(stored("DmxViewPref", "alignVal").toInt(), align);
        QCOMPARE(Preferences::instance()->getPref("DmxView", "DmxViewPref", "alignVal").toInt(), align);
        QCOMPARE(stored("Environment", "widgetRdmDev").toBool(), false);
        // Ticks the box again for the tests that follow. In the Ok row the dialog is already
        // hidden, but click() works on a hidden button as well.
        widget<QCheckBox>("checkBoxRdmDev")->setChecked(true);
        button(QDialogButtonBox::Apply)->click();
    }

    void applyTwiceStoresAndSignalsTwice()
    {
        dialog()->show();
        QSignalSpy changed(dialog(), &PreferenceDialog::settingChanged);
        widget<QSpinBox>("spinBoxFps")->setValue(33);
        button(QDialogButtonBox::Apply)->click();
        // Someone writes the key meanwhile; the second apply writes the page's value again.
        Preferences::instance()->setPref("DmxViewPref", "refreshFps", 7);
        button(QDialogButtonBox::Apply)->click();
        // No field was edited between the two clicks, so an apply without changes signals too.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(stored("DmxViewPref", "refreshFps").toInt(), 33);
    }

    void cancelRestoresHeldValuesSilently()
    {
        dialog()->show();
        QSignalSpy changed(dialog(), &PreferenceDialog::settingChanged);
        // Taken before the edit, because earlier tests have moved the alignment away from its
        // seed.
        const QVariant storedAlign = stored("DmxViewPref", "alignVal");
        widget<QSpinBox>("spinBoxAlign")->setValue(300);
        widget<QSpinBox>("spinBoxKeepAliveInterval")->setValue(999);
        widget<QCheckBox>("projectAutoSaveCheckBox")->setChecked(true);
        button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(changed.count(), 0);
        QVERIFY(!dialog()->isVisible());
        QCOMPARE(widget<QSpinBox>("spinBoxAlign")->value(), storedAlign.toInt());
        // 2 is the default, as this key is not seeded. cancelShowsValuesWrittenToTheStore() sets
        // it to 9, so it must stay behind this test.
        QCOMPARE(widget<QSpinBox>("spinBoxKeepAliveInterval")->value(), 2);
        QVERIFY(!widget<QCheckBox>("projectAutoSaveCheckBox")->isChecked());
        QCOMPARE(stored("DmxViewPref", "alignVal"), storedAlign);
        QCOMPARE(stored("EnvAuto", "autoSaveProject").toBool(), false);
    }

    void cancelShowsValuesWrittenToTheStore()
    {
        // Cancel re-reads the groups: a project's value written meanwhile appears.
        Preferences::instance()->setPref("RdmTimingPref", "keepAliveInterval", 9);
        dialog()->show();
        button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(widget<QSpinBox>("spinBoxKeepAliveInterval")->value(), 9);
        QCOMPARE(Preferences::instance()->getPref("Rdm", "RdmTimingPref", "keepAliveInterval").toInt(), 9);
    }

    void escapeOnlyCloses()
    {
        dialog()->show();
        QSignalSpy changed(dialog(), &PreferenceDialog::settingChanged);
        const QVariant storedAlign = stored("DmxViewPref", "alignVal");
        widget<QSpinBox>("spinBoxAlign")->setValue(400);
        QTest::keyClick(dialog(), Qt::Key_Escape);
        QVERIFY(!dialog()->isVisible());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(stored("DmxViewPref", "alignVal"), storedAlign);
        // Unlike Cancel, Escape leaves the edited 400 in the field, though nothing is stored.
        QCOMPARE(widget<QSpinBox>("spinBoxAlign")->value(), 400);
        // Reloads the field from the store; otherwise the next test to apply would store 400.
        button(QDialogButtonBox::Cancel)->click();
    }

    void keysOtherCodeOwnsAreNotWrittenBack_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("older");
        QTest::addColumn<QVariant>("newer");
        QTest::newRow("last project") << "EnvAuto" << "lastProjectFile" << QVariant("/p/old.tpj")
                                      << QVariant("/p/new.tpj");
        QTest::newRow("first-start marker") << "Environment" << "widgetSet" << QVariant(0) << QVariant(1);
        QTest::newRow("log sequence") << "RdmLogPref" << "logSequenceNo" << QVariant(41u) << QVariant(42u);
    }

    void keysOtherCodeOwnsAreNotWrittenBack()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QVariant, older);
        QFETCH(QVariant, newer);
        Preferences *store = Preferences::instance();
        store->setPref(group, key, older);
        dialog()->readPreferences(); // the pages now hold the older copy
        store->setPref(group, key, newer);
        // Apply goes first and leaves the dialog open, then Ok closes it. The page still holds the
        // older value, so writing back all it holds would undo the newer one.
        for (auto which : {QDialogButtonBox::Apply, QDialogButtonBox::Ok}) {
            dialog()->show();
            button(which)->click();
            // Compared as text, because the store may return 42 as a number or as "42".
            QCOMPARE(stored(group, key).toString(), newer.toString());
        }
        // Both calls write the pages without a button click, so they must spare these keys as
        // well.
        dialog()->storePreferences();
        dialog()->clearPreferences();
        QCOMPARE(stored(group, key).toString(), newer.toString());
    }

    void clearPreferencesAppliesStoresAndSignals()
    {
        QSignalSpy changed(dialog(), &PreferenceDialog::settingChanged);
        widget<QCheckBox>("checkBoxShowBars")->setChecked(true);
        Preferences::instance()->setPref("DmxViewPref", "showBars", false);
        // The field says true and the store false; the field must win, so this call writes the
        // pages' values and does not fall back on the stored ones.
        dialog()->clearPreferences();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(stored("DmxViewPref", "showBars").toBool(), true);
        QCOMPARE(Preferences::instance()->getPref("DmxView", "DmxViewPref", "showBars").toBool(), true);
    }

    void storePreferencesIsSilent()
    {
        QSignalSpy changed(dialog(), &PreferenceDialog::settingChanged);
        dialog()->storePreferences();
        Preferences::instance()->setPref("DmxViewPref", "showBars", true);
        // The count covers both calls above: neither storePreferences() nor a direct setPref()
        // signals.
        QCOMPARE(changed.count(), 0);
    }
};

QTEST_MAIN(tst_PreferenceDialog)
#include "tst_PreferenceDialog.moc"
