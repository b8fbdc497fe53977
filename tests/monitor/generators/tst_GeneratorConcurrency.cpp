/*
 * Random edits, removals and project loads run on the test's thread for five seconds while the
 * generators' frames go through the engine over loopback to DatagramCapture. Captured ArtDmx
 * frames are matched against the patterns the functions can build, so a buffer read halfway
 * through a change shows up as an impossible frame. A second phase starts three generators,
 * removes one and uses a marker packet to tell earlier frames from later ones. The engine is a
 * local of the test, so it is detached from the generator data before it goes.
 */
#include "ArtNetEngine.h"
#include "GeneratorControls.h"
#include "GeneratorData.h"
#include "GeneratorTableModel.h"
#include "GlobalVar.h"
#include "MainWindowImpl.h"
#include "PromptQueue.h"

#include "DatagramCapture.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>
#include <random>

// The GUI thread changes everything it can while 16 generators send 64
// universes each at 40 fps to a real socket: every frame on the wire must be
// one the functions can produce, never a mixture, and a removed generator
// goes quiet. Meant for the sanitizer build, where a race shows as a report.
class tst_GeneratorConcurrency : public QObject
{
    Q_OBJECT

    static constexpr int Generators = 16;
    static constexpr quint32 Universes = 64;
    // Lies above the addresses the test gives to generators: fill() ends at 399 * 64 + 63 = 25599,
    // the random edits at 31999 + 63 = 32062, and the last phase at 30002.
    static constexpr quint16 Marker = 0x7FFE;

    GeneratorData *data() { return GlobalVar::instance()->generatorData(); }

    // The factor is 2 pi / 512, so the 512 slots hold one full period; adding 1 and scaling by
    // 127.5 maps it to 0 to 255, cut to whole levels. Slot index 127 gets 255 and index 383 gets
    // 0.
    static QByteArray sineBuffer()
    {
        QByteArray b(512, '\0');
        for (int i = 0; i < 512; ++i)
            b[i] = char(int((std::sin((i + 1) * 0.01227184630308513) + 1.0) * 127.5));
        return b;
    }

    // Whether some function at some counter builds exactly this frame.
    static bool producible(const QByteArray &f)
    {
        static const QByteArray sine = sineBuffer();
        const auto *d = reinterpret_cast<const uchar *>(f.constData());
        auto uniform = [&](uchar v) { return f == QByteArray(512, char(v)); };
        // Control (all 0x11, all 0x22, zeros before a hand-over), On/Off, unknown codes.
        if (uniform(0) || uniform(0x11) || uniform(0x22) || uniform(255))
            return true;
        // Ramp: (c + j) mod 256.
        bool ramp = true;
        // The counter is taken from slot 0 and the rest must follow from it: with d[0] = 250, slot
        // index 6 has to be 0.
        for (int j = 0; j < 512 && ramp; ++j)
            ramp = d[j] == uchar((d[0] + j) % 256);
        if (ramp)
            return true;
        // Step: one full slot.
        if (f.count(char(255)) == 1 && f.count('\0') == 511)
            return true;
        // Sine: the table rotated.
        const QByteArray twice = sine + sine;
        // Each 512-byte window of the doubled table is one rotation, so no index has to wrap.
        for (int c = 0; c < 512; ++c) {
            if (std::memcmp(twice.constData() + c, d, 512) == 0)
                return true;
        }
        // Alternate: even and odd slots each uniform, at levels the triangle gives together.
        for (int j = 2; j < 512; ++j) {
            if (d[j] != d[j % 2])
                return false;
        }
        for (int c = 0; c < 512; ++c) {
            // tri climbs from 0 to 255 and falls back to 0 over 512 steps, with the even slots
            // running 255 steps ahead of the odd ones. c = 10 gives 246 and 10, c = 300 gives 43
            // and 211; a pair such as 10 and 10 is refused.
            auto tri = [](int i) { return i < 256 ? i : 511 - i; };
            if (d[0] == tri((c + 255) % 512) && d[1] == tri(c))
                return true;
        }
        return false;
    }

    // Tops the list up to 16, so it can be called again after a removal. Blocks start at multiples
    // of 64 and may coincide, so two generators can send to the same universes.
    void fill(std::mt19937 &random)
    {
        while (data()->generatorCount() < Generators) {
            GeneratorControls *g = data()->addGenerator();
            const int row = data()->generatorCount() - 1;
            const quint32 first = quint32(random() % 400) * Universes;
            g->setRangeStart(first);
            g->setRangeStop(first + Universes - 1);
            g->setFunction(int(random() % 6));
            data()->changeFps(row, 40);
            g->setRunning(true);
        }
    }

private slots:
    void cleanupTestCase()
    {
        data()->setArtNetEngine(nullptr);
        MainWindowImpl::shutdownGlobalState();
    }

