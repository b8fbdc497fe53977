/*
 * Checks RdmContainer from two sides: the fixed texts it gives for protocol values, and what it
 * stores about device models. The vocabulary tests look values up in the shared m_c through
 * table(), which turns a table name into a getter call, so one loop or data row can address
 * different getters. The cache tests build a container of their own, because adding a text for a
 * standard status id changes it for other models too. Qt Test runs the slots in the order of their
 * declaration and calls a slot's _data function first to fill its rows. The translation test
 * installs a translator around the constructor to show which texts are fixed then and which are
 * made at the call.
 */
#include "GlobalVar.h"
#include "RdmContainer.h"
#include "RdmParamDesc.h"
#include "RdmSensorDef.h"
#include "RdmSlot.h"

#include <QFile>
#include <QFileInfo>
#include <QTranslator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

// The vocabulary tables with their fallbacks, checked against the values
// ANSI E1.20/E1.37 define (and, independently, against the PID definitions of
// the Open Lighting Architecture), and the per-model cache.
class tst_RdmContainer : public QObject
{
    Q_OBJECT

private slots:
    // The checks read diagnostic lines, which are off by default.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("tessara.rdm.debug=true")); }
    // Qt Test calls this slot by its name, once, after the last test function has run.
    void cleanupTestCase();
    // Qt Test pairs a _data slot with the test of the same name and runs that test once per row.
    void vocabulary_data();
    void vocabulary();
    void tableSizes();
    void requiredPids_data();
    void requiredPids();
    void keysAgreeWithOla();
    void statusMessageTexts();
    void supportedParameters();
    void supportedParameterList_data();
    void supportedParameterList();
    void labelsAndPersonalities();
    void parameterDescriptions();
    void sensorDefinitions();
    void lockStates();
    void dimmerCurves();
    void slotsAndTimings();
    void forgetModels();
    void translatedAtConstruction_data();
    void translatedAtConstruction();

private:
    // Read by the vocabulary, size, required-PID and OLA tests. It is built before
    // translatedAtConstruction installs a translator, so the English texts in the rows match.
    // Tests that teach the container something use a local one, which keeps this one free of
    // learned texts.
    RdmContainer m_c;
};

using Lookup = std::function<QString(const RdmContainer &, int)>;
Q_DECLARE_METATYPE(Lookup)

namespace {
// Gives the getter for a table name as a function of container and integer key. The key is cast to
// the enum without a check, so numbers the enum does not name reach the getter and bring out its
// fallback text.
Lookup table(const QString &name)
{
    // Built on the first call and kept. The lambdas capture nothing and take the container as an
    // argument, so the same entries serve any container.
    static const QHash<QString, Lookup> tables = {
        {"cmd", [](const RdmContainer &c, int v) { return c.getCmdName(Rdm::rdm_cmd(v)); }},
        {"pid", [](const RdmContainer &c, int v) { return c.getPidName(Rdm::rdm_pid(v)); }},
        {"statusType", [](const RdmContainer &c, int v) { return c.getStatusType(Rdm::rdm_status_type(v)); }},
        {"category", [](const RdmContainer &c, int v) { return c.getProductCategory(Rdm::rdm_product_category(v)); }},
        {"sensorType", [](const RdmContainer &c, int v) { return c.getSensorType(Rdm::rdm_sensor_type(v)); }},
        {"unit", [](const RdmContainer &c, int v) { return c.getSensorUnit(Rdm::rdm_sensor_unit(v)); }},
        {"prefix", [](const RdmContainer &c, int v) { return c.getSensorUnitPrefix(Rdm::rdm_sensor_unit_prefix(v)); }},
        {"lampState", [](const RdmContainer &c, int v) { return c.getLampState(Rdm::rdm_lamp_state(v)); }},
        {"lampOnMode", [](const RdmContainer &c, int v) { return c.getLampOnMode(Rdm::rdm_lamp_on_mode(v)); }},
        {"offon", [](const RdmContainer &c, int v) { return c.getOffonState(Rdm::rdm_offon_state(v)); }},
        {"identifyMode", [](const RdmContainer &c, int v) { return c.getIdentifyMode(Rdm::rdm_identify_mode(v)); }},
        {"powerState", [](const RdmContainer &c, int v) { return c.getPowerState(Rdm::rdm_power_state(v)); }},
        {"nack", [](const RdmContainer &c, int v) { return c.getNackReason(Rdm::rdm_nack_reason_nr(v)); }},
        {"dataType", [](const RdmContainer &c, int v) { return c.getDataType(Rdm::rdm_data_type(v)); }},
        {"paramCmd", [](const RdmContainer &c, int v) { return c.getParamCmd(Rdm::rdm_param_cmd(v)); }},
        {"invert", [](const RdmContainer &c, int v) { return c.getInvertVal(Rdm::rdm_invert_value(v)); }},
        {"endpointMode", [](const RdmContainer &c, int v) { return c.getEndpointMode(Rdm::rdm_endpoint_mode(v)); }},
        {"statusMsg", [](const RdmContainer &c, int v) { return c.getStatusMsgId(0, quint16(v)); }},
    };
    // A name that is not in the hash gives an empty function, and calling that throws
    // std::bad_function_call. A new table therefore needs its entry here before a row or a count
    // can use it.
    return tables.value(name);
}
} // namespace

