#pragma once

#include <QLoggingCategory>

// Diagnostic lines of the RDM model, control and views ("tessara.rdm");
// off unless QT_LOGGING_RULES="tessara.rdm.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcRdm)
