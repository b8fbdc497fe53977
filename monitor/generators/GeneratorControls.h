#pragma once

#include "Ravelin.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <atomic>
#include <memory>

// One DMX test-pattern generator: its settings, its prebuilt pattern and the
// frame it builds on every tick of its rate. Settings are written by the GUI
// thread while the worker thread builds frames, so every field a frame reads
// sits behind one lock per generator.
class GeneratorControls : public QObject
{
    Q_OBJECT
public:
    enum Function { Ramp = 0, Alternate = 1, Step = 2, Sine = 3, Control = 4, OnOff = 5, FunctionCount = 6 };
    // Frames per second; the set ticks 1 to 40.
    using FrameRate = int;
    static constexpr int Slots = 512;

    explicit GeneratorControls(QObject *parent = nullptr);
    ~GeneratorControls() override;

    void setName(const QString &name);
    QString getName() const;
    void setRangeStart(quint32 start);
    quint32 getRangeStart() const;
    void setRangeStop(quint32 stop);
    quint32 getRangeStop() const;
    void setProtocol(Ravelin::protocol_type protocol);
    Ravelin::protocol_type getProtocol() const;
    void setPriority(quint8 priority);
    quint8 getPriority() const;
    // Starting a generator wakes the schedule of its rate.
    void setRunning(bool running);
    bool getRunning() const;
    // Rebuilds the pattern; the counter and the running flag stay.
    void setFunction(int code);
    int getFunction() const;
    // Stores the number only; the set's changeFps moves it between rates.
    void setFrameRate(FrameRate fps);
    FrameRate getFrameRate() const;
    void setSync(bool sync);
    bool getSync() const;

    void setFunctionBuffer(const QByteArray &data, int position, int length);
    QByteArray getFunctionBuffer() const;
    // A control panel's levels become the pattern only while the function is
    // Control, checked under the same lock: a fader never overwrites another
    // function's pattern. False when they were not taken.
    bool handOverControlLevels(const QByteArray &levels);

    // The levels the control panel keeps while it does not exist.
    QByteArray getPanelLevels() const { return m_panelLevels; }
    void setPanelLevels(const QByteArray &levels);
    // The panel window, made on first opening; GUI thread only.
    QWidget *controlPanelWindow() const { return m_panelWindow.data(); }
    void setControlPanelWindow(QWidget *window) { m_panelWindow = window; }

    quint16 frameCounter() const;

    // Per-generator figures, readable from any thread.
    quint64 framesSent() const { return m_sent.load(std::memory_order_relaxed); }
    quint64 framesDropped() const { return m_dropped.load(std::memory_order_relaxed); }
    // Counts ticks that were due but not sent (the schedule fell behind).
    void countDropped(quint64 n) { m_dropped.fetch_add(n, std::memory_order_relaxed); }

    // While a consumer tracks delivery, a burst that was emitted and not yet
    // sent makes the next tick drop: at most one burst per generator waits
    // in the GUI thread's queue. The consumer clears the flag once it has
    // sent the burst; the flag outlives the generator for that reason.
    using BurstGate = std::shared_ptr<std::atomic<bool>>;
    BurstGate burstGate() const { return m_gate; }
    void setDeliveryTracked(bool tracked);

public slots:
    // Builds one frame and emits it (worker thread).
    void frameTimeOut();

signals:
    void sendArtDmxPackets(quint32 start, quint32 stop, QByteArray frame);
    void sendSAcnPackets(quint32 start, quint32 stop, quint8 priority, QByteArray frame);
    void sendArtSync();
    void runningChanged(bool running);

private:
    void buildFunctionBuffer();

    mutable QMutex m_lock;
    QString m_name;
    quint32 m_rangeStart = 0;
    quint32 m_rangeStop = 0;
    Ravelin::protocol_type m_protocol = Ravelin::ArtNet;
    quint8 m_priority = 100;
    bool m_running = false;
    int m_function = Ramp;
    FrameRate m_frameRate = 1;
    QByteArray m_functionBuffer;
    QByteArray m_outputFrame;
    quint16 m_counter = 0;
    bool m_sync = false;
    QByteArray m_panelLevels;
    QPointer<QWidget> m_panelWindow;

    BurstGate m_gate;
    std::atomic<bool> m_tracked { false };
    std::atomic<quint64> m_sent { 0 };
    std::atomic<quint64> m_dropped { 0 };
};
