/*
 * Owns the project's generators and the worker thread on which they and their scheduler live. A
 * new generator is connected to the Art-Net engine, appended to the list and given to the
 * scheduler, and rate changes go to both the generator and the scheduler. Removal runs through
 * retire(), which detaches a generator and leaves its deletion to the worker thread. shutdown()
 * retires everything, stops the thread and deletes what is left. The list can also be saved to and
 * loaded from an XML file in the project folder.
 */
#include "GeneratorData.h"

#include "ArtNetEngine.h"
#include "GeneratorControls.h"
#include "GeneratorScheduler.h"
#include "XmlStoreFile.h"

#include <QDebug>
#include <QDomElement>
#include <QWidget>

#include <algorithm>

GeneratorData::GeneratorData(QObject *parent)
    : QObject(parent)
{
    m_functionNames << tr("Ramp") << tr("Alternate") << tr("Step") << tr("Sine") << tr("Control") << tr("On/Off");
    m_worker.setObjectName(QStringLiteral("GeneratorThread"));
    // Created without a parent, because Qt refuses to move an object with a parent to another
    // thread.
    m_scheduler = new GeneratorScheduler;
    m_scheduler->moveToThread(&m_worker);
    // Still in the worker thread as it ends: its timer stops there.
    connect(&m_worker, &QThread::finished, m_scheduler, &GeneratorScheduler::stop, Qt::DirectConnection);
    m_worker.start(QThread::InheritPriority);
}

GeneratorData::~GeneratorData()
{
    shutdown();
}

// Does nothing once the worker has stopped, so the destructor may call it again after an explicit
// shutdown. The generators are retired first, while the scheduler still exists and the thread can
// still process their deletion.
void GeneratorData::shutdown()
{
    if (!m_worker.isRunning())
        return;
    clearData();
    m_worker.quit();
    m_worker.wait();
    // A deferred deletion does not always run when the thread ends (not at
    // all once the application object is gone): what is left goes here,
    // with no thread left to use it.
    for (const QPointer<GeneratorControls> &generator : qAsConst(m_retired))
        delete generator.data();
    m_retired.clear();
    // The thread has ended and its finished signal has already stopped the scheduler, so it can be
    // deleted from here.
    delete m_scheduler;
    m_scheduler = nullptr;
}

const QThread *GeneratorData::workerThread() const
{
    return &m_worker;
}

QString GeneratorData::fileName()
{
    return QStringLiteral("generators.xml");
}

// The engine is connected before the generator reaches the scheduler. It has no parent, which
// moveToThread() requires.
GeneratorControls *GeneratorData::addGenerator()
{
    auto *generator = new GeneratorControls;
    generator->moveToThread(&m_worker);
    connectEngine(generator);
    addGenerator(generator);
    return generator;
}

// Overwrites the generator's own rate with DefaultFps; a caller that wants another one must call
// changeFps() afterwards, as loading does. The two signals enclose the append so that listeners
// can prepare for the new row and then show it.
int GeneratorData::addGenerator(GeneratorControls *generator)
{
    // The size before the append is the new row: with three generators present, the fourth gets
    // row 3.
    const int row = m_generators.size();
    emit generatorAboutToBeAdded(row);
    m_generators.append(generator);
    generator->setFrameRate(DefaultFps);
    // After shutdown() there is no scheduler, and the generator is only listed.
    if (m_scheduler) {
        // Starting it wakes its rate, however it was made.
        connect(generator, &GeneratorControls::runningChanged, m_scheduler, &GeneratorScheduler::service,
                Qt::UniqueConnection);
        m_scheduler->append(generator, DefaultFps);
    }
    emit generatorAdded(row);
    return row;
}

