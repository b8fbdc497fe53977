/*
 * Defines the logging category; the QtInfoMsg threshold is what mutes debug lines by default.
 */
#include "GeneratorsLog.h"

Q_LOGGING_CATEGORY(lcGenerators, "tessara.generators", QtInfoMsg)
