#pragma once

#include "RbxArtNetTest.h"
#include "RdmDevice.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class ArtNetEngine;
class QDialog;
class RdmControl;

// What the two splitter production tests share: the set-up step, the RDM
// steps (test node 1 as RDM output, discovery, look-up of the splitter by its
// RDM UID, firmware upgrade, test mode, LEDs, buttons, preset), the data
// passes through every connector and the restore phase. The splitter is
// reached only over RDM through test node 1.
//
// Steps: 0 set-up; 1 to 5 RDM preparation; 6 to 15 RDM checks; 16 to
// 16 + nodes - 1 the data configurations, then the data loop and the check;
// the restore phase from restoreStep(): all-inputs configurations, RDM
// configuration, waits and discovery, test mode off, reboots; the final step.
class KestrixTestBase : public RbxArtNetTest
{
    Q_OBJECT
public:
    // What differs between the models.
    struct Layout {
        QString settingsGroup;
        int nodes = 2;             // test nodes
        int rdmPorts = 1;          // node ports of test node 1 that carry RDM
        int totalProgress = 28;
        quint16 pushedExpected = 1;
        const char *pushPrompt = "";
        QList<int> rebootNodes;    // one reboot step per entry, test nodes from 1
    };

    ~KestrixTestBase() override;

    static constexpr int DataIntervalMs = 100;
    static constexpr int DiscoveryLeadMs = 1000;
    static constexpr int DiscoveryWaitMs = 2000;
    static constexpr int TestPreset = 2;
    static constexpr int FirstDataStep = 16;

    // The seven data bytes of LED colour 1 (red), 2 (green) or 3 (blue).
    static QByteArray ledColourData(int colour);

    int restoreStep() const { return FirstDataStep + m_layout.nodes + 2; }
    int finalStep() const { return restoreStep() + m_layout.nodes + 5 + m_layout.rebootNodes.size(); }
    QString rdmUidText() const { return rdmUid; }
    RdmDevice *dut() const { return dutDevice; }
    int driving() const { return drivingPort; }

    // Tests: a shorter wait for an acknowledgement than the "-timeout"
    // seconds, and shorter periods of the firmware upgrade window.
    void setAckTimeout(int ms) { m_ackTimeoutMs = ms; }
    void setUpgradeTimeouts(int watchdogMs, int ackMs);
    void setDiscoveryWaits(int leadMs, int waitMs);

public slots:
    void kestrixTestModeEnableAck(RdmDevice *device);
    void kestrixLedColourAck(RdmDevice *device);
    void kestrixTestRcallPresetAck(RdmDevice *device);
    void kestrixCurrentButtonAck(quint16 state, RdmDevice *device);
    void kestrixPushedButtonAck(quint16 state, RdmDevice *device);
    void logMessage(QString text);
    void startTest() override;
    void stopTest() override;

protected slots:
    void step() override;

protected:
    KestrixTestBase(ArtNetEngine *engine, int portCount, const QStringList &portNames, const Layout &layout);

    // The comparison of the pass of the driving port; the caller ends the pass.
    virtual void compareDrivingPort() = 0;
    // Driving ports of the data check.
    virtual int passCount() const = 0;
    virtual QString endDataText() const;

    void setIps();
    void setRdmTestModeConfig();
    void sendRdmForceDiscovery();
    void upgradeFirmware();
    void sendRdmTestModeEnabled(bool enable);
    void setLedColour(int colour);
    void checkLedColour(int colour);
    void getCurrentButton();
    void getPushedButton();
    void recallTestPreset();
    void setDataConfig(int first, int last, bool allInputs);
    void checkResult();
    void rebootTest();

    bool quick = false;
    QString rdmUid;
    QPointer<RdmControl> rdmControl;
    RdmDevice *dutDevice = nullptr;

private:
    enum class Ack { None, TestMode, LedColour, CurrentButton, PushedButton, Preset };

    bool needsTestMode() const;
    bool findDut();
    bool inRestorePhase() const { return stepIndex >= restoreStep(); }
    // The step that sent a request now waits for its acknowledgement, at
    // most the "-timeout" seconds.
    void awaitAck(Ack kind, quint16 pid);
    // Whether an acknowledgement of `kind` from `device` ends the wait; a
    // late, duplicate or foreign one is dropped with a debug line.
    bool takeAck(Ack kind, RdmDevice *device);
    void ackTimedOut();
    void advanceAfterAck();
    void endAckWait();
    // The DUT is gone from the registry or was never found: the error line,
    // then the restore phase (or, within it, the next step).
    void dutMissing(const QString &line);
    void registryCleared();

    Layout m_layout;
    Ack m_awaitedAck = Ack::None;
    int m_awaitedStep = -1;
    quint16 m_awaitedPid = 0;
    QTimer m_ackTimer;
    int m_ackTimeoutMs = 0;
    int m_upgradeWatchdogMs = 0;
    int m_upgradeAckMs = 0;
    int m_discoveryLeadMs = DiscoveryLeadMs;
    int m_discoveryWaitMs = DiscoveryWaitMs;
    // Counts stops: a modal step that returns after a stop must not advance.
    int m_runEpoch = 0;
    QPointer<QDialog> m_upgradeDialog;
};
