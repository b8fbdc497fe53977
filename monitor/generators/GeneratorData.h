#pragma once

#include <QObject>
#include <QString>
#include <QThread>

class ArtNetEngine;

// The list of DMX test-pattern generators and the worker thread they run in.
// Generators arrive with their subsystem; until then the list is empty and its
// file holds only its root, but the worker thread lives from construction to
// shutdown() as the running program needs it.
class GeneratorData : public QObject
{
    Q_OBJECT
public:
    explicit GeneratorData(QObject *parent = nullptr);
    ~GeneratorData() override;

    // Empties the list of generators, then signals.
    void clearData();

    // Writes folder/generators.xml; false when it could not be written.
    bool saveGeneratorData(const QString &folder);
    // Reads folder/generators.xml; false when missing, not XML or not a
    // Generators document.
    bool loadGeneratorData(const QString &folder);

    // The engine through which generators added from now on send their frames.
    void setArtNetEngine(ArtNetEngine *engine);
    ArtNetEngine *artNetEngine() const;

    // Quits the worker thread and waits for it; must run before the
    // application object goes. Calling it again does nothing.
    void shutdown();

    const QThread *workerThread() const;

    static QString fileName();

signals:
    void generatorDataCleared();

private:
    QThread m_worker;
    ArtNetEngine *m_engine = nullptr;
};
