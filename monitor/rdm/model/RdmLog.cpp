/*
 * Defines lcRdm with QtInfoMsg as its threshold, so debug lines need enabling.
 */
#include "RdmLog.h"

Q_LOGGING_CATEGORY(lcRdm, "tessara.rdm", QtInfoMsg)
