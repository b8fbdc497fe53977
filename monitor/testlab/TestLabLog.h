#pragma once

#include <QLoggingCategory>

// Diagnostic lines of the test lab ("tessara.testlab");
// off unless QT_LOGGING_RULES="tessara.testlab.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcTestLab)
