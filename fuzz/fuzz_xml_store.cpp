// The project's XML store files, each read through the load its store offers
// the project open, into a fresh store per input; and any lamp library file
// (indexes, manufacturer, type, device description, schema) through its
// reader and the fixture type built from it. A store saves what it read and
// reads that back to the same file. The RDM schedule's devices are made
// only behind nodes the program knows: two are known for the whole run.
// Functions: NetworkDeviceData::loadNetworkDeviceData, ShowData::loadLampScheduleData,
// RdmContainer::loadRdmContainerData, RdmDeviceData::loadRdmDeviceData,
// GeneratorData::loadGeneratorData, ProfileMapData::loadProfileMapData (and
// each store's save), LampLibraryParser::parseXmlFile, LampDeviceType::setLampDeviceType.
//
// Input: byte 0 picks the file, the rest is its content.

#include "MonitorFuzz.h"

#include "CredentialStore.h"
#include "GeneratorData.h"
#include "GlobalVar.h"
#include "LampDeviceType.h"
#include "LampLibraryParser.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"
#include "NetworkDeviceData.h"
#include "ProfileMapData.h"
#include "RdmContainer.h"
#include "RdmDeviceData.h"
#include "ShowData.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QPair>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

enum Store { Network, LampSchedule, RdmContainerFile, RdmSchedule, Generators, ProfileMaps, LampLibrary, StoreCount };

const char *const fileNames[StoreCount] = {
    "networkdata.xml", "lampschedule.xml", "rdmcontainer.xml", "rdmschedule.xml",
    "generators.xml", "profilemap.xml", "lamplibrary.xsd",
};

// A fixture type in the project folder and the words its channels use, so
// that schedule entries naming it build and patch fixtures.
void writeScheduleType(const QString &dir)
{
    const QString type = dir + QStringLiteral("/device_library/acme/spot");
    if (!QDir().mkpath(type))
        std::abort();
    const QPair<const char *, QByteArray> files[] = {
        {"/main.xml",
         "<MainDevice Name=\"Spot\"><SubDevice XmlFile=\"head.xml\" Name=\"A\" Patch=\"true\"/>"
         "<SubDevice XmlFile=\"head.xml\" Name=\"B\" Patch=\"false\"/></MainDevice>"},
        {"/head.xml",
         "<DeviceDescription><ManufacturerInfo Manufacturer=\"Acme\" Model=\"Head\"/>"
         "<ChannelDefinition Align=\"3\">"
         "<Channel ChannelNo=\"1\" Name=\"Dimmer\" Category=\"Intensity\"/>"
         "<Channel ChannelNo=\"2\" ByteNo=\"1\" BitRes=\"16\" Name=\"Pan\" Category=\"Beam\"/>"
         "<Channel ChannelNo=\"3\" MasterChannelNo=\"2\" ByteNo=\"0\" BitRes=\"16\"/>"
         "</ChannelDefinition></DeviceDescription>"},
    };
    for (const auto &file : files) {
        QFile out(type + QLatin1String(file.first));
        if (!out.open(QIODevice::WriteOnly) || out.write(file.second) != file.second.size())
            std::abort();
    }
    GlobalVar::instance()->categoryList()->insert(QStringLiteral("Intensity"), 0);
    GlobalVar::instance()->categoryList()->insert(QStringLiteral("Beam"), 1);
    GlobalVar::instance()->chanNameList()->insert(QStringLiteral("Dimmer"), 0);
    GlobalVar::instance()->chanNameList()->insert(QStringLiteral("Pan"), 1);
}

