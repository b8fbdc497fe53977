#pragma once

#include "PreferenceTabWidget.h"

#include <QColor>

class QToolButton;

namespace Ui {
class PrefTabDmxView1;
}

// DMX view page "Layout and colours" (group DmxViewPref): how the DMX level
// views look and refresh.
class PrefTabDmxView1 : public PreferenceTabWidget
{
    Q_OBJECT
public:
    // The range of "refreshFps"; a stored value outside it (a project can
    // set the key) is read as its nearest end.
    static constexpr int MinRefreshFps = 5;
    static constexpr int MaxRefreshFps = 40;
    static int clampedRefreshFps(int fps) { return qBound(MinRefreshFps, fps, MaxRefreshFps); }

    explicit PrefTabDmxView1(const QString &title, QWidget *parent = nullptr);
    ~PrefTabDmxView1() override;

    void init() override;
    void setDefaults() override;
    void settingsApply() override;
    void settingsCancel() override;

    // The colour a button carries: the one set on it, or the window colour
    // of its palette when it carries none.
    static QColor buttonColor(const QToolButton *button);
    // Shows `color` on the button (a dotted border when it is invalid).
    static void setButtonColor(QToolButton *button, const QColor &color);

public slots:
    void changeBackgroundColor();
    void changeChannelTextColor();
    void changeAlternateChannelColor();
    void changeUnpatchedChannelColor();
    void changeChannelModeColor();
    void changeChannelBarColor();
    void changeFlickerBackgroundColor();
    void changeFlickerOverColor();
    void changeFlickerBelowColor();
    void changeFlickerEqualColor();
    void refreshStateChanged(bool checked);

private:
    struct ColorKey {
        const char *key;
        QToolButton *button;
    };
    QList<ColorKey> colorKeys() const;
    void changeToolButtonColor(QToolButton *button);

    Ui::PrefTabDmxView1 *m_ui;
};
