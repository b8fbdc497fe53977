#include "XmlStoreFile.h"

#include "Preferences.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>

#include <atomic>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace {

std::atomic<qint64> s_maxFileSize{XmlStoreFile::DefaultMaxFileSize};

// Where a log's root element must open for an append: room for the XML
// declaration and the document type.
constexpr qint64 kLogHeadBytes = 256;

// What a log this process appended to looked like right after: a file still
// so ends as the append left it, and the next append need not read it to
// know. One record per log path.
struct LogState
{
    qint64 device = 0;
    qint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    bool operator==(const LogState &o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modifiedNs == o.modifiedNs;
    }
};

QMutex s_logStatesMutex;
QHash<QString, LogState> s_logStates;

std::optional<LogState> logState(const QFile &file)
{
#ifdef Q_OS_UNIX
    struct stat st = {};
    if (fstat(file.handle(), &st) != 0)
        return std::nullopt;
    return LogState{qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size),
                    qint64(st.st_mtim.tv_sec) * 1000000000 + qint64(st.st_mtim.tv_nsec)};
#else
    Q_UNUSED(file)
    return std::nullopt;
#endif
}

XmlStoreFile::Error errorAt(const QString &reason, const QXmlStreamReader &xml)
{
    return {reason, xml.lineNumber(), xml.columnNumber()};
}

// The stream pass that decides whether the DOM parser may see the bytes.
std::optional<XmlStoreFile::Error> refusal(const QByteArray &bytes)
{
    if (bytes.size() > XmlStoreFile::maxFileSize())
        return XmlStoreFile::Error{QStringLiteral("file larger than %1 bytes").arg(XmlStoreFile::maxFileSize())};
    QXmlStreamReader xml(bytes);
    int depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            // Parameter entities are not listed in entityDeclarations().
            if (!xml.entityDeclarations().isEmpty() || xml.text().contains(QLatin1String("<!ENTITY")))
                return errorAt(QStringLiteral("entity declarations are not accepted"), xml);
            break;
        case QXmlStreamReader::StartElement:
            if (++depth > XmlStoreFile::MaxDepth)
                return errorAt(QStringLiteral("elements nested deeper than %1").arg(XmlStoreFile::MaxDepth), xml);
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        return errorAt(xml.errorString(), xml);
    return std::nullopt;
}

// Writes through to a save file and, on Linux, has the kernel start writing
// back each megabyte as soon as it is written: the sync of the commit then
// waits for the last piece only, not for a whole file written back after the
// text was made.
class WriteBehind : public QIODevice
{
public:
    explicit WriteBehind(QSaveFile *file) : m_file(file) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_file->write(data, size) != size)
            return -1;
        m_written += size;
#ifdef Q_OS_LINUX
        if (m_written - m_started >= Piece && m_file->flush()) {
            ::sync_file_range(m_file->handle(), m_started, m_written - m_started, SYNC_FILE_RANGE_WRITE);
            m_started = m_written;
        }
#endif
        return size;
    }

private:
    static constexpr qint64 Piece = 1024 * 1024;
    QSaveFile *m_file;
    qint64 m_written = 0;
    qint64 m_started = 0;
};

} // namespace

qint64 XmlStoreFile::maxFileSize()
{
    return s_maxFileSize.load();
}

void XmlStoreFile::setMaxFileSize(qint64 bytes)
{
    s_maxFileSize.store(bytes);
}

std::optional<QDomDocument> XmlStoreFile::parse(const QByteArray &bytes, Error *error)
{
    if (std::optional<Error> refused = refusal(bytes)) {
        if (error)
            *error = *refused;
        return std::nullopt;
    }
    // Built by the DOM's own reader from the checked bytes: with Qt 5.15 a
    // tree fed by a QXmlStreamReader takes about twice as long
    // (bench_RdmProjectFiles: opening 4,096 devices costs about 6 stream
    // passes instead of 8.5).
    QDomDocument doc;
    QString message;
    int line = 0;
    int column = 0;
    if (!doc.setContent(bytes, false, &message, &line, &column)) {
        if (error)
            *error = {message, line, column};
        return std::nullopt;
    }
    return doc;
}

QString XmlStoreFile::describe(const QString &path, const Error &error)
{
    return QStringLiteral("%1: %2 (line %3, column %4)")
        .arg(QDir::toNativeSeparators(path), error.reason)
        .arg(error.line)
        .arg(error.column);
}

QDomDocument XmlStoreFile::create(const QString &docType, const QString &rootTag)
{
    QDomDocument doc(docType);
    doc.appendChild(doc.createElement(rootTag));
    return doc;
}

