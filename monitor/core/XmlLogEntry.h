#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <utility>
#include <vector>

class QDomDocument;
class QDomElement;

// One element of a log entry, with its attributes and child elements, built
// without a DOM document. bytes() gives what QDomElement::save() gives for
// the same element built through the DOM, attribute order included (the
// DOM writes them in the order of its hash of names: they are written in
// the order of a hash filled as the DOM fills its own), so a log appended to
// entry by entry reads byte for byte as the whole document written at once.
class XmlLogEntry
{
public:
    explicit XmlLogEntry(const QString &tag);

    void setAttribute(const QString &name, const QString &value);
    void setAttribute(const QString &name, int value);
    void setAttribute(const QString &name, uint value);
    void appendChild(XmlLogEntry child);

    // The element as a child at the given depth with an indentation of one
    // space per level, in UTF-8, ending in a line break. Empty when a text
    // holds a UTF-16 surrogate, which the DOM writes in its own way: the
    // caller then goes through toElement().
    QByteArray bytes(int depth) const;

    // The same element built in doc.
    QDomElement toElement(QDomDocument *doc) const;

private:
    bool write(QString *out, int depth) const;

    QString m_tag;
    // Names and values in the order they were set.
    std::vector<std::pair<QString, QString>> m_attributes;
    std::vector<XmlLogEntry> m_children;
};
