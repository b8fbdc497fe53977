#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <functional>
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

    // The same for a document whose empty root is to hold the given number
    // of children, made one at a time by child(scratch, index) in a scratch
    // document just before each is written. The bytes are those of the whole
    // tree written at once, which is never held.
    static bool write(const QString &path, const QDomDocument &doc, int children,
                      const std::function<QDomElement(QDomDocument *, int)> &child);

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

    // A log file about to grow by one entry. A missing file gives a new
    // document of the type docType without a root (the caller makes it).
    // A file that does not parse or has another root than rootTag gives
    // nothing and one warning line under the caller's name: it is left as it
    // is rather than started anew, so no history is lost.
    static std::optional<QDomDocument> readLog(const QString &path, const QString &docType, const QString &rootTag,
                                               const char *function);

    // Adds entry (of any document) as the last child of the root of a log
    // file. A file that ends as write() ends it gets only the entry and the
    // closing tag, written over the old closing tag, so the cost follows the
    // entry and not the file, and the bytes are those write() would give for
    // the whole document; a file still as this process's last append left
    // it is not read to know how it ends. A missing file is made as a
    // document of type docType; one that ends otherwise is read whole
    // (readLog) and written anew when it is no larger than
    // MaxLogRewriteBytes, else left as it is with a warning. A failed write
    // leaves the file as it was. False when the entry was not added.
    static bool appendToLog(const QString &path, const QString &docType, const QString &rootTag,
                            const QDomElement &entry, const char *function);
    // The same with the entry as QDomElement::save() writes it as a child of
    // the root (one space before it, a line break after it), e.g. from
    // XmlLogEntry::bytes(1).
    static bool appendToLog(const QString &path, const QString &docType, const QString &rootTag,
                            const QByteArray &entry, const char *function);

    // A log that appendToLog cannot append to is read whole only up to this
    // size: the snapshot tick must not stall on a big file someone reshaped.
    static constexpr qint64 MaxLogRewriteBytes = 1024 * 1024;

    // "<file>: <reason> (line L, column C)", the form of every warning above.
    static QString describe(const QString &path, const Error &error);
};
