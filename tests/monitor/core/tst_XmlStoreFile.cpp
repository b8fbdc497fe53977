#include "XmlStoreFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The guarded read every store file, library file and custom PID file goes
// through: what it refuses before the DOM parser sees the bytes.
class tst_XmlStoreFile : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void refusals_data();
    void refusals();
    void acceptedDocument();
    void writtenBytes_data();
    void writtenBytes();
    void missingFileIsQuiet();
};

namespace {

QByteArray nested(int depth)
{
    QByteArray open;
    QByteArray close;
    open.reserve(depth * 3);
    close.reserve(depth * 4);
    for (int i = 0; i < depth; ++i) {
        open += "<a>";
        close += "</a>";
    }
    return open + close;
}

} // namespace

void tst_XmlStoreFile::cleanup()
{
    XmlStoreFile::setMaxFileSize(XmlStoreFile::DefaultMaxFileSize);
}

void tst_XmlStoreFile::refusals_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("reason"); // empty: accepted
    QTest::addColumn<qint64>("line");

    const qint64 big = XmlStoreFile::DefaultMaxFileSize;
    QTest::newRow("truncated") << QByteArray("<Root>\n<Item a=\"1\">") << big << "Premature end of document." << 2LL;
    QTest::newRow("general entity")
        << QByteArray("<!DOCTYPE Root [<!ENTITY a \"aaaaaaaaaa\">]>\n<Root>&a;&a;</Root>") << big
        << "entity declarations are not accepted" << 1LL;
    QTest::newRow("parameter entity")
        << QByteArray("<!DOCTYPE Root [<!ENTITY % p \"x\">]>\n<Root/>") << big << "entity declarations are not accepted"
        << 1LL;
    QTest::newRow("plain doctype") << QByteArray("<!DOCTYPE Root>\n<Root/>") << big << QString() << 0LL;
    QTest::newRow("100,000 nested") << nested(100000) << big << "elements nested deeper than 64" << 1LL;
    QTest::newRow("64 nested") << nested(64) << big << QString() << 0LL;
    QTest::newRow("65 nested") << nested(65) << big << "elements nested deeper than 64" << 1LL;
    const QByteArray doc("<Root>0123456789</Root>");
    QTest::newRow("at the limit") << doc << qint64(doc.size()) << QString() << 0LL;
    QTest::newRow("one byte over") << doc << qint64(doc.size() - 1) << QString("file larger than %1 bytes").arg(doc.size() - 1)
                                   << 0LL;
    QTest::newRow("undeclared entity") << QByteArray("<Root>&x;</Root>") << big << "Entity 'x' not declared." << 1LL;
    QTest::newRow("not XML") << QByteArray("\x00\x01garbage", 9) << big << QString("*") << 1LL;
}

void tst_XmlStoreFile::refusals()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, limit);
    QFETCH(QString, reason);
    QFETCH(qint64, line);

    XmlStoreFile::setMaxFileSize(limit);
    QTemporaryDir dir;
    const QString path = dir.filePath("store.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    XmlStoreFile::Error error;
    const std::optional<QDomDocument> doc = XmlStoreFile::read(path, &error);
    if (reason.isEmpty()) {
        QVERIFY2(doc.has_value(), qPrintable(error.reason));
        return;
    }
    QVERIFY(!doc);
    if (reason != "*")
        QCOMPARE(error.reason, reason);
    QCOMPARE(error.line, line);

    // Logged once: the caller, the file, the reason and the place.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^loadStore: .*store\\.xml: .+ \\(line " + QString::number(line) + ", column \\d+\\)$"));
    QVERIFY(!XmlStoreFile::readRoot(path, "Root", "loadStore"));
}

void tst_XmlStoreFile::acceptedDocument()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("store.xml");
    QDomDocument doc = XmlStoreFile::create("Store", "Root");
    QDomElement item = doc.createElement("Item");
    item.setAttribute("text", "a & <b> \"c\"\nd");
    doc.documentElement().appendChild(item);
    QVERIFY(XmlStoreFile::write(path, doc));

    const std::optional<QDomDocument> read = XmlStoreFile::readRoot(path, "Root", "loadStore");
    QVERIFY(read);
    QCOMPARE(read->doctype().name(), QStringLiteral("Store"));
    // The indentation written between elements is not read back as text.
    QCOMPARE(read->documentElement().childNodes().size(), 1);
    QCOMPARE(read->documentElement().firstChildElement("Item").attribute("text"), QStringLiteral("a & <b> \"c\"\nd"));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^loadOther: invalid root element: Root \\(.*store\\.xml: "
                                                          "expected Other \\(line 2, column \\d+\\)\\)$"));
    QVERIFY(!XmlStoreFile::readRoot(path, "Other", "loadOther"));
}

// What write() puts in the file is the document's own text in UTF-8, byte
// for byte, also where the text runs to megabytes and a character of four
// UTF-8 bytes (a surrogate pair in the text) falls on every place a piece
// of it may end; and so when the root's children are made one at a time in
// a scratch document as they are written.
void tst_XmlStoreFile::writtenBytes_data()
{
    QTest::addColumn<bool>("oneByOne");
    QTest::addColumn<int>("items");
    QTest::newRow("whole tree") << false << 60000;
    QTest::newRow("whole tree, empty root") << false << 0;
    QTest::newRow("one by one") << true << 60000;
    QTest::newRow("one by one, one child") << true << 1;
    QTest::newRow("one by one, empty root") << true << 0;
}

void tst_XmlStoreFile::writtenBytes()
{
    QFETCH(bool, oneByOne);
    QFETCH(int, items);
    QTemporaryDir dir;
    const QString path = dir.filePath("store.xml");
    QDomDocument doc = XmlStoreFile::create("Store", "Root");
    doc.documentElement().setAttribute("projectName", "Show \u00e9 & <\"co\">");
    const QString mixed = QStringLiteral("a & <b> \"c\" \u00e9\u65e5\u672c ") + QString::fromUcs4(U"\U0001F600") + "\n";
    auto item = [&mixed](QDomDocument *in, int i) {
        QDomElement e = in->createElement("Item");
        e.setAttribute("id", i);
        e.setAttribute("text", mixed.left(i % mixed.size()) + QString::fromUcs4(U"\U0001F600"));
        if (i % 7 == 0)
            e.appendChild(in->createTextNode(mixed + QString(i % 13, QLatin1Char('x'))));
        if (i % 5 == 0)
            e.appendChild(in->createElement("Child")).toElement().setAttribute("n", i);
        return e;
    };
    QDomDocument whole = doc.cloneNode(true).toDocument();
    for (int i = 0; i < items; ++i)
        whole.documentElement().appendChild(item(&whole, i));
    QVERIFY(oneByOne ? XmlStoreFile::write(path, doc, items, item) : XmlStoreFile::write(path, whole));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    if (items > 1000)
        QVERIFY(written.size() > 2 * 1024 * 1024);
    QVERIFY(written == whole.toByteArray(1));
    // Only the file itself is left in the folder: the temporary one was renamed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"store.xml"});
}

void tst_XmlStoreFile::missingFileIsQuiet()
{
    QTemporaryDir dir;
    XmlStoreFile::Error error{"stale"};
    QVERIFY(!XmlStoreFile::read(dir.filePath("none.xml"), &error));
    QVERIFY(error.reason.isEmpty());
    QVERIFY(!XmlStoreFile::readRoot(dir.filePath("none.xml"), "Root", "loadStore")); // no message expected
}

QTEST_GUILESS_MAIN(tst_XmlStoreFile)
#include "tst_XmlStoreFile.moc"
