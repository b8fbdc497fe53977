/*
 * Builds file and folder names by replacing unwanted characters one for one, so a name keeps its
 * length. Both public replacers share one helper and differ only in how they treat dots;
 * isPlainFolderName changes nothing and only judges.
 */
#include "DocumentNames.h"

#include <QFileInfo>

namespace DocumentNames {

namespace {

QString replaced(const QString& text, bool dots)
{
    QString result = text;
    for (QChar& c : result) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control
            || (dots && c == QLatin1Char('.')))
            c = QLatin1Char('_');
    }
    return result;
}

} // namespace

QString fileNamePart(const QString& text)
{
    return replaced(text, true);
}

QString folderNamePart(const QString& text)
{
    return replaced(text, false);
}

bool isPlainFolderName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString workspaceFileName(const QString& name, const QString& shortName)
{
    // The short name is cleaned too, leaving the extension's dot as the only one: "My plan" and
    // "SM10" give My_plan_SM10.qorprof, which exportFileName cuts to My_plan_SM10.
    return fileNamePart(name) + QLatin1Char('_') + fileNamePart(shortName) + QStringLiteral(".qorprof");
}

QString exportFileName(const QString& workspaceFileName, bool isNode)
{
    const QString base = QFileInfo(workspaceFileName).baseName();
    return isNode ? base + QStringLiteral(".prf") : base;
}

} // namespace DocumentNames
