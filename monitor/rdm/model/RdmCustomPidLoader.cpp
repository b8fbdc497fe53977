/*
 * Feeds hand-written parameter lists and descriptions from an XML file into a container through
 * the container's own section readers. openData asks for the path and targets the program-wide
 * container, while loadFile takes whichever container it is given.
 */
#include "RdmCustomPidLoader.h"

#include "GlobalVar.h"
#include "Prompt.h"
#include "RdmContainer.h"
#include "XmlStoreFile.h"

#include <QDomDocument>
#include <QObject>

RdmCustomPidLoader::RdmCustomPidLoader() = default;

RdmCustomPidLoader::~RdmCustomPidLoader() = default;

void RdmCustomPidLoader::openData()
{
    const QString path = Prompt::openFileName(nullptr, QObject::tr("Load Custom PIDs"), QString(),
                                              QObject::tr("Custom PID (*.xml)"));
    if (path.isEmpty())
        return;
    loadFile(path, GlobalVar::instance()->rdmContainer());
}

bool RdmCustomPidLoader::loadFile(const QString &path, RdmContainer *container)
{
    const auto doc = XmlStoreFile::readRoot(path, QStringLiteral("RdmManCustomPid"), "loadRdmManCustomPid");
    if (!doc)
        return false;
    const QDomElement root = doc->documentElement();
    // Reached only once the root is accepted, so a refused file changes nothing; children with
    // other names are skipped.
    for (QDomNode child = root.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.nodeName() == QLatin1String("SupParams"))
            container->loadSupParams(&child);
        else if (child.nodeName() == QLatin1String("SupParamDescrs"))
            container->loadSupParamDescrs(&child);
    }
    return true;
}
