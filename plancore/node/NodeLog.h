#pragma once

#include <QLoggingCategory>

// The diagnostic lines of the editor library's node code, off by default:
// QT_LOGGING_RULES="plannex.node.debug=true" brings them back.
Q_DECLARE_LOGGING_CATEGORY(lcNode)
