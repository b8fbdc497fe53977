/*
 * Creates one option, enabled until a caller switches it off.
 */
#include "NodeHelperModel.h"

NodeHelperModel::NodeHelperModel(QString uid, QString name, QObject* parent)
    : QObject(parent)
{
    m_uid = uid;
    m_name = name;
    m_enabled = true;
}
