// The lock PIN dialogs: what a typed PIN reads as, when the new PIN may be
// confirmed, the LOCK_STATE and LOCK_PIN requests they lead to, and that the
// digits go nowhere else (log lines, settings, the RDM error log).

#include "../control/RdmTestRig.h"
#include "HomeFiles.h"
#include "Prompt.h"
#include "RdmLockPinDialog.h"
#include "RdmSetLockPinDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>

using namespace RdmTest;

namespace {

// Global because a Qt message handler is a plain function and cannot carry state of its own.
QStringList g_messages;

void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages << message;
}

// Answers the next modal dialog by running `act` on it, then its result.
struct DialogAnswer
{
    // The handler keeps its own copy of the action, so it does not depend on the argument living
    // on. It finds the dialog by comparing object names with the request's text. If none matches,
    // the answer keeps its default result.
    explicit DialogAnswer(std::function<int(QDialog *)> act)
    {
        Prompt::setHandler([act](const Prompt::Request &request) {
            Prompt::Answer answer;
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->objectName() == request.text)
                    answer.dialogResult = act(qobject_cast<QDialog *>(w));
            }
            return answer;
        });
    }
    // Takes the handler out again, which is why the tests put this object in a block of its own:
    // it answers only the dialogs opened inside that block.
    ~DialogAnswer() { Prompt::setHandler({}); }
};

// Converts to an image because QImage can be compared by content and QPixmap cannot.
QImage picture(const QLabel *label)
{
    return label->pixmap(Qt::ReturnByValue).toImage();
}

} // namespace

class tst_RdmLockPinDialog : public QObject
{
    Q_OBJECT
private slots:
    // The checks read diagnostic lines, which are off by default.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("tessara.*.debug=true")); }
    void typedPin_data();
    void typedPin();
    void newPinMustBeConfirmed();
    void digitsAreHidden();
    void lockStateRequest_data();
    void lockStateRequest();
    void lockPinRequest();
};

// The last row shows that leading zeros are dropped and the digits read as decimal: 0042 is 42,
// not the 34 it would be in octal.
void tst_RdmLockPinDialog::typedPin_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<quint16>("pin");
    QTest::newRow("nothing") << "" << quint16(0);
    QTest::newRow("four digits") << "1234" << quint16(1234);
    // The extra digit is ignored and the first four remain, giving 9876.
    QTest::newRow("a fifth digit is refused") << "98765" << quint16(9876);
    QTest::newRow("letters are refused") << "1a2b" << quint16(12);
    QTest::newRow("leading zeros") << "0042" << quint16(42);
}

void tst_RdmLockPinDialog::typedPin()
{
    QFETCH(QString, typed);
    QFETCH(quint16, pin);
    RdmLockPinDialog lock;
    // Typed key by key, so the field's own limits act on each character as they do for a user.
    QTest::keyClicks(lock.findChild<QLineEdit *>("lineEdit"), typed);
    QCOMPARE(lock.getLockPin(), pin);

    RdmSetLockPinDialog change;
    // The confirmation field stays empty: reading the PINs does not depend on it.
    QTest::keyClicks(change.findChild<QLineEdit *>("oldPin"), typed);
    QTest::keyClicks(change.findChild<QLineEdit *>("newPin"), typed);
    QCOMPARE(change.getOldPin(), pin);
    QCOMPARE(change.getNewPin(), pin);
}

void tst_RdmLockPinDialog::newPinMustBeConfirmed()
{
    RdmSetLockPinDialog dialog;
    QPushButton *ok = dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok);
    auto *indicator = dialog.findChild<QLabel *>("validateLabel");
    auto *newPin = dialog.findChild<QLineEdit *>("newPin");
    auto *confirm = dialog.findChild<QLineEdit *>("confirmPin");
    const QImage good = QPixmap(":/icons/checkok_ico").toImage();
    const QImage bad = QPixmap(":/icons/checkerror_ico").toImage();
    // Icons that failed to load would both be null images and compare as equal, so the checks
    // below would prove nothing. This rules that out first.
    QVERIFY(!good.isNull() && !bad.isNull() && good != bad);

    // Both empty: equal.
    QVERIFY(ok->isEnabled());
    QCOMPARE(picture(indicator), good);

    QTest::keyClicks(newPin, "12");
    QVERIFY(!ok->isEnabled());
    QCOMPARE(picture(indicator), bad);
    QTest::keyClicks(confirm, "12");
    QVERIFY(ok->isEnabled());
    QCOMPARE(picture(indicator), good);

    // The old PIN goes to the device; it does not take part here.
    QTest::keyClicks(dialog.findChild<QLineEdit *>("oldPin"), "77");
    QVERIFY(ok->isEnabled());

    // Same number, different text: not confirmed.
    newPin->clear();
    confirm->clear();
    // Both texts read as the number 12, so this passes only if the texts themselves are compared.
    QTest::keyClicks(newPin, "0012");
    QTest::keyClicks(confirm, "12");
    QVERIFY(!ok->isEnabled());
    QCOMPARE(picture(indicator), bad);
}

