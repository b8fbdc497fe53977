// Typed fields of manufacturer parameters: the field check, the encoding of
// texts into parameter bytes, the decoding of stored replies, the layout the
// description gives and the data and lengths Get and Set hand the controller.

#include "GlobalVar.h"
#include "RdmControl.h"
#include "RdmCtrlWidgetCustomPid.h"
#include "RdmDevice.h"
#include "RdmParamDesc.h"
#include "RdmValueLineEdit.h"
#include "RdmValueValidator.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The controller with two recording operations of the custom-parameter
// form in place of the request builder.
class RecordingControl : public RdmControl
{
public:
    // One record per button press that reached the controller. The comparisons read it after the
    // click has returned, so data is held by value: text typed into the fields later cannot change
    // what an earlier call is seen to have carried.
    struct Call
    {
        bool set;
        quint16 pid;
        QByteArray data;
        quint16 pdl;
        RdmDevice *device;
        quint16 subDevice;
        bool priority;
    };

    // The base class gets the process-wide registries because its constructor asks for them. The
    // two operations below append to calls and do nothing else, so no request comes out of them.
    RecordingControl()
        : RdmControl(GlobalVar::instance()->networkDeviceData(), GlobalVar::instance()->rdmDeviceData())
    {
    }

    void get(quint16 pid, QByteArray &data, quint16 pdl, RdmDevice *device, quint16 sub, bool priority)
    {
        calls.append({false, pid, data, pdl, device, sub, priority});
    }
    void set(quint16 pid, QByteArray &data, quint16 pdl, RdmDevice *device, quint16 sub, bool priority)
    {
        calls.append({true, pid, data, pdl, device, sub, priority});
    }

    // The cast turns a pointer to a member of the derived class into the base-class form the
    // widget accepts. Such a pointer may be called on an object that really is a RecordingControl
    // and on nothing else, which is why Bound pairs these operations with its own control.
    static RdmCtrlWidgetCustomPid::CustomOperation getOperation()
    {
        return static_cast<RdmCtrlWidgetCustomPid::CustomOperation>(&RecordingControl::get);
    }
    static RdmCtrlWidgetCustomPid::CustomOperation setOperation()
    {
        return static_cast<RdmCtrlWidgetCustomPid::CustomOperation>(&RecordingControl::set);
    }

    QList<Call> calls;
};

// The defaults every test starts from: PID 0x8001, which lies in the manufacturer-specific range
// of RDM, and the title text "Fan speed". A test that needs length-byte positions, a prefix or a
// unit sets them on the returned copy.
RdmParamDesc description(Rdm::rdm_data_type type, quint8 pdl, qint32 min, qint32 max,
                         Rdm::rdm_param_cmd cc = Rdm::cc_get_set)
{
    RdmParamDesc d;
    d.setPid(0x8001);
    d.setDataType(type);
    d.setPdl(pdl);
    d.setMin(min);
    d.setMax(max);
    d.setCmdClass(cc);
    d.setDescription(QStringLiteral("Fan speed"));
    return d;
}

// A control for one description, bound to the recording operations and
// listing one device of its own, root device linked.
struct Bound
{
    // The widget receives the address of the description, not a copy, and setBuildsDataAndLength
    // relies on changes made to it later. The description must therefore be declared before the
    // Bound and outlive it.
    explicit Bound(RdmParamDesc &d)
        : uid(T_Uid::fromIds(nextManufacturer(), 1))
        , device(nullptr, 1, 0, uid.toString(), uid)
        , widget(&control, &d)
    {
        widget.attachGet(RecordingControl::getOperation());
        widget.attachSet(RecordingControl::setOperation());
        widget.addDevice(&device);
        widget.setSubDevice(0);
    }

    // A counter kept for the whole run, so two Bound objects do not share a device UID. A record
    // or reply that one row leaves behind under its UID then cannot be mistaken for that of the
    // next row.
    static quint16 nextManufacturer()
    {
        static quint16 next = 0x2F01;
        return next++;
    }

    // The order of these members matters. They are built from top to bottom, so uid is ready when
    // device is made from it and control exists when widget takes its address. Destruction runs
    // the other way, and the widget goes before the device and controller it points to.
    RecordingControl control;
    T_Uid uid;
    RdmDevice device;
    RdmCtrlWidgetCustomPid widget;
};

