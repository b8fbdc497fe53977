#pragma once

// Makes the library's classes known to the QML engine: the editor constructs
// one of these at start, before its first QML file is loaded; from then on
// the screens reach the library only through the types registered here.
class RegisterLogicTypes
{
public:
    RegisterLogicTypes();

    // Once per process; a second call registers nothing new.
    void registerTypes();
};
