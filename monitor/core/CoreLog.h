#pragma once

#include <QLoggingCategory>

// Diagnostic lines of the command line and project core ("tessara.core");
// off unless QT_LOGGING_RULES="tessara.core.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcCore)
