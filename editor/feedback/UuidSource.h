#pragma once

#include "FeedbackSource.h"

// "UuidSource": reports the installation's identifier (UuidData).
class UuidSource : public FeedbackSource
{
    Q_OBJECT
public:
    explicit UuidSource(QObject* parent = nullptr);
};