QString XmlStoreFile::filePath(const QString &folder, const QString &name)
{
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}

bool XmlStoreFile::write(const QString &path, const QDomDocument &doc)
{
    return write(path, doc, 0, nullptr);
}

bool XmlStoreFile::write(const QString &path, const QDomDocument &doc, int children,
                         const std::function<QDomElement(QDomDocument *, int)> &child)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "cannot write" << path << file.errorString();
        return false;
    }
    // The bytes of doc.toByteArray(1), encoded piece by piece as they are
    // written: the document is never held whole as text and again as UTF-8
    // (three times the file's size in memory, for the RDM files of 4,096
    // devices about 20 MB).
    WriteBehind device(&file);
    QTextStream stream(&device);
    stream.setCodec("UTF-8");
    if (children <= 0) {
        doc.save(stream, 1);
    } else {
        // The root written empty ends in "/>\n"; with children it opens
        // there instead. Each child is a node of a scratch document, written
        // at depth 1 as the root's children are and freed before the next is
        // made: the allocator reuses the same few blocks, where a tree of the
        // whole file spreads hundreds of thousands of them over the heap and
        // freeing them costs as much again as making them.
        QString head;
        QTextStream headStream(&head);
        headStream.setCodec("UTF-8"); // escapes as the file's stream does
        doc.save(headStream, 1);
        headStream.flush();
        const QString root = doc.documentElement().tagName();
        Q_ASSERT(head.endsWith(QLatin1String("/>\n"))); // the root must be empty
        head.chop(3);
        stream << head << ">\n";
        for (int i = 0; i < children; ++i) {
            QDomDocument scratch;
            child(&scratch, i).save(stream, 1);
        }
        stream << "</" << root << ">\n";
    }
    stream.flush();
    // QSaveFile buffers small writes and does not count an error of the
    // final flush against the commit: a file cut short by a full disk or a
    // size limit would replace the old one. Flushed and checked here.
    if (stream.status() != QTextStream::Ok || !file.flush()) {
        qWarning() << "cannot write" << path << file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qWarning() << "cannot write" << path << file.errorString();
        return false;
    }
    return true;
}

std::optional<QDomDocument> XmlStoreFile::read(const QString &path, Error *error)
{
    if (error)
        *error = Error();
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = {file.errorString()};
        return std::nullopt;
    }
    // Read in pieces: one byte more than the limit is enough to refuse, and
    // QIODevice::read(n) would allocate all n bytes for every small file.
    const qint64 limit = maxFileSize();
    QByteArray bytes;
    bytes.reserve(int(qBound<qint64>(0, file.size(), limit) + 1));
    char piece[64 * 1024];
    while (bytes.size() <= limit) {
        const qint64 n = file.read(piece, sizeof piece);
        if (n < 0) {
            if (error)
                *error = {file.errorString()};
            return std::nullopt;
        }
        if (n == 0)
            break;
        bytes.append(piece, int(n));
    }
    return parse(bytes, error);
}

std::optional<QDomDocument> XmlStoreFile::read(const QString &path, const char *function)
{
    Error error;
    std::optional<QDomDocument> doc = read(path, &error);
    if (!doc && !error.reason.isEmpty()) {
        const QString line = describe(path, error);
        if (function)
            qWarning().noquote() << QLatin1String(function) + QStringLiteral(": ") + line;
        else
            qWarning().noquote() << line;
    }
    return doc;
}

std::optional<QDomDocument> XmlStoreFile::readRoot(const QString &path, const QString &rootTag, const char *function)
{
    std::optional<QDomDocument> doc = read(path, function);
    if (!doc)
        return std::nullopt;
    const QDomElement root = doc->documentElement();
    if (root.tagName() != rootTag) {
        qWarning().noquote() << QStringLiteral("%1: invalid root element: %2 (%3)")
                                    .arg(QLatin1String(function), root.tagName(), describe(path, {QStringLiteral("expected %1").arg(rootTag), root.lineNumber(), root.columnNumber()}));
        return std::nullopt;
    }
    return doc;
}

