/*
 * Runs tshark on the loopback interface while an ArtNetEngine sends one kind of Art-Net packet
 * after another, then reads the capture back and compares decoded fields. The order matters:
 * tshark must report that it is capturing, polls are repeated until a poll and its reply show up,
 * and only then go out the packets sent once. The capture is stopped and its file complete before
 * runTshark() reads it with display filters.
 */
#include "ArtNetEngine.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Captures what the engine puts on the wire with tshark and checks that
// tshark's own Art-Net dissector reads it as we meant it. Runs on loopback
// in the test's private network namespace.
class tst_ArtNetDissector : public QObject
{
    Q_OBJECT

    QString tshark;
    QTemporaryDir dir;

    // Runs tshark to its end and returns its standard output. If it can't start or takes over 60
    // seconds the result is empty, which the comparisons in the test then report as a mismatch.
    QString runTshark(const QStringList &args)
    {
        QProcess p;
        p.start(tshark, args);
        if (!p.waitForFinished(60000))
            return QString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips the whole test class, so the test below can count on the
        // namespace and on tshark.
        if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
            QSKIP("needs the private network namespace of tests/support/isolated-run to capture on its loopback");
        tshark = QStandardPaths::findExecutable(QStringLiteral("tshark"));
        if (tshark.isEmpty())
            QSKIP("tshark is not installed (scripts/packages.d/test.txt)");
        QVERIFY(dir.isValid());
        ArtNet::registerMetaTypes();
    }

