#pragma once

#include <QString>

// Whether a path stays inside a folder once every symbolic link on it is
// followed. A shared project folder may hold links (its workspace or
// profiles folder, a document): the editor writes and removes only files
// that resolve into the project folder, so that a save never lands in, and
// a clean-up never deletes from, the folder a link points to.
namespace ContainedPath {

// The folder with every link followed; empty when it does not exist.
QString resolvedFolder(const QString& folder);
// `path` with every link followed, also when its last entry does not exist
// yet (then its folder is resolved and the name kept); empty when its folder
// does not exist, the name is "." or "..", or a link on it dangles.
QString resolved(const QString& path);
// True when `path` resolves to an entry strictly inside `root`, a folder as
// resolvedFolder gives it. False for an empty root.
bool isInside(const QString& root, const QString& path);

} // namespace ContainedPath
