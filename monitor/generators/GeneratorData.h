#pragma once

#include "Ravelin.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>

class ArtNetEngine;
class GeneratorControls;
class GeneratorScheduler;

// The DMX test-pattern generators of the open project and the worker thread
// they run in. The worker builds the frames; the Art-Net engine sends them
// in the GUI thread. The list's order is the generators' row everywhere.
class GeneratorData : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultFps = 36;
    // generators.xml comes from outside: more than this is not loaded.
    static constexpr int MaxGenerators = 1024;
    static constexpr quint32 ArtNetLastUniverse = 32767;
    static constexpr quint32 SAcnFirstUniverse = 1;
    static constexpr quint32 SAcnLastUniverse = 63999;

    explicit GeneratorData(QObject *parent = nullptr);
    ~GeneratorData() override;

    // A new stopped generator at 36 fps, connected to the engine when one is set.
    GeneratorControls *addGenerator();
    // Appends a generator already living in the worker thread; its row.
    int addGenerator(GeneratorControls *generator);
    // Closes its control panel, disconnects it and has the worker delete it.
    void removeGenerator(int row);
    // Moves the generator to the rate fps; outside 1 to 40 it never ticks.
    void changeFps(int row, int fps);
    GeneratorControls *getGenerator(int row) const;
    int generatorCount() const { return m_generators.size(); }
    const QList<GeneratorControls *> &generatorList() const { return m_generators; }
    const QStringList &generatorFunctions() const { return m_functionNames; }

    // Removes every generator, then signals.
    void clearData();

    // Writes folder/generators.xml; false when it could not be written.
    bool saveGeneratorData(const QString &folder);
    // Adds the generators of folder/generators.xml, stopped; false when the
    // file is missing, not XML or not a Generators document.
    bool loadGeneratorData(const QString &folder);

    // The engine through which every generator sends, those made before
    // and after the call; null disconnects them all.
    void setArtNetEngine(ArtNetEngine *engine);
    ArtNetEngine *artNetEngine() const;

    // A protocol's range rule: start and stop moved into the protocol's
    // universes, stop never below start. Other protocols stay as they are.
    static QPair<quint32, quint32> checkedRange(Ravelin::protocol_type protocol, quint32 start, quint32 stop);

    // Removes the generators (their panels while the application exists),
    // quits the worker thread and waits for it. Calling it again does nothing.
    void shutdown();

    const QThread *workerThread() const;
    GeneratorScheduler *scheduler() const { return m_scheduler; }

    static QString fileName();

signals:
    // Around the change itself, so a model can announce it as it happens.
    void generatorAboutToBeAdded(int row);
    void generatorAdded(int row);
    void generatorDataAboutToBeCleared();
    void generatorDataCleared();

private:
    void connectEngine(GeneratorControls *generator);
    void retire(GeneratorControls *generator);

    QList<GeneratorControls *> m_generators;
    QStringList m_functionNames;
    QThread m_worker;
    GeneratorScheduler *m_scheduler = nullptr;
    // Removed generators until the worker has deleted them: one that is
    // still here when the thread has ended is deleted by shutdown().
    QList<QPointer<GeneratorControls>> m_retired;
    QPointer<ArtNetEngine> m_engine;
};
