#include "XmlStoreFile.h"

#include "Preferences.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "cannot write" << path << file.errorString();
        return false;
    }
    file.write(doc.toByteArray(1));
    if (!file.commit()) {
        qWarning() << "cannot write" << path << file.errorString();
        return false;
    }
    return true;
}

std::optional<QDomDocument> XmlStoreFile::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDomDocument doc;
    if (!doc.setContent(&file))
        return std::nullopt;
    return doc;
}

std::optional<QDomDocument> XmlStoreFile::readRoot(const QString &path, const QString &rootTag, const char *function)
{
    std::optional<QDomDocument> doc = read(path);
    if (!doc)
        return std::nullopt;
    const QString tag = doc->documentElement().tagName();
    if (tag != rootTag) {
        qDebug().noquote() << QStringLiteral("%1: invalid root element: %2").arg(QLatin1String(function), tag);
        return std::nullopt;
    }
    return doc;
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
