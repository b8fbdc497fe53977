#pragma once

#include <QLoggingCategory>

// Diagnostic lines of the main window and the application start ("tessara.ui");
// off unless QT_LOGGING_RULES="tessara.ui.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcUi)