std::optional<QDomDocument> XmlStoreFile::readLog(const QString &path, const QString &docType,
                                                  const QString &rootTag, const char *function)
{
    Error error;
    std::optional<QDomDocument> doc = read(path, &error);
    if (!doc && error.reason.isEmpty() && !QFileInfo::exists(path))
        return QDomDocument(docType);
    if (!doc) {
        qWarning().noquote() << QStringLiteral("%1: log left as it is: %2").arg(QLatin1String(function), describe(path, error));
        return std::nullopt;
    }
    const QDomElement root = doc->documentElement();
    if (root.tagName() != rootTag) {
        qWarning().noquote() << QStringLiteral("%1: log left as it is: %2")
                                    .arg(QLatin1String(function),
                                         describe(path, {QStringLiteral("root element %1, expected %2")
                                                             .arg(root.tagName(), rootTag),
                                                         root.lineNumber(), root.columnNumber()}));
        return std::nullopt;
    }
    return doc;
}

bool XmlStoreFile::appendToLog(const QString &path, const QString &docType, const QString &rootTag,
                               const QDomElement &entry, const char *function)
{
    QByteArray bytes;
    {
        QTextStream stream(&bytes, QIODevice::WriteOnly);
        stream.setCodec("UTF-8");
        // A child of the root, indented one space as write() does.
        entry.save(stream, 1);
    }
    return appendToLog(path, docType, rootTag, bytes, function);
}

bool XmlStoreFile::appendToLog(const QString &path, const QString &docType, const QString &rootTag,
                               const QByteArray &entry, const char *function)
{
    // write() ends a document whose root holds elements with a line break,
    // the root's closing tag and a line break.
    const QByteArray closing = "</" + rootTag.toUtf8() + ">\n";
    QFile file(path);
    qint64 size = -1;
    if (file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        const std::optional<LogState> state = logState(file);
        size = state ? state->size : file.size();
        const qint64 at = size - closing.size();
        bool endsAsWritten = false;
        if (state) {
            QMutexLocker lock(&s_logStatesMutex);
            const auto known = s_logStates.constFind(path);
            endsAsWritten = known != s_logStates.cend() && *known == *state;
        }
        if (!endsAsWritten) {
            // The root opens within the head of the file (after the
            // document type) and closes at its end.
            const QByteArray head = file.read(kLogHeadBytes);
            const bool rootOpens =
                head.contains("<" + rootTag.toUtf8() + ">") || head.contains("<" + rootTag.toUtf8() + " ");
            endsAsWritten = rootOpens && at > 0 && file.seek(at - 1) && file.read(closing.size() + 1) == '\n' + closing;
        }
        if (endsAsWritten) {
            const QByteArray bytes = entry + closing;
            if (file.seek(at) && file.write(bytes) == bytes.size()) {
                const std::optional<LogState> after = logState(file);
                QMutexLocker lock(&s_logStatesMutex);
                if (after)
                    s_logStates.insert(path, *after);
                else
                    s_logStates.remove(path);
                return true;
            }
            {
                QMutexLocker lock(&s_logStatesMutex);
                s_logStates.remove(path);
            }
            const QString reason = file.errorString();
            // The closing tag back where it was: the file is as before.
            if (!file.resize(at) || !file.seek(at) || file.write(closing) != closing.size())
                qWarning() << "cannot restore" << path << file.errorString();
            qWarning() << "cannot write" << path << reason;
            return false;
        }
        file.close();
    } else if (file.exists()) {
        qWarning() << "cannot write" << path << file.errorString();
        return false;
    }
    if (size > MaxLogRewriteBytes) {
        qWarning().noquote() << QStringLiteral("%1: log left as it is: %2")
                                    .arg(QLatin1String(function),
                                         describe(path, {QStringLiteral("larger than %1 bytes and not ending in %2")
                                                             .arg(MaxLogRewriteBytes)
                                                             .arg(QString::fromUtf8(closing.trimmed()))}));
        return false;
    }
    std::optional<QDomDocument> doc = readLog(path, docType, rootTag, function);
    if (!doc)
        return false;
    QDomElement root = doc->documentElement();
    if (root.isNull()) {
        root = doc->createElement(rootTag);
        doc->appendChild(root);
    }
    QDomDocument entryDoc;
    if (!entryDoc.setContent(entry)) {
        qWarning() << "cannot write" << path << "an entry that is not XML";
        return false;
    }
    root.appendChild(doc->importNode(entryDoc.documentElement(), true));
    return write(path, *doc);
}

QDomDocument XmlStoreFile::createForProject(const QString &docType, const QString &rootTag)
{
    QDomDocument doc = create(docType, rootTag);
    doc.documentElement().setAttribute(QStringLiteral("projectName"), projectName());
    return doc;
}

QString XmlStoreFile::projectName()
{
    return Preferences::instance()
        ->getPref(QStringLiteral("General"), QStringLiteral("GeneralProjInfoPref"), QStringLiteral("projectName"))
        .toString();
}
