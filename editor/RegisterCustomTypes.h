#pragma once

// Registers the screens' shared QML modules: "Device" (UnitsHelper),
// Vrk.Styles (VrkStyles), Vrk.Help (NodeHelp, SwitchHelp) and "UnitsBackend"
// (Units). Once per process; later calls do nothing.
class RegisterCustomTypes
{
public:
    RegisterCustomTypes();
};