void tst_RdmContainer::cleanupTestCase()
{
    GlobalVar::instance()->shutdown();
}

// A row holds a table name, a key and the exact text expected. Spellings are compared as the
// container gives them, so correcting a text there means changing its row here as well.
void tst_RdmContainer::vocabulary_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");

    // Plain C strings keep the list below a simple aggregate. They become QString when the row is
    // added, because the type streamed in has to match the type of the column.
    struct Row
    {
        const char *table;
        int key;
        const char *text;
    };
    // First, last and notable entries of every table, then the fallbacks.
    const Row rows[] = {
        {"cmd", 0x10, "Discovery"},
        {"cmd", 0x31, "Set response"},
        {"cmd", 0x22, "Unknown"},
        {"pid", 0x0001, "Discovery unique branch"},
        {"pid", 0x0015, "Communication Status"},
        {"pid", 0x0031, "StatusIdDescription"},
        {"pid", 0x00F0, "Dmx start address"},
        {"pid", 0x0900, "Endpoint list"},
        {"pid", 0x0906, "Rdm Traffic enable"},
        {"pid", 0x1044, "Power on self test"},
        {"pid", 0x7FD3, "Endpoint list"},
        {"pid", 0x7FD4, "Start code filter description"},
        {"pid", 0x7FE2, "Start code filter"},
        {"pid", 0x7FEE, "Endpoint list change"},
        {"pid", 0x8001, "Unknown"},
        {"pid", 0x0004, "Unknown"},
        {"statusType", 0x01, "Last"},
        {"statusType", 0x14, "Error Cleared"},
        {"statusType", 0x05, "Unknown status type (5)"},
        {"category", 0x0000, "Undeclared"},
        {"category", 0x0A01, "Monitor: AC line voltage / corrent / power"},
        {"category", 0x7FFF, "Miscellaneous"},
        {"category", 0x0104, "Unknown category (260)"},
        {"sensorType", 0x00, "Temperature"},
        {"sensorType", 0x20, "Counter (16 bit)"},
        {"sensorType", 0x7F, "Other"},
        {"sensorType", 0x21, "Unknown type (33)"},
        {"unit", 0x00, "Contacts"},
        {"unit", 0x1C, "Byte"},
        {"unit", 0x1D, "Unkown unit (29)"},
        {"prefix", 0x06, "Pico"},
        {"prefix", 0x1A, "Yotta"},
        {"prefix", 0x05, "Unknown prefix (5)"},
        {"lampState", 0x04, "Not present"},
        {"lampState", 0x7F, "Error"},
        {"lampState", 0x80, "Unknown state (128)"},
        {"lampOnMode", 0x03, "After Cal/Home"},
        {"lampOnMode", 0x04, "Unknown mode (4)"},
        {"offon", 0x01, "On"},
        {"offon", 0x02, "Unknown state (2)"},
        {"identifyMode", 0xFF, "Loud"},
        {"identifyMode", 0x01, "Unknown mode (1)"},
        {"powerState", 0xFF, "Normal operating mode"},
        {"powerState", 0x03, "Unknown power state (3)"},
        {"nack", 0x0000, "Unknown PID"},
        {"nack", 0x000C, "Endpoint number invalid"},
        {"nack", 0x0011, "Endpoint number invalid"},
        {"nack", 0x000E, "Unknown UID"},
        {"nack", 0x000F, "Unknown nack (15)"},
        {"dataType", 0x08, "Signed DWord"},
        {"dataType", 0x09, "Unknown data tyep (9)"},
        {"paramCmd", 0x03, "Get and Set"},
        {"paramCmd", 0x04, "Unknown paramter command class (4)"},
        {"invert", 0x02, "Auto"},
        {"invert", 0x03, "Unknown invert value (3)"},
        {"endpointMode", 0x02, "Output"},
        {"endpointMode", 0x03, "Unknown endpoint mode 3"},
        {"statusMsg", 0x0001, "%L failed calibration"},
        {"statusMsg", 0x0070, "Proxy Drop: PID %x at TN %d"},
        {"statusMsg", 0x0083, "DMX NSC received OK"},
        {"statusMsg", 0x0000, ""},
    };
    // The row name is built printf-style with the key in hex, while the numbered fallbacks print
    // it in decimal: row "category 0x104" expects "Unknown category (260)".
    for (const Row &r : rows)
        QTest::addRow("%s 0x%x", r.table, r.key) << QString(r.table) << r.key << QString(r.text);
}

void tst_RdmContainer::vocabulary()
{
    QFETCH(QString, table);
    QFETCH(int, key);
    QFETCH(QString, text);
    // The fetched variable named table hides the function of that name, so the call needs the
    // leading :: to reach it.
    QCOMPARE(::table(table)(m_c, key), text);
}