// Spells expected bytes as hex digits, two to a byte: "0180" gives the bytes 0x01 and 0x80.
// QByteArray::fromHex skips characters that are not hex digits, so a mistyped letter shortens the
// result instead of failing.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

} // namespace

// QTest stores column values in QVariant, and addColumn and QFETCH with this enum do not compile
// unless it is declared as a metatype. The macro has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(QValidator::State)

class tst_RdmCtrlWidgetCustomPid : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void fieldCheck_data();
    void fieldCheck();
    void encoding_data();
    void encoding();
    void decoding_data();
    void decoding();
    void layoutFollowsTheDescription_data();
    void layoutFollowsTheDescription();
    void commandClassDecidesButtons_data();
    void commandClassDecidesButtons();
    void titleNamesPrefixAndUnit();
    void setBuildsDataAndLength();
    void setWithLengthBytePastTheDataSendsNothing();
    void getLengthByteLimitsTheRefresh();
    void refreshSplitsTheStoredReply();
    void typedTextIsRefused();
};

// QTest runs this slot after the last test, while the application object made by QTEST_MAIN still
// exists. The shared objects behind GlobalVar are thus taken down before the application goes.
void tst_RdmCtrlWidgetCustomPid::cleanupTestCase()
{
    GlobalVar::instance()->shutdown();
}

void tst_RdmCtrlWidgetCustomPid::fieldCheck_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("length");
    QTest::addColumn<qint64>("min");
    QTest::addColumn<qint64>("max");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QValidator::State>("state");
    // Invalid makes a line edit refuse the keystroke, Intermediate lets typing go on, and
    // Acceptable is a finished value. A row's state therefore also says whether its text can be
    // reached by typing.
    const auto I = QValidator::Invalid;
    const auto M = QValidator::Intermediate;
    const auto A = QValidator::Acceptable;
    const int ub = Rdm::ds_unsigned_byte, sb = Rdm::ds_signed_byte, sw = Rdm::ds_signed_word,
              ud = Rdm::ds_unsigned_dword, sd = Rdm::ds_signed_dword, tx = Rdm::ds_ascii;
    QTest::newRow("empty") << ub << 1 << 0ll << 255ll << "" << M;
    QTest::newRow("hex lower") << ub << 1 << 0ll << 255ll << "0xff" << A;
    QTest::newRow("hex upper digits") << ub << 1 << 0ll << 255ll << "0xFF" << I;
    QTest::newRow("hex too long") << ub << 1 << 0ll << 255ll << "0x100" << I;
    // The prefix in upper case may stand alone, but the next row refuses a digit after it.
    // typedTextIsRefused sees the same pair of rules from the keyboard: of "0X1" the field keeps
    // "0X".
    QTest::newRow("hex prefix upper alone") << ub << 1 << 0ll << 255ll << "0X" << M;
    QTest::newRow("hex prefix upper digit") << ub << 1 << 0ll << 255ll << "0X1" << I;
    QTest::newRow("hex above max") << ub << 1 << 0ll << 100ll << "0x65" << I;
    QTest::newRow("binary 5") << ub << 1 << 0ll << 255ll << "0b101" << A;
    // The number of binary digits is bounded by the width of the type: one byte has room for
    // eight, so nine ones are refused.
    QTest::newRow("binary nine digits") << ub << 1 << 0ll << 255ll << "0b111111111" << I;
    QTest::newRow("binary prefix") << ub << 1 << 0ll << 255ll << "0B" << M;
    QTest::newRow("binary digit 2") << ub << 1 << 0ll << 255ll << "0b12" << I;
    QTest::newRow("minus alone") << sb << 1 << -128ll << 127ll << "-" << M;
    QTest::newRow("minus five") << sb << 1 << -128ll << 127ll << "-5" << A;
    // A number under the minimum is refused at once. QIntValidator would call "1" Intermediate for
    // the range 10 to 255, because more digits could still bring it into range.
    QTest::newRow("below min is invalid") << ub << 1 << 10ll << 255ll << "1" << I;
    QTest::newRow("above max") << sw << 2 << -1000ll << 1000ll << "1001" << I;
    QTest::newRow("letters") << sw << 2 << -1000ll << 1000ll << "12a" << I;
    QTest::newRow("beyond int") << sd << 4 << qint64(INT_MIN) << qint64(INT_MAX) << "2147483648" << I;
    // Hex digits are read as a positive number, so 0xffffffff is 4294967295 and exceeds the signed
    // maximum. The binary row after it reads the same 32 bits as two's complement, which gives -1
    // and fits the range -1 to 0.
    QTest::newRow("hex beyond int signed") << sd << 4 << qint64(INT_MIN) << qint64(INT_MAX) << "0xffffffff" << I;
    QTest::newRow("binary two's complement") << sd << 4 << -1ll << 0ll << "0b11111111111111111111111111111111" << A;
    QTest::newRow("unsigned dword top") << ud << 4 << 0ll << 4294967295ll << "4294967295" << A;
    QTest::newRow("unsigned dword hex top") << ud << 4 << 0ll << 4294967295ll << "0xffffffff" << A;
    QTest::newRow("unsigned dword mid") << ud << 4 << 0ll << 4294967295ll << "3000000000" << A;
    QTest::newRow("unsigned dword over") << ud << 4 << 0ll << 4294967295ll << "4294967296" << I;
    QTest::newRow("unsigned dword negative") << ud << 4 << 0ll << 4294967295ll << "-1" << I;
    // For texts the length is the limit and the range plays no part. With a length of 32, 31
    // characters are Intermediate and 32 are Invalid, so 31 is the most that can be typed.
    QTest::newRow("text short") << tx << 32 << 0ll << 0ll << QString(31, QLatin1Char('a')) << M;
    QTest::newRow("text full") << tx << 32 << 0ll << 0ll << QString(32, QLatin1Char('a')) << I;
}