    void pollAndReplyDecode()
    {
        const QString pcap = dir.filePath(QStringLiteral("artnet.pcapng"));
        QProcess capture;
        // The two channels carry different things: the "Capturing on" notice comes on standard
        // error, the packet summaries on standard output.
        capture.setProcessChannelMode(QProcess::SeparateChannels);
        // -P prints a summary line per packet while writing the file; the
        // duration limit stops tshark by itself should the test die.
        capture.start(tshark, {"-i", "lo", "-f", "udp port 6454", "-w", pcap, "-P", "-l", "-a", "duration:300"});
        QVERIFY2(capture.waitForStarted(10000), qPrintable(capture.errorString()));
        QByteArray err;
        // Each read empties the channel, so the pieces are added up in case the notice arrives
        // split.
        QTRY_VERIFY_WITH_TIMEOUT((err += capture.readAllStandardError()).contains("Capturing on"), 90000);

        ArtNetEngine engine(QHostAddress(QStringLiteral("127.0.0.1")), ArtNet::Port, 6, true);
        engine.setBcast(QStringLiteral("127.255.255.255"));
        engine.setMac(QStringLiteral("02:11:22:33:44:55"));
        engine.setArtPollReplyShortName(QStringLiteral("TessaraMonitor"));
        engine.setArtPollReplyLongName(QStringLiteral("Corvane TessaraMonitor"));
        QVERIFY(engine.connectSocket());

        // The engine hears its own broadcast poll and answers it. The other
        // kinds it sends go out once the capture has shown it is running.
        QByteArray summary;
        // Packets sent before the capture really runs are lost, so each attempt sends a new poll.
        // The space in "ArtPoll " keeps a line about ArtPollReply from counting as the poll.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                engine.autoPollTimedOut();
                summary += capture.readAllStandardOutput();
                return summary.contains("ArtPollReply") && summary.contains("ArtPoll ");
            }(),
            30000);
        // First and last port-address are equal, so this makes one datagram. The comparison of the
        // dmx output below relies on that.
        engine.sendArtDmxPackets(0x0102, 0x0102, QByteArray(512, '\x7f'));
        engine.sendArtSync();
        engine.sendArtTodRequest({0x10, 0x11}, 0x01, QHostAddress());
        ArtRdm rdm = ArtNet::makeRecord<ArtRdm>(ArtNet::OpRdm);
        rdm.RdmVer = 1;
        rdm.Address = 0x10;
        // GET DEVICE_INFO to 7ff3:1a594455 from 7ff3:1a594456, checksum over the message.
        const QByteArray message = QByteArray::fromHex("cc01187ff31a5944557ff31a594456000000000020006000");
        // The checksum covers the start code 0xCC, but RdmData begins after it. Of the 24 message
        // bytes 23 are copied, and the sum 0x0662 follows as 06 and 62 at indexes 23 and 24.
        QByteArray withStart = message;
        quint16 sum = 0;
        for (char c : withStart)
            sum += quint8(c);
        std::memcpy(rdm.RdmData, message.constData() + 1, size_t(message.size() - 1));
        rdm.RdmData[message.size() - 1] = quint8(sum >> 8);
        rdm.RdmData[message.size()] = quint8(sum);
        engine.sendArtRdm(rdm, QHostAddress());
        engine.sendForceDiscovery();
        // The flushes go out last.
        QTRY_VERIFY_WITH_TIMEOUT((summary += capture.readAllStandardOutput()).contains("ArtTodControl"), 30000);
        // Waiting for the exit ensures that the file is finished before it is read.
        capture.terminate();
        QVERIFY(capture.waitForFinished(30000));

        const QString verbose = runTshark({"-r", pcap, "-V"});
        // Guards the checks below, which look for the absence of words and would also pass on
        // empty output.
        QVERIFY(verbose.contains(QStringLiteral("Art-Net")));
        QVERIFY2(!verbose.contains(QStringLiteral("Malformed"), Qt::CaseInsensitive), qPrintable(verbose.left(4000)));
        QVERIFY2(!verbose.contains(QStringLiteral("Expert Info (Error")), qPrintable(verbose.left(4000)));
        QVERIFY2(!verbose.contains(QStringLiteral("Expert Info (Warning")), qPrintable(verbose.left(4000)));

        const QString polls = runTshark({"-r", pcap, "-Y", "artnet.header.opcode == 0x2000", "-T", "fields", "-E",
                                         "separator=|", "-e", "frame.len", "-e", "artnet.header.protver", "-e",
                                         "artnet.poll.talktome", "-e", "ip.dst"});
        // Several polls may have been captured, one per attempt, so just the first line is
        // compared.
        const QString firstPoll = polls.split(QLatin1Char('\n')).value(0);
        // 14 Art-Net bytes behind 14 (Ethernet on lo) + 20 (IP) + 8 (UDP).
        QCOMPARE(firstPoll, QStringLiteral("56|14|0x00|127.255.255.255"));

        const QString replies = runTshark(
            {"-r", pcap, "-Y", "artnet.header.opcode == 0x2100", "-T", "fields", "-E", "separator=|", "-e", "frame.len",
             "-e", "artnet.poll_reply.ip_address", "-e", "artnet.poll_reply.port_nr", "-e", "artnet.poll_reply.oem",
             "-e", "artnet.poll_reply.short_name", "-e", "artnet.poll_reply.long_name", "-e",
             "artnet.poll_reply.num_ports", "-e", "artnet.poll_reply.style", "-e", "artnet.poll_reply.mac", "-e",
             "artnet.poll_reply.bind_index", "-e", "artnet.poll_reply.status2"});
        // The frame is the 239-byte reply behind the same 42 bytes of headers: 281.
        QCOMPARE(replies.split(QLatin1Char('\n')).value(0),
                 QStringLiteral("281|127.0.0.1|6454|0x7ff0|TessaraMonitor|Corvane TessaraMonitor|0|0x06|"
                                "02:11:22:33:44:55|0x00|0x08"));

        const QString dmx = runTshark({"-r", pcap, "-Y", "artnet.header.opcode == 0x5000", "-T", "fields", "-E",
                                       "separator=|", "-e", "artnet.output.sequence", "-e", "artnet.output.universe",
                                       "-e", "artnet.output.length"});
        // Port-address 0x0102 is 258 in decimal.
        QCOMPARE(dmx.trimmed(), QStringLiteral("0|258|512"));
        const QString tod = runTshark({"-r", pcap, "-Y", "artnet.header.opcode == 0x8000", "-T", "fields", "-E",
                                       "separator=|", "-e", "artnet.tod_request.net", "-e",
                                       "artnet.tod_request.ad_count", "-e", "artnet.tod_request.address"});
        // The count of 2 limits the address list to the bytes 10 and 11, though the record has
        // room for more.
        QCOMPARE(tod.trimmed(), QStringLiteral("0x01|2|1011"));
    }
};

QTEST_MAIN(tst_ArtNetDissector)
#include "tst_ArtNetDissector.moc"
