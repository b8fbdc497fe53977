/*
 * Builds a lamp library as a list of relative paths and contents, writes it to disk and packs
 * folders or loose entries into zip archives. files() is the single source of the contents, and
 * writeLibrary() passes it to write(). Tests can alter the list before writing it, or write a list
 * of their own. Both zip functions end in one helper that runs a Python script, so python3 must be
 * on the path.
 */
#include "LampLibraryFixture.h"

#include <QProcess>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace LampLibraryFixture {

QByteArray declarations()
{
    // The annotation stands before the first enumeration, so a reader that numbers words by their
    // place among all child elements would be one off.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:simpleType name="Category">
    <xs:restriction base="xs:string">
      <xs:annotation><xs:documentation>words of the channel categories</xs:documentation></xs:annotation>
      <xs:enumeration value="Intensity"/>
      <xs:enumeration value="Position"/>
      <xs:enumeration value="Colour"/>
      <xs:enumeration value="Beam"/>
      <xs:enumeration value="Control"/>
    </xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="ChanNameType">
    <xs:restriction base="xs:string">
      <xs:enumeration value="Dimmer"/>
      <xs:enumeration value="Pan"/>
      <xs:enumeration value="Tilt"/>
      <xs:enumeration value="Red"/>
      <xs:enumeration value="Gobo"/>
    </xs:restriction>
  </xs:simpleType>
</xs:schema>
)";
}

// The pan channels of head.xml show the byte order: ByteNo 1 is the coarse byte with default 52
// and ByteNo 0 the fine one with 18, together 52 * 256 + 18 = 13330. Tilt runs the other way round
// in the file, from ByteNo 2 down to 0.
Files files(const QString &version)
{
    // Stands in for the two schemas that carry no words; only declarations.xsd has enumerations.
    const QByteArray schema = "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"/>\n";
    // The spot's main.xml spells Patch as "true", "1" and "TRUE", and its sub-devices B and C
    // share lamp.xml. Four descriptions each break one thing: a width of 12 bits, byte 1 without a
    // BitRes, byte 1 given twice in one 16-bit channel, and the category "Smell", which
    // declarations() does not list. No SubDevice names these four, so a test has to ask for them
    // itself. The name of zeta holds an escaped ampersand and reads "Zeta & Sons" once parsed.
    return {
        {"version.txt", version.toUtf8() + "\n"},
        {"main_device.xsd", schema},
        {"declarations.xsd", declarations()},
        {"device_description.xsd", schema},
        {"device_library/readme.txt", "not a manufacturer"},
        {"device_library/gobos/main.xml", "<not closed"},
        {"device_library/acme/main.xml", "<Manufacturer Name=\"Acme Lighting\"/>"},
        {"device_library/acme/gobos/main.xml", "<not closed"},
        {"device_library/acme/stray/main.xml", "<Manufacturer Name=\"Not a type\"/>"},
        {"device_library/acme/spot/main.xml",
         "<MainDevice Name=\"Spot 575\">\n"
         " <SubDevice XmlFile=\"head.xml\" Name=\"A\" Patch=\"true\"/>\n"
         " <!-- the lamp has no address of its own -->\n"
         " <SubDevice XmlFile=\"lamp.xml\" Name=\"B\" Patch=\"1\"/>\n"
         " <SubDevice XmlFile=\"lamp.xml\" Name=\"C\" Patch=\"TRUE\"/>\n"
         "</MainDevice>\n"},
        // 8-bit dimmer, 16-bit pan written fine byte first, 24-bit tilt.
        {"device_library/acme/spot/head.xml",
         "<DeviceDescription>\n"
         " <ManufacturerInfo Manufacturer=\"Acme\" Model=\"Spot head\"/>\n"
         " <ChannelDefinition Align=\"6\">\n"
         "  <Channel ChannelNo=\"1\" Name=\"Dimmer\" Category=\"Intensity\" Semantic=\"dim\" DefaultValue=\"255\"/>\n"
         "  <Channel ChannelNo=\"3\" MasterChannelNo=\"2\" ByteNo=\"0\" BitRes=\"16\" Semantic=\"pan fine\" "
         "DefaultValue=\"18\"/>\n"
         "  <Channel ChannelNo=\"2\" MasterChannelNo=\"2\" ByteNo=\"1\" BitRes=\"16\" Name=\"Pan\" "
         "Category=\"Position\" Semantic=\"pan\" DefaultValue=\"52\" HighlightValue=\"128\"/>\n"
         "  <Channel ChannelNo=\"4\" ByteNo=\"2\" BitRes=\"24\" Name=\"Tilt\" Category=\"Position\" Semantic=\"tilt\"/>\n"
         "  <Channel ChannelNo=\"5\" MasterChannelNo=\"4\" ByteNo=\"1\" BitRes=\"24\" Semantic=\"tilt fine\"/>\n"
         "  <Channel ChannelNo=\"6\" MasterChannelNo=\"4\" ByteNo=\"0\" BitRes=\"24\" Semantic=\"tilt ultra\"/>\n"
         " </ChannelDefinition>\n"
         "</DeviceDescription>\n"},
        {"device_library/acme/spot/lamp.xml",
         "<DeviceDescription><ManufacturerInfo Manufacturer=\"Acme\" Model=\"Lamp\"/>"
         "<ChannelDefinition Align=\"1\"><Channel ChannelNo=\"1\" Name=\"Dimmer\" Category=\"Control\"/>"
         "</ChannelDefinition></DeviceDescription>\n"},
        {"device_library/acme/spot/bitres12.xml",
         "<DeviceDescription><ChannelDefinition><Channel ChannelNo=\"1\" BitRes=\"12\" Name=\"Dimmer\" "
         "Category=\"Intensity\"/></ChannelDefinition></DeviceDescription>\n"},
        {"device_library/acme/spot/byte1at8.xml",
         "<DeviceDescription><ChannelDefinition><Channel ChannelNo=\"1\" ByteNo=\"1\" Name=\"Dimmer\" "
         "Category=\"Intensity\"/></ChannelDefinition></DeviceDescription>\n"},
        {"device_library/acme/spot/dupbyte.xml",
         "<DeviceDescription><ChannelDefinition>"
         "<Channel ChannelNo=\"1\" BitRes=\"16\" ByteNo=\"1\" Name=\"Pan\" Category=\"Position\"/>"
         "<Channel ChannelNo=\"2\" MasterChannelNo=\"1\" BitRes=\"16\" ByteNo=\"1\"/>"
         "</ChannelDefinition></DeviceDescription>\n"},
        {"device_library/acme/spot/badcategory.xml",
         "<DeviceDescription><ChannelDefinition><Channel ChannelNo=\"1\" Name=\"Dimmer\" "
         "Category=\"Smell\"/></ChannelDefinition></DeviceDescription>\n"},
        {"device_library/zeta/main.xml", "<Manufacturer Name=\"Zeta &amp; Sons\"/>"},
        {"device_library/zeta/wash/main.xml", "<MainDevice Name=\"Wash\"><SubDevice XmlFile=\"wash.xml\"/></MainDevice>"},
    };
}