// Counts the named keys of a table by asking for key after key and dropping the answers that are
// fallbacks. It finds entries that vocabulary() has no row for, but a changed text under the same
// key does not alter the count.
void tst_RdmContainer::tableSizes()
{
    // Every key a table names, counted over the whole 16-bit range: a missing
    // or extra entry shows as a different count.
    const QList<QPair<QString, int>> expected = {
        {"cmd", 6},        {"pid", 120},       {"statusType", 8},   {"category", 61},     {"sensorType", 34},
        {"unit", 29},      {"prefix", 20},     {"lampState", 6},    {"lampOnMode", 4},    {"offon", 2},
        {"identifyMode", 2}, {"powerState", 4}, {"nack", 16},       {"dataType", 9},      {"paramCmd", 4},
        {"invert", 3},     {"endpointMode", 3}, {"statusMsg", 39},
    };
    // QVERIFY2 leaves the function on the first mismatch, so tables later in the list are not
    // counted in that run.
    for (const auto &e : expected) {
        const Lookup lookup = table(e.first);
        // Serves as the sample of a fallback with a fixed text. Status messages need it: their
        // fallback is an empty string, which the prefix tests below would take for a name.
        const QString unknownText = lookup(m_c, 0xFFFF);
        // Keys of the byte-sized tables stay below 0x400.
        const bool wide = QStringList{"pid", "category", "nack", "statusMsg"}.contains(e.first);
        int named = 0;
        // The counter is an int on purpose: a 16-bit one would wrap from 0xFFFF to 0 and the loop
        // would not end. The narrow tables are still asked beyond one byte, up to 1023, so a
        // getter that cut its key to 8 bits would find entries again and raise the count.
        for (int key = 0; key <= (wide ? 0xFFFF : 0x3FF); ++key) {
            const QString text = lookup(m_c, key);
            // Fallbacks that carry the number differ from key to key, as "Unknown type (33)" does,
            // so comparing with unknownText is not enough and the beginning is tested too. Both
            // spellings are needed since the sensor unit fallback starts with "Unkown". For nack
            // this leaves 14 of the 16 entries, and the two dropped here are added back after the
            // loop.
            if (text != unknownText && !text.startsWith(QLatin1String("Unknown")) && !text.startsWith("Unkown"))
                ++named;
        }
        // "Unknown PID" and "Unknown UID" are NACK entries, not fallbacks.
        if (e.first == "nack")
            named += 2;
        // The message gives the count that was found, which tells whether entries are missing or
        // extra.
        QVERIFY2(named == e.second, qPrintable(QString("%1: %2 entries").arg(e.first).arg(named)));
    }
}

// Rows for both answers: the eleven required ids, then some that must be refused, with 0x0000 and
// the manufacturer id 0x8001 among them.
void tst_RdmContainer::requiredPids_data()
{
    QTest::addColumn<int>("pid");
    QTest::addColumn<bool>("required");
    for (int pid : {0x0001, 0x0002, 0x0003, 0x0020, 0x0030, 0x0050, 0x0051, 0x0060, 0x00C0, 0x00F0, 0x1000})
        QTest::addRow("0x%04x", pid) << pid << true;
    for (int pid : {0x0000, 0x0082, 0x0200, 0x8001})
        QTest::addRow("0x%04x", pid) << pid << false;
}

void tst_RdmContainer::requiredPids()
{
    QFETCH(int, pid);
    QFETCH(bool, required);
    QCOMPARE(m_c.requiredPidContains(quint16(pid)), required);
    // Eleven is the number of rows with true above. The size shows that the list has grown or
    // shrunk even when no row asks for the id concerned.
    QCOMPARE(m_c.requiredPidList().size(), 11);
}

