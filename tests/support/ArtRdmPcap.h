#pragma once

#include "ArtNetRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

// ArtRdm packets as a capture file of raw IPv4 datagrams to the Art-Net port,
// so that tshark's dissectors can read what the controller sent.
namespace ArtRdmPcap {

bool write(const QString &path, const QList<ArtRdm> &packets);

// tshark's fields of every packet of the file, one line each, joined by
// commas; empty when tshark is missing or fails.
QStringList dissect(const QString &tshark, const QString &path, const QStringList &fields);

} // namespace ArtRdmPcap