    void churnWhileSending()
    {
        if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
            QSKIP("needs the private network namespace of tests/support/isolated-run");
        ArtNet::registerMetaTypes();
        DatagramCapture capture(ArtNet::Port);
        QVERIFY(capture.isBound());
        auto engine = std::make_unique<ArtNetEngine>(QHostAddress(QStringLiteral("127.0.0.1")), ArtNet::Port, 6, false);
        engine->setBcast(QStringLiteral("127.255.255.255"));
        QVERIFY(engine->connectSocket());
        data()->setArtNetEngine(engine.get());

        PromptQueue prompts; // New asks; answered as Enter would (Ok)
        QTemporaryDir dir;
        std::mt19937 random(27);
        fill(random);
        const QString project = dir.filePath("churn.tpj");
        QVERIFY(GlobalVar::instance()->saveDataAs(project));

        GeneratorTableModel model;
        // Uniform buffers make tearing visible: a frame with both 0x11 and 0x22 in it matches no
        // pattern.
        const QByteArray levels11(512, '\x11');
        const QByteArray levels22(512, '\x22');
        quint64 checked = 0;
        bool allProducible = true;
        auto checkCaptured = [&] {
            for (const DatagramCapture::Datagram &d : capture.take()) {
                // An ArtDmx packet with 512 slots is 18 + 512 = 530 bytes, and byte 9 is the high
                // byte of the opcode 0x5000; other traffic on the port is skipped.
                if (d.bytes.size() != 530 || d.bytes.at(9) != 0x50)
                    continue;
                if (!producible(d.bytes.mid(18))) {
                    allProducible = false;
                    qWarning() << "not producible:" << d.bytes.mid(18).toHex();
                }
                ++checked;
            }
        };
        QElapsedTimer clock;
        clock.start();
        int steps = 0;
        while (clock.elapsed() < 5000) {
            const int row = int(random() % quint32(data()->generatorCount()));
            GeneratorControls *g = data()->getGenerator(row);
            switch (random() % 12) {
            case 0:
                model.setData(model.index(row, GeneratorTableModel::Function), int(random() % 7));
                break;
            case 1:
                model.setData(model.index(row, GeneratorTableModel::Start), uint(random() % 32000));
                break;
            case 2:
                model.setData(model.index(row, GeneratorTableModel::Stop), uint(g->getRangeStart() + random() % 64));
                break;
            case 3:
                model.setData(model.index(row, GeneratorTableModel::Fps), int(random() % 42));
                break;
            case 4:
                model.setData(model.index(row, GeneratorTableModel::Sync), random() % 2 ? Qt::Checked : Qt::Unchecked,
                    Qt::CheckStateRole);
                model.setData(model.index(row, GeneratorTableModel::State), random() % 4 ? Qt::Checked : Qt::Unchecked,
                    Qt::CheckStateRole);
                break;
            case 5:
                model.setData(model.index(row, GeneratorTableModel::Protocol), int(random() % 2));
                model.setData(model.index(row, GeneratorTableModel::Name), QString::number(steps));
                break;
            case 6:
            case 7:
                g->setFunction(GeneratorControls::Control);
                // Two hand-overs in a row replace the levels while a worker thread may be building
                // a frame from them.
                g->handOverControlLevels(levels11);
                g->handOverControlLevels(levels22);
                break;
            case 8:
                model.removeGenerator({ model.index(row, 0) });
                fill(random);
                break;
            case 9:
                if (random() % 8 == 0) {
                    if (random() % 2)
                        QVERIFY(GlobalVar::instance()->newData());
                    else
                        QVERIFY(GlobalVar::instance()->openDataFile(project));
                    // Both ways replace the generator list, so rate and running state are set
                    // again for whatever it now holds before the list is topped up.
                    for (int i = 0; i < data()->generatorCount(); ++i) {
                        data()->changeFps(i, 40);
                        data()->getGenerator(i)->setRunning(true);
                    }
                    fill(random);
                }
                break;
            default:
                data()->getGenerator(row)->setRunning(true);
                break;
            }
            ++steps;
            QCoreApplication::processEvents();
            if (steps % 64 == 0)
                checkCaptured();
        }
        // A loaded machine may run few steps: what came meanwhile counts too.
        checkCaptured();
        QVERIFY(allProducible);
        // Guards against passing with hardly anything captured; sixteen generators at 64 universes
        // and 40 fps would offer 40960 frames a second.
        QVERIFY2(checked > 1000, qPrintable(QString::number(checked)));

        // A removed generator is silent once what it queued has gone out. A
        // light load from here on, so the capture loses nothing.
        data()->clearData();
        // The first of the three is removed below; the other two keep sending and show that the
        // capture still receives.
        for (quint32 universe : { 30000u, 30001u, 30002u }) {
            GeneratorControls *g = data()->addGenerator();
            g->setRangeStart(universe);
            g->setRangeStop(universe);
            data()->changeFps(data()->generatorCount() - 1, 40);
            g->setRunning(true);
        }
        QPointer<GeneratorControls> removed = data()->getGenerator(0);
        QTRY_VERIFY(removed->framesSent() > 3);
        data()->removeGenerator(0);
        // Gone on its worker thread, so no tick of it is under way; then
        // what it queued for the engine goes out before the marker.
        QTRY_VERIFY_WITH_TIMEOUT(removed.isNull(), 30000);
        QCoreApplication::processEvents();
        engine->sendArtDmxPackets(Marker, Marker, QByteArray(512, '\x5a'));
        bool markerSeen = false;
        int othersAfter = 0;
        bool leaked = false;
        // take() empties the list, so the marker flag and the count live outside the lambda and
        // carry over between the repeated calls.
        auto scan = [&] {
            for (const DatagramCapture::Datagram &d : capture.take()) {
                if (d.bytes.size() != 530)
                    continue;
                // The address is sent low byte first: 30000 = 0x7530 arrives as 30 75.
                const quint16 port = quint16(quint8(d.bytes.at(14)) | quint8(d.bytes.at(15)) << 8);
                if (port == Marker) {
                    markerSeen = true;
                } else if (markerSeen) {
                    leaked = leaked || port == 30000;
                    ++othersAfter;
                }
            }
            // More than 20 frames after the marker are wanted, so a removed generator would have
            // had time to show itself: two generators at 40 fps need about a quarter of a second.
            return markerSeen && othersAfter > 20;
        };
        QTRY_VERIFY_WITH_TIMEOUT(scan(), 30000);
        QVERIFY2(!leaked, "a removed generator still sends");
        data()->clearData();
        data()->setArtNetEngine(nullptr);
    }
};

QTEST_MAIN(tst_GeneratorConcurrency)
#include "tst_GeneratorConcurrency.moc"