// Compares in one direction: what the container names must exist in OLA's definitions. Ids that
// OLA has and the container lacks are not reported here. The file is parsed with regular
// expressions as text, so the test depends on its layout.
void tst_RdmContainer::keysAgreeWithOla()
{
    const QString path = QStringLiteral("/usr/share/ola/pids/pids.proto");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        QSKIP("Debian's ola package (pids.proto) is not installed");
    // The whole file is held as one string, since the patterns below span several lines and the
    // field search works with positions in it.
    const QString text = QString::fromUtf8(file.readAll());

    QSet<int> olaPids;
    // The multiline option lets ^ match at the start of any line, so a block has to begin in the
    // first column with its name and value on the next two lines. Indented blocks do not match.
    // The captured value is decimal.
    const QRegularExpression pidRe(QStringLiteral("^pid \\{\\n  name: \"\\w+\"\\n  value: (\\d+)"),
                                   QRegularExpression::MultilineOption);
    for (auto it = pidRe.globalMatch(text); it.hasNext();)
        olaPids.insert(it.next().captured(1).toInt());
    // Stops here when the layout no longer fits the pattern. Otherwise the first named PID would
    // be reported as unknown to OLA, which points at the wrong cause.
    QVERIFY(olaPids.size() > 100);

    // The labels of one field of the SENSOR_DEFINITION response.
    const int sensorDef = text.indexOf(QStringLiteral("name: \"SENSOR_DEFINITION\""));
    // indexOf gives -1 when the name is absent, and the field searches below would then start from
    // a meaningless position.
    QVERIFY(sensorDef > 0);
    // Collects the label values of one field as numbers. It takes the first field of that name
    // after the start of SENSOR_DEFINITION, so the same field name in an earlier message is passed
    // over.
    auto fieldValues = [&](const QString &field) {
        const int start = text.indexOf(QStringLiteral("name: \"%1\"").arg(field), sensorDef);
        // The start of the next field bounds the search. Without it the values of the following
        // fields would be counted as labels of this one.
        const int end = text.indexOf(QStringLiteral("field {"), start);
        QSet<int> values;
        const QRegularExpression valueRe(QStringLiteral("value: (\\d+)"));
        for (auto it = valueRe.globalMatch(text.mid(start, end - start)); it.hasNext();)
            values.insert(it.next().captured(1).toInt());
        return values;
    };
    // The keys are names that table() knows, so the loop at the end can fetch the matching getter
    // with it.key().
    const QHash<QString, QSet<int>> ola = {
        {"sensorType", fieldValues("type")}, {"unit", fieldValues("unit")}, {"prefix", fieldValues("prefix")}};

    // Pre-approval E1.37-7 ids that some splitter firmware still speaks; no
    // published definition file carries them.
    const QSet<int> preApproval = {0x7FD0, 0x7FD1, 0x7FD3, 0x7FD4, 0x7FE1, 0x7FE2, 0x7FE3, 0x7FE4, 0x7FE5,
                                   0x7FE6, 0x7FE7, 0x7FE8, 0x7FE9, 0x7FEA, 0x7FEB, 0x7FEC, 0x7FEE};
    // The PID fallback is the same text for any id and carries no number, so one sample and a
    // plain comparison recognise it.
    const QString unknown = m_c.getPidName(Rdm::rdm_pid(0xFFFF));
    int checked = 0;
    // Walks the full 16-bit range, so a named id is tested even if no vocabulary row mentions it.
    for (int pid = 0; pid <= 0xFFFF; ++pid) {
        if (m_c.getPidName(Rdm::rdm_pid(pid)) == unknown || preApproval.contains(pid))
            continue;
        QVERIFY2(olaPids.contains(pid), qPrintable(QString::number(pid, 16)));
        ++checked;
    }
    // The 120 named PIDs counted in tableSizes() less the 17 ids in preApproval leave 103. Adding
    // a PID to the container changes both totals, and a further id outside the published set has
    // to go into preApproval.
    QCOMPARE(checked, 103);
    for (auto it = ola.cbegin(); it != ola.cend(); ++it) {
        const Lookup lookup = table(it.key());
        for (int key = 0; key <= 0xFF; ++key) {
            const QString t = lookup(m_c, key);
            const bool named = !t.startsWith(QLatin1String("Unknown")) && !t.startsWith(QLatin1String("Unkown"));
            // Reads as "if named, then known to OLA". Unit 0x1D answers "Unkown unit (29)", is not
            // named and passes; unit 0x1C answers "Byte", so 28 must be among the labels.
            QVERIFY2(!named || it.value().contains(key), qPrintable(QString("%1 %2").arg(it.key()).arg(key)));
        }
    }
}

// Separates two kinds of status ids. A text for a manufacturer id such as 0x8001 belongs to the
// model that taught it, while a text for a standard id such as 0x0011 is shared by the models.
void tst_RdmContainer::statusMessageTexts()
{
    RdmContainer c;
    // The spy has to be connected before the first text is added, as it records only what is
    // emitted from then on.
    QSignalSpy added(&c, &RdmContainer::rdmMessageDescriptionAdded);
    const quint64 modelA = 0x7FF3002C00000005ULL;
    const quint64 modelB = 0x00A1000100000001ULL;

    QCOMPARE(c.getStatusMsgId(modelA, 0x8001), QString());
    QVERIFY(!c.statusMsgIdLkupContains(modelA, 0x8001));
    c.addStatusMsgId(modelA, 0x8001, "Fan stalled");
    QCOMPARE(c.getStatusMsgId(modelA, 0x8001), QString("Fan stalled"));
    // Another model may use 0x8001 for something else, so modelA's text must not show here.
    QCOMPARE(c.getStatusMsgId(modelB, 0x8001), QString());
    QVERIFY(c.manStatusMsgIdLkupContains(modelA, 0x8001));
    QVERIFY(!c.manStatusMsgIdLkupContains(modelB, 0x8001));

    // A standard id takes the text for every model, and still signals.
    c.addStatusMsgId(modelA, 0x0011, "Lamp went out");
    QCOMPARE(c.getStatusMsgId(modelB, 0x0011), QString("Lamp went out"));
    // One signal for the manufacturer text and one for the standard text.
    QCOMPARE(added.size(), 2);
    // The first argument is the model that sent the text, even where the text then applies to the
    // others.
    QCOMPARE(added.at(1).at(0).toULongLong(), modelA);
    QVERIFY(c.statusMsgIdLkupContains(modelB, 0x0011));
}

