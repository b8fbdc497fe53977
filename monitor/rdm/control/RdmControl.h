#pragma once

#include "ArtNetRecords.h"
#include "T_Uid.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class NetworkDeviceData;
class RdmDeviceData;

// The RDM controller: builds RDM requests, sends them as ArtRdm through the
// Art-Net engine, parses the replies and keeps devices polled. This is its
// frame for the main window: the timers follow the RDM settings, but no
// request is built or sent yet.
class RdmControl : public QObject
{
    Q_OBJECT
public:
    RdmControl(NetworkDeviceData *networkData, RdmDeviceData *rdmData, QObject *parent = nullptr);
    ~RdmControl() override;

    // Copies the program's own UID, the source of every request.
    void setUid(const T_Uid *uid);
    T_Uid uid() const { return m_uid; }

    // Reads the queue tick, keep-alive and snapshot periods, then enableTimers().
    void setRdmTimers();
    // Runs or stops the three timers as RDM traffic and the settings say.
    void enableTimers();

    // Asks every known Art-Net node again for its table of RDM devices.
    void refreshRdmTods();

    bool isRdmEnabled() const { return m_rdmEnabled; }
    bool ignoreDuid() const { return m_ignoreDuid; }

    const QTimer *queueTimer() const { return &m_queueTimer; }
    const QTimer *keepAliveTimer() const { return &m_keepAliveTimer; }
    const QTimer *snapshotTimer() const { return &m_snapshotTimer; }

signals:
    void sendArtRdm(ArtRdm rdm, QHostAddress address);
    void requestArtTod(QList<quint8> addresses, quint8 net, QHostAddress address);
    void requestForceDiscovery();
    void sendUdpMessage(QByteArray message, QHostAddress address);
    void sendRdmErrorMsg(QString text, quint8 level);

public slots:
    // Replies and tables of devices read by the Art-Net engine.
    void processArtRdm(ArtRdm rdm, QHostAddress sender, quint16 port);
    void processArtTodData(ArtTodData tod, QHostAddress sender, quint16 port);
    void processUdpRdmMsg(QStringList fields, QHostAddress sender);
    void handleSettingsChanged();
    void handleRdmKeepAliveTimeOut();
    void handleRdmSnapShotTimeOut();
    void savingData(bool saving);

private slots:
    void handleQueueTimeOut();

private:
    // Page defaults, used when a key cannot be read.
    static constexpr int kDefaultOutletTrafficMs = 200;
    static constexpr int kDefaultKeepAliveSeconds = 2;
    static constexpr int kDefaultSnapshotSeconds = 10;

    static QVariant pref(const QString &group, const QString &key);
    static int positivePref(const QString &group, const QString &key, int fallback);
    static bool boolPref(const QString &group, const QString &key, bool fallback);

    NetworkDeviceData *m_networkData;
    RdmDeviceData *m_rdmData;
    T_Uid m_uid{};
    bool m_rdmEnabled = false;
    bool m_ignoreDuid = false;
    bool m_saving = false;
    bool m_timersRanBeforeSave = false;
    QTimer m_queueTimer;
    QTimer m_keepAliveTimer;
    QTimer m_snapshotTimer;
};
