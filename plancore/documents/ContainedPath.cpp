/*
 * Resolves paths on the file system and then compares them as plain text. isInside relies on
 * resolved, which turns to resolvedFolder for an entry that does not exist yet. An empty string
 * means failure throughout, and a result describes the disk only at the moment of the call.
 */
#include "ContainedPath.h"

#include <QDir>
#include <QFileInfo>

namespace ContainedPath {

QString resolvedFolder(const QString& folder)
{
    if (folder.isEmpty())
        return QString();
    const QFileInfo info(folder);
    return info.isDir() ? info.canonicalFilePath() : QString();
}

QString resolved(const QString& path)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    // exists() follows links: a dangling one resolves to nothing.
    if (info.exists())
        return info.canonicalFilePath();
    if (info.isSymLink())
        return QString();
    const QString name = info.fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    const QString folder = resolvedFolder(info.absolutePath());
    if (folder.isEmpty())
        return QString();
    return folder == QLatin1String("/") ? folder + name : folder + QLatin1Char('/') + name;
}

bool isInside(const QString& root, const QString& path)
{
    if (root.isEmpty())
        return false;
    const QString target = resolved(path);
    // The closing slash keeps siblings out: for root /a/b, the target /a/bc does not start with
    // /a/b/.
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return target.size() > prefix.size() && target.startsWith(prefix);
}

} // namespace ContainedPath
