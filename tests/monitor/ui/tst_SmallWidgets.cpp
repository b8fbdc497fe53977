/*
 * Tests the version text and several small widgets, each on its own: how the title version is cut
 * from the build text, the content, fixed size and closing of the about box, a label that reports
 * mouse presses, a command line that takes no input, and the form of the central tab widget. Each
 * test builds its own widget, and the organization name set at the start is all they share. The
 * version number and many of the visible texts are spelled out here, so changing them in the
 * program means changing them here as well.
 */
#include "BuildVersion.h"
#include "CentralTabWidget.h"
#include "ClickableLabel.h"
#include "CommandLine.h"
#include "VersionDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

class tst_SmallWidgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("CorvaneCo"));
    }

    void titleVersion_data()
    {
        QTest::addColumn<QString>("buildText");
        QTest::addColumn<QString>("shown");
        // Everything from the last dash on is dropped, so "2.3.2-rc1 (1a2b3c4)" also loses its
        // bracket and becomes "2.3.2", while "2.3.2-rc-1" keeps its first dash. Without a dash the
        // text stays whole, bracket included.
        QTest::newRow("no dash") << "2.3.2 (1a2b3c4)" << "2.3.2 (1a2b3c4)";
        QTest::newRow("one dash") << "2.3.2-rc1 (1a2b3c4)" << "2.3.2";
        QTest::newRow("cut at the last dash") << "2.3.2-rc-1" << "2.3.2-rc";
        QTest::newRow("empty") << "" << "";
    }
    void titleVersion()
    {
        QFETCH(QString, buildText);
        QFETCH(QString, shown);
        QCOMPARE(BuildVersion::titleVersion(buildText), shown);
    }

    void buildVersionText()
    {
        // The pattern is anchored at both ends, so a suffix such as "-rc1" fails the test; the
        // bracket must hold exactly seven lower-case hex digits.
        QVERIFY(QRegularExpression(QStringLiteral("^2\\.3\\.2 \\([0-9a-f]{7}\\)$"))
                    .match(BuildVersion::text()).hasMatch());
    }

    void aboutBoxShowsTheBuild()
    {
        VersionDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QString("About TessaraMonitor"));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(!dialog.windowIcon().isNull());

        QLabel *textLabel = nullptr;
        // The dialog may hold other labels, such as one for the icon, so the text label is
        // recognised by its heading.
        for (QLabel *label : dialog.findChildren<QLabel *>()) {
            if (label->text().contains(QLatin1String("<h3>")))
                textLabel = label;
        }
        QVERIFY(textLabel);
        const QString shown = textLabel->text();
        QVERIFY(shown.startsWith(QStringLiteral("<h3>TessaraMonitor V 2.3.2 (64 bit)</h3>Build ")
                                 + BuildVersion::text() + QStringLiteral(" of ")));
        QVERIFY(shown.contains(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())));
        // __DATE__ ends in the four-digit year, so the last year expected is the one in which this
        // test was compiled.
        QVERIFY(shown.contains(QStringLiteral("2010-") + QStringLiteral(__DATE__).right(4) + QStringLiteral(" CorvaneCo")));
        // A "%1" or similar left in the text would mean that a placeholder was never filled in.
        QVERIFY(!shown.contains(QRegularExpression(QStringLiteral("%[0-9]"))));
        QVERIFY(textLabel->openExternalLinks());
        QVERIFY(textLabel->wordWrap());
        QVERIFY(textLabel->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
        QVERIFY(textLabel->textInteractionFlags() & Qt::TextSelectableByMouse);

        // The grid: icon, text spanning 4 x 4, buttons across the bottom.
        auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
        QVERIFY(grid);
        QCOMPARE(grid->sizeConstraint(), QLayout::SetFixedSize);
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(textLabel), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({0, 1, 4, 4}));
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        grid->getItemPosition(grid->indexOf(buttons), &row, &column, &rowSpan, &columnSpan);
        // The buttons sit in row 4, just below the text in rows 0 to 3, and span five columns: one
        // for the icon and four for the text.
        QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({4, 0, 1, 5}));
    }

    void aboutBoxCannotBeResized()
    {
        VersionDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QSize natural = dialog.size();
        // SetFixedSize ties the minimum and maximum size to the layout's size hint, so the request
        // must have no effect. Pending events are handled first, so that a late resize would still
        // be seen.
        dialog.resize(natural + QSize(300, 200));
        QCoreApplication::processEvents();
        QCOMPARE(dialog.size(), natural);
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    }

    void aboutBoxCloses_data()
    {
        QTest::addColumn<bool>("useEscape");
        QTest::newRow("Close button") << false;
        QTest::newRow("Escape") << true;
    }
    void aboutBoxCloses()
    {
        QFETCH(bool, useEscape);
        VersionDialog dialog(nullptr);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (useEscape) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            auto *buttons = dialog.findChild<QDialogButtonBox *>();
            QCOMPARE(buttons->buttons().size(), 1);
            // The Close button has the reject role, so it ends the dialog with the same result as
            // Escape.
            QTest::mouseClick(buttons->button(QDialogButtonBox::Close), Qt::LeftButton);
        }
        // Exactly one signal: closing must not report the end twice.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }

    void clickableLabelPress_data()
    {
        QTest::addColumn<int>("buttonValue");
        // The button travels through the data table as an int and is cast back in the test.
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }
    void clickableLabelPress()
    {
        QFETCH(int, buttonValue);
        const auto button = Qt::MouseButton(buttonValue);
        ClickableLabel label;
        label.setText(QStringLiteral("library"));
        label.show();
        // The signal belongs to the press, not to the release: the press brings the count to 1,
        // the release leaves it there, and a full click, being one press and one release, brings
        // it to 2.
        QSignalSpy clicked(&label, &ClickableLabel::clicked);
        QTest::mousePress(&label, button);
        QCOMPARE(clicked.count(), 1);
        QTest::mouseRelease(&label, button);
        QCOMPARE(clicked.count(), 1);
        QTest::mouseClick(&label, button);
        QCOMPARE(clicked.count(), 2);
    }

    void clickableLabelCursor()
    {
        ClickableLabel label;
        // The events are sent straight to the label, so the result does not depend on where the
        // real pointer is.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(&label, &enter);
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&label, &leave);
        QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
    }

    void commandLineTakesNoInput()
    {
        CommandLine line;
        line.show();
        QVERIFY(QTest::qWaitForWindowExposed(&line));
        auto *label = line.findChild<QLabel *>();
        auto *edit = line.findChild<QLineEdit *>();
        QVERIFY(label && edit);
        QCOMPARE(label->text(), QString("Command:"));
        QVERIFY(!edit->isEnabled());
        // A disabled widget cannot take the focus. Keys are then sent both to the edit and to the
        // widget around it, so that passing them on from there would be noticed too.
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("RDM|GET"));
        QTest::keyClicks(&line, QStringLiteral("x"));
        QCOMPARE(edit->text(), QString());
        QVERIFY(!edit->hasFocus());
        // A default QMargins is zero on all four sides.
        QCOMPARE(line.layout()->contentsMargins(), QMargins());
    }

    void centralTabWidgetForm()
    {
        CentralTabWidget central;
        QCOMPARE(central.objectName(), QString("CentralTabWidgetClass"));
        // The widget is never shown, so this is the size it has from its construction, before any
        // window system can change it.
        QCOMPARE(central.size(), QSize(400, 300));
        QCOMPARE(central.tabWidget()->count(), 1);
        QCOMPARE(central.tabWidget()->tabText(0), QString("Fixture Plan"));
        QCOMPARE(central.tabWidget()->widget(0)->objectName(), QString("fixturePlanTab"));
        QCOMPARE(central.layout()->spacing(), 0);

    }
};

QTEST_MAIN(tst_SmallWidgets)
#include "tst_SmallWidgets.moc"
