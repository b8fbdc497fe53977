/*
 * Builds an option entry from its shown text, stored text and enabled mark.
 */
#include "SwitchHelperModel.h"

SwitchHelperModel::SwitchHelperModel(const QString& name, const QString& uid, bool enabled, QObject* parent)
    : QObject(parent)
    , m_name(name)
    , m_uid(uid)
    , m_enabled(enabled)
{
}
