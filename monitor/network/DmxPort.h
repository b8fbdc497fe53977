#pragma once

#include "TessaraDeviceTreeItem.h"

#include <QString>
#include <QVector>

// One DMX outlet of one of the maker's nodes: flags, universes, protocols,
// merge settings, name, and the per-channel lock and level tables (entry i is
// DMX channel i + 1). Also the bottom row of the device tree.
class DmxPort : public TessaraDeviceTreeItem
{
    Q_OBJECT
public:
    static constexpr int ChannelCount = 512;

    enum Flag : quint32 {
        FlagInput = 0x1,
        FlagIpMerge = 0x2,
        FlagActive = 0x4,
        FlagEnabled = 0x10,
        FlagOutZero = 0x20,
        FlagOutNormal = 0x40,
        FlagInNormal = 0x80,
        FlagInMerge = 0x100,
        FlagInHtp = 0x200,
        FlagInLtp = 0x400,
        FlagInBackup = 0x800,
        FlagInCustom = 0x1000,
        FlagReroute = 0x20000,
        FlagRdm = 0x40000,
        FlagInSacn = 0x10000000,
        FlagOutSynced = 0x40000000,
    };

    explicit DmxPort(TessaraDeviceTreeItem *parent);
    ~DmxPort() override;

    int childCount() const override { return 0; }
    int columnCount() const override { return 2; }
    QVariant data(int column, int role) const override;
    TessaraDeviceTreeItem *child(int) override { return nullptr; }
    int row() const override;
    void doubleClicked() override { }
    void rightClicked() override { }

    // Each returns whether the value changed.
    bool setFlags(quint32 flags);
    bool setInPortNr(quint32 nr);
    bool setOutPortNr(quint32 nr);
    bool setOutletNo(quint16 nr);

    QString getModeString(quint32 flags) const;
    QString getProtocolString(int protocol) const;
    QString getMergeModeString(quint8 mode) const;
    // The output-port key of source 1 (any value but 2) or 2: the universe,
    // plus 2^32 when that source speaks sACN.
    quint64 getOutputDmxUniverse(int source) const;
    // Resource name of the row's icon under ":/device_icon/".
    QString iconName() const;

    quint32 flags() const { return m_flags; }
    quint32 inPortNr() const { return m_inPortNr; }
    quint32 outPortNr() const { return m_outPortNr; }
    quint32 outPortNr2() const { return m_outPortNr2; }
    quint8 mergeMode() const { return m_mergeMode; }
    quint32 mergeIp1() const { return m_mergeIp1; }
    quint32 mergeIp2() const { return m_mergeIp2; }
    quint16 mergeOffset() const { return m_mergeOffset; }
    QString name() const { return m_name; }
    quint8 inProtocol() const { return m_inProtocol; }
    quint8 outProtocol() const { return m_outProtocol; }
    quint8 outProtocol2() const { return m_outProtocol2; }
    quint16 outletNo() const { return m_outletNo; }

    void setOutPortNr2(quint32 nr) { m_outPortNr2 = nr; }
    void setMergeMode(quint8 mode) { m_mergeMode = mode; }
    void setMergeIp1(quint32 ip) { m_mergeIp1 = ip; }
    void setMergeIp2(quint32 ip) { m_mergeIp2 = ip; }
    void setMergeOffset(quint16 offset) { m_mergeOffset = offset; }
    void setName(const QString &name) { m_name = name; }
    void setInProtocol(quint8 p) { m_inProtocol = p; }
    void setOutProtocol(quint8 p) { m_outProtocol = p; }
    void setOutProtocol2(quint8 p) { m_outProtocol2 = p; }

    // Table index 0..511; out-of-range indexes read 0 and write nothing.
    quint32 getLock(int index) const;
    void setLock(int index, quint32 holder);
    quint8 getLevel(int index) const;
    void setLevel(int index, quint8 level);

private:
    QString portDescription() const;

    quint32 m_flags = 0;
    quint32 m_inPortNr = 0;
    quint32 m_outPortNr = 0;
    quint32 m_outPortNr2 = 0;
    quint8 m_mergeMode = 0;
    quint32 m_mergeIp1 = 0;
    quint32 m_mergeIp2 = 0;
    quint16 m_mergeOffset = 0;
    QString m_name;
    quint8 m_inProtocol = 0;
    quint8 m_outProtocol = 0;
    quint8 m_outProtocol2 = 0;
    QVector<quint32> m_locks;
    QVector<quint8> m_levels;
    quint16 m_outletNo = 0;
};
