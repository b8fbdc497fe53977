#pragma once

#include <QString>

class Profile;
class Project;

// Where the export writers put a profile's file: its workspace document's
// base name in the project's profiles folder (".prf" added for a node).
namespace ProfileExport {

// The export's absolute path; the profiles folder is created (one level)
// and made the current directory. Empty, with a warning, for a profile
// without a project folder or a workspace document.
QString preparePath(Profile* profile, Project* project, bool isNode);
// The same name under RefProject/profiles in the project folder.
QString referencePath(Project* project, const QString& exportPath);
// A profile the writer refuses loses its earlier export, so it is not
// taken for saved and never reaches a device stale.
// Only a file inside the project folder is removed.
void removeEarlierExport(Project* project, const QString& exportPath, const QString& reason);

} // namespace ProfileExport
