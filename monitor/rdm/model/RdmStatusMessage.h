#pragma once

#include "Rdm.h"

#include <QDateTime>

// One received status message, stamped with its time of reception (UTC when
// the RDM logs are kept in UTC). Owned by its root device.
class RdmStatusMessage
{
public:
    RdmStatusMessage(quint16 subDevice, Rdm::rdm_status_type type, quint16 messageId, short value1, short value2,
                     quint8 transactionNumber);

    quint16 getSubDev() const { return m_subDev; }
    Rdm::rdm_status_type getType() const { return m_type; }
    // Bit 15 set: a manufacturer id.
    quint16 getMessageId() const { return m_messageId; }
    short getVal1() const { return m_val1; }
    short getVal2() const { return m_val2; }
    QDateTime getDataTime() const { return m_dateTime; }
    quint8 getTransNo() const { return m_transNo; }

private:
    quint16 m_subDev;
    Rdm::rdm_status_type m_type;
    quint16 m_messageId;
    short m_val1;
    short m_val2;
    QDateTime m_dateTime;
    quint8 m_transNo;
};
