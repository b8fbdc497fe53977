#pragma once

// Registers the screens' shared QML modules: "Device" (UnitsHelper),
// Vrk.Styles (VrkStyles), Vrk.Help (NodeHelp, SwitchHelp), "UnitsBackend"
// (Units) and Vrk.Validators (IntRangeValidator, Utf8LengthValidator). Once
// per process; later calls do nothing.
class RegisterCustomTypes
{
public:
    RegisterCustomTypes();
};
