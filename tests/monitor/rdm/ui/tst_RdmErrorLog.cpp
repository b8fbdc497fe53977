/*
 * Checks the window that lists RDM log messages: which levels appear, in which colour, and that
 * markup inside a message is shown as text. Each test first hands a command line to the GlobalVar
 * singleton and then builds the log, so the threshold given by -rdmerror is set before any message
 * comes in. As the tests share that singleton, each one parses its own arguments instead of
 * relying on an earlier test.
 */
#include "GlobalVar.h"
#include "RdmErrorLog.h"

#include <QDir>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include "TestArtifacts.h"

#include <QtTest>

class tst_RdmErrorLog : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { GlobalVar::instance()->shutdown(); }
    void levels_data();
    void levels();
    void networkTextStaysText();
    void clearStartsAfresh();
};

// A message appears when its level is at least the threshold: with 2, levels 2 and 3 remain.
// Without a number the option acts like 0 and shows all four.
void tst_RdmErrorLog::levels_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("shown"); // the lines that appear, each with its colour

    // Levels 0 and 3 use the palette's text colour, so the expected name is taken from the running
    // palette and the test does not depend on the theme.
    const QString normal = QApplication::palette().color(QPalette::WindowText).name();
    QTest::newRow("-rdmerror 1") << QStringList{"-rdmerror", "1"}
                                 << QStringList{"nack blue", "checksum red", "proxy " + normal};
    QTest::newRow("-rdmerror last") << QStringList{"-rdmerror"}
                                    << QStringList{"sent " + normal, "nack blue", "checksum red", "proxy " + normal};
    QTest::newRow("-rdmerror 2") << QStringList{"-rdmerror", "2"} << QStringList{"checksum red", "proxy " + normal};
}

void tst_RdmErrorLog::levels()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, shown);
    GlobalVar::instance()->parseCommandLine(QStringList{"TessaraMonitor"} + arguments);
    RdmErrorLog log;
    log.processLogMessage(QStringLiteral("sent"), 0);
    log.processLogMessage(QStringLiteral("nack"), 1);
    log.processLogMessage(QStringLiteral("checksum"), 2);
    log.processLogMessage(QStringLiteral("proxy"), 3);
    QStringList lines;
    for (QTextBlock block = log.textEdit()->document()->begin(); block.isValid(); block = block.next()) {
        // An empty paragraph has no text fragment to read a colour from.
        if (block.text().isEmpty())
            continue;
        // The colour of the first fragment stands for the whole line.
        QColor colour = block.begin().fragment().charFormat().foreground().color();
        const QString name = colour == Qt::blue ? QStringLiteral("blue")
                             : colour == Qt::red ? QStringLiteral("red")
                                                 : colour.name();
        lines << block.text() + ' ' + name;
    }
    QCOMPARE(lines, shown);
}

void tst_RdmErrorLog::networkTextStaysText()
{
    GlobalVar::instance()->parseCommandLine({"TessaraMonitor", "-rdmerror"});
    RdmErrorLog log;
    // The line break tag is meant to work as a break, while the bold tags must come out as typed.
    log.processLogMessage(QStringLiteral("UID: 1<br/>Label: <b>bold</b>"), 1);
    const QString text = log.textEdit()->toPlainText();
    QVERIFY2(text.contains(QLatin1String("Label: <b>bold</b>")), qPrintable(text));
    // Accepts a new line or the Unicode line separator, as either shows that the tag became a
    // break.
    QVERIFY(text.contains(QLatin1String("UID: 1\n")) || text.contains(QChar(0x2028)));
}

void tst_RdmErrorLog::clearStartsAfresh()
{
    GlobalVar::instance()->parseCommandLine({"TessaraMonitor", "-rdmerror", "0"});
    RdmErrorLog log;
    log.processLogMessage(QStringLiteral("first"), 2);
    log.resize(400, 200);
    log.show();
    QVERIFY(QTest::qWaitForWindowExposed(&log));
    QVERIFY(log.grab().save(testArtifactPath(QStringLiteral("RdmErrorLog.png"))));
    log.clearButton()->click();
    QVERIFY(log.textEdit()->toPlainText().isEmpty());
    log.processLogMessage(QStringLiteral("second"), 1);
    // Trimmed, because only the text matters here and not blank lines around it. "first" must not
    // come back.
    QCOMPARE(log.textEdit()->toPlainText().trimmed(), QStringLiteral("second"));
}

QTEST_MAIN(tst_RdmErrorLog)
#include "tst_RdmErrorLog.moc"
