#pragma once

#include "EditorVersion.h"

#include <QJSValue>

class QQmlEngine;
class QJSEngine;

// The QML singleton AppInfo (module "Device"): the editor's version, its
// source revision and the Qt it was built against, fixed at build time.
QJSValue appVersionSingletonProvider(QQmlEngine* engine, QJSEngine* scriptEngine);
