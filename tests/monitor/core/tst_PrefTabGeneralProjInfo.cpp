/*
 * Exercises the project information page in the three places where its five values live: the
 * widgets, the page's own held preferences and the settings file. Apply moves values from widgets
 * to held, store from held to file, and a new page goes the other way; the helpers shown(), held()
 * and stored() read one place each as a list in the same order, so a single comparison covers all
 * five. The last test goes through the shared preferences object and its dialog instead of a lone
 * page.
 */
#include "PrefTabGeneralProjInfo.h"
#include "PreferenceDialog.h"
#include "Preferences.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTableWidget>
#include <QtTest>

namespace {
// The order is shared by kFields, kSample and the helpers: entries 0 to 3 are line edits and entry
// 4 is the note, so a new key must be placed alike everywhere.
const QStringList kKeys = {"projectName", "projectCreator", "projectEmail", "projectPhone", "projectNote"};
const QStringList kFields = {"projNameLineEdit", "creatorLineEdit", "emailLineEdit", "phoneLineEdit"};

struct Page {
    PrefTabGeneralProjInfo page{QStringLiteral("Project")};
    Page()
    {
        // Stored values are read before the defaults so that defaults fill only what is missing;
        // init() then copies the result into the widgets.
        page.readPref();
        page.setDefaults();
        page.init();
    }
    QLineEdit *edit(const QString &name) { return page.findChild<QLineEdit *>(name); }
    QPlainTextEdit *note() { return page.findChild<QPlainTextEdit *>(QStringLiteral("noteTextEdit")); }
    void fill(const QStringList &values)
    {
        for (int i = 0; i < kFields.size(); ++i)
            edit(kFields.at(i))->setText(values.at(i));
        note()->setPlainText(values.at(4));
    }
    QStringList shown()
    {
        QStringList out;
        for (const QString &field : kFields)
            out.append(edit(field)->text());
        out.append(note()->toPlainText());
        return out;
    }
    QStringList held()
    {
        QStringList out;
        for (const QString &key : kKeys)
            out.append(page.getPref(key).toString());
        return out;
    }
};

QStringList stored()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("GeneralProjInfoPref"));
    QStringList out;
    // The marker keeps a key that was never written apart from one stored as an empty string.
    for (const QString &key : kKeys)
        out.append(settings.contains(key) ? settings.value(key).toString() : QStringLiteral("<absent>"));
    return out;
}

const QStringList kSample = {"Arena tour", "Kim", "kim@example.test", "+49 30 1234", "Rig A\nRig B"};
const QStringList kEmpty = {"", "", "", "", ""};
} // namespace

class tst_PrefTabGeneralProjInfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("CorvaneCo"));
        QCoreApplication::setApplicationName(QStringLiteral("TessaraMonitor"));
    }

    // Settings outlive a single test, so values stored by one would otherwise be read by the next.
    void init()
    {
        QSettings settings;
        settings.remove(QStringLiteral("GeneralProjInfoPref"));
    }

    void defaultsAreEmptyStrings()
    {
        Page p;
        for (const QString &key : kKeys) {
            // An invalid QVariant also converts to an empty string, so the type is checked
            // separately.
            QCOMPARE(p.page.getPref(key).userType(), int(QMetaType::QString));
            QVERIFY(p.page.getPref(key).toString().isEmpty());
        }
        QCOMPARE(p.shown(), kEmpty);
        p.page.storePref();
        QCOMPARE(stored(), kEmpty);
    }

    void applyStoreAndReadBack()
    {
        {
            Page p;
            p.fill(kSample);
            p.page.settingsApply();
            QCOMPARE(p.held(), kSample);
            p.page.storePref();
        }
        QCOMPARE(stored(), kSample);
        Page next;
        QCOMPARE(next.shown(), kSample);
    }

    void cancelShowsTheHeldValues()
    {
        Page p;
        p.fill(kSample);
        // Without this Apply the held values would still be the empty defaults, and Cancel would
        // bring those back.
        p.page.settingsApply();
        p.fill({"edited", "edited", "edited", "edited", "edited"});
        p.page.settingsCancel();
        QCOMPARE(p.shown(), kSample);
    }

    // A project clear empties page, hash and settings file; other pages keep theirs.
    void projectClearEmptiesEverything()
    {
        {
            QSettings settings;
            for (int i = 0; i < kKeys.size(); ++i)
                settings.setValue("GeneralProjInfoPref/" + kKeys.at(i), kSample.at(i));
            settings.setValue("MailAccountPref/smtpServer", "mail.example.test");
        }
        Preferences *prefs = Preferences::instance();
        QCOMPARE(prefs->getPref("General", "GeneralProjInfoPref", "projectName"), QVariant("Arena tour"));
        QSignalSpy changed(prefs->dialog(), &PreferenceDialog::settingChanged);
        prefs->dialog()->clearPreferences();
        // One signal covers the whole clear, however many keys and pages it touches.
        QCOMPARE(changed.count(), 1);
        QStringList held;
        for (const QString &key : kKeys)
            held.append(prefs->getPref("General", "GeneralProjInfoPref", key).toString());
        QCOMPARE(held, kEmpty);
        QCOMPARE(stored(), kEmpty);
        // The page as the user finds it: entry "General" selected in the list.
        prefs->dialog()->findChild<QTableWidget *>("itemTable")->selectRow(4);
        auto *page = prefs->dialog()->findChild<PrefTabGeneralProjInfo *>();
        QVERIFY(page);
        QVERIFY(page->findChild<QLineEdit *>("projNameLineEdit")->text().isEmpty());
        QCOMPARE(prefs->getPref("Mail", "MailAccountPref", "smtpServer"), QVariant("mail.example.test"));
        QCOMPARE(QSettings().value("MailAccountPref/smtpServer"), QVariant("mail.example.test"));
    }
};

QTEST_MAIN(tst_PrefTabGeneralProjInfo)
#include "tst_PrefTabGeneralProjInfo.moc"
