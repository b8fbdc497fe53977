// The session's frame cutter on hand-made byte streams, fed in every split.
#include "TessaraFrameReader.h"

#include <QBuffer>
#include <QtTest>

namespace {

// Builds a frame as the wire carries it: 18 header bytes, numbers high byte first, then the
// payload. The length field has 16 bits, so a payload must not pass 0xFFFF bytes.
QByteArray frame(quint16 type, quint16 command, const QByteArray &payload, quint16 cls = 2)
{
    QByteArray f("Tessara", 8);                                  // magic with its NUL
    f.append(char(type >> 8)).append(char(type & 0xFF));         // type
    f.append(char(cls >> 8)).append(char(cls & 0xFF));           // class
    f.append(char(command >> 8)).append(char(command & 0xFF));   // command
    f.append('\x00').append('\x03');                             // version 3
    f.append(char(payload.size() >> 8)).append(char(payload.size() & 0xFF)); // length
    return f + payload;
}

} // namespace

class tst_TessaraFrameReader : public QObject
{
    Q_OBJECT
private slots:
    void framesInEverySplit_data();
    void framesInEverySplit();
    void bufferStaysBounded();
    void readsDeviceInPieces();
};

void tst_TessaraFrameReader::framesInEverySplit_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QList<quint16>>("commands"); // frames expected, in order
    // Frame a is 18 + 515 = 533 bytes long; frame b is a bare header of 18 bytes with length 0,
    // complete without any payload.
    const QByteArray a = frame(0x0501, 0x0203, QByteArray(515, 'a'));
    const QByteArray b = frame(0x0501, 0x0200, QByteArray());
    QTest::newRow("two frames") << a + b << QList<quint16>{0x0203, 0x0200};
    QTest::newRow("noise first") << QByteArray("garbage!") + a << QList<quint16>{0x0203};
    // The false start "Tessa" is followed by the T of the real magic, so the search has to begin
    // again at that T and not behind it.
    QTest::newRow("noise ending in a partial magic") << QByteArray("xxTessa") + a + QByteArray("Tess") + b
                                                     << QList<quint16>{0x0203, 0x0200};
    // This literal gives seven letters without the NUL. The eighth byte is then the T of b, so the
    // match fails and the real magic starts at offset 7.
    QTest::newRow("magic of a frame cut short") << QByteArray("Tessara") + b << QList<quint16>{0x0200};
    QTest::newRow("keep-alive between") << a + frame(0x0001, 0, QByteArray()) + b
                                        << QList<quint16>{0x0203, 0, 0x0200};
}

void tst_TessaraFrameReader::framesInEverySplit()
{
    QFETCH(QByteArray, stream);
    QFETCH(QList<quint16>, commands);
    // Whole, byte by byte, and in pieces of 7, 18 and 100 bytes.
    for (int piece : {int(stream.size()), 1, 7, 18, 100}) {
        TessaraFrameReader reader;
        QList<quint16> got;
        for (int at = 0; at < stream.size(); at += piece) {
            reader.append(stream.constData() + at, qMin(piece, int(stream.size()) - at));
            // One piece can complete several frames, as the whole stream does, so next() is called
            // until it comes back empty.
            while (const auto f = reader.next()) {
                got << f->command;
                if (f->command == 0x0203)
                    QCOMPARE(f->payload, QByteArray(515, 'a'));
            }
        }
        QCOMPARE(got, commands);
    }
}

void tst_TessaraFrameReader::bufferStaysBounded()
{
    TessaraFrameReader reader;
    const QByteArray noise(TessaraFrameReader::ReadChunkBytes, 'n');
    for (int i = 0; i < 64; ++i) {
        reader.append(noise.constData(), noise.size());
        QVERIFY(!reader.next());
        QVERIFY(reader.buffered() < 8); // at most a tail that may start a magic
    }
    // A frame of the largest length, arriving in pieces: held whole, once.
    const QByteArray big = frame(0x0501, 0x0205, QByteArray(0xFFFF, 'p'));
    for (int at = 0; at < big.size(); at += TessaraFrameReader::ReadChunkBytes) {
        reader.append(big.constData() + at, qMin(TessaraFrameReader::ReadChunkBytes, int(big.size()) - at));
        QVERIFY(reader.buffered() <= TessaraFrameReader::MaxBufferedBytes);
        // The frame is 65553 bytes long. Until the last piece is in, next() has to come back
        // empty; after it the call is left to the lines below, which need the frame it hands out.
        if (at + TessaraFrameReader::ReadChunkBytes < big.size())
            QVERIFY(!reader.next());
    }
    const auto f = reader.next();
    QVERIFY(f);
    QCOMPARE(f->payload.size(), 0xFFFF);
    QCOMPARE(reader.buffered(), 0);
}

// The socket's path: each read takes what the device holds, the buffer
// emptied between reads and filled again.
void tst_TessaraFrameReader::readsDeviceInPieces()
{
    const QByteArray a = frame(0x0501, 0x0203, QByteArray(515, 'a'));
    const QByteArray b = frame(0x0501, 0x0200, QByteArray());
    const QByteArray stream = QByteArray("noise") + a + b + a;
    // The stream has 5 + 533 + 18 + 533 = 1089 bytes. Piece 17 is one byte short of a header, 18
    // equals it, and 533 equals frame a but is shifted by the noise, so frames straddle the
    // pieces.
    for (int piece : {1, 17, 18, 533, int(stream.size())}) {
        TessaraFrameReader reader;
        QList<quint16> got;
        for (int at = 0; at < stream.size(); at += piece) {
            // Each piece gets a new device, so the reader itself has to keep a frame begun in an
            // earlier one.
            QBuffer device;
            device.setData(stream.mid(at, piece));
            QVERIFY(device.open(QIODevice::ReadOnly));
            QVERIFY(reader.readFrom(&device));
            QVERIFY(!reader.readFrom(&device)); // nothing more came
            while (const auto f = reader.next()) {
                got << f->command;
                QCOMPARE(f->payload, f->command == 0x0203 ? QByteArray(515, 'a') : QByteArray());
            }
        }
        // The parentheses keep the commas in the braces from splitting the macro's arguments.
        QCOMPARE(got, (QList<quint16>{0x0203, 0x0200, 0x0203}));
        QCOMPARE(reader.buffered(), 0);
    }
}

QTEST_MAIN(tst_TessaraFrameReader)
#include "tst_TessaraFrameReader.moc"
