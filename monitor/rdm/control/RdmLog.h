#pragma once

#include <QLoggingCategory>

// Diagnostic lines of the RDM controller ("tessara.rdm").
Q_DECLARE_LOGGING_CATEGORY(lcRdm)
