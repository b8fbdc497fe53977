/*
 * Checks the XML snapshot that GlobalVar::logProjectDataFile() writes into the log folder: its
 * time-stamped name, its content, the append to a file that already has that name, and the cases
 * where nothing may be written. Each test stores preferences through setPages(), makes the call
 * and reads the folder back. The second in which the call runs is not known beforehand, so the
 * tests work with candidateNames(), the names that fit a span of time. init() gives every run an
 * empty folder and an empty prompt list.
 */
#include "GlobalVar.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "Prompt.h"

#include <QDomDocument>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

namespace {

// Qt reads a two-digit year as 19yy, hence the 100 years snapshot() adds after parsing a stamp.
const QString kStampFormat = QStringLiteral("yyMMdd_hhmmss");
const QRegularExpression kLogName(QStringLiteral("^(\\d{6}_\\d{6})_projectlog\\.xml$"));

// Settings outlive a test, so a key that is not passed keeps the value of an earlier run. An
// invalid QVariant removes its key, which is how a row asks for the state before any value was
// stored. The dialog has to read the pages again after the sync, or it would go on with what it
// read before.
void setPages(const QVariantMap &values)
{
    QSettings settings;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.value().isValid())
            settings.setValue(it.key(), it.value());
        else
            settings.remove(it.key());
    }
    settings.sync();
    Preferences::instance()->dialog()->readPreferences();
}

QDateTime now(bool utc)
{
    return utc ? QDateTime::currentDateTimeUtc() : QDateTime::currentDateTime();
}

QStringList logFiles(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Keeps document order and duplicates, so an appended second pair of elements shows up in the
// list.
QStringList childNames(const QDomElement &root)
{
    QStringList names;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    return names;
}

// The names a log written between the two moments can have.
QStringList candidateNames(const QDateTime &from, const QDateTime &to)
{
    QStringList names;
    // Starting on the full second keeps the last name in: from 12:00:00.900 to 12:00:02.100 gives
    // :00, :01 and :02, while steps from .900 would pass the end before reaching :02.
    for (QDateTime t = from.addMSecs(-from.time().msec()); t <= to; t = t.addSecs(1))
        names << t.toString(kStampFormat) + QStringLiteral("_projectlog.xml");
    return names;
}

} // namespace

class tst_GlobalVarProjectLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void snapshot_data();
    void snapshot();
    void sameSecondAppends();
    void nothingWritten_data();
    void nothingWritten();

private:
    // CredentialStore holds a pointer to this member, so cleanupTestCase() takes it out again
    // before the object dies.
    MemoryCredentialStore m_credentials;
    QList<Prompt::Request> m_prompts;
    std::unique_ptr<QTemporaryDir> m_dir;
};

// The credential store is in place before the first GlobalVar::instance() call. The handler
// records each prompt and answers Ok, so no test waits for a user.
void tst_GlobalVarProjectLog::initTestCase()
{
    // Local time 5:45 ahead of UTC, so the two clocks give different names.
    qputenv("TZ", "XYZ-05:45");
    // Makes the C library take up the changed TZ. In this notation a minus sign means east of UTC:
    // 12:00 UTC is 17:45 local time.
    tzset();
    MonitorApplication::setIdentity();
    CredentialStore::setInstance(&m_credentials);
    QVERIFY(GlobalVar::instance());
    Prompt::setHandler([this](const Prompt::Request &r) {
        m_prompts << r;
        return Prompt::Answer{QMessageBox::Ok, 0, QString()};
    });
}

