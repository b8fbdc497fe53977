#pragma once

#include <QWidget>

class QDockWidget;
namespace Ui {
class DockTitleBar;
}

// Title bar of a DockWindow: lock, centred title, float and close.
// The lock keeps a floating dock out of every dock area.
class DockTitleBar : public QWidget
{
    Q_OBJECT
public:
    DockTitleBar(QWidget *parent, bool closeHides);
    ~DockTitleBar() override;

    void updateTitle();
    // Checks the lock button and applies the lock to the dock.
    void setLock(bool lock);
    bool getLock() const;

    QString title() const;
    bool isLockEnabled() const;

public slots:
    void toggleView();
    void toggleFloat();
    void toggleLock(bool checked);
    void handleDockLocationChanged(Qt::DockWidgetArea area);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateLockEnabled();

    Ui::DockTitleBar *ui;
    QDockWidget *m_dock;
};
