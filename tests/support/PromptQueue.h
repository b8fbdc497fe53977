#pragma once

#include "Prompt.h"

#include <QList>

// Answers every prompt of the program in place of a person while it exists:
// from the queued answers first, then as Enter would (the default button,
// else Ok; dialogs rejected, file dialogs cancelled). Keeps what was asked.
class PromptQueue
{
public:
    PromptQueue();
    ~PromptQueue();
    PromptQueue(const PromptQueue &) = delete;
    PromptQueue &operator=(const PromptQueue &) = delete;

    void answerButton(QMessageBox::StandardButton button);
    void answerPath(const QString &path);
    void answer(const Prompt::Answer &answer) { answers << answer; }

    QList<Prompt::Request> requests;
    QList<Prompt::Answer> answers;
};
