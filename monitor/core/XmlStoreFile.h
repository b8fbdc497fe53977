#pragma once

#include <QDomDocument>
#include <QString>
#include <optional>

// Reading and writing of the stores' XML project files: one document per
// file, written through QSaveFile so a failed save leaves the old file whole.
class XmlStoreFile
{
public:
    // A document of the given type name holding an empty root element.
    static QDomDocument create(const QString &docType, const QString &rootTag);

    // The same, its root carrying the attribute projectName from the project
    // information page, as the project's store files do.
    static QDomDocument createForProject(const QString &docType, const QString &rootTag);

    // The project name held by the project information page.
    static QString projectName();

    // folder + "/" + name, cleaned of doubled separators.
    static QString filePath(const QString &folder, const QString &name);

    // Writes the document with an indentation of one space per level,
    // replacing the file; false when the file could not be written.
    static bool write(const QString &path, const QDomDocument &doc);

    // The parsed document; empty when the file is missing or is not XML.
    static std::optional<QDomDocument> read(const QString &path);

    // The parsed document when its root element is rootTag. Another root
    // writes the debug line "<function>: invalid root element: <tag>" under the
    // caller's name, as each store has always named it.
    static std::optional<QDomDocument> readRoot(const QString &path, const QString &rootTag, const char *function);
};
