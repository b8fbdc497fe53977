#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractItemView;
class QDockWidget;
class QMainWindow;

// The main window's layout at a first start, before the user made one of
// their own: the window takes most of its screen, and once it shows, the
// docks of the lists that matter most grow until each list shows its first
// rows. Deletes itself when done; the layout memory keeps what the user
// makes of it afterwards.
class FirstStartLayout : public QObject
{
    Q_OBJECT
public:
    // Rows each named list shows at least.
    static constexpr int kRows = 8;

    // Arranges the docks at the window's first show.
    explicit FirstStartLayout(QMainWindow *window);

    // Sizes the window now, once the docks are in their places.
    void sizeWindow();

    // A list whose dock is to show kRows of it.
    void addList(QDockWidget *dock, QAbstractItemView *view);
    // Puts the docks (of one area) on top of each other as tabs, the first
    // one shown: side by side their smallest heights add up to more than a
    // screen has, and then no separator can move.
    void stack(const QList<QDockWidget *> &docks);
    // The docks left and right of the central area (the first of each side
    // is resized, the others share its column) take its width, leaving it
    // its smallest: each side first as much as its lists' columns and its
    // tab titles need, then half of the rest.
    void widen(const QList<QDockWidget *> &left, const QList<QDockWidget *> &right);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct List
    {
        QPointer<QDockWidget> dock;
        QPointer<QAbstractItemView> view;
    };

    void arrange();
    // The width at which the dock shows its list's columns and its tab
    // titles whole; 0 when it has neither.
    int widthNeeded(const QDockWidget *dock) const;
    int widthNeeded(const QList<QPointer<QDockWidget>> &column) const;

    QMainWindow *m_window;
    QList<List> m_lists;
    QList<QPointer<QDockWidget>> m_left;
    QList<QPointer<QDockWidget>> m_right;
    int m_rounds = 0;
};
