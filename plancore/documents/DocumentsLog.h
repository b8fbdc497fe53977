#pragma once

#include <QLoggingCategory>

// The diagnostic lines of the editor library's documents code, off by default:
// QT_LOGGING_RULES="plannex.documents.debug=true" brings them back.
Q_DECLARE_LOGGING_CATEGORY(lcDocuments)
