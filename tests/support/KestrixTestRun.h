#pragma once

// Runs of the splitter production tests for their tests: a probe that
// records the steps a run visits, and a run that collects the log lines.

#include "Kestrix16Test.h"
#include "Kestrix210Test.h"
#include "SplitterJigFixture.h"

#include <QSignalSpy>
#include <QStringList>
#include <QtTest>

#include <functional>
#include <memory>

namespace KestrixTestRun {

constexpr int RunTimeoutMs = 300000;

// Records the steps a test runs, in order.
template <class T>
class Probe : public T
{
public:
    explicit Probe(ArtNetEngine *engine)
        : T(engine)
    {
    }
    QList<int> visited;

protected:
    void step() override
    {
        const int s = this->currentStep();
        if (s >= 0 && s <= this->finalStep())
            visited << s;
        T::step();
    }
};

// The test of a model (16 or 210) with the steps it visits.
struct ProbedTest {
    std::unique_ptr<KestrixTestBase> test;
    QList<int> *visited = nullptr;
};

inline ProbedTest makeTest(int model, ArtNetEngine *engine)
{
    ProbedTest out;
    if (model == 16) {
        auto test = std::make_unique<Probe<Kestrix16Test>>(engine);
        out.visited = &test->visited;
        out.test = std::move(test);
    } else {
        auto test = std::make_unique<Probe<Kestrix210Test>>(engine);
        out.visited = &test->visited;
        out.test = std::move(test);
    }
    return out;
}

inline SplitterCableModel::Cabling cablingOf(int model, bool rear = true)
{
    if (model == 16)
        return SplitterCableModel::Cabling::Kestrix16;
    return rear ? SplitterCableModel::Cabling::Kestrix210 : SplitterCableModel::Cabling::Kestrix210NoRear;
}

// Starts the test and collects its lines until it finishes.
inline QStringList run(KestrixTestBase &test, int timeoutMs = RunTimeoutMs)
{
    QStringList lines;
    QObject::connect(&test, &RbxTest::sendText, &test, [&lines](const QString &line) { lines << line; });
    QSignalSpy finished(&test, &RbxTest::testFinished);
    test.startTest();
    if (!finished.wait(timeoutMs) && finished.isEmpty())
        qWarning() << "the run did not finish; lines so far:" << lines;
    QObject::disconnect(&test, &RbxTest::sendText, &test, nullptr);
    return lines;
}

inline QStringList matching(const QStringList &lines, const QString &prefix)
{
    QStringList out;
    for (const QString &line : lines) {
        if (line.startsWith(prefix))
            out << line;
    }
    return out;
}

inline void commandLine(const QStringList &options)
{
    GlobalVar::instance()->parseCommandLine(QStringList{QStringLiteral("TessaraMonitor")} + options);
}

inline QList<int> range(int first, int last)
{
    QList<int> out;
    for (int i = first; i <= last; ++i)
        out << i;
    return out;
}

inline QList<int> repeated(const QList<int> &steps, int times)
{
    QList<int> out;
    for (int i = 0; i < times; ++i)
        out += steps;
    return out;
}

} // namespace KestrixTestRun
