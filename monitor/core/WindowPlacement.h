#pragma once

#include <QPoint>
#include <QRect>

class QScreen;
class QWidget;

// Puts the monitor's dialogs and floating windows whole on the screen that
// shows the main window. Left to the platform, a dialog opened before the
// main window shows lands in the screen's corner, and a window put at the
// mouse runs off the screen's edge; without a window manager nothing moves
// it back.
class WindowPlacement
{
public:
    // The screen of the program's main window; else the window's own, else
    // the primary one.
    static QScreen *screen(const QWidget *window);
    // That screen's area without panels and task bars.
    static QRect availableGeometry(const QWidget *window);

    // A window about to open (or open): its own size (taller where its
    // texts wrap), no larger than the screen; centred on the main window the first time, where it was after
    // that; whole on the screen. A window not yet shown is placed when it
    // shows, once its layout has its final size.
    static void place(QWidget *window);
    // The same with its top left corner at point (the mouse, say), as far
    // as the screen allows.
    static void placeAt(QWidget *window, const QPoint &point);

    // The frame rectangle moved, and shrunk where it is larger, to lie
    // inside available.
    static QRect fitted(const QRect &frame, const QRect &available);
};
