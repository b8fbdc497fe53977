/*
 * Defines the switch logging category, which lets through warnings and above by default.
 */
#include "SwitchLog.h"

Q_LOGGING_CATEGORY(lcSwitch, "plannex.switch", QtWarningMsg)
