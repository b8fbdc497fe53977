#pragma once

#include <QString>

class RdmContainer;

// Reads a custom PID file: manufacturer parameters described by hand (the
// supported lists and descriptions of rdmcontainer.xml's sections, with the
// variable-length field ids no device reports) into the per-model cache.
class RdmCustomPidLoader
{
public:
    RdmCustomPidLoader();
    ~RdmCustomPidLoader();

    // Asks for a file and reads it into the program's dictionary.
    void openData();

    // Reads the file into container; false when it is missing, refused, not
    // XML or not an RdmManCustomPid document (then nothing is changed).
    static bool loadFile(const QString &path, RdmContainer *container);
};
