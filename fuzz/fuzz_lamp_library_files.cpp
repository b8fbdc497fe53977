// The lamp library's version and index files as the program reads them:
// the download server's latest_version.txt (a loopback web server on a port
// of this process's own answers the downloader's request with the input as
// its whole HTTP reply), an installed library's version.txt, and the
// main.xml of a manufacturer or of a fixture type while the library is
// indexed, with the index then read as the library dialog reads it.
// Functions: LampLibraryDownloader::get_latest_version, Version::parse,
// LampLibraryFolder::version, LampLibraryGenerator::generate,
// LampLibraryParser::parseXmlFile.
//
// Input: byte 0 picks the file (latest_version.txt reply, version.txt,
// manufacturer main.xml, type main.xml), the rest is its content.

#include "MonitorFuzz.h"
#include "ReplyServer.h"

#include "LampLibraryDownloader.h"
#include "LampLibraryFolder.h"
#include "LampLibraryGenerator.h"
#include "LampLibraryParser.h"
#include "MonitorApplication.h"
#include "Preferences.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QHostAddress>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

enum File { LatestVersion, VersionFile, ManufacturerMain, TypeMain, FileCount };

// The server answers at once: a reply read whole takes milliseconds; the
// downloader's own time-out ends one the network layer still waits on.
constexpr int TransferTimeoutMs = 250;
constexpr int MaxWaitMs = 1000;
// The start-up check waits as long as a loaded machine may need.
constexpr int CheckWaitMs = 30000;

void write(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        std::abort();
}

struct Setup
{
    Fuzz::ReplyServer server;
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/fuzz-lamp-XXXXXX")};
    QString library;
};

// Whether the downloader read a version from the reply, within waitMs.
bool askLatestVersion(Setup &s, const QByteArray &reply, int waitMs = MaxWaitMs);

Setup &setup()
{
    static Setup *made = [] {
        Fuzz::monitorApplication();
        MonitorApplication::setIdentity();
        auto *s = new Setup;
        if (!s->dir.isValid())
            std::abort();
        Fuzz::removeAtExit(s->dir.path());
        // A valid library: the schemas, a manufacturer with one fixture type.
        s->library = s->dir.filePath(QStringLiteral("library"));
        for (const QString &schema : LampLibraryFolder::schemaFiles())
            write(s->library + QLatin1Char('/') + schema, "<xs:schema/>");
        write(s->library + QStringLiteral("/device_library/acme/main.xml"), "<Manufacturer Name=\"Acme\"/>");
        write(s->library + QStringLiteral("/device_library/acme/spot/main.xml"),
              "<MainDevice Name=\"Spot\"><SubDevice XmlFile=\"head.xml\" Name=\"A\" Patch=\"true\"/></MainDevice>");
        // A port of this process's own: in fork mode the parent sets up as
        // the workers do, and a fixed port would be the parent's alone.
        if (!s->server.listen(QHostAddress(QHostAddress::LocalHost), 0))
            Fuzz::cannotRun(QStringLiteral("no web server on loopback: %1").arg(s->server.errorString()));
        Preferences::instance()->setPref(LampLibraryDownloader::serverSettingGroup(),
                                         LampLibraryDownloader::serverSettingKey(),
                                         QStringLiteral("http://127.0.0.1:%1/").arg(s->server.serverPort()));
        // The downloader's request reaches the server and its reply the reader.
        LampLibraryDownloader::setTransferTimeout(CheckWaitMs);
        if (!askLatestVersion(*s, "HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\n1.2.3\n", CheckWaitMs))
            Fuzz::cannotRun(QStringLiteral("the downloader read no version from the server on port %1 (%2 "
                                           "requests answered)")
                                .arg(s->server.serverPort())
                                .arg(s->server.answered));
        LampLibraryDownloader::setTransferTimeout(TransferTimeoutMs);
        return s;
    }();
    return *made;
}

bool askLatestVersion(Setup &s, const QByteArray &reply, int waitMs)
{
    s.server.reply = reply;
    auto answered = std::make_shared<bool>(false);
    auto found = std::make_shared<bool>(false);
    {
        auto downloader = std::make_shared<LampLibraryDownloader>();
        downloader->get_latest_version([answered, found, downloader](Version) { *answered = *found = true; },
                                       [answered, downloader] { *answered = true; });
    }
    const QDeadlineTimer deadline(waitMs);
    while (!*answered && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The aborted reply and its access manager go as the program lets them go.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return *found;
}

// Indexes the library and reads the indexes as the library dialog does.
void index(const QString &library)
{
    LampLibraryGenerator generator;
    if (!generator.generate(library))
        return;
    LampLibraryParser manufacturers;
    if (manufacturers.parseXmlFile(library + QStringLiteral("/device_library/list.xml"))
        != LampLibraryParser::ManufacturerListFile)
        std::abort(); // the generator writes a manufacturer list
    while (manufacturers.getNextManufacturerIndex() != -1) {
        const QString location = manufacturers.getActualManufacturerPath();
        LampLibraryParser types;
        if (types.parseXmlFile(library + QStringLiteral("/device_library/") + location + QStringLiteral("list.xml"))
            != LampLibraryParser::TypeListFile)
            std::abort(); // and a type list in each manufacturer's folder
        while (types.getNextTypeIndex() != -1) {
            types.getActualTypeName();
            types.getActualTypePath();
        }
    }
}

} // namespace

FUZZ_SET_UP(setup())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 256 * 1024)
        return 0;
    Setup &s = setup();
    const QByteArray rest = Fuzz::bytes(data + 1, size - 1);
    switch (File(data[0] % FileCount)) {
    case LatestVersion:
        (void)askLatestVersion(s, rest);
        break;
    case VersionFile: {
        const QString path = s.library + QLatin1Char('/') + LampLibraryFolder::versionFile();
        write(path, rest);
        if (!LampLibraryFolder::version(s.library))
            std::abort(); // a valid library always has a version
        QFile::remove(path);
        break;
    }
    case ManufacturerMain:
    case TypeMain: {
        const QString path = s.library
            + (data[0] % FileCount == ManufacturerMain ? QStringLiteral("/device_library/acme/main.xml")
                                                         : QStringLiteral("/device_library/acme/spot/main.xml"));
        QFile original(path);
        if (!original.open(QIODevice::ReadOnly))
            std::abort();
        const QByteArray kept = original.readAll();
        original.close();
        write(path, rest);
        index(s.library);
        write(path, kept);
        break;
    }
    case FileCount:
        break;
    }
    return 0;
}
