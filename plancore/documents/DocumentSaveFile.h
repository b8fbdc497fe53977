#pragma once

#include <QSaveFile>

#include <optional>

// The one way the editor writes its files: a QSaveFile that never writes
// through a symbolic link. QSaveFile replaces a link's target (and creates
// the target of a dangling one), so a project folder from elsewhere could
// send a save to any file outside it; a link at the file name makes open()
// fail instead, leaving the link and its target as they are. Given the
// folder the file belongs in (resolved, as ContainedPath gives it), open()
// also fails for a path that leads out of it through a linked folder, and
// for every path when that folder is empty.
class DocumentSaveFile : public QSaveFile
{
public:
    explicit DocumentSaveFile(const QString& path, const std::optional<QString>& containingFolder = std::nullopt);

    bool open(OpenMode mode) override;

private:
    std::optional<QString> m_containingFolder;
};
