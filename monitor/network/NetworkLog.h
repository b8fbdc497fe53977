#pragma once

#include <QLoggingCategory>

// Diagnostic lines of the network engines and nodes ("tessara.network");
// off unless QT_LOGGING_RULES="tessara.network.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcNetwork)
