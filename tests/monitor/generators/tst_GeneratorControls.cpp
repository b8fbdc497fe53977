/*
 * Ticks a single GeneratorControls by hand through frameTimeOut() and compares the signals it
 * emits with known bytes, so no thread, timer or socket takes part. Tests build their own
 * generator, choose a function, set it running and then tick it, because a stopped generator
 * ignores ticks. The pattern tests go through frameAt(), which gives back the newest frame, while
 * the protocol and gate tests count signals with their own spies. The one shared state is the sine
 * table, which has to be filled before the tests start.
 */
#include "GeneratorControls.h"

#include "../../plancore/PythonPeer.h"

#include <QSignalSpy>
#include <QtTest>

// The frames one generator builds, checked byte by byte against fixtures.
class tst_GeneratorControls : public QObject
{
    Q_OBJECT

    QByteArray sineBuffer;

    // Runs the generator until its counter reads c (0 means 512 frames) and
    // returns the last frame sent.
    static QByteArray frameAt(GeneratorControls &generator, int c)
    {
        // The spy starts empty here, so earlier frames do not count. The counter goes on from
        // where the generator stands, so it ends at c only if it began at 0; a later call with 1
        // simply means one more tick.
        QSignalSpy spy(&generator, &GeneratorControls::sendArtDmxPackets);
        // The counter wraps after 512 ticks, so it reads 0 again only after a full round; zero
        // ticks would send no frame to look at.
        const int frames = c == 0 ? 512 : c;
        for (int i = 0; i < frames; ++i)
            generator.frameTimeOut();
        // Without this, last() would be called on an empty list. The empty array makes the
        // caller's comparison fail instead.
        if (spy.isEmpty())
            return QByteArray();
        // Arguments 0 and 1 are the range start and stop, as protocols() checks; argument 2 is the
        // frame.
        return spy.last().at(2).toByteArray();
    }

    // Rotates left: with c = 1 slot 0 gets b[1] and the last slot gets b[0]. With c = 0 the result
    // equals b.
    static QByteArray rotated(const QByteArray &b, int c) { return b.mid(c) + b.left(c); }

    static QByteArray filled(int evenLevel, int oddLevel)
    {
        // The array must have its full size before the loop, which writes by index and does not
        // append.
        QByteArray out(512, '\0');
        for (int j = 0; j < 512; ++j)
            out[j] = char(j % 2 ? oddLevel : evenLevel);
        return out;
    }

    // Bytes at slot indexes, for compact literal fixtures.
    static QByteArray pick(const QByteArray &frame, const QList<int> &indexes)
    {
        // at() needs indexes inside the frame, so frames() checks for 512 bytes before it calls
        // this.
        QByteArray out;
        for (int i : indexes)
            out.append(frame.at(i));
        return out;
    }

private slots:
    // QtTest runs this slot before the other tests, so sine() can rely on the table. Slot 0 is
    // already one step into the wave: (sin(2π/512) + 1) * 127.5 is about 129.06 and is cut to 129.
    // Slot 127 holds the peak 255 and slot 383 the low point 0.
    void initTestCase()
    {
        // The sine table as an independent peer computes it.
        const QByteArray hex
            = runPython(QStringLiteral("import math\n"
                                       "print(bytes(int((math.sin((i + 1) * 2 * math.pi / 512) + 1.0) * 127.5)"
                                       " for i in range(512)).hex())"),
                {});
        // A result with this prefix is an error text, which would decode to rubbish; showing it
        // tells why the script did not run.
        QVERIFY2(!hex.startsWith("<python failed>"), hex.constData());
        sineBuffer = QByteArray::fromHex(hex.trimmed());
        // rotated() would accept a shorter table without complaint, so the size is settled here
        // once.
        QCOMPARE(sineBuffer.size(), 512);
    }

    // Other tests lean on these defaults: frames() never sets a protocol, and protocol 0 is what
    // makes its frames arrive through sendArtDmxPackets.
    void freshGenerator()
    {
        GeneratorControls generator;
        QCOMPARE(generator.getName(), QString());
        QCOMPARE(generator.getRangeStart(), 0u);
        QCOMPARE(generator.getRangeStop(), 0u);
        QCOMPARE(int(generator.getProtocol()), 0);
        QCOMPARE(int(generator.getPriority()), 100);
        QVERIFY(!generator.getRunning());
        QCOMPARE(generator.getFunction(), int(GeneratorControls::Ramp));
        QVERIFY(!generator.getSync());
        QCOMPARE(generator.getPanelLevels(), QByteArray(512, '\0'));
        // Stopped: a tick neither sends nor moves the counter.
        QSignalSpy spy(&generator, &GeneratorControls::sendArtDmxPackets);
        generator.frameTimeOut();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(int(generator.frameCounter()), 0);
    }

