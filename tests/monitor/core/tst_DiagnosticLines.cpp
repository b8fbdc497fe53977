// The program's diagnostic lines go through its logging categories
// (tessara.*), whose debug lines are off unless QT_LOGGING_RULES asks for
// them: a bare qDebug() or qInfo() in the program's sources would print on
// the terminal of every user.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

class tst_DiagnosticLines : public QObject
{
    Q_OBJECT

private slots:
    void noLineOutsideACategory()
    {
        const QDir monitor(QStringLiteral(TESTS_SOURCE_DIR "/../monitor"));
        QVERIFY(monitor.exists());
        // qDebug( / qInfo( as a call, not qCDebug( or a name that ends so.
        const QRegularExpression bare(QStringLiteral("(?<![\\w:])q(Debug|Info)\\s*\\("));
        QStringList found;
        int files = 0;
        QDirIterator it(monitor.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            ++files;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                const QString code = lines.at(i).section(QStringLiteral("//"), 0, 0);
                if (bare.match(code).hasMatch())
                    found << QStringLiteral("%1:%2: %3").arg(monitor.relativeFilePath(file.fileName())).arg(i + 1)
                                 .arg(lines.at(i).trimmed());
            }
        }
        QVERIFY(files > 100);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(tst_DiagnosticLines)
#include "tst_DiagnosticLines.moc"