// The 64-bit limits of a row are squeezed through quint32 into a signed int, the form a
// description stores. 4294967295 arrives as -1 and the unsigned DWord rows need the field to read
// it back as the top value; -128 survives the trip unchanged.
void tst_RdmCtrlWidgetCustomPid::fieldCheck()
{
    QFETCH(int, type);
    QFETCH(int, length);
    QFETCH(qint64, min);
    QFETCH(qint64, max);
    QFETCH(QString, text);
    QFETCH(QValidator::State, state);
    // Through the field, as the panel builds it: the unsigned DWord limits
    // arrive as the description's signed numbers.
    RdmValueLineEdit field(Rdm::rdm_data_type(type), quint16(length), int(qint32(quint32(min))),
                           int(qint32(quint32(max))), 0);
    // validate takes the text and the cursor position by reference, so both must be variables. The
    // position is not compared afterwards.
    int pos = 0;
    QCOMPARE(field.validator()->validate(text, pos), state);
}

void tst_RdmCtrlWidgetCustomPid::encoding_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Numbers leave as big-endian two's complement in the width of their type: -5 in one byte is
    // 256 - 5 = 251 = 0xfb, and 384 in a word is 0x0180. Empty texts and a bare prefix count as
    // zero and still fill the full width.
    QTest::newRow("signed byte -5") << int(Rdm::ds_signed_byte) << "-5" << hex("fb");
    QTest::newRow("unsigned byte 0xff") << int(Rdm::ds_unsigned_byte) << "0xff" << hex("ff");
    QTest::newRow("binary 0b101") << int(Rdm::ds_unsigned_byte) << "0b101" << hex("05");
    QTest::newRow("signed word -1") << int(Rdm::ds_signed_word) << "-1" << hex("ffff");
    QTest::newRow("unsigned word 384") << int(Rdm::ds_unsigned_word) << "384" << hex("0180");
    QTest::newRow("empty word") << int(Rdm::ds_unsigned_word) << "" << hex("0000");
    QTest::newRow("empty dword") << int(Rdm::ds_signed_dword) << "" << hex("00000000");
    QTest::newRow("bare prefix") << int(Rdm::ds_unsigned_byte) << "0x" << hex("00");
    QTest::newRow("unsigned dword top") << int(Rdm::ds_unsigned_dword) << "4294967295" << hex("ffffffff");
    QTest::newRow("signed dword min") << int(Rdm::ds_signed_dword) << "-2147483648" << hex("80000000");
    QTest::newRow("bit field") << int(Rdm::ds_bit_field) << "1" << hex("01");
    QTest::newRow("text as UTF-8") << int(Rdm::ds_ascii) << QString::fromUtf8("Zoë") << QByteArray("Zo\xc3\xab");
}

