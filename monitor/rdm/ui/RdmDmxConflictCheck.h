#pragma once

#include <QHash>
#include <QList>
#include <QMultiMap>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;
class RdmDevice;
class RdmDeviceData;
class RdmSubDevice;

// Lays the DMX footprint of every registered device and sub-device on a
// channel map per universe, logs every channel two of them share, and offers
// to re-patch exactly the devices involved.
class RdmDmxConflictCheck : public QWidget
{
    Q_OBJECT
public:
    static constexpr quint16 kLastChannel = 512;

    explicit RdmDmxConflictCheck(QWidget *parent = nullptr);
    ~RdmDmxConflictCheck() override;

    const QList<RdmDevice *> &conflictList() const { return m_conflicts; }
    QString logText() const;

public slots:
    void startConflictCheck();
    void resolveDuplicates();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslateUi();
    void clearDmxTable();
    void fillDmxRdmDataTable();
    void checkDuplicates();
    void addSubDev(quint16 universe, QString &uid, RdmSubDevice *record, quint16 subDeviceId);
    void addUnivDmxUidToTable(quint16 universe, quint16 channel, QString &uid);
    void appendLog(const QString &line);
    void addConflict(const QString &uid);
    void registryCleared();

    RdmDeviceData *m_registry;
    // Per universe, channel to UID; the latest entry of a channel first.
    QHash<quint16, QMultiMap<quint16, QString>> m_table;
    QList<RdmDevice *> m_conflicts;

    QProgressBar *m_progressBar = nullptr;
    QPushButton *m_checkButton = nullptr;
    QPushButton *m_resolveButton = nullptr;
    QLabel *m_label = nullptr;
    QLabel *m_statusLabel = nullptr;
    QTextEdit *m_logEdit = nullptr;
};
