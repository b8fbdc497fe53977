/*
 * Starts with an empty id, which setName() fills in later, at the detailed usage level.
 */
#include "FeedbackPropertyData.h"

FeedbackPropertyData::FeedbackPropertyData()
    : AbstractDataSource(QString(), KUserFeedback::Provider::DetailedUsageStatistics)
{
}