void tst_RdmCtrlWidgetCustomPid::encoding()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // valueWidth gives 0 for a type without a fixed width, and the field then gets 32 as its
    // length. The expected text "Zoë" is four bytes long, so getValue does not pad a text to that
    // length.
    const quint8 width = RdmValueLineEdit::valueWidth(Rdm::rdm_data_type(type));
    RdmValueLineEdit field(Rdm::rdm_data_type(type), width ? width : 32, INT_MIN, INT_MAX, 0);
    // Texts set by code pass unchecked, as a refresh sets them.
    field.lineEdit()->setText(text);
    QCOMPARE(*field.getValue(), bytes);
}

void tst_RdmCtrlWidgetCustomPid::decoding_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("pdl");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("two unsigned words") << int(Rdm::ds_unsigned_word) << 4 << hex("01800005")
                                        << QStringList{"384", "5"};
    // The same bytes read differently by type. 0xff38 is 65336, and as a signed word 65336 - 65536
    // = -200. The rows below repeat this for double words and single bytes.
    QTest::newRow("signed word") << int(Rdm::ds_signed_word) << 2 << hex("ff38") << QStringList{"-200"};
    QTest::newRow("unsigned dword") << int(Rdm::ds_unsigned_dword) << 4 << hex("fffffffe")
                                    << QStringList{"4294967294"};
    QTest::newRow("signed dword") << int(Rdm::ds_signed_dword) << 4 << hex("fffffffe") << QStringList{"-2"};
    QTest::newRow("signed bytes") << int(Rdm::ds_signed_byte) << 2 << hex("80ff") << QStringList{"-128", "-1"};
    QTest::newRow("unsigned bytes") << int(Rdm::ds_unsigned_byte) << 2 << hex("80ff") << QStringList{"128", "255"};
    // PDL 6 makes three word fields, but the reply holds one word. The fields beyond its end show
    // 0 and do not stay empty.
    QTest::newRow("short reply fills zeros") << int(Rdm::ds_unsigned_word) << 6 << hex("0001")
                                             << QStringList{"1", "0", "0"};
    QTest::newRow("text to first zero") << int(Rdm::ds_ascii) << 8 << QByteArray("Fan\0xyz", 7)
                                        << QStringList{"Fan"};
    QTest::newRow("text to reply end") << int(Rdm::ds_ascii) << 8 << QByteArray("Fa") << QStringList{"Fa"};
    // The bytes e9 74 e9 are not valid UTF-8, so the expected "été" can come from nothing but a
    // reading as Latin-1. The strings in the shown column are themselves UTF-8 literals.
    QTest::newRow("text Latin-1") << int(Rdm::ds_ascii) << 8 << QByteArray("\xe9t\xe9") << QStringList{"été"};
}

void tst_RdmCtrlWidgetCustomPid::decoding()
{
    QFETCH(int, type);
    QFETCH(int, pdl);
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, shown);
    RdmParamDesc d = description(Rdm::rdm_data_type(type), quint8(pdl), INT_MIN, INT_MAX);
    Bound b(d);
    RdmDevice &device = b.device;
    RdmCtrlWidgetCustomPid &widget = b.widget;
    // The number of fields is checked before any is read; first() further down needs a list that
    // is not empty.
    QCOMPARE(widget.fields().size(), shown.size());
    // Storing the reply is a change of the sub-device: the fields refill.
    device.setRdmCustomPidData(0x8001, &reply);
    QStringList texts;
    for (RdmValueLineEdit *field : widget.fields())
        texts << field->lineEdit()->text();
    QCOMPARE(texts, shown);
    // Clearing empties the fields and leaves the reply stored at the device. That is what lets the
    // label change below bring the first value back without a new request.
    widget.clearClicked();
    for (RdmValueLineEdit *field : widget.fields())
        QVERIFY(field->lineEdit()->text().isEmpty());
    // Any other change refills them from the stored reply.
    device.setLabel(QStringLiteral("x"));
    QCOMPARE(widget.fields().first()->lineEdit()->text(), shown.first());
}

