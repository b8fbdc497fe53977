/*
 * Defines the category with QtInfoMsg as its default threshold, so debug lines stay silent.
 */
#include "TestLabLog.h"

Q_LOGGING_CATEGORY(lcTestLab, "tessara.testlab", QtInfoMsg)
