/*
 * Stores a fixture preset and keeps its limits current: both constructors go through init, which
 * connects the change signals to updateMax and runs it once.
 */
#include "FixtureType.h"
#include "JsonFields.h"
#include "NodeLimits.h"

#include <limits>

namespace {

// Limits are computed in 64 bits: a document may hold any int, and the
// products and differences below must not overflow.
int toIntRange(qint64 value)
{
    // A start of -2147483648 with offset 1 gives 513 + 2147483648 = 2147484161, which is cut to
    // 2147483647 here.
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(value);
}

} // namespace

FixtureType::FixtureType(QString name, int start, int amount, int channels, int offset, QObject* parent)
    : QObject(parent)
{
    init(name, start, amount, channels, offset);
}

FixtureType::FixtureType(const QJsonObject& json, QObject* parent)
    : QObject(parent)
{
    init(json.value(QLatin1String("name")).toString(), JsonFields::toInt(json.value(QLatin1String("start"))),
         JsonFields::toInt(json.value(QLatin1String("amount"))), JsonFields::toInt(json.value(QLatin1String("channels"))),
         JsonFields::toInt(json.value(QLatin1String("offset"))));
}

void FixtureType::init(QString name, int start, int amount, int channels, int offset)
{
    m_name = name;
    m_start = start;
    m_amount = amount;
    m_channels = channels;
    m_offset = offset;
    // Placeholders until the updateMax call below replaces them.
    m_startMax = start;
    m_amountMax = amount;
    m_offsetMax = offset;
    // The signals of the limits stay unconnected, so updateMax does not trigger itself.
    connect(this, &FixtureType::startChanged, this, &FixtureType::updateMax);
    connect(this, &FixtureType::amountChanged, this, &FixtureType::updateMax);
    connect(this, &FixtureType::channelsChanged, this, &FixtureType::updateMax);
    connect(this, &FixtureType::offsetChanged, this, &FixtureType::updateMax);
    updateMax();
}

void FixtureType::updateMax()
{
    const qint64 top = NodeLimits::DmxChannels + 1;
    // Zero counts as 1 because both values are divisors below.
    const qint64 amount = m_amount == 0 ? 1 : m_amount;
    const qint64 offset = m_offset == 0 ? 1 : m_offset;
    // Amount 10 and offset 16 give 513 - 160 = 353: the tenth fixture then starts at 353 + 9 * 16
    // = 497 and ends on channel 512.
    const qint64 startMax = top - qint64(m_amount) * offset;
    // A product of zero or less would allow a start past the last channel.
    set_startMax(startMax >= top ? NodeLimits::DmxChannels : toIntRange(startMax));
    set_amountMax(toIntRange((top - m_start) / offset));
    set_offsetMax(toIntRange((top - m_start) / amount));
}

void FixtureType::writeToJson(QJsonObject& json) const
{
    // The limits are left out, since init derives them again on loading.
    json.insert(QLatin1String("name"), m_name);
    json.insert(QLatin1String("start"), m_start);
    json.insert(QLatin1String("amount"), m_amount);
    json.insert(QLatin1String("channels"), m_channels);
    json.insert(QLatin1String("offset"), m_offset);
}
