#pragma once

#include <QDockWidget>

class DockTitleBar;
class QGridLayout;
class QSizeGrip;

// Dock with its own title bar (lock, float, close), a size grip while it
// floats, and a layout memory (position, size, lock) kept per object name in
// the settings groups "<objectName>_ScreenLayout_<slot>".
class DockWindow : public QDockWidget
{
    Q_OBJECT
public:
    explicit DockWindow(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = {},
                        bool noLayoutMemory = false, bool closeHides = true);
    ~DockWindow() override;

    // Puts the one content widget above the size grip.
    void addWidget(QWidget *widget);
    QWidget *getWidget() const;
    // A dock that is not dockable is locked out of every dock area.
    void setDockable(bool dockable);

    DockTitleBar *titleBar() const { return m_titleBar; }
    QSizeGrip *sizeGrip() const { return m_sizeGrip; }

public slots:
    void loadScreenLayout(int slot);
    void saveScreenLayout(int slot);

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void handleFloatingChanged();

private:
    QString layoutGroup(int slot) const;
    QString lockKey() const;

    DockTitleBar *m_titleBar = nullptr;
    bool m_noLayoutMemory;
    QSizeGrip *m_sizeGrip = nullptr;
    QWidget *m_container = nullptr;
    QGridLayout *m_grid = nullptr;
    QWidget *m_content = nullptr;
};
