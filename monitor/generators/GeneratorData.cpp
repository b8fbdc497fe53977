#include "GeneratorData.h"

#include "XmlStoreFile.h"

GeneratorData::GeneratorData(QObject *parent)
    : QObject(parent)
{
    m_worker.setObjectName(QStringLiteral("GeneratorThread"));
    m_worker.start();
}

GeneratorData::~GeneratorData()
{
    shutdown();
}

void GeneratorData::shutdown()
{
    if (!m_worker.isRunning())
        return;
    m_worker.quit();
    m_worker.wait();
}

const QThread *GeneratorData::workerThread() const
{
    return &m_worker;
}

QString GeneratorData::fileName()
{
    return QStringLiteral("generators.xml");
}

void GeneratorData::clearData()
{
    emit generatorDataCleared();
}

bool GeneratorData::saveGeneratorData(const QString &folder)
{
    const QDomDocument doc = XmlStoreFile::create(QStringLiteral("GeneratorData"), QStringLiteral("Generators"));
    return XmlStoreFile::write(XmlStoreFile::filePath(folder, fileName()), doc);
}

bool GeneratorData::loadGeneratorData(const QString &folder)
{
    return XmlStoreFile::readRoot(XmlStoreFile::filePath(folder, fileName()), QStringLiteral("Generators"),
                                  "LoadGeneratorData")
        .has_value();
}

void GeneratorData::setArtNetEngine(ArtNetEngine *engine)
{
    m_engine = engine;
}

ArtNetEngine *GeneratorData::artNetEngine() const
{
    return m_engine;
}
