/*
 * Puts two checks in front of QSaveFile::open, so a refused path fails before a temporary file
 * exists. The reason goes to the log and to errorString().
 */
#include "DocumentSaveFile.h"

#include "ContainedPath.h"

#include <QDebug>
#include <QFileInfo>

DocumentSaveFile::DocumentSaveFile(const QString& path, const std::optional<QString>& containingFolder)
    : QSaveFile(path)
    , m_containingFolder(containingFolder)
{
}

bool DocumentSaveFile::open(OpenMode mode)
{
    // lstat: a dangling link is a link too.
    if (QFileInfo(fileName()).isSymLink()) {
        setErrorString(QStringLiteral("the file name is a symbolic link"));
        qWarning().noquote() << "Not written, a symbolic link stands at" << fileName();
        return false;
    }
    // isInside follows links, so a link leading back into the folder would pass here; the check
    // above already refused it.
    if (m_containingFolder && !ContainedPath::isInside(*m_containingFolder, fileName())) {
        setErrorString(QStringLiteral("the path leads out of the project folder"));
        qWarning().noquote() << "Not written, the path leads out of the project folder:" << fileName();
        return false;
    }
    return QSaveFile::open(mode);
}
