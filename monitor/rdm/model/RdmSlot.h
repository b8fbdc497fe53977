#pragma once

#include "Rdm.h"

#include <QString>

// What SLOT_INFO, SLOT_DESCRIPTION and DEFAULT_SLOT_VALUE report about one
// slot of one personality. The offset is the key under which the per-model
// cache of RdmContainer files it.
class RdmSlot
{
public:
    RdmSlot(Rdm::rdm_slot_type type, Rdm::rdm_slot_id id)
        : m_type(type)
        , m_id(id)
    {
    }

    Rdm::rdm_slot_type getType() const { return m_type; }
    void setType(Rdm::rdm_slot_type v) { m_type = v; }
    Rdm::rdm_slot_id getId() const { return m_id; }
    void setId(Rdm::rdm_slot_id v) { m_id = v; }
    QString getDescription() const { return m_description; }
    void setDescription(const QString &v) { m_description = v; }
    quint8 getDefaultVal() const { return m_defaultVal; }
    void setDefaultVal(quint8 v) { m_defaultVal = v; }

private:
    Rdm::rdm_slot_type m_type;
    Rdm::rdm_slot_id m_id;
    QString m_description;
    quint8 m_defaultVal = 0;
};
