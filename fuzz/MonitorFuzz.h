#pragma once

// The monitor targets' start-up: every prompt is answered without a box, so a
// fuzzed file that makes the program ask something never blocks the run.

#include "FuzzSupport.h"

#include "Prompt.h"

namespace Fuzz {

inline QApplication *monitorApplication()
{
    static QApplication *app = [] {
        QApplication *a = application();
        Prompt::setHandler([](const Prompt::Request &request) {
            Prompt::Answer answer;
            answer.button = request.defaultButton;
            return answer;
        });
        return a;
    }();
    return app;
}

} // namespace Fuzz
