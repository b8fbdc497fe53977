/*
 * Checks that prompts are answered without a box, once by a handler and once with the default
 * button while an environment variable names a log file. Both settings outlast a test function, so
 * each function clears its own.
 */
#include "Prompt.h"

#include <QtTest>

class tst_Prompt : public QObject
{
    Q_OBJECT
private slots:
    void handlerAnswersInsteadOfABox()
    {
        Prompt::Request seen;
        Prompt::setHandler([&](const Prompt::Request &r) {
            seen = r;
            Prompt::Answer a;
            a.button = QMessageBox::No;
            return a;
        });
        QCOMPARE(Prompt::question(nullptr, "Title", "Go on?"), QMessageBox::No);
        QCOMPARE(seen.kind, Prompt::Kind::Question);
        QCOMPARE(seen.title, QString("Title"));
        QCOMPARE(seen.text, QString("Go on?"));
        // The handler holds a reference to seen, so it must go before seen does.
        Prompt::setHandler({});
    }

    void environmentLogAnswersWithTheDefault()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath("prompts.log");
        qputenv("TESSARA_PROMPT_LOG", log.toLocal8Bit());
        QCOMPARE(Prompt::warning(nullptr, "Engine", "line one\nline two"), QMessageBox::Ok);
        QCOMPARE(Prompt::question(nullptr, "Q", "Save?", QMessageBox::Yes | QMessageBox::No, QMessageBox::No),
                 QMessageBox::No);
        qunsetenv("TESSARA_PROMPT_LOG");
        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A line feed inside the text is logged as backslash and n, which keeps one line per
        // prompt.
        QCOMPARE(QString::fromUtf8(f.readAll()),
                 QString("warning|Engine|line one\\nline two\nquestion|Q|Save?\n"));
    }
};

QTEST_MAIN(tst_Prompt)
#include "tst_Prompt.moc"
