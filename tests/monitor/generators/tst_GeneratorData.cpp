/*
 * Tests a GeneratorData set from three sides: its list, its generators.xml, and the datagrams its
 * generators send through an ArtNetEngine. Python's ElementTree reads the saved project and writes
 * the odd ones, so the format is checked by a second implementation. Generators live on the set's
 * worker thread, so tests wait for results instead of expecting them at once. The socket tests go
 * from generator to engine to DatagramCapture and are skipped outside the private network
 * namespace. There the capture and engine are created before the set, so the set is destroyed
 * first.
 */
#include "ArtNetEngine.h"
#include "GeneratorControls.h"
#include "GeneratorData.h"
#include "GeneratorScheduler.h"

#include "../../plancore/PythonPeer.h"
#include "DatagramCapture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

// The generator set: its list, its project file and what its generators put
// on a real socket through the Art-Net engine.
class tst_GeneratorData : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Gives nullptr when the socket cannot be opened, which callers must check before they hand
    // the engine to a set.
    static std::unique_ptr<ArtNetEngine> makeEngine()
    {
        auto engine = std::make_unique<ArtNetEngine>(QHostAddress(QStringLiteral("127.0.0.1")), ArtNet::Port, 6, false);
        // This is the broadcast address of the loopback network, so broadcast frames stay on the
        // machine.
        engine->setBcast(QStringLiteral("127.255.255.255"));
        if (!engine->connectSocket())
            return nullptr;
        return engine;
    }

    // Picks the ArtDmx messages in arrival order and drops anything else. ArtSync messages are
    // appended to syncs, which may be null when the caller has no use for them.
    static QList<QByteArray> artDmxOf(const QList<DatagramCapture::Datagram> &datagrams, QList<QByteArray> *syncs)
    {
        QList<QByteArray> out;
        for (const DatagramCapture::Datagram &d : datagrams) {
            // The size test comes first so that byte 9 can be read. The length 8 is given because
            // the identifier includes its closing zero byte, which a plain string literal would
            // lose.
            if (d.bytes.size() > 10 && d.bytes.startsWith(QByteArray("Art-Net\0", 8))) {
                // The opcode is sent low byte first, so byte 9 is its high half: 0x5000 for ArtDmx
                // arrives as 00 50 and 0x5200 for ArtSync as 00 52.
                if (d.bytes.at(9) == 0x50)
                    out << d.bytes;
                else if (d.bytes.at(9) == 0x52 && syncs)
                    *syncs << d.bytes;
            }
        }
        return out;
    }

    // Has to be a universe that no generator under test sends to, or one of their frames would be
    // taken for the marker.
    static constexpr quint16 Marker = 0x7FFE;

    // Waits until the generators are gone (they die on their worker thread)
    // and what they queued has gone out: a marker sent through the engine
    // after it comes back through the capture. What came after the marker
    // goes to `after`.
    static bool settled(const QList<QPointer<GeneratorControls>> &gone, ArtNetEngine &engine,
                        DatagramCapture &capture, QList<DatagramCapture::Datagram> *after)
    {
        // A QPointer turns null when its object is destroyed, so this needs no call into
        // generators that may be half gone. The wait keeps this thread's event loop running.
        const bool dead = QTest::qWaitFor([&gone] {
            return std::all_of(gone.cbegin(), gone.cend(), [](const QPointer<GeneratorControls> &g) { return g.isNull(); });
        }, 30000);
        if (!dead)
            return false;
        QCoreApplication::processEvents(); // their last frames reach the engine
        // Start and stop are the same, so exactly one universe goes out. It is sent behind the
        // frames already handed to the engine and so divides old traffic from new.
        engine.sendArtDmxPackets(Marker, Marker, QByteArray(512, '\x5a'));
        bool seen = false;
        // Callers pass the same list again for a second round; results of the first must not count
        // there.
        after->clear();
        // The flag lives outside the lambda because the marker may arrive in any polling round.
        // Datagrams behind it in the same batch already belong to the traffic after it.
        return QTest::qWaitFor([&] {
            for (const DatagramCapture::Datagram &d : capture.take()) {
                // An ArtDmx message with a full frame has 18 + 512 = 530 bytes. Bytes 14 and 15
                // hold the universe low byte first: fe 7f reads as 0x7ffe.
                if (seen)
                    *after << d;
                else
                    seen = d.bytes.size() == 530 && quint16(quint8(d.bytes.at(14)) | quint8(d.bytes.at(15)) << 8) == Marker;
            }
            return seen;
        }, 30000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Qt can queue a signal to another thread only if it knows the argument types, so this has
        // to come before the first generator starts.
        ArtNet::registerMetaTypes();
    }

    void freshSetAndAdd()
    {
        GeneratorData data;
        QCOMPARE(data.generatorCount(), 0);
        // The position in this list is the function code that is stored and passed to
        // setFunction(): Ramp is 0, On/Off is 5.
        QCOMPARE(data.generatorFunctions(), QStringList({ "Ramp", "Alternate", "Step", "Sine", "Control", "On/Off" }));
        QSignalSpy added(&data, &GeneratorData::generatorAdded);
        GeneratorControls *first = data.addGenerator();
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().first().toInt(), 0);
        QCOMPARE(first->getFrameRate(), 36);
        // The new generator already lives on the worker, so its signals reach objects of the
        // test's thread through the event loop.
        QCOMPARE(first->thread(), data.workerThread());
        QCOMPARE(data.getGenerator(0), first);
        // An index outside the list gives a null pointer; the removals and the rate change below
        // ignore such an index and leave the set as it is.
        QCOMPARE(data.getGenerator(1), nullptr);
        QCOMPARE(data.getGenerator(-1), nullptr);
        data.removeGenerator(-1);
        data.removeGenerator(1);
        data.changeFps(5, 10);
        QCOMPARE(data.generatorCount(), 1);
        data.changeFps(0, 41);
        QCOMPARE(first->getFrameRate(), 41);
    }

    void appendedGeneratorTicks()
    {
        // A generator made outside the set and appended to it: starting it
        // wakes its rate like one the set made.
        GeneratorData data;
        // The first generator is never started. It only provides the worker thread that the
        // appended one has to join.
        QThread *worker = data.addGenerator()->thread();
        auto *appended = new GeneratorControls;
        // Qt lets an object be moved only from the thread it lives in and only without a parent,
        // so this happens before the set takes it over.
        appended->moveToThread(worker);
        QCOMPARE(data.addGenerator(appended), 1);
        data.changeFps(1, 40);
        // The worker has planned its wake-up with nothing running.
        QMetaObject::invokeMethod(data.scheduler(), [] {}, Qt::BlockingQueuedConnection);
        // The blocking call above returned only after the worker had run it, so the worker is now
        // idle with no rate to serve. Starting the generator has to wake it.
        appended->setRunning(true);
        // At 40 frames a second three frames take about 75 ms, far less than the default wait of
        // QTRY_VERIFY.
        QTRY_VERIFY(appended->framesSent() >= 3);
    }

    void saveIsReadByElementTree()
    {
        GeneratorData data;
        // An empty set must still give a well-formed file: the root element with no children.
        const QString empty = dir.filePath("empty");
        QVERIFY(QDir().mkpath(empty));
        QVERIFY(data.saveGeneratorData(empty));
        QCOMPARE(runPython(QStringLiteral("import sys, xml.etree.ElementTree as ET\n"
                                          "r = ET.parse(sys.argv[1]).getroot()\n"
                                          "print(r.tag, len(r))"),
                     { empty + "/generators.xml" })
                     .trimmed(),
            QByteArray("Generators 0"));

        // Holds what is written and what must come back, so the check of the XML and the check
        // after loading share one table.
        struct Row
        {
            const char *name;
            quint32 start, stop;
            int protocol, priority, function, fps;
        };
        // The first name has quotes, an ampersand, angle brackets and a non-ASCII letter, which
        // come back intact only if the writer escapes and encodes them. The third row uses 32767,
        // the highest Art-Net port-address, and priority 0.
        const Row rows[] = { { "Wash \"left\" & <ü>", 0, 511, 0, 100, 3, 40 }, { "Chase", 7, 9, 1, 200, 5, 1 },
            { "Desk", 32767, 32767, 0, 0, 4, 25 } };
        for (const Row &row : rows) {
            GeneratorControls *g = data.addGenerator();
            g->setName(QString::fromUtf8(row.name));
            g->setRangeStart(row.start);
            g->setRangeStop(row.stop);
            g->setProtocol(Ravelin::protocol_type(row.protocol));
            g->setPriority(quint8(row.priority));
            g->setFunction(row.function);
            // The rate is changed through the set by index; the row just added is the last one,
            // hence count - 1.
            data.changeFps(data.generatorCount() - 1, row.fps);
            // Running and sync are switched on so that the check after loading means something:
            // both have to come back off.
            g->setRunning(true);
            g->setSync(true);
        }
        const QString folder = dir.filePath("project");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(data.saveGeneratorData(folder));
        // Gives a JSON array with the root's tag first and then one object per element, holding
        // its attributes plus its tag. The script also insists that the file begins with the
        // document type.
        const QByteArray json
            = runPython(QStringLiteral("import sys, json, xml.etree.ElementTree as ET\n"
                                       "raw = open(sys.argv[1], 'rb').read()\n"
                                       "assert raw.startswith(b'<!DOCTYPE GeneratorData>'), raw[:40]\n"
                                       "r = ET.fromstring(raw)\n"
                                       "print(json.dumps([r.tag] + [dict(e.attrib, tag=e.tag) for e in r]))"),
                { folder + "/generators.xml" });
        const QJsonArray array = QJsonDocument::fromJson(json).array();
        // One entry for the root tag and three for the generators; at(i + 1) below skips the root.
        QVERIFY2(array.size() == 4, json.constData());
        QCOMPARE(array.at(0).toString(), QStringLiteral("Generators"));
        for (int i = 0; i < 3; ++i) {
            const QJsonObject e = array.at(i + 1).toObject();
            const Row &row = rows[i];
            QCOMPARE(e.value("tag").toString(), QStringLiteral("Generator"));
            QCOMPARE(e.value("name").toString(), QString::fromUtf8(row.name));
            QCOMPARE(e.value("rangeStart").toString(), QString::number(row.start));
            QCOMPARE(e.value("rangeStop").toString(), QString::number(row.stop));
            QCOMPARE(e.value("protocol").toString(), QString::number(row.protocol));
            QCOMPARE(e.value("priority").toString(), QString::number(row.priority));
            QCOMPARE(e.value("function").toString(), QString::number(row.function));
            QCOMPARE(e.value("fps").toString(), QString::number(row.fps));
            // Seven attributes and the added tag make eight keys, so an extra stored attribute,
            // such as a running state, would fail here.
            QCOMPARE(e.keys().size(), 8);
        }

        // Back in: the same generators in order, stopped, sync off.
        data.clearData();
        QVERIFY(data.loadGeneratorData(folder));
        QCOMPARE(data.generatorCount(), 3);
        for (int i = 0; i < 3; ++i) {
            const GeneratorControls *g = data.getGenerator(i);
            const Row &row = rows[i];
            QCOMPARE(g->getName(), QString::fromUtf8(row.name));
            QCOMPARE(g->getRangeStart(), row.start);
            QCOMPARE(g->getRangeStop(), row.stop);
            QCOMPARE(int(g->getProtocol()), row.protocol);
            QCOMPARE(int(g->getPriority()), row.priority);
            QCOMPARE(g->getFunction(), row.function);
            QCOMPARE(g->getFrameRate(), row.fps);
            QVERIFY(!g->getRunning());
            QVERIFY(!g->getSync());
        }
    }

    // Rows describe files this program would not write itself. Values out of range are corrected
    // or kept, while a wrong root or an entity declaration leaves the set empty. The column first
    // sums up generator 0 after loading.
    void loadOutsideFiles_data()
    {
        QTest::addColumn<QString>("content"); // a Python expression giving the file's text
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first"); // start/stop/protocol/function/fps of the first
        QTest::addColumn<QString>("message");

        // This text is Python source, not XML: the doubled backslash reaches Python as \n, and the
        // pieces are joined with + when the script runs.
        const QString head = QStringLiteral("'<!DOCTYPE GeneratorData>\\n<Generators>' + ");
        const QString tail = QStringLiteral(" + '</Generators>'");
        // Wraps the attributes in a file with one generator; whatever a row leaves out shows how a
        // missing attribute is read.
        auto one = [&](const QString &attributes) {
            return head + QStringLiteral("'<Generator name=\"g\" %1/>'").arg(attributes) + tail;
        };
        // The stop value is the largest 32-bit number and is cut to 32767, the top of the Art-Net
        // range.
        QTest::newRow("huge range") << one("rangeStart=\"0\" rangeStop=\"4294967295\" protocol=\"0\" fps=\"40\"") << 1
                                    << "0/32767/0/0/40" << QString();
        // A stop below the start is raised to the start, so 500 to 20 becomes the single universe
        // 500.
        QTest::newRow("stop below start") << one("rangeStart=\"500\" rangeStop=\"20\" protocol=\"0\" fps=\"36\"") << 1
                                          << "500/500/0/0/36" << QString();
        // sACN universes run from 1 to 63999, so both ends are moved: 0 becomes 1 and 70000
        // becomes 63999.
        QTest::newRow("sACN range") << one("rangeStart=\"0\" rangeStop=\"70000\" protocol=\"1\" fps=\"36\"") << 1
                                    << "1/63999/1/0/36" << QString();
        // With an unknown protocol there are no limits to apply, so even the reversed range 5 to 2
        // is kept as read.
        QTest::newRow("protocol 7") << one("rangeStart=\"5\" rangeStop=\"2\" protocol=\"7\" fps=\"36\"") << 1
                                    << "5/2/7/0/36" << QString();
        QTest::newRow("function 9") << one("rangeStart=\"1\" rangeStop=\"2\" function=\"9\" fps=\"36\"") << 1
                                    << "1/2/0/9/36" << QString();
        QTest::newRow("fps 0") << one("fps=\"0\"") << 1 << "0/0/0/0/0" << QString();
        QTest::newRow("fps 41") << one("fps=\"41\"") << 1 << "0/0/0/0/41" << QString();
        // Text that is no number reads as 0. A missing rate is also 0 and not the 36 that
        // addGenerator() gives.
        QTest::newRow("no fps") << one("rangeStop=\"x\"") << 1 << "0/0/0/0/0" << QString();
        // Loading stops at 1024 generators but keeps those already read, and a warning reports the
        // limit.
        QTest::newRow("5,000 elements") << head + "'<Generator fps=\"10\"/>' * 5000" + tail << 1024 << "0/0/0/0/10"
                                        << "more than 1024 generators";
        QTest::newRow("root Generator") << "'<!DOCTYPE GeneratorData>\\n<Generator><Generator/></Generator>'" << 0
                                        << QString() << "LoadGeneratorData: invalid root element: Generator";
        // The document is refused because it declares an entity, before the reference in the name
        // can produce a generator.
        QTest::newRow("entity") << "'<!DOCTYPE GeneratorData [<!ENTITY e \"x\">]><Generators>"
                                   "<Generator name=\"&e;\"/></Generators>'"
                                << 0 << QString() << "LoadGeneratorData: .*entity declarations are not accepted";
        // Foreign elements, comments and text between the elements are passed over without a
        // warning, and the one real generator is still found.
        QTest::newRow("other children") << head + "'<Other/><!-- c --><Generator fps=\"2\"/>text'" + tail << 1
                                        << "0/0/0/0/2" << QString();
    }

    void loadOutsideFiles()
    {
        QFETCH(QString, content);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, message);
        QTemporaryDir folder;
        // The row's expression is put into the script and evaluated there. The script prints
        // nothing on success, so the output matters only if it carries the failure prefix.
        const QByteArray written = runPython(QStringLiteral("import sys\n"
                                                            "open(sys.argv[1] + '/generators.xml', 'w', "
                                                            "encoding='utf-8').write(%1)")
                                                 .arg(content),
            { folder.path() });
        QVERIFY2(!written.startsWith("<python failed>"), written.constData());
        // Has to be set before loading. It also works as a check, since QtTest fails a test whose
        // announced message never comes. A pattern is used because one row leaves part of its text
        // open.
        if (!message.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(message));
        GeneratorData data;
        data.loadGeneratorData(folder.path());
        QCOMPARE(data.generatorCount(), count);
        // Rows that expect an empty set have no generator 0 to describe.
        if (count) {
            const GeneratorControls *g = data.getGenerator(0);
            QCOMPARE(QStringLiteral("%1/%2/%3/%4/%5")
                         .arg(g->getRangeStart())
                         .arg(g->getRangeStop())
                         .arg(int(g->getProtocol()))
                         .arg(g->getFunction())
                         .arg(g->getFrameRate()),
                first);
            QVERIFY(!g->getRunning());
        }
    }

    // The engine is set once before and once after the generator is made, since both orders have
    // to connect it. The sACN row shows that the Art-Net engine stays silent for that protocol.
    void framesOnTheWire_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<bool>("engineFirst");
        QTest::newRow("Art-Net, sync, engine set before") << 0 << true << true;
        QTest::newRow("Art-Net, no sync, engine set after") << 0 << false << false;
        QTest::newRow("sACN sends nothing") << 1 << true << true;
    }

    void framesOnTheWire()
    {
        QFETCH(int, protocol);
        QFETCH(bool, sync);
        QFETCH(bool, engineFirst);
        if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
            QSKIP("needs the private network namespace of tests/support/isolated-run");
        // The capture is bound before the generator starts, so the very first frame is caught; the
        // byte check below depends on it.
        DatagramCapture capture(ArtNet::Port);
        QVERIFY(capture.isBound());
        const std::unique_ptr<ArtNetEngine> engine = makeEngine();
        QVERIFY(engine);
        GeneratorData data;
        if (engineFirst)
            data.setArtNetEngine(engine.get());
        GeneratorControls *g = data.addGenerator();
        g->setProtocol(Ravelin::protocol_type(protocol));
        // 0x0102 has different low and high bytes, so swapped bytes would show on the wire. The
        // range covers three universes.
        g->setRangeStart(protocol == 1 ? 1 : 0x0102);
        g->setRangeStop(protocol == 1 ? 3 : 0x0104);
        g->setSync(sync);
        data.changeFps(0, 40);
        if (!engineFirst)
            data.setArtNetEngine(engine.get()); // a generator made before the engine sends too
        g->setRunning(true);
        // Five frames built prove that the generator is ticking, and the extra 100 ms gives a
        // stray Art-Net message time to arrive. Only then does an empty capture mean anything.
        if (protocol == 1) {
            QTRY_VERIFY(g->framesSent() >= 5);
            QTest::qWait(100);
            QCOMPARE(artDmxOf(capture.take(), nullptr).size(), 0);
            return;
        }
        // Eight datagrams hold two full bursts either way: four messages a burst with sync, three
        // without.
        QTRY_VERIFY_WITH_TIMEOUT(capture.count() >= 8, 30000);
        g->setRunning(false);
        // Frames sent just before the stop may still be on their way; this lets them arrive before
        // the capture is read.
        QTest::qWait(200);
        QList<QByteArray> syncs;
        const QList<DatagramCapture::Datagram> all = capture.take();
        const QList<QByteArray> dmx = artDmxOf(all, &syncs);
        QVERIFY(dmx.size() >= 3);

        // 18 header bytes and the first three levels, 21 in all. Only this beginning is compared,
        // as the levels after it follow the ramp.
        const quint8 expected[] = {
            'A', 'r', 't', '-', 'N', 'e', 't', 0, // ID
            0x00, 0x50, // OpCode ArtDmx, low byte first
            0, 14, // protocol version 14
            0, // Sequence: not used
            0, // Physical
            0x02, // SubUni: port-address 0x0102, low byte
            0x01, // Net: high byte
            0x02, 0x00, // Length 512, high byte first
            0x01, 0x02, 0x03, // Ramp, first frame: slot 1 = 1, slot 2 = 2 ...
        };
        const QByteArray head(reinterpret_cast<const char *>(expected), sizeof expected);
        QCOMPARE(dmx.first().size(), 530);
        QCOMPARE(dmx.first().left(int(sizeof expected)).toHex(' '), head.toHex(' '));
        QCOMPARE(quint8(dmx.first().at(18 + 255)), quint8(0)); // slot 256 wraps to 0

        // Bursts: universes ascending, then (with sync) one 14-byte ArtSync.
        QStringList sequence;
        // Turns the capture into short names, such as 102 for bytes 02 01, so that order and
        // grouping can be compared as text.
        for (const DatagramCapture::Datagram &d : all) {
            if (d.bytes.at(9) == 0x50)
                sequence << QString::number(quint8(d.bytes.at(14)) | quint8(d.bytes.at(15)) << 8, 16);
            else if (d.bytes.at(9) == 0x52)
                sequence << QStringLiteral("sync%1").arg(d.bytes.size());
        }
        const QStringList burst
            = sync ? QStringList { "102", "103", "104", "sync14" } : QStringList { "102", "103", "104" };
        // Without this the loop below could run zero times and pass with nothing compared.
        QVERIFY(sequence.size() >= burst.size());
        // Compares whole bursts only; a tail cut off by the stop is left out. With nine entries
        // and bursts of four, the starts are 0 and 4.
        for (int i = 0; i + burst.size() <= sequence.size(); i += burst.size())
            QCOMPARE(sequence.mid(i, burst.size()), burst);
        if (sync)
            QCOMPARE(syncs.first(), QByteArray::fromHex("4172742d4e657400 0052 000e 0000"));
        else
            QVERIFY(syncs.isEmpty());
    }

    // tshark dissects the datagrams a receiver on the network gets. (A
    // capture on the sending machine's own loopback would show a burst's
    // messages whole, as the kernel passes them on before it splits them.)
    void tsharkReadsTheFrames()
    {
        if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
            QSKIP("needs the private network namespace of tests/support/isolated-run");
        // Both tools are needed: text2pcap builds the capture file and tshark reads it.
        const QString tshark = QStandardPaths::findExecutable(QStringLiteral("tshark"));
        const QString text2pcap = QStandardPaths::findExecutable(QStringLiteral("text2pcap"));
        if (tshark.isEmpty() || text2pcap.isEmpty())
            QSKIP("tshark is not installed");
        DatagramCapture capture(ArtNet::Port);
        QVERIFY(capture.isBound());
        const std::unique_ptr<ArtNetEngine> engine = makeEngine();
        QVERIFY(engine);
        GeneratorData data;
        data.setArtNetEngine(engine.get());
        GeneratorControls *g = data.addGenerator();
        g->setFunction(GeneratorControls::OnOff);
        g->setRangeStart(7);
        g->setRangeStop(8);
        g->setSync(true);
        g->setRunning(true);
        // A burst here is universe 7, universe 8 and a sync, so nine datagrams are three bursts.
        QTRY_VERIFY_WITH_TIMEOUT(capture.count() >= 9, 60000);
        g->setRunning(false);
        // text2pcap's hex dump: each datagram from offset 0, 16 bytes a line;
        // it adds the Ethernet, IP and UDP headers (port 6454 both ways).
        QByteArray dump;
        for (const DatagramCapture::Datagram &d : capture.take()) {
            // Offsets are hexadecimal, so the second line of a datagram starts with 000010. An
            // offset of 0 tells text2pcap that a new packet begins.
            for (int offset = 0; offset < d.bytes.size(); offset += 16)
                dump += QByteArray::number(offset, 16).rightJustified(6, '0') + ' '
                        + d.bytes.mid(offset, 16).toHex(' ') + '\n';
        }
        const QString hexDump = dir.filePath(QStringLiteral("generators.txt"));
        const QString pcap = dir.filePath(QStringLiteral("generators.pcapng"));
        QFile file(hexDump);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(dump);
        // Closing writes out what is still buffered, so that text2pcap sees the complete dump.
        file.close();
        QCOMPARE(QProcess::execute(text2pcap, {"-q", "-u", "6454,6454", hexDump, pcap}), 0);
        QProcess read;
        // Prints one line per message with opcode, universe and length. An ArtSync has neither of
        // the last two, which leaves 0x5200 followed by two bare separators.
        read.start(tshark,
            { "-r", pcap, "-Y", "artnet", "-T", "fields", "-E", "separator=|", "-e", "artnet.header.opcode", "-e",
                "artnet.output.universe", "-e", "artnet.output.length" });
        QVERIFY(read.waitForFinished(60000));
        const QStringList lines = QString::fromUtf8(read.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QVERIFY(lines.size() >= 6);
        // Begins at the first frame for universe 7, then expects universe 8 and the sync directly
        // behind it.
        const int firstDmx = lines.indexOf(QStringLiteral("0x5000|7|512"));
        QVERIFY2(firstDmx >= 0, qPrintable(lines.join('\n')));
        QCOMPARE(lines.mid(firstDmx, 3), QStringList({ "0x5000|7|512", "0x5000|8|512", "0x5200||" }));
        QProcess verbose;
        // The second pass prints the full dissection, where tshark marks a packet it cannot decode
        // as malformed.
        verbose.start(tshark, { "-r", pcap, "-V" });
        QVERIFY(verbose.waitForFinished(60000));
        const QString text = QString::fromUtf8(verbose.readAllStandardOutput());
        QVERIFY(!text.contains(QStringLiteral("Malformed"), Qt::CaseInsensitive));
    }

    void clearSilencesAndRemovesSilence()
    {
        if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
            QSKIP("needs the private network namespace of tests/support/isolated-run");
        DatagramCapture capture(ArtNet::Port);
        const std::unique_ptr<ArtNetEngine> engine = makeEngine();
        QVERIFY(engine);
        GeneratorData data;
        data.setArtNetEngine(engine.get());
        for (int i = 0; i < 3; ++i) {
            GeneratorControls *g = data.addGenerator();
            // The generators send to universes 0, 10 and 20, so the low universe byte alone tells
            // which one a frame came from.
            g->setRangeStart(quint32(10 * i));
            g->setRangeStop(quint32(10 * i));
            data.changeFps(i, 40);
            g->setRunning(true);
        }
        // Three generators at 40 frames a second make about 120 datagrams a second, so this passes
        // quickly once they are running.
        QTRY_VERIFY(capture.count() > 30);
        // Taken before the removal, since afterwards index 1 means the generator that moved up.
        const QPointer<GeneratorControls> removed = data.getGenerator(1);
        data.removeGenerator(1);
        QList<DatagramCapture::Datagram> after;
        QVERIFY(settled({removed}, *engine, capture, &after));
        // 300 ms is twelve frame periods at 40 frames a second, time enough for a generator that
        // had not stopped to give itself away.
        QTest::qWait(300);
        after += capture.take();
        QList<QByteArray> frames = artDmxOf(after, nullptr);
        // The other two must still be sending; an empty list would let the loop below pass without
        // checking a frame.
        QVERIFY(!frames.isEmpty());
        for (const QByteArray &f : qAsConst(frames))
            QVERIFY(quint8(f.at(14)) != 10);

        // The pointers are collected first because the set no longer knows its generators once it
        // is cleared.
        QList<QPointer<GeneratorControls>> all;
        for (int i = 0; i < data.generatorCount(); ++i)
            all << data.getGenerator(i);
        QSignalSpy cleared(&data, &GeneratorData::generatorDataCleared);
        data.clearData();
        // The signal comes once for the whole set, not once per generator.
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(data.generatorCount(), 0);
        QVERIFY(settled(all, *engine, capture, &after));
        QTest::qWait(300);
        after += capture.take();
        // With no generator left, nothing but silence may follow the marker.
        QVERIFY(artDmxOf(after, nullptr).isEmpty());
    }
};

// The application object made here provides the event loop that the waits and the queued signals
// between threads depend on.
QTEST_MAIN(tst_GeneratorData)
#include "tst_GeneratorData.moc"