void tst_RdmCtrlWidgetCustomPid::layoutFollowsTheDescription_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("pdl");
    QTest::addColumn<int>("fields");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("buttons");
    // The number of fields is the PDL divided by the width of the type, so three bytes give three
    // fields. Bit fields and texts take one field whatever the PDL is.
    QTest::newRow("three bytes") << int(Rdm::ds_unsigned_byte) << 3 << 3 << QString() << true;
    QTest::newRow("bit field one field") << int(Rdm::ds_bit_field) << 4 << 1 << QString() << true;
    QTest::newRow("text one field") << int(Rdm::ds_ascii) << 32 << 1 << QString() << true;
    QTest::newRow("word with odd length") << int(Rdm::ds_unsigned_word) << 3 << 0
                                          << "<b>Incorrect PDL=3 </b>" << true;
    // 6 is no multiple of 4, so no field is made and the message takes their place, yet the
    // buttons stay enabled. In the two rows after this the type itself is not supported and the
    // buttons are disabled too.
    QTest::newRow("dword with 6") << int(Rdm::ds_signed_dword) << 6 << 0 << "<b>Incorrect PDL=6 </b>" << true;
    QTest::newRow("not defined") << int(Rdm::ds_not_defined) << 4 << 0 << "Unsupported custom PID" << false;
    QTest::newRow("unknown type 9") << 9 << 4 << 0 << "Unsupported custom PID" << false;
}

void tst_RdmCtrlWidgetCustomPid::layoutFollowsTheDescription()
{
    QFETCH(int, type);
    QFETCH(int, pdl);
    QFETCH(int, fields);
    QFETCH(QString, problem);
    QFETCH(bool, buttons);
    RdmParamDesc d = description(Rdm::rdm_data_type(type), quint8(pdl), 0, 255);
    // The layout comes from the description alone, so this widget is built without a controller or
    // a device and no button is pressed.
    RdmCtrlWidgetCustomPid widget(nullptr, &d);
    QCOMPARE(widget.fields().size(), fields);
    QCOMPARE(widget.problemLabel() ? widget.problemLabel()->text() : QString(), problem);
    QCOMPARE(widget.getButton()->isEnabled(), buttons);
    QCOMPARE(widget.setButton()->isEnabled(), buttons);
    // The first field has no number, the others grey numbers from 1.
    for (int i = 0; i < widget.fields().size(); ++i) {
        QLabel *label = widget.fields().at(i)->label();
        // The widget is never shown, so isVisible would be false for every label. isHidden tells
        // the explicitly hidden first one from the rest.
        QCOMPARE(label->isHidden(), i == 0);
        if (i > 0)
            QCOMPARE(label->text(), QString::number(i));
    }
}

void tst_RdmCtrlWidgetCustomPid::commandClassDecidesButtons_data()
{
    QTest::addColumn<int>("cc");
    QTest::addColumn<bool>("get");
    QTest::addColumn<bool>("set");
    QTest::newRow("get") << int(Rdm::cc_get) << true << false;
    QTest::newRow("set") << int(Rdm::cc_set) << false << true;
    QTest::newRow("get and set") << int(Rdm::cc_get_set) << true << true;
}

void tst_RdmCtrlWidgetCustomPid::commandClassDecidesButtons()
{
    QFETCH(int, cc);
    QFETCH(bool, get);
    QFETCH(bool, set);
    // Each row expects as many recorded calls as it has enabled buttons: one for get, one for set,
    // two for both. The signals are emitted directly because a disabled button swallows a real
    // click, which would hide a connection still in place.
    RdmParamDesc d = description(Rdm::ds_unsigned_byte, 1, 0, 255, Rdm::rdm_param_cmd(cc));
    Bound b(d);
    RecordingControl &control = b.control;
    RdmCtrlWidgetCustomPid &widget = b.widget;
    QCOMPARE(widget.getButton()->isEnabled(), get);
    QCOMPARE(widget.setButton()->isEnabled(), set);
    // A disabled button is also unlinked.
    emit widget.getButton()->clicked();
    emit widget.setButton()->clicked();
    QCOMPARE(control.calls.size(), int(get) + int(set));
}

