#pragma once

#include <QString>
#include <functional>

// Follows the prompt log the real program writes when TESSARA_PROMPT_LOG is
// set ("kind|title|text" lines): each poll hands the text of every whole
// line added since the last poll to the handler. The jig programs poll it
// before they answer a request, since the program logs a prompt before the
// request that should see the operator's action.
class PromptLogFollower
{
public:
    PromptLogFollower(const QString &path, std::function<void(const QString &text)> onText)
        : m_path(path)
        , m_onText(std::move(onText))
    {
    }

    void poll();

private:
    QString m_path;
    std::function<void(const QString &)> m_onText;
    qint64 m_readUpTo = 0;
};
