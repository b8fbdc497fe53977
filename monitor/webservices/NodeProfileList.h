#pragma once

#include <QAuthenticator>
#include <QHostAddress>
#include <QWidget>
#include <functional>

class DeviceWebLogin;

class QFile;
class QListWidget;
class QNetworkReply;
namespace Ui {
class ProfileList;
}

// The 40 profile positions of one of the maker's nodes: list, delete,
// import, and the uploads of profile archives and firmware dropped on the
// node in the device tree. Closing it only hides it.
class NodeProfileList : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ProfileCount = 40;

    NodeProfileList(const QHostAddress &address, QWidget *parent = nullptr);
    ~NodeProfileList() override;

    // The login trigger: GET of the profile page.
    void checkAuthenticated();
    // profileNumber 1 to 40. True once the upload is under way (it leaves
    // when no login is pending); false, with a log line and nothing sent,
    // when the file is unfit.
    bool uploadProfile(QString fileName, int profileNumber);
    bool uploadFirmware(QString fileName);

    void getProfileList();
    void processProfileList(QByteArray &body);
    void setWindowTitelInfo();

    QListWidget *listWidget() const { return m_list; }
    DeviceWebLogin *login() const { return m_login; }
    // The message of an import or upgrade reply: the first span whose text
    // begins on a new line.
    static QString spanText(const QByteArray &body);

signals:
    // Every line of this window is meant to be shown (show true), but the
    // reply body of a delete.
    void updateLog(const QByteArray &message, bool show = false);

public slots:
    void handleAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void processDelete();
    void processReplace();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void logFailure();
    // The file of an upload, or null after its log line.
    QFile *openUpload(const QString &fileName);

    Ui::ProfileList *m_form;
    QListWidget *m_list;
    DeviceWebLogin *m_login;
};
