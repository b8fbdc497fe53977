/*
 * Builds ArtPollReply records by hand and checks what ArtNetDeviceData keeps and derives from
 * them: one copy per bind index, names looked up from the OEM code, the online state and an XML
 * log element. reply() turns a few host-order fields into a wire record, which enters the object
 * through its constructor and later through updatePacket(). The time-out tests replace the
 * object's clock by setClock() and at(), so their outcome doesn't hang on real time. Functions
 * ending in _data() supply rows, and the slot with the same base name runs once per row.
 */
#include "ArtNetDeviceData.h"
#include "ArtNetOem.h"

#include <QDomDocument>
#include <QtTest>

namespace {

// Host-order values for the reply fields the tests vary. They are filled by position, so the
// member order matters to the callers: {0x0001, 3, 1, 4, 0x00, "third", {}} means bind index 3,
// style 1 and 4 ports. A member inserted in the middle would shift those values.
struct ReplyFields
{
    quint16 oem = 0x0000;
    quint8 bindIndex = 0;
    quint8 style = 0;
    quint16 numPorts = 0;
    quint8 status2 = 0;
    QByteArray shortName;
    QByteArray nodeReport;
};

ArtPollReply reply(const ReplyFields &f)
{
    ArtPollReply r = ArtNet::makeRecord<ArtPollReply>(ArtNet::OpPollReply);
    // Oem and NumPorts are stored high byte first, so 0x7FF5 becomes the bytes 7F F5.
    qToBigEndian<quint16>(f.oem, r.Oem);
    r.BindIndex = f.bindIndex;
    r.Style = f.style;
    qToBigEndian<quint16>(f.numPorts, r.NumPorts);
    r.Status2 = f.status2;
    // The copy is limited to the 18-byte field. A name of 18 bytes or more fills it and leaves no
    // terminating zero.
    std::memcpy(r.ShortName, f.shortName.constData(), size_t(qMin(f.shortName.size(), 18)));
    std::memcpy(r.NodeReport, f.nodeReport.constData(), size_t(qMin(f.nodeReport.size(), 64)));
    return r;
}

// Stands for the engine's reply signal.
class ReplySource : public QObject
{
    Q_OBJECT
signals:
    void receivedArtPollReply(ArtPollReply, QHostAddress, quint16);
};

// Takes a time such as "10:00:03.000" and puts it on one fixed day, so two results differ by just
// the time of day given.
QDateTime at(const char *time)
{
    return QDateTime::fromString(QStringLiteral("2026-03-01T") + QLatin1String(time), Qt::ISODateWithMs);
}

} // namespace

class tst_ArtNetDeviceData : public QObject
{
    Q_OBJECT
private slots:
    void gettersReadTheLowestBindIndex()
    {
        ArtNetDeviceData d(reply({0x0001, 3, 1, 4, 0x00, "third", {}}));
        QCOMPARE(d.getIpBindIndex(), quint8(3));
        // A bind index not held yet counts as a change. From here the getters must answer from
        // index 1, although index 3 came first.
        QVERIFY(d.updatePacket(reply({0x0001, 1, 6, 2, 0x01, "first", {}})));
        QCOMPARE(d.getReplyData().keys(), (QList<quint8>{1, 3}));
        QCOMPARE(d.getIpBindIndex(), quint8(1));
        QCOMPARE(d.getShortName(), QStringLiteral("first"));
        QCOMPARE(d.getStyle(), quint8(6));
        QCOMPARE(d.getNumPorts(), quint16(2));
        QVERIFY(d.getWebSupport());
        // The copy for index 3 must survive the arrival of index 1, with its own style.
        QCOMPARE(d.getReplyData().value(3).Style, quint8(1));
    }