void tst_RdmContainer::supportedParameters()
{
    RdmContainer c;
    const quint64 m = 0x00A1000100000002ULL;
    QVERIFY(!c.devSupParamContains(m));
    // The getter returns a null pointer for a model without a list and does not create one.
    // Callers must test it before reading.
    QVERIFY(!c.getDevSupParam(m));
    // Without a parameter the call makes an empty list, so "asked, supports nothing listed" can be
    // told from "not known".
    c.addDevSupParam(m);
    QVERIFY(c.devSupParamContains(m));
    QVERIFY(c.getDevSupParam(m)->isEmpty());

    // Announces the debug line of the next call, where 129 is 0x0081 in decimal. Qt Test fails the
    // function if the line does not come, so this depends on the logging rule set in
    // initTestCase().
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(" : 4 129$"));
    c.addDevSupParam(m, 0x0081);
    c.addDevSupParam(m, 0x0081); // no second entry, no second line
    // Bit 0x10000 marks a parameter as supported by sub-devices, as the list test below shows. The
    // marked value 0x10081 is an entry of its own beside 0x0081.
    c.addDevSupParam(m, 0x0081 | 0x10000);
    // The raw list keeps the order of adding, unlike getDevSupParamList(), which sorts.
    QCOMPARE(*c.getDevSupParam(m), (QList<unsigned int>{0x0081, 0x10081}));
    QVERIFY(c.devSupParamContains(m, 0x0081));
    QVERIFY(c.devSupParamContains(m, 0x10081));
    QVERIFY(!c.devSupParamContains(m, 0x0082));
    // Asking about a model that has no list answers false.
    QVERIFY(!c.devSupParamContains(m + 1, 0x0081));
}

// The rows that know the model share the four parameters added in the test: 0x8100, 0x0081 and
// 0x0082 for the root, and 0x0082 with the sub-device bit.
void tst_RdmContainer::supportedParameterList_data()
{
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("subDevice");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("addRequired");
    QTest::addColumn<QList<unsigned short>>("expected");

    using L = QList<unsigned short>;
    // Sorted, although 0x8100 was added first, and 0x0082 appears once: the entry with the
    // sub-device bit is left out for the root.
    QTest::newRow("root") << true << 0 << 0 << 0xFFFF << false << L{0x0081, 0x0082, 0x8100};
    // For a sub-device number other than 0 only the marked entry counts, and it comes back without
    // its mark: 0x10082 becomes 0x0082.
    QTest::newRow("sub-device") << true << 3 << 0 << 0xFFFF << false << L{0x0082};
    // The lower limit belongs to the range, so 0x0082 stays while 0x0081 and 0x8100 fall outside.
    QTest::newRow("range") << true << 0 << 0x0082 << 0x8000 << false << L{0x0082};
    // Required ids are merged in order and obey the same limits, both inclusive: 0x0050 and 0x00C0
    // are in, 0x0030 and 0x00F0 are out.
    QTest::newRow("with required") << true << 0 << 0x0050 << 0x00C0 << true
                                   << L{0x0050, 0x0051, 0x0060, 0x0081, 0x0082, 0x00C0};
    // With no list for the model the required ids still come, here all eleven.
    QTest::newRow("unknown model, required") << false << 0 << 0 << 0xFFFF << true
                                             << L{0x0001, 0x0002, 0x0003, 0x0020, 0x0030, 0x0050,
                                                  0x0051, 0x0060, 0x00C0, 0x00F0, 0x1000};
    QTest::newRow("unknown model") << false << 0 << 0 << 0xFFFF << false << L{};
}

void tst_RdmContainer::supportedParameterList()
{
    QFETCH(bool, known);
    QFETCH(int, subDevice);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, addRequired);
    QFETCH(QList<unsigned short>, expected);

    RdmContainer c;
    const quint64 m = 0x00A1000100000003ULL;
    // When known is false the container stays empty, so the result can come from the required ids
    // alone.
    if (known) {
        c.addDevSupParam(m, 0x8100);
        c.addDevSupParam(m, 0x0081);
        c.addDevSupParam(m, 0x0082 | 0x10000);
        c.addDevSupParam(m, 0x0082);
    }
    QCOMPARE(c.getDevSupParamList(m, quint16(subDevice), quint16(from), quint16(to), addRequired), expected);
}

// The first text for a model, manufacturer, software version or personality wins. A later add
// under the same key is ignored and does not overwrite, as "Spot B" shows.
void tst_RdmContainer::labelsAndPersonalities()
{
    RdmContainer c;
    const quint64 m = 0x00A1000100000004ULL;
    QCOMPARE(c.getDevModel(m), QString("Unknown"));
    QCOMPARE(c.getDevMan(m), QString("Unknown"));
    QCOMPARE(c.getDevSoftVerLabel(m), QString("Unknown version"));
    c.addDevModel(m, "Spot A");
    c.addDevModel(m, "Spot B");
    c.addDevMan(m, "Maker");
    c.addDevSoftVerLabel(m, "1.2");
    QCOMPARE(c.getDevModel(m), QString("Spot A"));
    QCOMPARE(c.getDevMan(m), QString("Maker"));
    QCOMPARE(c.getDevSoftVerLabel(m), QString("1.2"));

    // Two fallbacks are kept apart: "Unsupported" when the model has no personalities at all, and
    // "Unknown mode" further down when it has some but not this one. The footprint is 0 in both
    // cases.
    QCOMPARE(c.getDevDmxPersDescr(m, 1), QString("Unsupported"));
    QCOMPARE(c.getDevDmxPersFootprint(m, 1), quint16(0));
    c.addDevDmxPers(m, 1, 16, "16 bit");
    // Neither part of a repeated personality is taken: text and footprint both stay with the
    // 16-bit entry.
    c.addDevDmxPers(m, 1, 8, "8 bit");
    QCOMPARE(c.getDevDmxPersDescr(m, 1), QString("16 bit"));
    QCOMPARE(c.getDevDmxPersFootprint(m, 1), quint16(16));
    QCOMPARE(c.getDevDmxPersDescr(m, 2), QString("Unknown mode"));
    QCOMPARE(c.getDevDmxPersFootprint(m, 2), quint16(0));
}

