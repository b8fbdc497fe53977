/*
 * Defines the category with info as its threshold, so debug lines start out disabled.
 */
#include "NetworkLog.h"

Q_LOGGING_CATEGORY(lcNetwork, "tessara.network", QtInfoMsg)
