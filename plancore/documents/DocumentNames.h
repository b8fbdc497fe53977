#pragma once

#include <QString>

// Names of files and folders that the editor builds from what the user
// typed. A name must stay one plain entry of its folder: no separator, no
// "..", no leading dot (which hides it from the next open) and no dot that
// would cut the export's base name short.
namespace DocumentNames {

// Blanks, "/", "\", "." and control characters become "_".
QString fileNamePart(const QString& text);
// Blanks, "/", "\" and control characters become "_"; dots stay.
QString folderNamePart(const QString& text);
// An existing name the user may give a folder: not empty, ".", "..", and
// without "/", "\" or control characters.
bool isPlainFolderName(const QString& name);

// N_S.qorprof of a profile named `name` for the model `shortName`.
QString workspaceFileName(const QString& name, const QString& shortName);
// A workspace file's base name (up to its first dot), plus ".prf" for a node.
QString exportFileName(const QString& workspaceFileName, bool isNode);

} // namespace DocumentNames
