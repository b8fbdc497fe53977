#pragma once

#include "TsraNode.h"

#include <QTest>

// Session threads end on their own time after their node has gone (nothing
// joins them on the GUI thread), so those of an earlier case may still be
// ending when the next one starts: a case that counts them starts once they
// have: when only `fixture` are left (the case's own nodes made before).
inline bool sessionThreadsEnded(int fixture = 0, int timeoutMs = 30000)
{
    return QTest::qWaitFor([fixture] { return TsraNode::sessionThreadCount() == fixture; }, timeoutMs);
}
