/*
 * Defines the lcCore category, with info as its default lowest level.
 */
#include "CoreLog.h"

Q_LOGGING_CATEGORY(lcCore, "tessara.core", QtInfoMsg)
