/*
 * Defines the category with warnings as its lowest level enabled by default.
 */
#include "DocumentsLog.h"

Q_LOGGING_CATEGORY(lcDocuments, "plannex.documents", QtWarningMsg)