// Adding finds or creates: the same model and parameter give back the same object, so a pointer
// obtained earlier goes on seeing later changes. The getter never creates.
void tst_RdmContainer::parameterDescriptions()
{
    RdmContainer c;
    const quint64 m = 0x00A1000100000005ULL;
    QVERIFY(!c.getDevParamDesc(m, 0x8001));
    RdmParamDesc *d = c.addDevParamDesc(m, 0x8001);
    QVERIFY(d);
    QCOMPARE(c.addDevParamDesc(m, 0x8001), d);
    QCOMPARE(c.getDevParamDesc(m, 0x8001), d);
    QVERIFY(!c.getDevParamDesc(m, 0x8002));

    // A fresh description: sensor type "other", an empty (not null) text.
    QCOMPARE(int(d->getType()), 0x7F);
    // QString tells null from empty, and this test holds the container to the difference.
    QVERIFY(!d->getDescription().isNull());
    QVERIFY(d->getDescription().isEmpty());
    // Sets two lengths in one call, the one returned by a get and the one sent with a set.
    d->setPdl(12);
    QCOMPARE(d->getGetReturnPdl(), quint8(12));
    QCOMPARE(d->getSetPdl(), quint8(12));
    d->setSetReturnPdl(20);
    // The maximum is taken over the separate lengths: with 12 and 12 from before and 20 now, it is
    // 20.
    QCOMPARE(d->getMaxPdl(), quint8(20));
}

// addSensorDef() takes the number of sensors and makes definitions 0 to number - 1. It returns
// true when it built a new list and false when the number has not changed, in which case the
// objects and their contents stay.
void tst_RdmContainer::sensorDefinitions()
{
    RdmContainer c;
    const quint64 m = 0x7FF3002C00000100ULL; // above 2^32
    QVERIFY(!c.getSensorDef(m, 0, 0));
    QVERIFY(c.addSensorDef(m, 0, 4));
    RdmSensorDef *first = c.getSensorDef(m, 0, 0);
    QVERIFY(first);
    // The id has to come back whole; kept in 32 bits it would lose its upper half.
    QCOMPARE(first->getId(), m);
    first->setDescription("Head temperature");
    QVERIFY(!c.addSensorDef(m, 0, 4));
    QCOMPARE(c.getSensorDef(m, 0, 0), first);
    QCOMPARE(first->getDescription(), QString("Head temperature"));
    QVERIFY(c.getSensorDef(m, 0, 3));
    // Four sensors have the numbers 0 to 3, so 4 is the first one outside.
    QVERIFY(!c.getSensorDef(m, 0, 4));
    QVERIFY(!c.getSensorDef(m, 1, 0));

    // Another number replaces the whole list. The objects are new and blank, even for sensor 0,
    // which existed before.
    QVERIFY(c.addSensorDef(m, 0, 2));
    QVERIFY(c.getSensorDef(m, 0, 1));
    QVERIFY(c.getSensorDef(m, 0, 0)->getDescription().isNull());
    QVERIFY(!c.getSensorDef(m, 0, 2));
    // The replaced definition stays readable for sensors still linked to it.
    QCOMPARE(first->getDescription(), QString("Head temperature"));

    // A number of 0 returns false although it does change something: the two definitions are gone
    // afterwards. The result says whether there are new definitions, not whether the list was
    // touched.
    QVERIFY(!c.addSensorDef(m, 0, 0));
    QVERIFY(!c.getSensorDef(m, 0, 0));
}

// State 0 is "Unlocked" and is not part of the number a caller gives, so setting 3 makes four
// states, 0 to 3. The descriptions tell two cases apart: empty means the state exists but has no
// text yet, null means there is no such state.
void tst_RdmContainer::lockStates()
{
    RdmContainer c;
    const quint64 m = 1;
    QCOMPARE(c.getDevNoLockStates(m), quint8(0));
    QVERIFY(c.getDevLockStateDescr(m, 0).isNull());
    QVERIFY(c.setDevNoLockStates(m, 3));
    QCOMPARE(c.getDevNoLockStates(m), quint8(4));
    QCOMPARE(c.getDevLockStateDescr(m, 0), QString("Unlocked"));
    QVERIFY(c.getDevLockStateDescr(m, 3).isEmpty());
    QVERIFY(!c.getDevLockStateDescr(m, 3).isNull());
    QVERIFY(c.getDevLockStateDescr(m, 4).isNull());
    // The same number again returns false, which tells the caller that nothing was rebuilt.
    QVERIFY(!c.setDevNoLockStates(m, 3));

    // Reading stored states 0..3 keeps all four texts.
    const QStringList stored = {"Open", "Menu locked", "DMX locked", "All locked"};
    for (int s = 0; s < stored.size(); ++s)
        c.addDevLockStateDescr(m, quint8(s), stored.at(s));
    for (int s = 0; s < stored.size(); ++s)
        QCOMPARE(c.getDevLockStateDescr(m, quint8(s)), stored.at(s));

    // A description for a model without states makes room up to its own number. State 2 gives
    // three states, with "Unlocked" filled in at 0.
    c.addDevLockStateDescr(2, 2, "X");
    QCOMPARE(c.getDevNoLockStates(2), quint8(3));
    QCOMPARE(c.getDevLockStateDescr(2, 0), QString("Unlocked"));
    QCOMPARE(c.getDevLockStateDescr(2, 2), QString("X"));

    // 255 states and "Unlocked": the largest count a byte can give.
    QVERIFY(c.setDevNoLockStates(3, 255));
    // With "Unlocked" there are 256 states, one more than a byte can count. The reported number
    // stays at 255 instead of wrapping to 0, and state 255 can still be read.
    QCOMPARE(c.getDevNoLockStates(3), quint8(255));
    QVERIFY(c.getDevLockStateDescr(3, 255).isEmpty());
    QVERIFY(!c.getDevLockStateDescr(3, 255).isNull());
}

