#include "GlobalVar.h"

#include "LampLibraryParser.h"
#include "Preferences.h"
#include "RdmControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>

namespace {
// Archive entries are named after this folder, so its name is fixed.
const QString kTempProjectFolder = QStringLiteral("TessaraData");
} // namespace

GlobalVar *GlobalVar::instance()
{
    static GlobalVar global;
    return &global;
}

GlobalVar::GlobalVar()
    : QObject(nullptr)
{
    init();
}

GlobalVar::~GlobalVar()
{
    shutdown();
    m_categoryList.clear();
    m_chanNameList.clear();
}

void GlobalVar::init()
{
    parseCommandLine();
    m_networkProtocols.insert(Ravelin::ArtNet, QStringLiteral("ArtNet"));
    m_networkProtocolRanges.insert(Ravelin::ArtNet, qMakePair(0u, 0x7FFFu));
    m_rdmController = nullptr;
    readLampLibraryEnumerations();
    m_dayStyle = true;
    prepareTempProjectDir();
}

void GlobalVar::readLampLibraryEnumerations()
{
    LampLibraryParser parser;
    if (const auto schema = Preferences::instance()->getLampLibraryPath(QStringLiteral("declarations.xsd")))
        parser.parseXmlFile(*schema);
    QString category = QStringLiteral("Category");
    QString chanName = QStringLiteral("ChanNameType");
    parser.getEnumeration(category, &m_categoryList);
    parser.getEnumeration(chanName, &m_chanNameList);
}

void GlobalVar::parseCommandLine()
{
    parseCommandLine(QCoreApplication::arguments());
}

void GlobalVar::parseCommandLine(const QStringList &arguments)
{
    m_cmd = CommandLineOptions::parse(arguments);
}

void GlobalVar::setRdmController(RdmControl *control)
{
    m_rdmController = control;
}

RdmControl *GlobalVar::rdmController() const
{
    return m_rdmController.data();
}

quint32 GlobalVar::getIpv4() const
{
    bool ok = false;
    const quint32 value = QHostAddress(m_ip).toIPv4Address(&ok);
    return ok ? value : 0;
}

QString GlobalVar::tempProjectRoot() const
{
    return m_tempRoot && m_tempRoot->isValid() ? m_tempRoot->path() : QString();
}

bool GlobalVar::prepareTempProjectDir()
{
    // A fixed folder in the shared temporary folder could be planted with
    // files or links by another local user; a private folder cannot.
    if (m_shutDown)
        return false;
    if (!m_tempRoot) {
        m_tempRoot = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/TessaraMonitor-XXXXXX"));
        if (!m_tempRoot->isValid()) {
            qWarning() << "cannot make the temporary project folder:" << m_tempRoot->errorString();
            m_tempRoot.reset();
            m_tempProjectDir.clear();
            return false;
        }
    }
    const QDir root(m_tempRoot->path());
    const QString path = root.absoluteFilePath(kTempProjectFolder);
    if (!QFileInfo(path).isDir() && !root.mkdir(kTempProjectFolder)) {
        m_tempProjectDir.clear();
        return false;
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_tempProjectDir = path;
    return true;
}

void GlobalVar::shutdown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    m_generatorData.shutdown();
    m_networkDeviceData.shutdown();
    m_tempRoot.reset(); // removes the folder with everything in it
    m_tempProjectDir.clear();
}
