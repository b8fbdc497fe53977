#pragma once

#include <QWidget>

class QGroupBox;
class QSlider;
class QSpinBox;
class QToolButton;

// One fader of the control panel: slider, spin box and flash button; every
// change of its value is reported, the flash sends full while held.
class GeneratorControlFader : public QWidget
{
    Q_OBJECT
public:
    explicit GeneratorControlFader(QWidget *parent = nullptr);

    void setChannelNo(int number);
    void setChannelValue(int value);
    void setChannelName(const QString &text);

    QGroupBox *channelBox() const { return m_box; }
    QSlider *slider() const { return m_slider; }
    QSpinBox *spinBox() const { return m_spinBox; }
    QToolButton *flashButton() const { return m_flashButton; }

public slots:
    void flashButtonPressed();
    void flashButtonReleased();
    void channelValueChanged(int value);

signals:
    void sendValue(int value);

private:
    QGroupBox *m_box;
    QSlider *m_slider;
    QSpinBox *m_spinBox;
    QToolButton *m_flashButton;
};