void tst_RdmCtrlWidgetCustomPid::titleNamesPrefixAndUnit()
{
    RdmParamDesc d = description(Rdm::ds_unsigned_byte, 1, 0, 255);
    d.setPrefix(Rdm::prefix_kilo);
    d.setUnit(Rdm::units_hertz);
    RdmCtrlWidgetCustomPid widget(nullptr, &d);
    RdmContainer *vocabulary = GlobalVar::instance()->rdmContainer();
    // The expected title is put together from the container's own words for prefix and unit, so
    // the test holds the form of the title and not the wording of the vocabulary.
    const QString expected = QStringLiteral("Fan speed (%1 %2)")
                                 .arg(vocabulary->getSensorUnitPrefix(Rdm::prefix_kilo),
                                      vocabulary->getSensorUnit(Rdm::units_hertz));
    QCOMPARE(widget.findChild<QGroupBox *>(QStringLiteral("groupBox"))->title(), expected);
    // Without a prefix the brackets hold the unit alone, with no space in front of it. A second
    // widget is built because the title is checked as it stands after construction.
    d.setPrefix(Rdm::prefix_none);
    RdmCtrlWidgetCustomPid plain(nullptr, &d);
    QCOMPARE(plain.title(), QStringLiteral("Fan speed (%1)").arg(vocabulary->getSensorUnit(Rdm::units_hertz)));
}

void tst_RdmCtrlWidgetCustomPid::setBuildsDataAndLength()
{
    RdmParamDesc d = description(Rdm::ds_unsigned_byte, 4, 0, 255);
    d.setVarSetPdlId(1);
    Bound b(d);
    RecordingControl &control = b.control;
    RdmDevice &device = b.device;
    RdmCtrlWidgetCustomPid &widget = b.widget;
    // One value for each notation the field reads, and 3, the first one, doubles as the length
    // byte. In bytes the four are 03, 0a, 0b and 0c.
    const QStringList texts{"3", "0x0a", "0b1011", "12"};
    for (int i = 0; i < 4; ++i)
        widget.fields().at(i)->lineEdit()->setText(texts.at(i));
    QTest::mouseClick(widget.setButton(), Qt::LeftButton);
    QCOMPARE(control.calls.size(), 1);
    const RecordingControl::Call call = control.calls.first();
    QVERIFY(call.set);
    QCOMPARE(call.pid, quint16(0x8001));
    QCOMPARE(call.data, hex("030a0b0c"));
    // The length byte 3 at position 1: PDL 1 + 3.
    QCOMPARE(call.pdl, quint16(4));
    QCOMPARE(call.device, &device);
    QCOMPARE(call.priority, true);

    // Without a length byte the description's SET length goes.
    d.setVarSetPdlId(0);
    // The description is changed after the widget was built and the next click already follows it,
    // so the lengths are looked up at the press of a button and not kept from construction.
    d.setSetPdl(4);
    QTest::mouseClick(widget.setButton(), Qt::LeftButton);
    QCOMPARE(control.calls.last().pdl, quint16(4));
    // Get sends the description's GET request length.
    d.setGetPdl(2);
    QTest::mouseClick(widget.getButton(), Qt::LeftButton);
    QCOMPARE(control.calls.last().set, false);
    QCOMPARE(control.calls.last().pdl, quint16(2));
    // Get hands over the bytes of all four fields although its length is 2. The length passed
    // beside the data says how much of it counts.
    QCOMPARE(control.calls.last().data, hex("030a0b0c"));
}

void tst_RdmCtrlWidgetCustomPid::setWithLengthBytePastTheDataSendsNothing()
{
    RdmParamDesc d = description(Rdm::ds_unsigned_word, 2, 0, 65535);
    // One word field gives two data bytes, so there is no third byte to read a length from. The
    // click then ends without a call; a length made up from beyond the data would be the
    // alternative.
    d.setVarSetPdlId(3);
    Bound b(d);
    RecordingControl &control = b.control;
    RdmCtrlWidgetCustomPid &widget = b.widget;
    widget.fields().first()->lineEdit()->setText(QStringLiteral("7"));
    QTest::mouseClick(widget.setButton(), Qt::LeftButton);
    QVERIFY(control.calls.isEmpty());
}

