#pragma once

#include <QSaveFile>

// The one way the editor writes its files: a QSaveFile that never writes
// through a symbolic link. QSaveFile replaces a link's target (and creates
// the target of a dangling one), so a project folder from elsewhere could
// send a save to any file outside it; a link at the file name makes open()
// fail instead, leaving the link and its target as they are.
class DocumentSaveFile : public QSaveFile
{
public:
    explicit DocumentSaveFile(const QString& path);

    bool open(OpenMode mode) override;
};
