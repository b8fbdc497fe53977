#pragma once

#include <QStringList>

// Collects the diagnostic lines (the message text alone) written on any
// thread while it lives, so a test can show that a path stays silent.
class TessaraLineCollector
{
public:
    TessaraLineCollector();
    ~TessaraLineCollector();
    QStringList lines() const;
};