void GeneratorData::connectEngine(GeneratorControls *generator)
{
    ArtNetEngine *engine = m_engine.data();
    if (!engine) {
        // Without an engine nobody would open the gate, so tracking would drop every tick after
        // the first Art-Net frame.
        generator->setDeliveryTracked(false);
        return;
    }
    // One queued call per burst: it sends the datagrams and then lets the
    // generator queue its next burst.
    const GeneratorControls::BurstGate gate = generator->burstGate();
    // The engine is the connection's context object: the lambda runs in the engine's thread, and
    // the connection ends when the engine is destroyed. The gate is captured by value, which keeps
    // the flag alive for a call that is still queued.
    connect(generator, &GeneratorControls::sendArtDmxPackets, engine,
            [engine, gate](quint32 start, quint32 stop, const QByteArray &frame) {
                engine->sendArtDmxPackets(start, stop, frame);
                // Opened only after the sending call returns; opening it earlier would let a
                // second burst queue up behind one still being sent.
                gate->store(false);
            });
    // When queued, the sync call runs after the burst it belongs to, since calls to the same
    // receiver keep the order in which they were emitted.
    connect(generator, &GeneratorControls::sendArtSync, engine, &ArtNetEngine::sendArtSync);
    // Switched on last, once there is a connection that can open the gate.
    generator->setDeliveryTracked(true);
}

void GeneratorData::setArtNetEngine(ArtNetEngine *engine)
{
    // Connecting the same engine again would add a second lambda to each generator and send every
    // burst twice.
    if (m_engine == engine)
        return;
    for (GeneratorControls *generator : qAsConst(m_generators)) {
        // Done while m_engine still names the old engine, or its connections would remain beside
        // the new ones. If that engine has been destroyed, its connections went with it.
        if (m_engine)
            disconnect(generator, nullptr, m_engine.data(), nullptr);
    }
    m_engine = engine;
    for (GeneratorControls *generator : qAsConst(m_generators))
        connectEngine(generator);
}

ArtNetEngine *GeneratorData::artNetEngine() const
{
    return m_engine.data();
}

// Takes a generator out of use without touching the list; the callers remove the entry themselves.
// The order matters: the panel needs a live generator, and the scheduler must let go of it before
// its deletion is posted.
void GeneratorData::retire(GeneratorControls *generator)
{
    // The panel goes first, in this thread, writing its levels back while
    // the generator still exists.
    delete generator->controlPanelWindow();
    if (m_scheduler)
        m_scheduler->remove(generator);
    disconnect(generator, nullptr, nullptr, nullptr);
    // Generators die on the worker thread: look only at whether a pointer
    // was cleared, never at the object (comparing QPointers casts it, which
    // races with its destructor there).
    m_retired.erase(std::remove_if(m_retired.begin(), m_retired.end(),
                                   [](const QPointer<GeneratorControls> &p) { return p.isNull(); }),
                    m_retired.end());
    // Remembered until the worker has deleted it, so that shutdown() can delete any generator the
    // thread did not get to.
    m_retired.append(generator);
    // The generator lives on the worker thread, so its deletion waits for that thread's event loop
    // and cannot interrupt a frame being built.
    generator->deleteLater();
}

// A row outside the list or an empty entry is ignored. Unlike adding and clearing, this emits no
// signal.
void GeneratorData::removeGenerator(int row)
{
    if (row < 0 || row >= m_generators.size() || !m_generators.at(row))
        return;
    retire(m_generators.at(row));
    m_generators.removeAt(row);
}

// The stored number and the schedule have to change together, or getFrameRate() would report a
// rate the generator does not tick at.
void GeneratorData::changeFps(int row, int fps)
{
    GeneratorControls *generator = getGenerator(row);
    if (!generator)
        return;
    generator->setFrameRate(fps);
    if (m_scheduler)
        m_scheduler->setFps(generator, fps);
}

// Returns null for a row outside the list, which callers have to test.
GeneratorControls *GeneratorData::getGenerator(int row) const
{
    return row >= 0 && row < m_generators.size() ? m_generators.at(row) : nullptr;
}

// The signals enclose the whole change, so a listener can drop its references before the first
// generator is retired and rebuild after the list is empty.
void GeneratorData::clearData()
{
    emit generatorDataAboutToBeCleared();
    for (GeneratorControls *generator : qAsConst(m_generators)) {
        if (generator)
            retire(generator);
    }
    m_generators.clear();
    emit generatorDataCleared();
}

