#pragma once

#include <QLoggingCategory>

// Diagnostic lines of the DMX generators ("tessara.generators");
// off unless QT_LOGGING_RULES="tessara.generators.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcGenerators)
