/*
 * Does its work in the constructor, so creating a temporary object is the whole call; a static
 * flag lets only the first one register.
 */
#include "RegisterCustomTypes.h"

#include "InputRegion.h"
#include "IntRangeValidator.h"
#include "Licences.h"
#include "Units.h"
#include "Utf8LengthValidator.h"

#include <QtQml>

RegisterCustomTypes::RegisterCustomTypes()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the registrations, and never cleared.
    registered = true;

    // These four singletons are QML files, given by URL, and need no C++ class.
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/singletons/UnitsHelper.qml")), "Device", 1, 0, "UnitsHelper");
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/singletons/VrkStyles.qml")), "Vrk.Styles", 1, 0, "VrkStyles");
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/help/Node.qml")), "Vrk.Help", 1, 0, "NodeHelp");
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/help/Switch.qml")), "Vrk.Help", 1, 0, "SwitchHelp");
    // The C++ singletons come from a factory, called once for each engine that uses them; that
    // engine then owns the object.
    qmlRegisterSingletonType<Licences>("Device", 1, 0, "Licences", Licences::qmlSingletonFactory);
    qmlRegisterSingletonType<Units>("UnitsBackend", 1, 0, "Units", Units::qmlSingletonFactory);
    qmlRegisterType<IntRangeValidator>("Vrk.Validators", 1, 0, "IntRangeValidator");
    qmlRegisterType<Utf8LengthValidator>("Vrk.Validators", 1, 0, "Utf8LengthValidator");
    qmlRegisterType<InputRegion>("Vrk.Controls", 1, 0, "InputRegion");
}
