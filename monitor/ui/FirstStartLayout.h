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

    // Sizes the window now; arranges the docks at its first show.
    explicit FirstStartLayout(QMainWindow *window);

    // A list whose dock is to show kRows of it.
    void addList(QDockWidget *dock, QAbstractItemView *view);
    // Puts the docks (of one area) on top of each other as tabs, the first
    // one shown: side by side their smallest heights add up to more than a
    // screen has, and then no separator can move.
    void stack(const QList<QDockWidget *> &docks);
    // The docks left and right of the central area share its width, leaving
    // it its smallest.
    void widen(QDockWidget *left, QDockWidget *right);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct List
    {
        QPointer<QDockWidget> dock;
        QPointer<QAbstractItemView> view;
    };

    void arrange();

    QMainWindow *m_window;
    QList<List> m_lists;
    QPointer<QDockWidget> m_left;
    QPointer<QDockWidget> m_right;
    int m_rounds = 0;
};
