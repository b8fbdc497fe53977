/*
 * Wraps a new UuidData, which the base class owns until handover.
 */
#include "UuidSource.h"

#include "UuidData.h"

UuidSource::UuidSource(QObject* parent)
    : FeedbackSource(new UuidData, parent)
{
}