void tst_RdmCtrlWidgetCustomPid::getLengthByteLimitsTheRefresh()
{
    RdmParamDesc d = description(Rdm::ds_unsigned_byte, 8, 0, 255);
    d.setVarGetPdlId(1);
    Bound b(d);
    RdmDevice &device = b.device;
    RdmCtrlWidgetCustomPid &widget = b.widget;
    QByteArray reply = hex("0102030405060708");
    // Counts the fields that hold any text. The reply bytes are 1 to 8 and none is shown as empty,
    // so the count equals the number of fields the refresh has filled.
    auto filled = [&]() {
        int n = 0;
        for (RdmValueLineEdit *field : widget.fields())
            n += field->lineEdit()->text().isEmpty() ? 0 : 1;
        return n;
    };
    // The value 3 in the length byte becomes the expected reply length at the click on Get, before
    // any reply is there. Of the eight stored bytes the refresh then shows the first three.
    widget.fields().first()->lineEdit()->setText(QStringLiteral("3"));
    QTest::mouseClick(widget.getButton(), Qt::LeftButton);
    QCOMPARE(widget.expectedReplyLength(), quint8(3));
    device.setRdmCustomPidData(0x8001, &reply);
    QCOMPARE(filled(), 3);
    // A length of 0 leaves one field filled, and the two others filled before are empty again.
    // triggerUpdated repeats the refresh with the reply already stored, so the length is the one
    // thing that changed.
    widget.fields().first()->lineEdit()->setText(QStringLiteral("0"));
    QTest::mouseClick(widget.getButton(), Qt::LeftButton);
    device.triggerUpdated();
    QCOMPARE(filled(), 1);
    // Every Set restores the full length.
    QTest::mouseClick(widget.setButton(), Qt::LeftButton);
    device.triggerUpdated();
    QCOMPARE(filled(), 8);
}

void tst_RdmCtrlWidgetCustomPid::refreshSplitsTheStoredReply()
{
    RdmParamDesc d = description(Rdm::ds_unsigned_word, 4, 0, 65535);
    Bound b(d);
    RdmDevice &device = b.device;
    RdmCtrlWidgetCustomPid &widget = b.widget;
    // The sub-device number is 3 although the count is 1: the count says how many there are and
    // does not bound their numbers. The widget moves to the sub-device before either reply is
    // stored.
    device.setSubDeviceCount(1);
    device.addSubDevice(3);
    widget.setSubDevice(3);
    QByteArray reply = hex("01800005");
    // The root device's reply is not the sub-device's.
    device.setRdmCustomPidData(0x8001, &reply);
    QVERIFY(widget.fields().first()->lineEdit()->text().isEmpty());
    device.getSubDevice(3)->setRdmCustomPidData(0x8001, &reply);
    QCOMPARE(widget.fields().at(0)->lineEdit()->text(), QStringLiteral("384"));
    QCOMPARE(widget.fields().at(1)->lineEdit()->text(), QStringLiteral("5"));
}

void tst_RdmCtrlWidgetCustomPid::typedTextIsRefused()
{
    RdmParamDesc d = description(Rdm::ds_unsigned_byte, 1, 0, 255);
    RdmCtrlWidgetCustomPid widget(nullptr, &d);
    QLineEdit *edit = widget.fields().first()->lineEdit();
    // keyClicks sends real key events through the validator one at a time, where setText in the
    // other tests bypasses it. A refused key leaves the text as it was.
    QTest::keyClicks(edit, QStringLiteral("0X1"));
    QCOMPARE(edit->text(), QStringLiteral("0X"));
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("2560"));
    // "256" is refused, the 0 after it lands behind "25".
    QCOMPARE(edit->text(), QStringLiteral("250"));
    QCOMPARE(edit->toolTip(), QStringLiteral("Decimal / 0x for HEX / 0b for BINARY"));
}

// Makes the main function with an application object, which widgets need. The moc include after it
// is required because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_RdmCtrlWidgetCustomPid)
#include "tst_RdmCtrlWidgetCustomPid.moc"
