#pragma once

#include "Prompt.h"

#include <QList>
#include <QString>
#include <functional>

// Answers the login form of the device web windows (AuthDialog) in place of
// a person while it exists: each form takes the next queued login (password,
// "remember" box, OK or Cancel); a form with nothing queued is cancelled.
// Other prompts go to `other` when set, else get their default answer; all
// of them are kept.
class LoginPrompt
{
public:
    struct Login {
        QString password;
        bool remember = false;
        bool accept = true;
        bool keepShown = false; // accept the password the form came with
    };

    LoginPrompt();
    ~LoginPrompt();
    LoginPrompt(const LoginPrompt &) = delete;
    LoginPrompt &operator=(const LoginPrompt &) = delete;

    void queue(const QString &password, bool remember = false) { logins << Login{password, remember, true}; }
    void queueCancel() { logins << Login{QString(), false, false}; }
    void queueShown(bool remember = false) { logins << Login{QString(), remember, true, true}; }

    QList<Login> logins;
    // deviceInfo text of every login form shown, in order.
    QList<QString> forms;
    // The password each form came with, in order.
    QList<QString> shown;
    // Whether deviceInfo was plain text, for each form.
    QList<bool> plainText;
    // Every other prompt.
    QList<Prompt::Request> others;
    std::function<Prompt::Answer(const Prompt::Request &)> other;
};
