/*
 * Defines the category so that debug lines start disabled, info enabled.
 */
#include "WebServicesLog.h"

Q_LOGGING_CATEGORY(lcWebServices, "tessara.webservices", QtInfoMsg)