void tst_RdmLockPinDialog::digitsAreHidden()
{
    RdmLockPinDialog lock;
    RdmSetLockPinDialog change;
    QList<QLineEdit *> fields = lock.findChildren<QLineEdit *>();
    fields += change.findChildren<QLineEdit *>();
    // One field in the first dialog and three in the second. The count makes sure that the loop
    // really reaches all of them.
    QCOMPARE(fields.size(), 4);
    for (QLineEdit *field : fields) {
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        QTest::keyClicks(field, "4711");
        // The displayed text holds the mask characters, so a typed 4 must not be in it.
        QVERIFY(!field->displayText().contains('4'));
    }
}

void tst_RdmLockPinDialog::lockStateRequest_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void tst_RdmLockPinDialog::lockStateRequest()
{
    QFETCH(bool, accept);
    Rig rig;
    rig.support({0x0641});
    // A second device shows that one dialog serves the whole selection and that each device gets
    // its own request.
    RdmDevice *second = rig.addDevice(T_Uid::fromIds(rig.device->getEstaMan(), 0x11), 0x0123, 2);
    g_messages.clear();
    QString title;
    // Caught from before the dialog opens until the queue has been drained, so log lines written
    // while sending are checked as well. The old handler is put back before the results are
    // compared.
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    {
        DialogAnswer answer([&](QDialog *dialog) {
            title = dialog->windowTitle();
            QTest::keyClicks(dialog->findChild<QLineEdit *>("lineEdit"), "7391");
            return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        RdmLockPinDialog::setLockState({rig.device, second}, 1, &rig.control);
    }
    const QList<ArtRdm> sent = rig.drain();
    qInstallMessageHandler(previous);
    QCOMPARE(title, QStringLiteral("Enter PIN..."));
    if (!accept) {
        QVERIFY(sent.isEmpty());
        // The remaining checks need sent requests, and a cancelled dialog leaves none.
        return;
    }
    QCOMPARE(sent.size(), 2);
    for (const ArtRdm &p : sent) {
        QCOMPARE(pidOf(p), quint16(0x0641));
        QCOMPARE(p.RdmData[19], quint8(0x30));
        QCOMPARE(pdOf(p), hex("1CDF01")); // PIN 7391, state 1
    }
    // The digits are nowhere but on the wire.
    QStringList errorLog;
    for (const QList<QVariant> &args : qAsConst(rig.log))
        errorLog << args.at(0).toString();
    // Without any log lines the search below would pass for nothing.
    QVERIFY(!errorLog.isEmpty());
    // Looks for the PIN as typed and in hexadecimal, since 7391 is 0x1CDF and a dump of the packet
    // would show it in that form.
    for (const QString &line : errorLog + g_messages)
        QVERIFY2(!line.contains("7391") && !line.contains("1cdf", Qt::CaseInsensitive), qPrintable(line));
    QVERIFY(!everythingUnderHome().contains("7391"));
}

void tst_RdmLockPinDialog::lockPinRequest()
{
    Rig rig;
    rig.support({0x0640});
    {
        DialogAnswer answer([](QDialog *dialog) {
            // The PINs are chosen so that order shows in the bytes: 0258 is 0x0102, with two
            // different bytes, and the old PIN 1 is 0x0001.
            QTest::keyClicks(dialog->findChild<QLineEdit *>("oldPin"), "0001");
            QTest::keyClicks(dialog->findChild<QLineEdit *>("newPin"), "0258");
            QTest::keyClicks(dialog->findChild<QLineEdit *>("confirmPin"), "0258");
            return int(QDialog::Accepted);
        });
        RdmSetLockPinDialog::setLockPin({rig.device}, &rig.control);
    }
    const QList<ArtRdm> sent = rig.drain();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(pidOf(sent.first()), quint16(0x0640));
    QCOMPARE(pdOf(sent.first()), hex("01020001")); // new PIN 258 first, then the old one

    // Cancelled, or nobody selected: nothing.
    {
        DialogAnswer answer([](QDialog *) { return int(QDialog::Rejected); });
        RdmSetLockPinDialog::setLockPin({rig.device}, &rig.control);
        // An empty selection sends nothing. The handler would reject a dialog if one opened, so
        // this does not tell whether one did.
        RdmSetLockPinDialog::setLockPin({}, &rig.control);
    }
    // One drain covers both calls above.
    QVERIFY(rig.drain().isEmpty());
}

QTEST_MAIN(tst_RdmLockPinDialog)
#include "tst_RdmLockPinDialog.moc"