// Stops at the first failure and leaves the files written until then. Existing files are replaced,
// but files missing from the list stay in the folder.
bool write(const QString &folder, const Files &files)
{
    for (const auto &file : files) {
        const QString path = QDir(folder).filePath(file.first);
        if (!QDir().mkpath(QFileInfo(path).path()))
            return false;
        QFile out(path);
        // A short write counts as a failure too; an empty file passes, since 0 bytes equal its
        // size.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(file.second) != file.second.size())
            return false;
    }
    return true;
}

bool writeLibrary(const QString &folder, const QString &version)
{
    return write(folder, files(version));
}

namespace {
// An empty folder name packs only the extra entries. The archive should lie outside the folder,
// because it is created before the walk and would otherwise be found by it.
bool zip(const QString &archive, const QString &folder, const Files &extra)
{
    QJsonArray entries;
    // Contents travel as JSON text, so they have to be valid UTF-8; other bytes would not survive.
    for (const auto &e : extra)
        entries.append(QJsonArray{e.first, QString::fromUtf8(e.second)});
    // Extra names are not tied to the folder: "../x" is stored as written. For a link,
    // create_system 3 means Unix, where the upper 16 bits of external_attr are the file mode:
    // 0o120000 for a symbolic link plus 0o777 for its permissions. The entry's content is then the
    // target, the text after "->". Only files get entries, so empty folders vanish.
    const QString script = QStringLiteral(R"(
import json, os, sys, zipfile
archive, folder, extra = sys.argv[1], sys.argv[2], json.loads(sys.stdin.read())
with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as z:
    if folder:
        for root, dirs, files in os.walk(folder):
            for f in files:
                p = os.path.join(root, f)
                z.write(p, os.path.relpath(p, folder))
    for name, text in extra:
        if text.startswith("->"):
            info = zipfile.ZipInfo(name)
            info.create_system = 3
            info.external_attr = 0o120777 << 16
            z.writestr(info, text[2:])
        else:
            z.writestr(name, text)
print("ok")
)");
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, archive, folder});
    python.write(QJsonDocument(entries).toJson());
    // The script reads its input to the end before it does anything; with the channel left open it
    // would wait until the timeout below.
    python.closeWriteChannel();
    // "ok" is printed after the with block has closed the archive, so it also shows that the zip
    // directory was written.
    return python.waitForFinished(60000) && python.exitCode() == 0
        && python.readAllStandardOutput().trimmed() == "ok";
}
} // namespace

bool zipFolder(const QString &folder, const QString &archive, const Files &extra)
{
    return zip(archive, folder, extra);
}

bool zipEntries(const QString &archive, const Files &entries)
{
    // The empty string keeps its place as the third argument, and the script skips the walk for
    // it.
    return zip(archive, QString(), entries);
}

} // namespace LampLibraryFixture
