#pragma once

#include "PreferenceTabWidget.h"

class MimeMessage;
class SmtpClient;

namespace Ui {
class PrefTabMail1;
}

// Mail page "Server settings" (group MailAccountPref): the SMTP account the
// program sends its mails through, with a test mail sent with the fields as
// they stand. The password is kept in the platform's credential store.
class PrefTabMail1 : public PreferenceTabWidget
{
    Q_OBJECT
public:
    explicit PrefTabMail1(const QString &title, QWidget *parent = nullptr);
    ~PrefTabMail1() override;

    void init() override;
    void setDefaults() override;
    void settingsApply() override;
    void settingsCancel() override;

    // Each wait of the test mail (connect, login, send) gives up after this.
    void setTestTimeout(int msec) { m_testTimeout = msec; }

public slots:
    void handleTest();

protected:
    QStringList secretKeys() const override;
    std::optional<QVariant> readSecret(const QString &key) override;
    bool storeSecret(const QString &key, const QVariant &value) override;

private:
    void appendLog(const QString &text);
    void runTestSteps(SmtpClient &client, const MimeMessage &message, bool login);

    Ui::PrefTabMail1 *m_ui;
    int m_testTimeout;
    // What the credential store is known to hold; empty when it could not be read.
    std::optional<QString> m_keptSecret;
    // Set by settingsApply: a secret that cannot be kept now is the user's
    // own change, so they are told.
    bool m_applying = false;
    // The password last reported as held in memory only: told once, not at
    // every Apply.
    std::optional<QString> m_reportedUnkept;
};