// Curves are counted as given, with no extra entry as for lock states, and are kept per model and
// personality.
void tst_RdmContainer::dimmerCurves()
{
    RdmContainer c;
    const quint64 m = 7;
    QCOMPARE(c.getDevNoDimmerCurves(m, 1), quint8(0));
    QVERIFY(c.setDevNoDimmerCurves(m, 1, 3));
    QCOMPARE(c.getDevNoDimmerCurves(m, 1), quint8(3));
    QVERIFY(!c.setDevNoDimmerCurves(m, 1, 3));
    c.addDevDimmerCurveDescr(m, 1, 2, "Square law");
    // Raising the number keeps the texts already learned, unlike sensor definitions, which are
    // replaced as a whole.
    QVERIFY(c.setDevNoDimmerCurves(m, 1, 4));
    QCOMPARE(c.getDevDimmerCurveDescr(m, 1, 2), QString("Square law"));
    QCOMPARE(c.getDevNoDimmerCurves(m, 1), quint8(4));
    // Personality 2 was never filled. QCOMPARE treats a null and an empty QString as equal, so
    // this does not tell which one comes back.
    QCOMPARE(c.getDevDimmerCurveDescr(m, 2, 1), QString());
    QVERIFY(c.setDevNoDimmerCurves(m, 5, 255));
    QCOMPARE(c.getDevNoDimmerCurves(m, 5), quint8(255));
}

// Slots are handed over as pointers and the test never deletes them. The container gives back the
// same object, not a copy, so a caller may hold a record that is replaced later.
void tst_RdmContainer::slotsAndTimings()
{
    RdmContainer c;
    const quint64 m = 9;
    QVERIFY(!c.getDevSlotInfo(m, 0, 1));
    auto *a = new RdmSlot(Rdm::st_primary, Rdm::sd_intensity);
    c.addDevSlotInfo(m, 0, 1, 5, a);
    c.addDevSlotInfo(m, 0, 1, 0, new RdmSlot(Rdm::st_primary, Rdm::sd_pan));
    // The keys come back in ascending order, although slot 5 was added before slot 0.
    QCOMPARE(c.getDevSlotInfo(m, 0, 1)->keys(), (QList<unsigned short>{0, 5}));
    QCOMPARE(c.getDevSlotInfoSlot(m, 0, 1, 5), a);
    QVERIFY(!c.getDevSlotInfoSlot(m, 0, 2, 5));

    // A replaced slot stays readable by whoever still holds it.
    auto *b = new RdmSlot(Rdm::st_sec_fine, Rdm::sd_intensity);
    a->setDescription("Dimmer");
    c.addDevSlotInfo(m, 0, 1, 5, b);
    QCOMPARE(c.getDevSlotInfoSlot(m, 0, 1, 5), b);
    QCOMPARE(a->getDescription(), QString("Dimmer"));
    c.addDevSlotInfo(m, 0, 1, 5, b); // the same record again stays

    // As with personalities, "Unsupported" stands for no timings at all and "Unknown timing" for
    // an id missing among known ones.
    QCOMPARE(c.getDevEndpointTimingDescr(m, 0, 1), QString("Unsupported"));
    QVERIFY(!c.getDevEndpointTimingDescriptions(m, 0));
    c.addDevEndpointTimingDescr(m, 0, 2, "Slow");
    c.addDevEndpointTimingDescr(m, 0, 1, "Fast");
    QCOMPARE(c.getDevEndpointTimingDescr(m, 0, 1), QString("Fast"));
    QCOMPARE(c.getDevEndpointTimingDescr(m, 0, 3), QString("Unknown timing"));
    QCOMPARE(c.getDevEndpointTimingDescriptions(m, 0)->keys(), (QList<unsigned char>{1, 2}));
}

