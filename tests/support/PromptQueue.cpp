/*
 * Installs a handler in Prompt that records each request and takes the oldest queued answer, or
 * makes up a default one.
 */
#include "PromptQueue.h"

#include <QDialog>

PromptQueue::PromptQueue()
{
    Prompt::setHandler([this](const Prompt::Request &r) {
        requests << r;
        if (!answers.isEmpty())
            return answers.takeFirst();
        Prompt::Answer a;
        a.button = r.defaultButton != QMessageBox::NoButton ? r.defaultButton : QMessageBox::Ok;
        a.dialogResult = QDialog::Rejected;
        return a;
    });
}

PromptQueue::~PromptQueue()
{
    // The handler captures this, so it must not outlive the queue.
    Prompt::setHandler({});
}

void PromptQueue::answerButton(QMessageBox::StandardButton button)
{
    Prompt::Answer a;
    a.button = button;
    answers << a;
}

void PromptQueue::answerPath(const QString &path)
{
    Prompt::Answer a;
    a.path = path;
    answers << a;
}
