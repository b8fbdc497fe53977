/*
 * Finds the jig ports that receive from a driving one by translating the jig port to a connector
 * number, looking up the routing there and translating back. The cabling without rear connection
 * thus uses the full routing table, shifted by two. receivers() lays the broken and added paths
 * over that healthy list. Both sets hold jig port numbers and survive setCabling(), so repairAll()
 * is needed before they would mean other connectors.
 */
#include "SplitterCableModel.h"

#include <algorithm>

namespace {

constexpr int kNoRearOffset = 2;

bool is210(SplitterCableModel::Cabling cabling)
{
    return cabling != SplitterCableModel::Cabling::Kestrix16;
}

} // namespace

int SplitterCableModel::jigPortCount() const
{
    switch (m_cabling) {
    case Cabling::Kestrix16: return 8;
    case Cabling::Kestrix210: return 14;
    case Cabling::Kestrix210NoRear: return 12;
    }
    return 0;
}

QString SplitterCableModel::portName(int jigPort) const
{
    const int c = connectorOf(jigPort);
    if (c < 0)
        return QString();
    // Outputs follow the two input connectors here and the four below, hence the different
    // offsets. Without rear connection, jig port 2 is connector 4 and so "Output 1".
    if (!is210(m_cabling))
        return c == 0 ? QStringLiteral("Input") : c == 1 ? QStringLiteral("Thru") : QStringLiteral("Output %1").arg(c - 1);
    static const char *const inputs[] = {"Input B back", "Input A back", "Input A front", "Input B front"};
    return c < 4 ? QString::fromLatin1(inputs[c]) : QStringLiteral("Output %1").arg(c - 3);
}

int SplitterCableModel::connectorOf(int jigPort) const
{
    if (jigPort < 0 || jigPort >= jigPortCount())
        return -1;
    return m_cabling == Cabling::Kestrix210NoRear ? jigPort + kNoRearOffset : jigPort;
}

int SplitterCableModel::jigPortOf(int connector) const
{
    const int j = m_cabling == Cabling::Kestrix210NoRear ? connector - kNoRearOffset : connector;
    // A connector with no jig port gives -1: without rear connection, connector 1 would be -1 and
    // is dropped, while connector 13 is jig port 11.
    return j >= 0 && j < jigPortCount() ? j : -1;
}

QList<int> SplitterCableModel::connectorReceivers(int connector) const
{
    QList<int> out;
    if (!is210(m_cabling)) {
        if (connector <= 1) {
            for (int c = 0; c < 8; ++c)
                out << c;
        } else {
            out << 0 << 1;
        }
    } else {
        // The inputs do not sit in pairs: A has connectors 1 and 2, B has 0 and 3.
        const bool inputA = connector == 1 || connector == 2;
        const bool inputB = connector == 0 || connector == 3;
        if (inputA)
            out << 1 << 2 << 4 << 5 << 6 << 7 << 8 << 9;
        else if (inputB)
            out << 0 << 3 << 10 << 11 << 12 << 13;
        else if (connector >= 4 && connector <= 9)
            out << 1 << 2;
        else
            out << 0 << 3;
    }
    // The lists above name whole groups, the driving connector included; a connector does not
    // receive from itself.
    out.removeAll(connector);
    return out;
}

QList<int> SplitterCableModel::healthyReceivers(int driving) const
{
    QList<int> out;
    const int c = connectorOf(driving);
    if (c < 0)
        return out;
    for (int r : connectorReceivers(c)) {
        const int j = jigPortOf(r);
        // Without rear connection, driving jig port 0 is connector 2, which reaches 1 and 4 to 9;
        // connector 1 is not cabled, which leaves jig ports 2 to 7.
        if (j >= 0)
            out << j;
    }
    return out;
}

QList<int> SplitterCableModel::receivers(int driving) const
{
    QList<int> out;
    for (int j : healthyReceivers(driving)) {
        // Paths have a direction: breaking 0 to 2 leaves 2 to 0 working.
        if (!m_broken.contains({driving, j}))
            out << j;
    }
    for (const QPair<int, int> &added : m_added) {
        // Added paths come after the broken ones are taken out, so a path that is both broken and
        // added does receive.
        if (added.first == driving && !out.contains(added.second) && added.second != driving)
            out << added.second;
    }
    // A QSet has no fixed order, so sorting makes the result comparable with an expected list.
    std::sort(out.begin(), out.end());
    return out;
}

void SplitterCableModel::breakPath(int driving, int sensing, bool broken)
{
    if (broken)
        m_broken.insert({driving, sensing});
    else
        m_broken.remove({driving, sensing});
}

void SplitterCableModel::addPath(int driving, int sensing)
{
    m_added.insert({driving, sensing});
}

void SplitterCableModel::repairAll()
{
    m_broken.clear();
    m_added.clear();
}