    void changeDetection()
    {
        const ArtPollReply first = reply({0x0001, 1, 0, 4, 0, "node", "#0001 [0000] ok"});
        ArtNetDeviceData d(first);
        d.setTimeOut(1);
        // The constructor has stamped the record with the current time, so 3 seconds later is past
        // the 1 second limit and the node starts this test offline.
        QVERIFY(!d.checkOnline(QDateTime::currentDateTime().addSecs(3)));

        // The same bytes again: no change, but the node was heard.
        d.setClock([] { return at("10:00:03.000"); });
        QVERIFY(!d.updatePacket(first));
        QVERIFY(d.isOnline());
        QCOMPARE(d.lastSeen(), at("10:00:03.000"));
        // One second after the last reply equals the time-out, which still counts as online.
        QVERIFY(d.checkOnline(at("10:00:04.000")));

        // Only the report text differs: a change, and the copy is replaced.
        QVERIFY(d.updatePacket(reply({0x0001, 1, 0, 4, 0, "node", "#0001 [0001] ok"})));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(d.getReplyData().value(1).NodeReport)).constData(),
                 "#0001 [0001] ok");
        QVERIFY(!d.updatePacket(reply({0x0001, 1, 0, 4, 0, "node", "#0001 [0001] ok"})));
    }

    void updatePacketIsASlot()
    {
        // A reply signal feeds the record by signature string, as the
        // program wires its objects; the slot still tells whether it changed.
        ArtNet::registerMetaTypes();
        ArtNetDeviceData d(reply({0x0001, 1, 0, 4, 0, "node", {}}));
        ReplySource source;
        // A connection by signature string is matched at run time, not by the compiler, so its
        // result has to be checked. The slot takes the first of the signal's three arguments and
        // the other two are dropped.
        QVERIFY(QObject::connect(&source, SIGNAL(receivedArtPollReply(ArtPollReply, QHostAddress, quint16)), &d,
                                 SLOT(updatePacket(ArtPollReply))));
        // Sender and receiver live in the same thread, so the slot has run by the time emit
        // returns.
        emit source.receivedArtPollReply(reply({0x0001, 2, 0, 4, 0, "second", {}}), QHostAddress(), 6454);
        QCOMPARE(d.getReplyData().keys(), (QList<quint8>{1, 2}));

        // Starts as true so that the false expected below can only come from the slot's return
        // value. The record repeats the one just emitted, hence no change.
        bool changed = true;
        QVERIFY(QMetaObject::invokeMethod(&d, "updatePacket", Qt::DirectConnection, Q_RETURN_ARG(bool, changed),
                                          Q_ARG(ArtPollReply, reply({0x0001, 2, 0, 4, 0, "second", {}}))));
        QVERIFY(!changed);
    }

    void onlineTimeOut_data()
    {
        QTest::addColumn<QDateTime>("lastSeen");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("online");
        // Whole seconds are compared: .900 and 4.100 are 4 seconds apart.
        QTest::newRow("4 whole seconds") << at("10:00:00.900") << at("10:00:04.100") << true;
        // Only 4.1 seconds pass here, but the seconds go from 0 to 5. Truncating the elapsed time
        // would give 4 and keep the node online.
        QTest::newRow("5 whole seconds") << at("10:00:00.900") << at("10:00:05.000") << false;
        QTest::newRow("same second") << at("10:00:00.000") << at("10:00:00.999") << true;
        QTest::newRow("clock set back") << at("10:00:05.000") << at("10:00:04.000") << false;
    }

    void onlineTimeOut()
    {
        QFETCH(QDateTime, lastSeen);
        QFETCH(QDateTime, now);
        QFETCH(bool, online);
        ArtNetDeviceData d(reply({}));
        d.setClock([lastSeen] { return lastSeen; });
        // The bytes equal the constructor's, so nothing changes except the last-seen time, which
        // now comes from the clock set above.
        d.updatePacket(reply({}));
        QVERIFY(d.isOnline());
        QVERIFY(d.wasOnline());
        QCOMPARE(d.checkOnline(now), online);
        QCOMPARE(d.isOnline(), online);
        // Going offline in the check above must not clear this one.
        QVERIFY(d.wasOnline());
        if (!online) {
            // Any reply brings it back.
            d.updatePacket(reply({}));
            QVERIFY(d.isOnline());
        }
    }

    void shorterTimeOut()
    {
        ArtNetDeviceData d(reply({}));
        d.setClock([] { return at("10:00:00.000"); });
        d.updatePacket(reply({}));
        d.setTimeOut(1);
        QVERIFY(d.checkOnline(at("10:00:01.000")));
        QVERIFY(!d.checkOnline(at("10:00:02.000")));
    }

    void oemNames_data()
    {
        QTest::addColumn<quint16>("oem");
        QTest::addColumn<QString>("manufacturer");
        QTest::addColumn<QString>("product");
        QTest::newRow("first row, code 0") << quint16(0x0000) << "Artistic Licence Engineering Ltd" << "Dmx-Hub";
        QTest::newRow("UTF-8 names") << quint16(0x283D) << QString::fromUtf8("Digital Sputnik Lighting OÜ")
                                     << "DS Control DMX";
        // The constants go in without a cast, so they must have the column's type, quint16.
        QTest::newRow("the program's own") << ArtNetOem::TessaraMonitor << "Corvane" << "TessaraMonitor";
        QTest::newRow("the maker's node") << ArtNetOem::Pellion12 << "Corvane" << "Pellion 12";
        QTest::newRow("not in the table") << quint16(0x6123) << "" << "";
        QTest::newRow("the end code matches nothing") << quint16(0xFFFF) << "" << "";
    }

    void oemNames()
    {
        QFETCH(quint16, oem);
        QFETCH(QString, manufacturer);
        QFETCH(QString, product);
        ArtNetDeviceData d(reply({oem, 0, 0, 0, 0, {}, {}}));
        QCOMPARE(d.getOemCode(), oem);
        QCOMPARE(d.getManufacturerName(), manufacturer);
        QCOMPARE(d.getProductName(), product);
    }

    void unknownCodeKeepsEarlierNames()
    {
        ArtNetDeviceData d(reply({ArtNetOem::Brannic, 0, 0, 0, 0, {}, {}}));
        QCOMPARE(d.getProductName(), QStringLiteral("Brannic"));
        // The new code is stored though the table has no row for it, while both names stay those
        // of the code before.
        QVERIFY(d.updatePacket(reply({0x6123, 0, 0, 0, 0, {}, {}})));
        QCOMPARE(d.getOemCode(), quint16(0x6123));
        QCOMPARE(d.getProductName(), QStringLiteral("Brannic"));
        QCOMPARE(d.getManufacturerName(), QStringLiteral("Corvane"));
    }

    void oemTable()
    {
        // Ascending, each code once, closed by the end row; the maker's block
        // is nobody else's.
        QVERIFY(ArtNetOem::tableRows > 800);
        // tableRows leaves out the end row, so this index is the end row itself.
        QCOMPARE(ArtNetOem::table[ArtNetOem::tableRows].code, ArtNetOem::EndCode);
        // A strict comparison of neighbours proves both the ascending order and that no code
        // occurs twice.
        for (int i = 1; i < ArtNetOem::tableRows; ++i)
            QVERIFY2(ArtNetOem::table[i - 1].code < ArtNetOem::table[i].code, qPrintable(QString::number(i)));
        for (int i = 0; i < ArtNetOem::tableRows; ++i) {
            const quint16 c = ArtNetOem::table[i].code;
            if (c >= 0x7FF0 && c <= 0x7FFF)
                QCOMPARE(QByteArray(ArtNetOem::table[i].manufacturer), QByteArray("Corvane"));
        }
    }

    void shortName_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("name");
        QTest::newRow("terminated") << QByteArray("Pellion") << "Pellion";
        QTest::newRow("18 bytes, no terminator") << QByteArray("ABCDEFGHIJKLMNOPQR") << "ABCDEFGHIJKLMNOPQR";
        // The hex escape ends before the h, which is no hex digit, so the second byte is 0xFC.
        QTest::newRow("Latin-1") << QByteArray("B\xfchne") << QString::fromUtf8("Bühne");
        QTest::newRow("empty") << QByteArray() << "";
    }

    void shortName()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, name);
        ArtPollReply r = reply({});
        std::memcpy(r.ShortName, field.constData(), size_t(field.size()));
        r.LongName[0] = 'X'; // right after ShortName: must not leak into the name
        ArtNetDeviceData d(r);
        QCOMPARE(d.getShortName(), name);
    }

    void logData_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("onlineText");
        QTest::newRow("online") << true << "yes";
        QTest::newRow("offline") << false << "no";
    }

    void logData()
    {
        QFETCH(bool, online);
        QFETCH(QString, onlineText);
        ArtNetDeviceData d(reply({ArtNetOem::Pellion12, 0, 0, 0, 0, {}, {}}));
        // Ten seconds is well past the default limit, which the rows of onlineTimeOut() place
        // between 4 and 5 whole seconds.
        if (!online)
            QVERIFY(!d.checkOnline(d.lastSeen().addSecs(10)));
        QDomDocument doc;
        doc.appendChild(d.logData(&doc));
        // Read back from the text, as the network log file is.
        QDomDocument back;
        QVERIFY(back.setContent(doc.toString()));
        const QDomElement e = back.documentElement();
        QCOMPARE(e.tagName(), QStringLiteral("ArtNetData"));
        // Pins the format: an added attribute has to be checked here as well.
        QCOMPARE(e.attributes().count(), 2);
        QCOMPARE(e.attribute(QStringLiteral("oem")), QStringLiteral("32757")); // 0x7FF5 in decimal
        QCOMPARE(e.attribute(QStringLiteral("online")), onlineText);
    }
};

// Classes with Q_OBJECT are defined in this .cpp, so the generated moc code has to be included
// after them.
QTEST_MAIN(tst_ArtNetDeviceData)
#include "tst_ArtNetDeviceData.moc"
