#include "NetworkDeviceData.h"

#include "Preferences.h"
#include "XmlStoreFile.h"

#include <QDomDocument>

NetworkDeviceData::NetworkDeviceData()
    : TessaraDeviceTreeItem(nullptr)
{
    // This is the program's first read of a setting: it brings the settings
    // store, with its dialog and pages, into being.
    readSettings();
}

NetworkDeviceData::~NetworkDeviceData()
{
    shutdown();
}

QString NetworkDeviceData::fileName()
{
    return QStringLiteral("networkdata.xml");
}

int NetworkDeviceData::childCount() const
{
    return 0;
}

int NetworkDeviceData::columnCount() const
{
    return 2;
}

QVariant NetworkDeviceData::data(int column, int role) const
{
    Q_UNUSED(column)
    Q_UNUSED(role)
    return QVariant();
}

TessaraDeviceTreeItem *NetworkDeviceData::child(int row)
{
    Q_UNUSED(row)
    return nullptr;
}

int NetworkDeviceData::row() const
{
    return 0;
}

void NetworkDeviceData::doubleClicked()
{
}

void NetworkDeviceData::rightClicked()
{
}

void NetworkDeviceData::readSettings()
{
    m_getTod = Preferences::instance()
                   ->getPref(QStringLiteral("Rdm"), QStringLiteral("RdmGeneralPref"), QStringLiteral("getTod"))
                   .toBool();
}

void NetworkDeviceData::processArtPollReply(ArtPollReply reply, QHostAddress sender, quint16 port)
{
    Q_UNUSED(reply)
    Q_UNUSED(sender)
    Q_UNUSED(port)
}

void NetworkDeviceData::processArtDmx(ArtDmx dmx, QHostAddress sender, quint16 port)
{
    Q_UNUSED(dmx)
    Q_UNUSED(sender)
    Q_UNUSED(port)
}

void NetworkDeviceData::processUdpNodeMsg(QStringList fields, QHostAddress sender)
{
    Q_UNUSED(fields)
    Q_UNUSED(sender)
}

void NetworkDeviceData::processLoopwayData(QString mac, QHostAddress address, QString name)
{
    Q_UNUSED(mac)
    Q_UNUSED(address)
    Q_UNUSED(name)
}

void NetworkDeviceData::handleSettingsChanged()
{
    readSettings();
}

NetworkDevice *NetworkDeviceData::getNetworkDevice(const QString &mac) const
{
    Q_UNUSED(mac)
    return nullptr;
}

QStringList NetworkDeviceData::getMacList() const
{
    return {};
}

int NetworkDeviceData::getIndexOfNetworkDevice(const NetworkDevice *device) const
{
    Q_UNUSED(device)
    return -1;
}

NetworkPeer *NetworkDeviceData::getUniquePeer(const QHostAddress &address) const
{
    Q_UNUSED(address)
    return nullptr;
}

int NetworkDeviceData::universeCount() const
{
    return 0;
}

int NetworkDeviceData::universeCount(const QHostAddress &source) const
{
    Q_UNUSED(source)
    return 0;
}

void NetworkDeviceData::clearAllUniverses()
{
}

void NetworkDeviceData::lampIdSelectionChanged(QList<unsigned int> lampIds)
{
    Q_UNUSED(lampIds)
}

bool NetworkDeviceData::saveNetworkDeviceData(const QString &folder)
{
    QDomDocument doc = XmlStoreFile::create(QStringLiteral("NetworkData"), QStringLiteral("NetworkData"));
    QDomElement root = doc.documentElement();
    root.setAttribute(
        QStringLiteral("projectName"),
        Preferences::instance()
            ->getPref(QStringLiteral("General"), QStringLiteral("GeneralProjInfoPref"), QStringLiteral("projectName"))
            .toString());
    root.appendChild(doc.createElement(QStringLiteral("NetworkDeviceList")));
    return XmlStoreFile::write(XmlStoreFile::filePath(folder, fileName()), doc);
}

bool NetworkDeviceData::loadNetworkDeviceData(const QString &folder)
{
    return XmlStoreFile::readRoot(XmlStoreFile::filePath(folder, fileName()), QStringLiteral("NetworkData"),
                                  "loadNetworkDeviceData")
        .has_value();
}

QDomElement NetworkDeviceData::logData(QDomDocument *doc)
{
    QDomElement element = doc->createElement(QStringLiteral("NetworkData"));
    element.appendChild(doc->createElement(QStringLiteral("DeviceData")));
    element.appendChild(doc->createElement(QStringLiteral("UniverseData")));
    return element;
}

void NetworkDeviceData::shutdown()
{
}
