/*
 * Registers the library's classes with the QML type system in three forms: types that QML can name
 * but not create, singletons made by a factory, and types that QML creates itself. The import name
 * and version given here are what QML files must write in their import lines.
 */
#include "RegisterLogicTypes.h"

#include "DeviceModel.h"
#include "Devices.h"
#include "MaintenanceTool.h"
#include "NodeHelper.h"
#include "NodeModel.h"
#include "NodePort.h"
#include "Profile.h"
#include "Project.h"
#include "SwitchModel.h"
#include "SwitchPort.h"
#include "TreeModel.h"
#include "VrkNodeWriter.h"
#include "VrkStramorWriter.h"

#include <QtQml>

RegisterLogicTypes::RegisterLogicTypes()
{
    registerTypes();
}

void RegisterLogicTypes::registerTypes()
{
    // Shared by all instances, so a second object registers nothing; the check takes no lock.
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    // Registering the pointer under this name lets it be found by name, as queued signal arguments
    // require.
    qRegisterMetaType<DeviceModel*>("DeviceModel*");

    const char* project = "Project";
    // QML can use such a type's properties and enums, but an attempt to create one fails with the
    // given text.
    qmlRegisterUncreatableType<SwitchPort>(project, 1, 0, "SwitchPort",
                                           QStringLiteral("SwitchPort should not be instantiated directly"));
    qmlRegisterUncreatableType<NodePort>(project, 1, 0, "NodePort",
                                         QStringLiteral("NodePort should not be instantiated directly"));
    qmlRegisterUncreatableType<SwitchModel>(project, 1, 0, "SwitchModel",
                                            QStringLiteral("SwitchModel should not be instantiated directly"));
    qmlRegisterUncreatableType<NodeModel>(project, 1, 0, "NodeModel",
                                          QStringLiteral("NodeModel should not be instantiated directly"));
    qmlRegisterUncreatableType<Profile>(project, 1, 0, "Profile",
                                        QStringLiteral("Profile should not be instantiated directly"));
    // The engine calls the factory when QML first uses the singleton.
    qmlRegisterSingletonType<NodeHelper>(project, 1, 0, "NodeHelper", NodeHelper::qmlSingletonFactory);
    qmlRegisterSingletonType<Devices>(project, 1, 0, "Devices", Devices::qmlSingletonFactory);
    qmlRegisterType<Project>(project, 1, 0, "Project");
    qmlRegisterType<TreeModel>(project, 1, 0, "TreeModel");
    qmlRegisterType<VrkStramorWriter>("VrkStramorWriter", 1, 0, "VrkStramorWriter");
    qmlRegisterType<VrkNodeWriter>("VrkNodeWriter", 1, 0, "VrkNodeWriter");
    // The import name has a lower-case "t" in "tool", unlike the type name, and QML tells the two
    // apart.
    qmlRegisterType<MaintenanceTool>("Maintenancetool", 1, 0, "MaintenanceTool");
}
