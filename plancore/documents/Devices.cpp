/*
 * Turns a static table into Device objects in one list, which feeds both the filtering proxy and
 * the lookups. The first call of instance() builds everything, and the QML factory hands out that
 * same object, so C++ and QML share the device pointers. List, proxy and devices are children of
 * the catalogue, yet the destructor takes list and proxy apart itself because their order matters.
 */
#include "Devices.h"

#include <QQmlEngine>

namespace {

// The texts are read with fromLatin1, so an entry must stay within Latin-1.
struct Entry {
    const char* type;
    const char* name;
    const char* shortName;
    int ports;
    const char* image;
};

// The switch pictures are addressed with three slashes after "qrc:", the node
// pictures with four; the screens take the URLs as they are.
const Entry Catalogue[] = {
    {"Switch", "Stramor 10", "SM10", 10, "qrc:///graphics/devices/0100058.svg"},
    {"Switch", "Stramor 12", "SM12", 12, "qrc:///graphics/devices/0100036.svg"},
    {"Switch", "Stramor 14A", "SM14A", 14, "qrc:///graphics/devices/0100038.svg"},
    {"Switch", "Stramor 16B", "SM16B", 16, "qrc:///graphics/devices/0100048.svg"},
    {"Switch", "Stramor 16C", "SM16C", 16, "qrc:///graphics/devices/0100056.svg"},
    {"Switch", "Stramor 26D", "SM26D", 26, "qrc:///graphics/devices/0100052.svg"},
    {"Node", "Relaybox2 Truss MkII", "RBX2T", 2, "qrc:////graphics/devices/0100045.svg"},
    {"Node", "Relaybox2 Wall MkII", "RBX2W", 2, "qrc:////graphics/devices/0100060.svg"},
    {"Node", "Relaybox2 Rack MkII", "RBX2", 2, "qrc:////graphics/devices/0100032.svg"},
    {"Node", "Relaybox4 Rack MkII", "RBX4", 4, "qrc:////graphics/devices/0100030.svg"},
    {"Node", "Relaybox4 Truss MkII", "RBX4T", 4, "qrc:////graphics/devices/0100029.svg"},
    {"Node", "Ethernet-Railbx4", "Railbx4", 4, "qrc:////graphics/devices/0100042.svg"},
    {"Node", "Relaybox8 Truss MkII", "RBX8T", 8, "qrc:////graphics/devices/0100040.svg"},
    {"Node", "Relaybox8 Rack MkII", "RBX8", 8, "qrc:////graphics/devices/0100037.svg"},
};

} // namespace

Devices& Devices::instance()
{
    // Built on the first call and destroyed at program exit, so device pointers must not be used
    // after that.
    static Devices devices;
    return devices;
}

QObject* Devices::qmlSingletonFactory(QQmlEngine*, QJSEngine*)
{
    Devices* devices = &instance();
    // The object is a static: an engine that deleted it would destroy it a second time at exit.
    QQmlEngine::setObjectOwnership(devices, QQmlEngine::CppOwnership);
    return devices;
}

Devices::Devices()
{
    m_list = new QQmlObjectListModel<Device>(this);
    m_model = new QSortFilterProxyModel(this);
    for (const Entry& entry : Catalogue) {
        m_list->append(new Device(QString::fromLatin1(entry.type), QString::fromLatin1(entry.name),
                                  QString::fromLatin1(entry.shortName), entry.ports, QString::fromLatin1(entry.image),
                                  this));
    }
    for (Device* device : m_list->toList()) {
        // Keeps each type once, in list order; the table yields "Switch" and "Node".
        if (!m_types.contains(device->type()))
            m_types.append(device->type());
    }
    m_model->setSourceModel(m_list);
    // The proxy would otherwise filter on the display role. With "Switch" as the filter text, 6 of
    // the 14 entries pass.
    m_model->setFilterRole(m_list->roleForName("type"));
    m_model->setFilterFixedString(QStringLiteral("Switch"));
    QQmlEngine::setObjectOwnership(m_list, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(m_model, QQmlEngine::CppOwnership);
}

Devices::~Devices()
{
    // The proxy lets go of the list first, so it does not follow rows that are being cleared and
    // deleted.
    m_model->setSourceModel(nullptr);
    m_list->clear();
    // Deleting a child removes it from its parent, so the QObject destructor does not delete it
    // again.
    delete m_list;
    m_model->invalidate();
    delete m_model;
}

Device* Devices::lookup(const QString& type, const QString& name) const
{
    for (Device* device : m_list->toList()) {
        if (device->name() == name && device->type() == type)
            return device;
    }
    return nullptr;
}

Device* Devices::lookupShortName(const QString& shortName) const
{
    for (Device* device : m_list->toList()) {
        if (device->shortName() == shortName)
            return device;
    }
    return nullptr;
}
