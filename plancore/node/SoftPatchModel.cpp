/*
 * Builds a soft patch from defaults or from JSON, keeps its two universes in range for their
 * protocols, and writes it back under the keys it was read from. Both constructors create the
 * lists first, since the later steps append to them, and connect the range checks last. From then
 * on a change of universe or protocol runs the matching check, which corrects the universe through
 * its setter.
 */
#include "SoftPatchModel.h"
#include "JsonFields.h"
#include "ListJson.h"
#include "NodeLimits.h"

#include <QJsonArray>
#include <QDebug>

namespace {

const char* const FixtureLetters[] = {"A", "B", "C", "D", "E"};

// A universe may be stored as a number or as decimal text.
int readUniverse(const QJsonValue& value)
{
    // QJsonValue::toString gives an empty string for a number, which sends numbers on to
    // JsonFields::toInt. Text that is not a decimal integer becomes 0.
    const QString text = value.toString();
    if (!text.isEmpty())
        return text.toInt();
    return JsonFields::toInt(value);
}

} // namespace

SoftPatchModel::SoftPatchModel()
{
    createLists();
    m_sourceIp1 = QStringLiteral("0.0.0.0");
    m_universe1 = 1;
    m_protocol1 = QStringLiteral("ArtNet");
    m_sourceIp2 = QStringLiteral("0.0.0.0");
    m_universe2 = 2;
    m_protocol2 = QStringLiteral("ArtNet");
    m_backupTime = 400;
    m_autoRecoverEnabled = true;
    m_inputMergeMode = QStringLiteral("Disabled");
    appendDefaultFixtureTypes();
    for (int n = 1; n <= NodeLimits::DmxChannels; ++n) {
        const QString number = QString::number(n);
        // The first three texts all hold the channel number, so the row at list position 0 carries
        // "1" three times.
        m_port->append(new DmxPort(number, number, number, QStringLiteral("LTP"), QStringLiteral("-"), QString()));
    }
    connectRangeChecks();
}

SoftPatchModel::SoftPatchModel(const QJsonObject& json)
{
    createLists();
    // The members are assigned directly, not through their setters, so no change signal is emitted
    // while loading.
    m_sourceIp1 = json.value(QLatin1String("sourceIp1")).toString();
    m_universe1 = readUniverse(json.value(QLatin1String("universe1")));
    m_protocol1 = json.value(QLatin1String("protocol1")).toString();
    m_sourceIp2 = json.value(QLatin1String("sourceIp2")).toString();
    m_universe2 = readUniverse(json.value(QLatin1String("universe2")));
    m_protocol2 = json.value(QLatin1String("protocol2")).toString();
    m_backupTime = JsonFields::toInt(json.value(QLatin1String("backupTime")));
    m_autoRecoverEnabled = json.value(QLatin1String("autoRecoverEnabled")).toBool();
    m_inputMergeMode = json.value(QLatin1String("inputMergeMode")).toString();

    const QJsonArray types = json.value(QLatin1String("fixtureTypes")).toArray();
    // Defaults stand in only for a missing or empty array; an array holding nothing but empty
    // objects leaves the list empty.
    if (types.isEmpty())
        appendDefaultFixtureTypes();
    for (const QJsonValue& value : types) {
        const QJsonObject object = value.toObject();
        if (object.isEmpty())
            continue;
        // Tested after empty objects are skipped, so those do not use up the limit.
        if (m_fixtureTypes->count() == NodeLimits::MaxFixtureTypes) {
            qWarning() << "soft patch: more than" << NodeLimits::MaxFixtureTypes << "fixture types, the rest is dropped";
            break;
        }
        m_fixtureTypes->append(new FixtureType(object));
    }

    // One row per element, whatever it holds; a row beyond the last DMX
    // channel has no channel to feed, so a longer array is cut there.
    const QJsonArray rows = json.value(QLatin1String("port")).toArray();
    for (const QJsonValue& value : rows) {
        if (m_port->count() == NodeLimits::MaxChannelRows) {
            qWarning() << "soft patch:" << rows.size() << "channel rows, only" << NodeLimits::MaxChannelRows << "are read";
            break;
        }
        m_port->append(new DmxPort(value.toObject()));
    }
    connectRangeChecks();
}

// Deleting m_port also takes it off this object's child list, so the QObject destructor does not
// delete it a second time.
SoftPatchModel::~SoftPatchModel()
{
    // The channel rows go first; the fixture list goes with the children.
    delete m_port;
    m_port = nullptr;
}

void SoftPatchModel::createLists()
{
    m_fixtureTypes = new QQmlObjectListModel<FixtureType>(this, "name", "name");
    m_port = new QQmlObjectListModel<DmxPort>(this, "channel", "channel");
}

void SoftPatchModel::appendDefaultFixtureTypes()
{
    for (const char* letter : FixtureLetters)
        m_fixtureTypes->append(new FixtureType(tr("Fixture %1").arg(QLatin1String(letter)), 1, 0, 10, 10));
}

// The protocol signals are connected too, because the clamping depends on the protocol: a universe
// that fits one may need correcting under another.
void SoftPatchModel::connectRangeChecks()
{
    connect(this, &SoftPatchModel::universe1Changed, this, &SoftPatchModel::universe1RangeCheck);
    connect(this, &SoftPatchModel::protocol1Changed, this, &SoftPatchModel::universe1RangeCheck);
    connect(this, &SoftPatchModel::universe2Changed, this, &SoftPatchModel::universe2RangeCheck);
    connect(this, &SoftPatchModel::protocol2Changed, this, &SoftPatchModel::universe2RangeCheck);
}

void SoftPatchModel::universe1RangeCheck()
{
    // The setter can emit universe1Changed and so call this slot again; the recursion ends only if
    // the setter stays silent for an unchanged value.
    set_universe1(NodeLimits::clampUniverse(m_protocol1, m_universe1));
}

void SoftPatchModel::universe2RangeCheck()
{
    set_universe2(NodeLimits::clampUniverse(m_protocol2, m_universe2));
}

void SoftPatchModel::writeToJson(QJsonObject& json) const
{
    json.insert(QLatin1String("fixtureTypes"), listToJson(m_fixtureTypes));
    json.insert(QLatin1String("port"), listToJson(m_port));
    json.insert(QLatin1String("sourceIp1"), m_sourceIp1);
    // Universes are written as numbers even when they were read as text.
    json.insert(QLatin1String("universe1"), m_universe1);
    json.insert(QLatin1String("protocol1"), m_protocol1);
    json.insert(QLatin1String("sourceIp2"), m_sourceIp2);
    json.insert(QLatin1String("universe2"), m_universe2);
    json.insert(QLatin1String("protocol2"), m_protocol2);
    json.insert(QLatin1String("backupTime"), m_backupTime);
    json.insert(QLatin1String("autoRecoverEnabled"), m_autoRecoverEnabled);
    json.insert(QLatin1String("inputMergeMode"), m_inputMergeMode);
}
