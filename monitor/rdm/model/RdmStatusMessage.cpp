/*
 * Fills a status message record from its reported fields and stamps it with the current time, in
 * UTC or local time.
 */
#include "RdmStatusMessage.h"

#include "Preferences.h"

RdmStatusMessage::RdmStatusMessage(quint16 subDevice, Rdm::rdm_status_type type, quint16 messageId, short value1,
                                   short value2, quint8 transactionNumber)
    : m_subDev(subDevice)
    , m_type(type)
    , m_messageId(messageId)
    , m_val1(value1)
    , m_val2(value2)
    , m_transNo(transactionNumber)
{
    // The preference is read for each message, so changing it leaves the stamps of earlier
    // messages alone.
    const bool utc = Preferences::instance()
                         ->getPref(QStringLiteral("Rdm"), QStringLiteral("RdmLogPref"), QStringLiteral("logInUTC"))
                         .toBool();
    m_dateTime = utc ? QDateTime::currentDateTimeUtc() : QDateTime::currentDateTime();
}