// The folder the fuzzed file is read from, and two the round trip writes to.
const QStringList &folders()
{
    static QStringList *paths = [] {
        Fuzz::monitorApplication();
        MonitorApplication::setIdentity();
        static MemoryCredentialStore credentials;
        CredentialStore::setInstance(&credentials);
        GlobalVar::instance();
        // The nodes of the schedule seeds (10.0.0.1 and 10.0.0.2), loaded
        // as a project's network file loads them.
        {
            QTemporaryDir nodes(QDir::tempPath() + QStringLiteral("/fuzz-xml-nodes-XXXXXX"));
            QFile file(nodes.filePath(NetworkDeviceData::fileName()));
            const QByteArray text = "<NetworkData><NetworkDeviceList>"
                                    "<NetworkDevice mac=\"aa:00:00:00:00:01\"><NetworkPeerList>"
                                    "<NetworkPeer ip=\"10.0.0.1\"/></NetworkPeerList></NetworkDevice>"
                                    "<NetworkDevice mac=\"aa:00:00:00:00:02\"><NetworkPeerList>"
                                    "<NetworkPeer ip=\"10.0.0.2\"/></NetworkPeerList></NetworkDevice>"
                                    "</NetworkDeviceList></NetworkData>";
            if (!nodes.isValid() || !file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
                std::abort();
            file.close();
            if (!GlobalVar::instance()->networkDeviceData()->loadNetworkDeviceData(nodes.path())
                || !GlobalVar::instance()->networkDeviceData()->getUniquePeer(QHostAddress(QStringLiteral("10.0.0.1"))))
                Fuzz::cannotRun(QStringLiteral("the schedule's nodes are not known"));
        }
        auto *made = new QStringList;
        // Kept for the whole run; the folders go at its end.
        static auto *dirs = new QList<QTemporaryDir *>;
        for (int i = 0; i < 3; ++i) {
            auto *d = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/fuzz-xml-XXXXXX"));
            dirs->append(d);
            if (!d->isValid())
                std::abort();
            Fuzz::removeAtExit(d->path());
            writeScheduleType(d->path());
            made->append(d->path());
        }
        return made;
    }();
    return *paths;
}

const QString &folder()
{
    return folders().first();
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A fresh store reads the folder as the project open has it read, and saves
// what it read; whatever it kept reads back the same: a fresh store loading
// the saved file saves it again byte for byte.
template <typename Store>
void roundTrip(bool (Store::*read)(const QString &), bool (Store::*save)(const QString &))
{
    QByteArray saved[2];
    for (int i = 0; i < 2; ++i) {
        Store store;
        if (!(store.*read)(folders().at(i)))
            return; // the fuzzed file was refused: nothing to compare
        const QString out = folders().at(i + 1) + QLatin1Char('/') + Store::fileName();
        QFile::remove(out);
        if (!(store.*save)(folders().at(i + 1)))
            std::abort(); // a store that read a file saves it
        saved[i] = contents(out);
    }
    if (saved[0] != saved[1]) {
        fprintf(stderr, "%s reads back differently:\n--- saved\n%s\n--- saved again\n%s\n",
                qPrintable(Store::fileName()), saved[0].constData(), saved[1].constData());
        std::abort();
    }
}

// Every reading the program makes of a library file, whatever its kind.
void readLampLibraryFile(const QString &path)
{
    LampLibraryParser parser;
    const int kind = parser.parseXmlFile(path);
    // Words a description may use, so that channels get past the word checks.
    static const QHash<QString, int> categories{{QStringLiteral("Intensity"), 0}, {QStringLiteral("Beam"), 1}};
    static const QHash<QString, int> names{{QStringLiteral("Dimmer"), 0}, {QStringLiteral("Pan"), 1}};
    switch (kind) {
    case LampLibraryParser::ManufacturerListFile:
        while (parser.getNextManufacturerIndex() != -1) {
            parser.getActualManufacturerName();
            parser.getActualManufacturerPath();
        }
        break;
    case LampLibraryParser::TypeListFile:
        while (parser.getNextTypeIndex() != -1) {
            parser.getActualTypeName();
            parser.getActualTypePath();
        }
        break;
    case LampLibraryParser::MainDeviceFile:
        while (parser.getNextSubDeviceIndex() != -1) {
            parser.getActualSubDeviceXml();
            parser.getActualSubdeviceName();
            parser.getActualSubDevicePatch();
            parser.getActualSubdeviceToBePatched();
        }
        Q_FALLTHROUGH();
    case LampLibraryParser::DeviceDescriptionFile: {
        LampDeviceType type(&categories, &names);
        parser.parseXmlFile(path);
        type.setLampDeviceType(parser);
        for (int i = 0; i < type.channelCount(); ++i) {
            if (LampChannelItem *channel = type.getChannel(unsigned(i)))
                channel->getSemantic(LampChannelItem::DmxChannel::HighByte);
        }
        break;
    }
    case LampLibraryParser::SchemaFile: {
        QHash<QString, int> values;
        // The two lists the program reads from the library's schema.
        parser.getEnumeration(QStringLiteral("Category"), &values);
        parser.getEnumeration(QStringLiteral("ChanNameType"), &values);
        break;
    }
    default:
        break;
    }
}

// Before the first input: a schedule's device behind a known node is made.
void checkReach()
{
    const QString path = folder() + QLatin1Char('/') + RdmDeviceData::fileName();
    {
        QFile file(path);
        const QByteArray text = "<!DOCTYPE RdmScheduleData>\n<RdmSchedule><RdmDevice uid=\"7f:f3:00:00:00:01\" "
                                "ip=\"10.0.0.1\" universe=\"3\" outlet=\"2\" portNo=\"2\"/></RdmSchedule>\n";
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            std::abort();
    }
    int made = 0;
    {
        RdmDeviceData store;
        if (store.loadRdmDeviceData(folder()))
            made = store.getRdmDevList()->size();
    }
    GlobalVar::instance()->rdmContainer()->forgetModels();
    QFile::remove(path);
    if (made != 1)
        Fuzz::cannotRun(QStringLiteral("a schedule's device behind a known node was not made (%1 made)").arg(made));
}

} // namespace

FUZZ_SET_UP(checkReach())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QString &dir = folder();
    const Store store = Store(data[0] % StoreCount);
    const QString path = dir + QLatin1Char('/') + QLatin1String(fileNames[store]);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1)) != qint64(size - 1))
            std::abort();
    }

    switch (store) {
    case Network:
        roundTrip(&NetworkDeviceData::loadNetworkDeviceData, &NetworkDeviceData::saveNetworkDeviceData);
        break;
    case LampSchedule:
        roundTrip(&ShowData::loadLampScheduleData, &ShowData::saveLampScheduleData);
        break;
    case RdmContainerFile:
        roundTrip(&RdmContainer::loadRdmContainerData, &RdmContainer::saveRdmContainerData);
        break;
    case RdmSchedule:
        roundTrip(&RdmDeviceData::loadRdmDeviceData, &RdmDeviceData::saveRdmDeviceData);
        break;
    case Generators:
        roundTrip(&GeneratorData::loadGeneratorData, &GeneratorData::saveGeneratorData);
        break;
    case ProfileMaps:
        roundTrip(&ProfileMapData::loadProfileMapData, &ProfileMapData::saveProfileMapData);
        break;
    case LampLibrary:
        readLampLibraryFile(path);
        break;
    case StoreCount:
        break;
    }
    QFile::remove(path);
    return 0;
}
