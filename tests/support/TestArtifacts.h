#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

// Screenshots and other files a test keeps for people to look at: in
// "artifacts" beside the test programs, inside the build tree.
inline QString testArtifactPath(const QString &name)
{
    QDir dir(QCoreApplication::applicationDirPath());
    dir.mkpath(QStringLiteral("artifacts"));
    return dir.filePath(QStringLiteral("artifacts/") + name);
}
