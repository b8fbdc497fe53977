#include "DocumentSaveFile.h"

#include <QDebug>
#include <QFileInfo>

DocumentSaveFile::DocumentSaveFile(const QString& path)
    : QSaveFile(path)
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
    return QSaveFile::open(mode);
}
