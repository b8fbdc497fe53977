/*
 * Keeps the state of a pattern generator in three places: the table's cell widgets, one record per
 * mode and a tick counter. A tick, from the timer or from a direct call of sendTimedOut, changes
 * the records and passes them out through sendArtDmx. The accessors hand out live widgets and
 * records rather than snapshots, so what they show changes with later ticks and clicks.
 */
#pragma once

#include "ArtNetRecords.h"

#include <QBasicTimer>
#include <QHostAddress>
#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

// A self-contained test generator in one window: universes 0 to 255, each
// with a pattern and an enable box, sent from the GUI thread on the widget's
// own timer. Nothing in the program opens it.
class ArtNetGeneratorWidget : public QWidget
{
    Q_OBJECT
public:
    // The values serve both as combo box indexes and as indexes into m_frames, so a new mode needs
    // its place in both. ModeCount is the array size, not a pattern.
    enum DMXMODE { Ramp = 0, Alternate = 1, Step = 2, Zero = 3, Full = 4, Block = 5, ModeCount = 6 };
    static constexpr int Universes = 256;
    static constexpr int DefaultFps = 36;
    static constexpr int MaxFps = 44;

    explicit ArtNetGeneratorWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ArtNetGeneratorWidget() override;

    void initArtDmx();
    // Must not be called with ModeCount, which lies one past the end.
    const ArtDmx &frame(DMXMODE mode) const { return m_frames[size_t(mode)]; }
    quint8 tickCounter() const { return m_counter; }
    bool isRunning() const { return m_timer.isActive(); }
    // Milliseconds of the latest start; 0 before the first one, and kept after a stop.
    int timerInterval() const { return m_interval; }

    QTableWidget *universeTable() const { return m_table; }
    QPushButton *runButton() const { return m_runButton; }
    QPushButton *disableButton() const { return m_disableButton; }
    QSpinBox *frameRateSpinBox() const { return m_fpsBox; }

    bool rowEnabled(int row) const;
    void setRowEnabled(int row, bool on);
    int rowMode(int row) const;

public slots:
    void runClicked();
    void framrateChanged(int fps);
    void disableClicked();
    void sendTimedOut();
    void handleContextMenu(const QPoint &pos);
    void setSelectionEnabled();
    void setSelectionDisabled();
    void setModeToRamp();
    void setModeToAlternate();
    void setModeToStep();
    void setModeToZero();
    void setModeToFull();
    void setModeToBlock();

signals:
    // The record belongs to the generator and is changed again for later rows and ticks, so a
    // directly connected slot must copy what it wants to keep.
    void sendArtDmx(const ArtDmx &dmx, const QHostAddress &destination);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void initUniverseTable();
    void makeConnections();
    // Takes frames per second, not milliseconds, and hides QObject::startTimer inside this class.
    void startTimer(int fps);
    void setSelectionEnableState(bool on);
    void setMode(DMXMODE mode);
    QList<int> selectedRows() const;
    void incrementRamp();
    void incrementAlternate();
    void incrementStep();
    void incrementBlock();

    // These widgets are created in the constructor with this widget as parent, which deletes them.
    QLabel *m_fpsLabel;
    QSpinBox *m_fpsBox;
    QPushButton *m_runButton;
    QPushButton *m_disableButton;
    QTableWidget *m_table;
    QBasicTimer m_timer;
    int m_interval = 0;
    std::array<ArtDmx, ModeCount> m_frames;
    quint8 m_counter = 0;
};
