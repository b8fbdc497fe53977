/*
 * Builds a lamp library and a project schedule that uses it, and inspects a store filled from such
 * data. The list from files feeds both writeLibrary and projectTypes, so the library on disk and
 * the types copied into a project have the same content. The remaining functions compare XML files
 * and walk a store from fixtures or ports down to patch channels.
 */
#include "ScheduleFixture.h"

#include "GlobalVar.h"
#include "LampChannelPatch.h"
#include "LampDeviceItem.h"
#include "LampLibraryParser.h"
#include "LampPatch.h"
#include "LampPatchChannel.h"
#include "OutputPort.h"
#include "ShowData.h"

#include <QDir>
#include <QProcess>

namespace ScheduleFixture {

LampLibraryFixture::Files files()
{
    LampLibraryFixture::Files all = LampLibraryFixture::files();
    // The spot's head serves solo and half unchanged. It is found by its path in the base fixture;
    // if that path changes, head stays empty and both types get an empty file.
    QByteArray head;
    for (const auto &file : all) {
        if (file.first == QLatin1String("device_library/acme/spot/head.xml"))
            head = file.second;
    }
    all += {
        {"device_library/acme/bar/main.xml",
         "<MainDevice Name=\"Bar\"><SubDevice XmlFile=\"wide.xml\" Name=\"W\" Patch=\"true\"/></MainDevice>\n"},
        {"device_library/acme/bar/wide.xml",
         "<DeviceDescription><ManufacturerInfo Manufacturer=\"Acme\" Model=\"Wide\"/>"
         "<ChannelDefinition Align=\"6\">"
         "<Channel ChannelNo=\"5\" ByteNo=\"1\" BitRes=\"16\" Name=\"Pan\" Category=\"Position\" Semantic=\"pan\"/>"
         "<Channel ChannelNo=\"6\" MasterChannelNo=\"5\" ByteNo=\"0\" BitRes=\"16\" Semantic=\"pan fine\"/>"
         "</ChannelDefinition></DeviceDescription>\n"},
        {"device_library/acme/solo/main.xml",
         "<MainDevice Name=\"Solo\"><SubDevice XmlFile=\"head.xml\" Name=\"H\" Patch=\"true\"/></MainDevice>\n"},
        {"device_library/acme/solo/head.xml", head},
        {"device_library/acme/half/main.xml",
         "<MainDevice Name=\"Half\"><SubDevice XmlFile=\"head.xml\" Patch=\"true\"/>"
         "<SubDevice XmlFile=\"missing.xml\"/></MainDevice>\n"},
        {"device_library/acme/half/head.xml", head},
    };
    return all;
}

bool writeLibrary(const QString &folder)
{
    return LampLibraryFixture::write(folder, files());
}

void loadWords(const QString &folder)
{
    LampLibraryParser parser;
    parser.parseXmlFile(QDir(folder).filePath(QStringLiteral("declarations.xsd")));
    // The word lists belong to the GlobalVar singleton, so whatever an earlier load left there is
    // dropped first.
    GlobalVar::instance()->categoryList()->clear();
    GlobalVar::instance()->chanNameList()->clear();
    parser.getEnumeration(QStringLiteral("Category"), GlobalVar::instance()->categoryList());
    parser.getEnumeration(QStringLiteral("ChanNameType"), GlobalVar::instance()->chanNameList());
}

QString typePath(const QString &folder, const QString &type)
{
    // Cleaning makes a trailing slash on folder harmless: "/a/" and "/a" give the same path.
    return QDir::cleanPath(folder + QStringLiteral("/device_library/acme/") + type + QStringLiteral("/main.xml"));
}

QByteArray projectSchedule()
{
    // The attribute order differs between the entries, which sameXmlTree ignores; the order of the
    // entries themselves (ids 3, 8, 4) does count there.
    return "<!DOCTYPE LampScheduleData>\n"
           "<LampSchedule>\n"
           " <LampId id=\"3\" manufacturer=\"Acme\" type=\"device_library/acme/spot\" legend=\"\">\n"
           "  <PatchInfo protocol=\"ArtNet\" universe=\"0\" channel=\"1\"/>\n"
           "  <PatchInfo protocol=\"ArtNet\" universe=\"0\" channel=\"101\"/>\n"
           " </LampId>\n"
           " <LampId legend=\"left truss\" type=\"device_library/acme/bar\" id=\"8\" manufacturer=\"Acme\">\n"
           "  <PatchInfo channel=\"10\" universe=\"2\" protocol=\"ArtNet\"/>\n"
           " </LampId>\n"
           " <LampId id=\"4\" manufacturer=\"Acme\" type=\"device_library/acme/solo\" legend=\"\"/>\n"
           "</LampSchedule>\n";
}

LampLibraryFixture::Files projectTypes()
{
    LampLibraryFixture::Files out;
    for (const auto &file : files()) {
        for (const char *type : {"spot", "bar", "solo"}) {
            // The slash after the type ties the match to the whole folder name, so a file matches
            // one type at most and is not added twice.
            if (file.first.startsWith(QStringLiteral("device_library/acme/%1/").arg(QLatin1String(type))))
                out.append(file);
        }
    }
    return out;
}

bool sameXmlTree(const QString &a, const QString &b)
{
    // Attributes are sorted and text is trimmed, so indentation inside an element does not matter.
    // Children stay in document order, and text that follows an element's end tag is not compared.
    const QString script = QStringLiteral(R"(
import sys, xml.etree.ElementTree as ET
def key(e):
    return (e.tag, sorted(e.attrib.items()), (e.text or '').strip(), [key(c) for c in e])
print("same" if key(ET.parse(sys.argv[1]).getroot()) == key(ET.parse(sys.argv[2]).getroot()) else "differ")
)");
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, a, b});
    // A missing or malformed file ends the script before it prints, so it counts as different.
    return python.waitForFinished(60000) && python.readAllStandardOutput().trimmed() == "same";
}

namespace {
void collect(const LampDeviceItem *item, QSet<LampPatchChannel *> &out)
{
    // An item without a patch adds nothing itself, but its sub-devices are still visited.
    if (item->lampPatch) {
        for (const LampChannelPatch *patch : item->lampPatch->getLampChannelpatch()) {
            for (LampPatchChannel *channel : patch->lampPatchChannels())
                out.insert(channel);
        }
    }
    for (const LampDeviceItem *sub : item->subDevices)
        collect(sub, out);
}
} // namespace

QSet<LampPatchChannel *> liveChannels(const ShowData &store)
{
    QSet<LampPatchChannel *> out;
    for (quint32 id : *store.getLampScheduleIdList())
        collect(store.getLampDeviceItem(id), out);
    return out;
}

QList<int> heldSlots(const ShowData &store, quint64 key, quint32 id)
{
    QList<int> held;
    const OutputPort *port = store.getOutputPort(key);
    // A universe without a port gives an empty list. Slots count from 0 and the result from 1, so
    // slot 9 is reported as DMX channel 10.
    for (int i = 0; port && i < OutputPort::Slots; ++i) {
        const LampPatchChannel *channel = port->getLampPatchChannel(quint16(i));
        if (channel && (id == 0 || channel->lampId == id))
            held.append(i + 1);
    }
    return held;
}

} // namespace ScheduleFixture
