#pragma once

#include "LampLibraryFixture.h"

#include <QList>
#include <QSet>
#include <QString>

class LampDeviceItem;
class LampPatchChannel;
class ShowData;

// The test lamp library with three more types for the fixture schedule:
// "bar" (one sub-device whose 16-bit channel sits on slots 5 and 6), "solo"
// (the spot's six-slot head alone) and "half" (a second sub-device file that
// is missing).
namespace ScheduleFixture {

LampLibraryFixture::Files files();
bool writeLibrary(const QString &folder);
// Fills the program's word tables from the library's schema.
void loadWords(const QString &folder);
// Path of a type's main.xml below folder.
QString typePath(const QString &folder, const QString &type);

// A schedule of the spot (two groups on universe 0), the bar (at 10 on
// universe 2, with a legend) and the solo (unpatched), as a project holds it.
QByteArray projectSchedule();
// The library files of those three types, relative to the project folder.
LampLibraryFixture::Files projectTypes();
// Equal as element trees: tags, attributes in any order, text and children
// (read by Python's ElementTree).
bool sameXmlTree(const QString &a, const QString &b);

// Every patch channel alive in the store's fixtures.
QSet<LampPatchChannel *> liveChannels(const ShowData &store);
// DMX channels of a universe held by fixture id (all ids when 0).
QList<int> heldSlots(const ShowData &store, quint64 key, quint32 id = 0);

} // namespace ScheduleFixture
