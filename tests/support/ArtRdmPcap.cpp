/*
 * Wraps each packet in hand-made IPv4 and UDP headers and stores it as a pcap record, then runs
 * tshark on such a file and returns the printed fields as lines.
 */
#include "ArtRdmPcap.h"

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QtEndian>

namespace ArtRdmPcap {

bool write(const QString &path, const QList<ArtRdm> &packets)
{
    QFile pcap(path);
    if (!pcap.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&pcap);
    out.setByteOrder(QDataStream::LittleEndian);
    // pcap header: version 2.4, snap length 65535, link type 101 (raw IP).
    out << quint32(0xa1b2c3d4) << quint16(2) << quint16(4) << qint32(0) << quint32(0) << quint32(65535)
        << quint32(101);
    for (const ArtRdm &p : packets) {
        // Header to the message length byte, the message, the checksum.
        const QByteArray payload(reinterpret_cast<const char *>(&p), 24 + p.RdmData[1] + 2);
        QByteArray ip = QByteArray::fromHex("4500000000004000401100007f0000010a4d0002");
        // Network fields are big-endian, unlike the pcap fields around them. A 50-byte payload
        // gives 20 + 8 + 50 = 78 here and 58 as the UDP length.
        qToBigEndian<quint16>(quint16(20 + 8 + payload.size()), ip.data() + 2);
        QByteArray udp(8, '\0');
        qToBigEndian<quint16>(6454, udp.data());
        qToBigEndian<quint16>(6454, udp.data() + 2);
        qToBigEndian<quint16>(quint16(8 + payload.size()), udp.data() + 4);
        const QByteArray frame = ip + udp + payload;
        out << quint32(0) << quint32(0) << quint32(frame.size()) << quint32(frame.size());
        // Raw, because streaming a QByteArray would put a length prefix before the bytes.
        out.writeRawData(frame.constData(), frame.size());
    }
    return out.status() == QDataStream::Ok;
}

QStringList dissect(const QString &tshark, const QString &path, const QStringList &fields)
{
    QStringList args{"-r", path, "-T", "fields", "-E", "separator=,"};
    for (const QString &field : fields)
        args << "-e" << field;
    QProcess run;
    run.start(tshark, args);
    if (!run.waitForFinished(60000) || run.exitCode() != 0)
        return {};
    // When a single field is asked for and a packet lacks it, its line is empty and dropped, so
    // line numbers no longer match packet numbers.
    return QString::fromUtf8(run.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

} // namespace ArtRdmPcap
