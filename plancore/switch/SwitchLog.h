#pragma once

#include <QLoggingCategory>

// The diagnostic lines of the editor library's switch code, off by default:
// QT_LOGGING_RULES="plannex.switch.debug=true" brings them back.
Q_DECLARE_LOGGING_CATEGORY(lcSwitch)
