/*
 * Defines the logging category whose default threshold lets warnings and errors through.
 */
#include "NodeLog.h"

Q_LOGGING_CATEGORY(lcNode, "plannex.node", QtWarningMsg)
