/*
 * Defines the tessara.ui category, enabled by default from info level upwards.
 */
#include "UiLog.h"

Q_LOGGING_CATEGORY(lcUi, "tessara.ui", QtInfoMsg)
