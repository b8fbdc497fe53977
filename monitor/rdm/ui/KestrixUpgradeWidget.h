#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QTimer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTextEdit;
class RdmControl;
class RdmDevice;

// Upgrades the firmware of the maker's DMX splitters from a file over RDM:
// start, data in blocks of 128 bytes, checksum, apply. One splitter or all of
// the list at once; with a firmware path at construction it runs on its own
// and closes its dialog when done.
class KestrixUpgradeWidget : public QWidget
{
    Q_OBJECT
public:
    enum Step { StepStart = 0, StepData = 1, StepChecksum = 2, StepApply = 3, StepFinished = 4 };

    static constexpr int kHeaderSize = 43;
    static constexpr int kCheckValueSize = 2;
    static constexpr int kLabelSize = 32;
    static constexpr int kBlockSize = 128;
    static constexpr int kInitialPacingMs = 100;
    static constexpr int kWatchdogMs = 10000;
    static constexpr int kAckTimeoutMs = 2000;
    // Added to the queue tick so that a block never leaves with the
    // acknowledgement of the previous one still on its way.
    static constexpr int kPacingMarginMs = 20;
    static constexpr int kDefaultOutletTrafficMs = 200;

    KestrixUpgradeWidget(QList<RdmDevice *> *devices, RdmControl *control, const QString &firmwarePath,
                         QWidget *parent = nullptr);
    ~KestrixUpgradeWidget() override;

    // Hosts the window in a modal tool dialog titled "Kestrix firmware upgrade".
    static void openFor(QList<RdmDevice *> *devices, RdmControl *control, const QString &firmwarePath = QString());

    // Read-only state for the callers (the test lab reads the outcome).
    bool isStarted() const { return m_started; }
    bool isRunning() const { return m_running; }
    int currentStep() const { return m_step; }
    int blocksAcked() const { return m_blocksAcked; }
    int blockCount() const { return m_blockCount; }
    int pacingMs() const { return m_pacingMs; }
    bool applyAcknowledged(RdmDevice *device) const { return m_applied.contains(device); }
    bool fileAccepted() const { return m_fileOk; }

    // Shorter watchdog and acknowledgement periods for the tests.
    void setTimeouts(int watchdogMs, int ackMs);

signals:
    void stepUp();
    void sendMessage(QString text);

public slots:
    void uidSelectionChanged(int index);
    void step();
    void fileSelectClicked();
    void upgradeClicked();
    void upgradeStartProcedureAck(quint16 ms, RdmDevice *device);
    void upgradeDataAck(RdmDevice *device);
    void upgradeChecksumAck(quint8 state, RdmDevice *device);
    void upgradeApplyAck(RdmDevice *device);
    void dataTimeOut();
    void upgradeTimeOut();
    void showMessage(const QString &text);
    void allCheckBoxClicked();
    void ackTimeOut();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslateUi();
    bool parseFile(const QString &path);
    void clearFile();
    void checkDevList();
    void fillDevCombo();
    void startUpgrade();
    void upgradeStartProcedure();
    void upgradeData();
    void upgradeChecksum();
    void upgradeApply();
    void upgradeFinished();
    bool allDevsAcked() const;
    void clearDevsAckFlag();
    bool allMode() const;
    // Whether an acknowledgement of `device` counts now; marks it in "All".
    bool countAck(RdmDevice *device);
    // The step goes on when every device of the table has answered.
    void afterAck();
    QList<RdmDevice *> requestTargets() const;
    void setRunning(bool running);

    QList<RdmDevice *> *m_devices;
    RdmControl *m_control;
    RdmDevice *m_current = nullptr;

    quint8 m_passThrough = 0;
    quint32 m_length = 0;
    quint16 m_checkValue = 0;
    quint16 m_fileModel = 0;
    QByteArray m_image;
    int m_blockCount = 0;
    bool m_fileOk = false;

    int m_step = StepStart;
    int m_blocksAcked = 0;
    int m_pacingMs = kInitialPacingMs;
    QHash<RdmDevice *, bool> m_ackTable;
    // The devices the requests of this run go to (other models left out).
    QList<RdmDevice *> m_targets;
    QSet<RdmDevice *> m_applied;
    // Requests of the step are out and their acknowledgements are due; an
    // acknowledgement at any other time is a late duplicate.
    bool m_awaitingAck = false;
    bool m_automatic = false;
    bool m_started = false;
    bool m_running = false;

    QTimer m_watchdog;
    QTimer m_ackTimer;
    QTimer m_dataTimer;

    QGroupBox *m_groupBox = nullptr;
    QCheckBox *m_allCheckBox = nullptr;
    QLabel *m_label = nullptr;
    QComboBox *m_uidComboBox = nullptr;
    QGroupBox *m_upgradeBox = nullptr;
    QLineEdit *m_fileEdit = nullptr;
    QPushButton *m_fileButton = nullptr;
    QLabel *m_label2 = nullptr;
    QLabel *m_verInfo = nullptr;
    QPushButton *m_upgradeButton = nullptr;
    QTextEdit *m_logEdit = nullptr;
    QProgressBar *m_progressBar = nullptr;
};