void tst_GlobalVarProjectLog::init()
{
    // Runs before every data row too, and assigning the new folder deletes the one of the previous
    // row.
    m_prompts.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_GlobalVarProjectLog::cleanupTestCase()
{
    // The handler captures this, so it goes first; the credential store stays set until shutdown()
    // has returned.
    Prompt::setHandler({});
    GlobalVar::instance()->shutdown();
    CredentialStore::setInstance(nullptr);
}

void tst_GlobalVarProjectLog::snapshot_data()
{
    QTest::addColumn<bool>("utc");
    QTest::addColumn<QString>("projectName");
    QTest::addColumn<QVariant>("seqNo");
    QTest::addColumn<QString>("expectedSeqNo");
    QTest::newRow("local time") << false << "Arena" << QVariant(41) << "41";
    QTest::newRow("UTC") << true << "Arena" << QVariant(7) << "7";
    // The invalid QVariant removes the stored sequence number, and the log must then say 0.
    QTest::newRow("no name, no number yet") << false << "" << QVariant() << "0";
}

void tst_GlobalVarProjectLog::snapshot()
{
    QFETCH(bool, utc);
    QFETCH(QString, projectName);
    QFETCH(QVariant, seqNo);
    QFETCH(QString, expectedSeqNo);
    // A doubled separator in the folder is cleaned from the file name.
    setPages({{"RdmLogPref/storageLocation", m_dir->path() + "//"},
              {"RdmLogPref/logInUTC", utc},
              {"RdmLogPref/logSequenceNo", seqNo},
              {"GeneralProjInfoPref/projectName", projectName}});

    // The window opens a second early and uses the clock the row asks for. A name made from the
    // other clock is 5:45 off and matches no candidate.
    const QDateTime before = now(utc).addMSecs(-1000);
    GlobalVar::instance()->logProjectDataFile();
    const QDateTime after = now(utc);
    QVERIFY(m_prompts.isEmpty());

    const QStringList files = logFiles(m_dir->path());
    QCOMPARE(files.size(), 1);
    QVERIFY2(candidateNames(before, after).contains(files.first()), qPrintable(files.first()));
    const QString stamp = kLogName.match(files.first()).captured(1);

    const QByteArray text = fileBytes(m_dir->filePath(files.first()));
    // Checked on the raw bytes, because a parser would accept other line breaks and indents just
    // as well.
    QVERIFY2(text.startsWith("<!DOCTYPE ProjectLog>\n<ProjLog "), text.constData());
    QVERIFY(text.contains("\n <RdmData")); // indent of one
    QDomDocument doc;
    QVERIFY(doc.setContent(text));
    QCOMPARE(doc.doctype().name(), QString("ProjectLog"));
    const QDomElement root = doc.documentElement();
    QCOMPARE(root.tagName(), QString("ProjLog"));
    QCOMPARE(root.attribute("seqNo"), expectedSeqNo);
    // The default tells a missing attribute from an empty one, which the row without a project
    // name needs.
    QCOMPARE(root.attribute("projectName", "absent"), projectName);
    // The header's time is the moment of the file name.
    QDateTime moment = QDateTime::fromString(stamp, kStampFormat).addYears(100);
    // For example, the stamp 250301_174500 must appear as 01/03/25 - 17:45:00.
    QCOMPARE(root.attribute("dateTime"), moment.toString("dd/MM/yy - hh:mm:ss"));
    QCOMPARE(childNames(root), (QStringList{"RdmData", "NetworkData"}));
}

void tst_GlobalVarProjectLog::sameSecondAppends()
{
    setPages({{"RdmLogPref/storageLocation", m_dir->path()},
              {"RdmLogPref/logInUTC", false},
              {"RdmLogPref/logSequenceNo", 99},
              {"GeneralProjInfoPref/projectName", "Second"}});
    // A first snapshot under every name the next few seconds can give.
    const QDateTime start = now(false);
    // Six names: a start at 12:00:00.400 gives :00 to :05. The call must fall within these seconds
    // to meet a planted file.
    const QStringList names = candidateNames(start, start.addSecs(5));
    const QByteArray first = "<!DOCTYPE ProjectLog>\n"
                             "<ProjLog seqNo=\"77\" dateTime=\"first\" projectName=\"First\">\n"
                             " <RdmData/>\n <NetworkData/>\n</ProjLog>\n";
    for (const QString &name : names)
        writeFile(m_dir->filePath(name), first);

    GlobalVar::instance()->logProjectDataFile();
    QStringList changed;
    for (const QString &name : names) {
        if (fileBytes(m_dir->filePath(name)) != first)
            changed << name;
    }
    // One file grew and no new one appeared. Its root keeps 77 and First although the preferences
    // say 99 and Second; only the child elements are added.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(logFiles(m_dir->path()).size(), names.size());
    QDomDocument doc;
    QVERIFY(doc.setContent(fileBytes(m_dir->filePath(changed.first()))));
    const QDomElement root = doc.documentElement();
    QCOMPARE(root.attribute("seqNo"), QString("77"));
    QCOMPARE(root.attribute("dateTime"), QString("first"));
    QCOMPARE(root.attribute("projectName"), QString("First"));
    QCOMPARE(childNames(root), (QStringList{"RdmData", "NetworkData", "RdmData", "NetworkData"}));
}

void tst_GlobalVarProjectLog::nothingWritten_data()
{
    QTest::addColumn<QString>("folder"); // "<tmp>" stands for the test's folder
    QTest::addColumn<QByteArray>("existing"); // left under every possible name
    QTest::addColumn<bool>("critical");
    QTest::newRow("no log folder set") << "" << QByteArray() << true;
    QTest::newRow("log folder missing") << "<tmp>/gone" << QByteArray() << false;
    QTest::newRow("unparsable file of that name") << "<tmp>" << QByteArray("<ProjLog seqNo=") << false;
    QTest::newRow("foreign file of that name") << "<tmp>" << QByteArray("<Other>\n <Kept/>\n</Other>\n") << false;
}

void tst_GlobalVarProjectLog::nothingWritten()
{
    QFETCH(QString, folder);
    QFETCH(QByteArray, existing);
    QFETCH(bool, critical);
    // The placeholder is resolved here because the data function runs before init() has made the
    // folder of the row.
    folder.replace("<tmp>", m_dir->path());
    setPages({{"RdmLogPref/storageLocation", folder}, {"RdmLogPref/logInUTC", false}});
    const QDateTime start = now(false);
    const QStringList names = candidateNames(start, start.addSecs(5));
    if (!existing.isEmpty()) {
        for (const QString &name : names)
            writeFile(m_dir->filePath(name), existing);
    }

    GlobalVar::instance()->logProjectDataFile();

    // Only the unset folder prompts, so the count is 1 for that row and 0 for the others.
    QCOMPARE(m_prompts.size(), int(critical));
    if (critical) {
        QCOMPARE(m_prompts.first().kind, Prompt::Kind::Critical);
        QCOMPARE(m_prompts.first().title, QString("Critical Error"));
        QCOMPARE(m_prompts.first().text, QString("RDM log path not defined"));
        QCOMPARE(m_prompts.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // Both lists are in ascending order: entryList() sorts by name, and the fixed-width stamps
    // sort by time.
    QCOMPARE(logFiles(m_dir->path()), existing.isEmpty() ? QStringList() : names);
    for (const QString &name : logFiles(m_dir->path()))
        QCOMPARE(fileBytes(m_dir->filePath(name)), existing);
    QVERIFY(!QFileInfo::exists(m_dir->filePath("gone")));
}

QTEST_MAIN(tst_GlobalVarProjectLog)
#include "tst_GlobalVarProjectLog.moc"