    // A row gives the raw function code, the counter value to stop at, the slots to look at and
    // the bytes expected there, in the same order. The counter values lie at the start of the
    // cycle, around its middle and at its wrap.
    void frames_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("c");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QByteArray>("bytes");

        // The probe covers both ends of the frame and the wrap between slots 255 and 256. A ramp
        // slot holds (slot + c) mod 256, so with c = 1 slot 126 is 7f, slot 254 is ff and slot 255
        // is back at 00.
        const QList<int> probe { 0, 1, 2, 126, 127, 254, 255, 256, 510, 511 };
        // Ramp: the ramp 0..255 twice, moved down c slots.
        QTest::newRow("ramp c=1") << 0 << 1 << probe << QByteArray::fromHex("010203 7f80 ff0001 ff00");
        QTest::newRow("ramp c=128") << 0 << 128 << probe << QByteArray::fromHex("808182 feff 7e7f80 7e7f");
        QTest::newRow("ramp c=255") << 0 << 255 << probe << QByteArray::fromHex("ff0001 7d7e fdfeff fdfe");
        QTest::newRow("ramp c=256") << 0 << 256 << probe << QByteArray::fromHex("000102 7e7f feff00 feff");
        // The ramp repeats every 256 steps, so c = 511 gives the bytes of c = 255, just as c = 256
        // gives those of c = 0.
        QTest::newRow("ramp c=511") << 0 << 511 << probe << QByteArray::fromHex("ff0001 7d7e fdfeff fdfe");
        QTest::newRow("ramp c=0") << 0 << 0 << probe << QByteArray::fromHex("000102 7e7f feff00 feff");
        // Step: the single full slot at (512 - c) mod 512.
        QTest::newRow("step c=1") << 2 << 1 << QList<int> { 0, 510, 511 } << QByteArray::fromHex("0000ff");
        // 512 - 128 = 384 is the full slot. The dark neighbours on both sides catch a pattern that
        // is off by one.
        QTest::newRow("step c=128") << 2 << 128 << QList<int> { 383, 384, 385 } << QByteArray::fromHex("00ff00");
        QTest::newRow("step c=255") << 2 << 255 << QList<int> { 256, 257, 258 } << QByteArray::fromHex("00ff00");
        QTest::newRow("step c=256") << 2 << 256 << QList<int> { 255, 256, 257 } << QByteArray::fromHex("00ff00");
        QTest::newRow("step c=511") << 2 << 511 << QList<int> { 0, 1, 2 } << QByteArray::fromHex("00ff00");
        // 512 - 0 wraps to slot 0, so the full slot is at the front and the last slot is dark.
        QTest::newRow("step c=0") << 2 << 0 << QList<int> { 0, 1, 511 } << QByteArray::fromHex("ff0000");
        // Alternate: even slots 255 steps ahead on the triangle of the odd ones.
        QTest::newRow("alternate c=1") << 1 << 1 << QList<int> { 0, 1, 2, 3, 510, 511 }
                                       << QByteArray::fromHex("ff01ff01ff01");
        // The odd level is c up to 255 and 511 - c from 256 on. Even slots read the same triangle
        // at (c + 255) mod 512: for c = 128 that is 511 - 383 = 128, so both sides meet at 80.
        QTest::newRow("alternate c=128") << 1 << 128 << QList<int> { 0, 1 } << QByteArray::fromHex("8080");
        QTest::newRow("alternate c=255") << 1 << 255 << QList<int> { 0, 1 } << QByteArray::fromHex("01ff");
        QTest::newRow("alternate c=256") << 1 << 256 << QList<int> { 0, 1 } << QByteArray::fromHex("00ff");
        // The odd level is 511 - 511 = 0. The even one reads position 766 mod 512 = 254, still on
        // the rising side, which gives fe.
        QTest::newRow("alternate c=511") << 1 << 511 << QList<int> { 0, 1 } << QByteArray::fromHex("fe00");
        QTest::newRow("alternate c=0") << 1 << 0 << QList<int> { 0, 1 } << QByteArray::fromHex("ff00");
        // On/Off: full on odd counters, dark on even ones.
        QTest::newRow("onoff c=1") << 5 << 1 << QList<int> { 0, 255, 511 } << QByteArray::fromHex("ffffff");
        QTest::newRow("onoff c=128") << 5 << 128 << QList<int> { 0, 255, 511 } << QByteArray::fromHex("000000");
        QTest::newRow("onoff c=255") << 5 << 255 << QList<int> { 0, 255, 511 } << QByteArray::fromHex("ffffff");
        QTest::newRow("onoff c=256") << 5 << 256 << QList<int> { 0, 255, 511 } << QByteArray::fromHex("000000");
        QTest::newRow("onoff c=511") << 5 << 511 << QList<int> { 0, 255, 511 } << QByteArray::fromHex("ffffff");
        QTest::newRow("onoff c=0") << 5 << 0 << QList<int> { 0, 255, 511 } << QByteArray::fromHex("000000");
        // Control before any hand-over and an unknown code: zeros.
        for (int c : { 1, 128, 255, 256, 511, 0 }) {
            QTest::addRow("control c=%d", c) << 4 << c << QList<int> { 0, 255, 511 } << QByteArray(3, '\0');
            // An unknown code is no reason to stop sending: a whole frame of zeros still goes out
            // and the counter moves on.
            QTest::addRow("function 9 c=%d", c) << 9 << c << QList<int> { 0, 255, 511 } << QByteArray(3, '\0');
        }
    }

    // The row's generator is new, so its counter starts at 0 and frameAt() can bring it exactly to
    // c.
    void frames()
    {
        QFETCH(int, function);
        QFETCH(int, c);
        QFETCH(QList<int>, positions);
        QFETCH(QByteArray, bytes);
        GeneratorControls generator;
        generator.setFunction(function);
        generator.setRunning(true);
        const QByteArray frame = frameAt(generator, c);
        QCOMPARE(frame.size(), 512);
        // For the c = 0 rows this proves the wrap: 512 ticks have to bring the counter back to 0.
        QCOMPARE(int(generator.frameCounter()), c);
        QCOMPARE(pick(frame, positions).toHex(), bytes.toHex());
        // Alternate rows begin with slots 0 and 1, so their first two bytes are the even and odd
        // levels, enough to rebuild and compare the whole frame.
        if (function == 1)
            QCOMPARE(frame, filled(quint8(bytes.at(0)), quint8(bytes.at(1))));
        // These patterns have one level for the whole frame, so the first expected byte stands for
        // the other slots too.
        if (function == 5 || function == 4 || function == 9)
            QCOMPARE(frame, QByteArray(512, bytes.at(0)));
    }

    void sine_data()
    {
        QTest::addColumn<int>("c");
        for (int c : { 1, 128, 255, 256, 511, 0 })
            QTest::addRow("c=%d", c) << c;
    }

    // The function buffer holds the unshifted table before the first tick. A frame is that table
    // rotated left by the counter, so after 512 ticks it equals the table again.
    void sine()
    {
        QFETCH(int, c);
        GeneratorControls generator;
        generator.setFunction(GeneratorControls::Sine);
        QCOMPARE(generator.getFunctionBuffer(), sineBuffer);
        generator.setRunning(true);
        QCOMPARE(frameAt(generator, c), rotated(sineBuffer, c));
    }

    // The last three columns are the signal counts expected after three ticks. Sync adds a signal
    // for Art-Net only; with sACN or an unknown protocol the flag has no effect.
    void protocols_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<int>("artDmx");
        QTest::addColumn<int>("artSync");
        QTest::addColumn<int>("sacn");
        QTest::newRow("Art-Net") << 0 << false << 3 << 0 << 0;
        QTest::newRow("Art-Net with sync") << 0 << true << 3 << 3 << 0;
        QTest::newRow("sACN with sync") << 1 << true << 0 << 0 << 3;
        QTest::newRow("protocol 7") << 7 << true << 0 << 0 << 0;
    }

    void protocols()
    {
        QFETCH(int, protocol);
        QFETCH(bool, sync);
        QFETCH(int, artDmx);
        QFETCH(int, artSync);
        QFETCH(int, sacn);
        GeneratorControls generator;
        generator.setProtocol(Ravelin::protocol_type(protocol));
        generator.setSync(sync);
        generator.setRangeStart(3);
        generator.setRangeStop(9);
        generator.setPriority(150);
        generator.setRunning(true);
        QSignalSpy dmx(&generator, &GeneratorControls::sendArtDmxPackets);
        QSignalSpy syncs(&generator, &GeneratorControls::sendArtSync);
        QSignalSpy sacnFrames(&generator, &GeneratorControls::sendSAcnPackets);
        // The order of one burst: the frame, then its sync.
        QStringList order;
        // Generator and test share a thread, so these connections call the lambdas during the emit
        // and the list keeps the true order of the signals.
        connect(&generator, &GeneratorControls::sendArtDmxPackets, this, [&] { order << "dmx"; });
        connect(&generator, &GeneratorControls::sendArtSync, this, [&] { order << "sync"; });
        for (int i = 0; i < 3; ++i)
            generator.frameTimeOut();
        QCOMPARE(int(generator.frameCounter()), 3); // the counter runs even when nothing goes out
        QCOMPARE(dmx.count(), artDmx);
        QCOMPARE(syncs.count(), artSync);
        QCOMPARE(sacnFrames.count(), sacn);
        // first() needs a recorded signal, so the arguments are looked at only in rows that expect
        // some.
        if (artDmx) {
            QCOMPARE(dmx.first().at(0).toUInt(), 3u);
            QCOMPARE(dmx.first().at(1).toUInt(), 9u);
        }
        if (artSync)
            QCOMPARE(order, QStringList({ "dmx", "sync", "dmx", "sync", "dmx", "sync" }));
        // Here argument 2 is the priority, whereas in sendArtDmxPackets that place holds the
        // frame.
        if (sacn)
            QCOMPARE(sacnFrames.first().at(2).toUInt(), 150u);
    }

    void controlLevels()
    {
        GeneratorControls generator;
        generator.setFunction(GeneratorControls::Control);
        generator.setRunning(true);
        QByteArray levels(512, '\0');
        // The values run modulo 256, so slot 37 holds 259 - 256 = 3. Neighbouring slots differ, so
        // a shifted frame would not compare equal.
        for (int i = 0; i < 512; ++i)
            levels[i] = char(i * 7);
        QVERIFY(generator.handOverControlLevels(levels));
        // Control levels go out in place: the counter has moved to 1, yet nothing is rotated as it
        // would be for Ramp or Sine.
        QCOMPARE(frameAt(generator, 1), levels);
        // Choosing Control again starts from zeros until the next hand-over.
        generator.setFunction(GeneratorControls::Control);
        QCOMPARE(frameAt(generator, 1), QByteArray(512, '\0'));
        // Another function's pattern is never overwritten by a fader.
        generator.setFunction(GeneratorControls::Ramp);
        // The return value tells whether the levels were taken. The buffer check below shows the
        // unshifted ramp still there.
        QVERIFY(!generator.handOverControlLevels(QByteArray(512, '\x11')));
        QCOMPARE(generator.getFunctionBuffer().left(3), QByteArray::fromHex("000102"));
    }

    void functionBufferBounds()
    {
        GeneratorControls generator;
        generator.setFunction(GeneratorControls::Control);
        // Only slots 510 and 511 exist from this start, so two of the four bytes are stored and
        // the buffer does not grow.
        generator.setFunctionBuffer(QByteArray(4, '\x22'), 510, 4);
        // The length asks for 100 bytes but the data has two; slot 2 stays 0, so nothing is taken
        // from beyond the data.
        generator.setFunctionBuffer(QByteArray(2, '\x33'), 0, 100);
        // A negative start is refused as a whole: slots 0 and 1 keep 33 and do not become 44.
        generator.setFunctionBuffer(QByteArray(2, '\x44'), -1, 2);
        const QByteArray buffer = generator.getFunctionBuffer();
        QCOMPARE(buffer.size(), 512);
        QCOMPARE(buffer.mid(510).toHex(), QByteArray("2222"));
        QCOMPARE(buffer.left(3).toHex(), QByteArray("333300"));
    }

    void stopKeepsPattern()
    {
        // A stopped On/Off generator continues its alternation when it starts again.
        GeneratorControls generator;
        generator.setFunction(GeneratorControls::OnOff);
        generator.setRunning(true);
        QCOMPARE(quint8(frameAt(generator, 1).at(0)), quint8(255));
        generator.setRunning(false);
        // This tick must not count. If it did, the next running tick would be the third, an odd
        // one, and the frame would be full instead of dark.
        generator.frameTimeOut();
        generator.setRunning(true);
        QSignalSpy spy(&generator, &GeneratorControls::sendArtDmxPackets);
        generator.frameTimeOut();
        QCOMPARE(quint8(spy.last().at(2).toByteArray().at(0)), quint8(0));
    }

    void burstGate()
    {
        // While delivery is tracked, a burst not yet sent makes the next
        // ticks drop instead of queueing behind it.
        GeneratorControls generator;
        // Tracking is off by default, which is why frameAt() can tick 512 times with nobody
        // reopening the gate.
        generator.setDeliveryTracked(true);
        generator.setRunning(true);
        QSignalSpy spy(&generator, &GeneratorControls::sendArtDmxPackets);
        generator.frameTimeOut();
        generator.frameTimeOut();
        generator.frameTimeOut();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(generator.framesSent(), 1u);
        QCOMPARE(generator.framesDropped(), 2u);
        // The test plays the part of the sender here: storing false reports the burst as sent and
        // lets the next tick through.
        generator.burstGate()->store(false);
        generator.frameTimeOut();
        QCOMPARE(spy.count(), 2);
        // The pattern goes on from the frame that was sent, not skipping.
        QCOMPARE(quint8(spy.last().at(2).toByteArray().at(0)), quint8(2));
    }
};

// The tests need no GUI, so a core application is enough. The moc include below is needed because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_GeneratorControls)
#include "tst_GeneratorControls.moc"
