#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <optional>

// Reading and writing of the stores' XML project files: one document per
// file, written through QSaveFile so a failed save leaves the old file whole.
//
// Files read here come from project archives and libraries someone else may
// have written, so one stream pass checks them before any DOM is built: no
// file over maxFileSize(), no entity declaration (the DOM parser expands them
// without a total limit) and no nesting deeper than MaxDepth (the DOM parser
// recurses per level and overflows the stack on a few ten thousand).
class XmlStoreFile
{
public:
    static constexpr qint64 DefaultMaxFileSize = 64 * 1024 * 1024;
    static constexpr int MaxDepth = 64;

    // Why a file was not read; line and column 0 when the file as a whole was.
    struct Error
    {
        QString reason;
        qint64 line = 0;
        qint64 column = 0;
    };

    static qint64 maxFileSize();
    // Tests lower the limit to keep their files small.
    static void setMaxFileSize(qint64 bytes);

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

    // The checked and parsed document, or why not.
    static std::optional<QDomDocument> parse(const QByteArray &bytes, Error *error = nullptr);

    // The parsed document; empty when the file is missing (quietly) or is
    // refused, with one warning line naming the file, the reason, the line
    // and the column, prefixed by the caller's name when given.
    static std::optional<QDomDocument> read(const QString &path, const char *function = nullptr);

    // The same with the reason handed back instead of logged; missing files
    // give an empty reason.
    static std::optional<QDomDocument> read(const QString &path, Error *error);

    // The parsed document when its root element is rootTag. Another root
    // writes the warning "<function>: invalid root element: <tag>" under the
    // caller's name, as each store has always named it, then the file and
    // where the root stands.
    static std::optional<QDomDocument> readRoot(const QString &path, const QString &rootTag, const char *function);

    // "<file>: <reason> (line L, column C)", the form of every warning above.
    static QString describe(const QString &path, const Error &error);
};
