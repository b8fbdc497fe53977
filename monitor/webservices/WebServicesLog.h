#pragma once

#include <QLoggingCategory>

// Diagnostic lines of the device web services ("tessara.webservices");
// off unless QT_LOGGING_RULES="tessara.webservices.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcWebServices)
