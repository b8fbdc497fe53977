#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

class ChannelBarLevel;
class QCheckBox;
class QComboBox;
class QGraphicsScene;
class QGraphicsView;
class QSpinBox;
class QTimer;

// The live view of one received universe: the universe item's scene of 512
// channel bars laid out in rows, with the switches that act on all bars.
// The scene belongs to the universe item; a view whose scene is gone does
// nothing.
class UniverseDmxView : public QWidget
{
    Q_OBJECT
public:
    // Used when "refreshFps" holds 0 or less.
    static constexpr int FallbackFps = 5;
    static constexpr int MsPerSecond = 1000;

    UniverseDmxView(QGraphicsScene *scene, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~UniverseDmxView() override;

    void positionChannels();
    void setRefresh();
    void setFuncMode();
    void setDefaultModes();
    // Refresh-sync mode: a packet asks for a repaint; the view paints at most
    // once per display frame however many packets arrive.
    void requestSyncRepaint();


    QGraphicsView *graphicsView() const { return m_graphicsView; }
    QSpinBox *offsetBox() const { return m_offsetBox; }
    QSpinBox *alignBox() const { return m_alignBox; }
    QComboBox *modeBox() const { return m_modeBox; }
    QCheckBox *colorBox() const { return m_colorBox; }
    QCheckBox *barsBox() const { return m_barsBox; }
    QCheckBox *flickerBox() const { return m_flickerBox; }
    QTimer *refreshTimer() const { return m_refreshTimer; }
    bool refreshSync() const { return m_refreshSync; }
    // The shortest time between two sync repaints: one display frame.
    qint64 framePeriodNs() const;

signals:
    void captureStarted();
    void captureStopped();

public slots:
    void offsetChanged(int offset);
    void alignChanged(int align);
    void setViewMode(int mode);
    void setViewColor(int state);
    void setViewGraph(int state);
    void flickerStateChanged(int state);
    void refreshTimedOut();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<ChannelBarLevel *> allBars() const;
    // A repaint at once, or one display frame after the last paint.
    void requestRepaint();
    void repaintTimedOut();

    QPointer<QGraphicsScene> m_scene;
    QSpinBox *m_offsetBox;
    QSpinBox *m_alignBox;
    QComboBox *m_modeBox;
    QCheckBox *m_colorBox;
    QCheckBox *m_barsBox;
    QCheckBox *m_flickerBox;
    QGraphicsView *m_graphicsView;
    bool m_funcFlag = true;
    bool m_refreshSync = false;
    QTimer *m_refreshTimer;
    QTimer *m_repaintTimer;
    QElapsedTimer m_lastPaint;
};
