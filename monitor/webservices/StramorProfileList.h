#pragma once

#include <QAuthenticator>
#include <QHostAddress>
#include <QStringList>
#include <QWidget>
#include <functional>

class DeviceWebLogin;

class QFile;
class QListWidget;
class QNetworkReply;
namespace Ui {
class ProfileList;
}

// The profile slots of one Stramor switch (Slot1..Slot9, SlotA): list,
// delete, replace, and the uploads of profile and firmware files dropped on
// the switch in the device tree. Closing it only hides it.
class StramorProfileList : public QWidget
{
    Q_OBJECT
public:
    static constexpr int SlotCount = 10;

    StramorProfileList(const QHostAddress &address, QWidget *parent = nullptr);
    ~StramorProfileList() override;

    // The login trigger: GET "/", so the switch's login is settled before an upload.
    void checkAuthenticated();
    // True once the upload is under way (it leaves when no login is pending);
    // false, with a log line and nothing sent, when the file is unfit.
    bool uploadProfile(QString fileName, QString slotName);
    bool uploadFirmware(QString fileName);

    void getLockStatus();
    void getProfileList();
    void processLockStatus(QByteArray &body);
    void processProfileList(QByteArray &body);
    void setWindowTitelInfo();

    bool isLocked() const { return m_locked; }
    QListWidget *listWidget() const { return m_list; }
    DeviceWebLogin *login() const { return m_login; }
    static QStringList slotNames();

signals:
    // A program text (show true) or the switch's reply body (show false).
    void updateLog(const QByteArray &message, bool show = false);

public slots:
    void handleAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void processDelete();
    void processReplace();
    void handleSelectionChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void logFailure();
    // The file of an upload, or null after its log line.
    QFile *openUpload(const QString &fileName);

    Ui::ProfileList *m_form;
    QListWidget *m_list;
    DeviceWebLogin *m_login;
    bool m_locked = false;
};