// Everything a device taught goes; the protocol's own texts stay, a standard
// status text a device replaced included.
void tst_RdmContainer::forgetModels()
{
    RdmContainer c;
    const quint64 m = 0x7FF3002C00000100ULL;
    // Kept from before the replacement, so the check after forgetModels() needs no copy of the
    // protocol text.
    const QString standard = c.getStatusMsgId(m, 0x0011);
    QVERIFY(!standard.isEmpty());
    c.addStatusMsgId(m, 0x0011, "Lamp went out");
    c.addStatusMsgId(m, 0x8001, "Fan stalled");
    c.addDevSupParam(m, 0x8001);
    QVERIFY(c.addDevParamDesc(m, 0x8001));
    c.addDevModel(m, "Spot A");
    c.addDevMan(m, "Maker");
    c.addDevSoftVerLabel(m, "1.2");
    c.addDevDmxPers(m, 1, 16, "16 bit");
    QVERIFY(c.addSensorDef(m, 0, 2));
    QVERIFY(c.addSensorDef(m, 0, 1)); // one definition retired
    QVERIFY(c.setDevNoLockStates(m, 3));
    QVERIFY(c.setDevNoDimmerCurves(m, 1, 3));
    c.addDevSlotInfo(m, 0, 1, 5, new RdmSlot(Rdm::st_primary, Rdm::sd_intensity));
    c.addDevSlotInfo(m, 0, 1, 5, new RdmSlot(Rdm::st_primary, Rdm::sd_pan)); // one slot retired
    c.addDevEndpointTimingDescr(m, 0, 1, "Fast");

    // By now each kind of per-model data has at least one entry, and a sensor list and a slot have
    // been replaced, so older records have to be dealt with too.
    c.forgetModels();
    // For a standard id, forgetting means going back to the protocol's text and not to an empty
    // one.
    QCOMPARE(c.getStatusMsgId(m, 0x0011), standard);
    QVERIFY(!c.manStatusMsgIdLkupContains(m, 0x8001));
    QVERIFY(!c.devSupParamContains(m));
    QVERIFY(!c.getDevParamDesc(m, 0x8001));
    QCOMPARE(c.getDevModel(m), QString("Unknown"));
    QCOMPARE(c.getDevMan(m), QString("Unknown"));
    QCOMPARE(c.getDevSoftVerLabel(m), QString("Unknown version"));
    QCOMPARE(c.getDevDmxPersFootprint(m, 1), quint16(0));
    QVERIFY(!c.getSensorDef(m, 0, 0));
    QCOMPARE(c.getDevNoLockStates(m), quint8(0));
    QCOMPARE(c.getDevNoDimmerCurves(m, 1), quint8(0));
    QVERIFY(!c.getDevSlotInfo(m, 0, 1));
    QVERIFY(!c.getDevEndpointTimingDescriptions(m, 0));
    // Compared with a newly built container, so the check holds whatever the text is.
    QCOMPARE(c.getPidName(Rdm::rdm_pid(0x0060)), RdmContainer().getPidName(Rdm::rdm_pid(0x0060)));

    // The container learns again as before.
    QVERIFY(c.addSensorDef(m, 0, 1));
    // The list was dropped together with its count: otherwise adding one sensor again would be
    // taken as unchanged and give no definition.
    QVERIFY(c.getSensorDef(m, 0, 0));
    c.addDevModel(m, "Spot B");
    QCOMPARE(c.getDevModel(m), QString("Spot B"));
}

// Each row has one text from a table, fixed when the container is built, and one fallback, put
// together at the call.
void tst_RdmContainer::translatedAtConstruction_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("pidName");
    QTest::addColumn<QString>("fallback");
    QTest::newRow("fr") << "fr" << QString::fromUtf8("Adresse de départ DMX") << "Mode de point terminal inconnu 7";
    QTest::newRow("ja") << "ja" << QString::fromUtf8("DMXスタートアドレス") << QString::fromUtf8("不明なエンドポイントモード 7");
    QTest::newRow("nl") << "nl" << "DMX-startadres" << "Onbekende eindpuntmodus 7";
}

void tst_RdmContainer::translatedAtConstruction()
{
    QFETCH(QString, language);
    QFETCH(QString, pidName);
    QFETCH(QString, fallback);
    // The compiled translations are looked up beside the monitor program, whose path the build
    // passes in as a macro.
    const QString dir = QFileInfo(QStringLiteral(TESSARA_MONITOR_BIN)).absolutePath() + "/translations";
    QTranslator translator;
    if (!translator.load("tessaramonitor_" + language, dir))
        QSKIP("the compiled translations are not built");
    // The translator has to be in place before the next line, because the constructor translates
    // the tables as it fills them.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    RdmContainer c;
    QCoreApplication::removeTranslator(&translator);
    // The tables keep the language they were built in.
    QCOMPARE(c.getPidName(Rdm::pid_dmx_start_address), pidName);
    // With the translator removed the fallback is English again, although the table text above is
    // still translated: it is translated at the call.
    QCOMPARE(c.getEndpointMode(Rdm::rdm_endpoint_mode(7)), QString("Unknown endpoint mode 7"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The same container now answers in the language of the row, without having been rebuilt.
    QCOMPARE(c.getEndpointMode(Rdm::rdm_endpoint_mode(7)), fallback);
    QCoreApplication::removeTranslator(&translator);
}

// Supplies main() with an application object, which the translators need. The moc include has to
// follow since the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_RdmContainer)
#include "tst_RdmContainer.moc"