// Limits both ends to the protocol's universes and never returns a stop below the start for
// Art-Net or sACN. The start wins: 10 to 4, both within the limits, becomes 10 to 10. Other
// protocols pass through unchanged.
QPair<quint32, quint32> GeneratorData::checkedRange(Ravelin::protocol_type protocol, quint32 start, quint32 stop)
{
    switch (protocol) {
    case Ravelin::ArtNet:
        start = qMin(start, ArtNetLastUniverse);
        stop = qMin(stop, ArtNetLastUniverse);
        stop = qMax(stop, start);
        break;
    case Ravelin::sACN:
        start = qBound(SAcnFirstUniverse, start, SAcnLastUniverse);
        // The stop is compared with the start already limited above, so a start raised to
        // SAcnFirstUniverse pulls a lower stop up with it.
        stop = qMin(qMax(stop, start), SAcnLastUniverse);
        break;
    default:
        break;
    }
    return qMakePair(start, stop);
}

// The sync flag, the running state and the control panel's levels are not written, so they do not
// survive a save and reload.
bool GeneratorData::saveGeneratorData(const QString &folder)
{
    QDomDocument doc = XmlStoreFile::create(QStringLiteral("GeneratorData"), QStringLiteral("Generators"));
    QDomElement root = doc.documentElement();
    for (const GeneratorControls *generator : qAsConst(m_generators)) {
        QDomElement element = doc.createElement(QStringLiteral("Generator"));
        element.setAttribute(QStringLiteral("name"), generator->getName());
        element.setAttribute(QStringLiteral("rangeStart"), generator->getRangeStart());
        element.setAttribute(QStringLiteral("rangeStop"), generator->getRangeStop());
        element.setAttribute(QStringLiteral("protocol"), int(generator->getProtocol()));
        element.setAttribute(QStringLiteral("priority"), uint(generator->getPriority()));
        element.setAttribute(QStringLiteral("function"), generator->getFunction());
        element.setAttribute(QStringLiteral("fps"), generator->getFrameRate());
        root.appendChild(element);
    }
    return XmlStoreFile::write(XmlStoreFile::filePath(folder, fileName()), doc);
}

// Appends to the generators already present; a caller that wants to replace them must call
// clearData() first. Returns false, with the list unchanged, when no document could be read.
bool GeneratorData::loadGeneratorData(const QString &folder)
{
    const std::optional<QDomDocument> doc = XmlStoreFile::readRoot(
        XmlStoreFile::filePath(folder, fileName()), QStringLiteral("Generators"), "LoadGeneratorData");
    if (!doc)
        return false;
    int loaded = 0;
    for (QDomNode node = doc->documentElement().firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.nodeName() != QLatin1String("Generator"))
            continue;
        // Counts only the generators taken from this document. The warning comes when one more is
        // found after the limit, so a document with exactly MaxGenerators loads silently.
        if (loaded == MaxGenerators) {
            qWarning().noquote() << QStringLiteral("generators.xml holds more than %1 generators; the rest is skipped")
                                        .arg(MaxGenerators);
            break;
        }
        ++loaded;
        const QDomElement element = node.toElement();
        // A missing or non-numeric attribute converts to 0, which for the function means Ramp.
        auto text = [&](const char *name) { return element.attribute(QLatin1String(name)); };
        const auto protocol = Ravelin::protocol_type(text("protocol").toInt());
        // A hand-edited range must not make every tick send billions of
        // datagrams: the protocol's rule applies as in the table.
        const QPair<quint32, quint32> range
            = checkedRange(protocol, text("rangeStart").toUInt(), text("rangeStop").toUInt());

        GeneratorControls *generator = addGenerator();
        generator->setName(text("name"));
        generator->setRangeStart(range.first);
        generator->setRangeStop(range.second);
        generator->setProtocol(protocol);
        // Keeps the low eight bits instead of clamping: 300 becomes 44.
        generator->setPriority(quint8(text("priority").toUInt() & 0xFF));
        generator->setFunction(text("function").toInt());
        // Must follow addGenerator(), which has set DefaultFps. The generator just appended is the
        // last row, and going through changeFps() also moves it in the scheduler.
        changeFps(m_generators.size() - 1, text("fps").toInt());
    }
    return true;
}
