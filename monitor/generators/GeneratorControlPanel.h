#pragma once

#include <QByteArray>
#include <QList>
#include <QWidget>

class GeneratorControlFader;
class GeneratorControls;
class QComboBox;
class QPushButton;

// The fader panel of a Control generator: 512 levels shown 24 at a time,
// handed to the generator whole on every change, with two presets.
class GeneratorControlPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int FadersPerPage = 24;

    GeneratorControlPanel(GeneratorControls *generator, QWidget *parent = nullptr);
    // Writes the levels back into the generator, which outlives the panel.
    ~GeneratorControlPanel() override;

    const QList<GeneratorControlFader *> &faders() const { return m_faders; }
    QComboBox *pageBox() const { return m_pageBox; }
    QPushButton *buttonA() const { return m_buttonA; }
    QPushButton *buttonB() const { return m_buttonB; }
    QPushButton *clearButton() const { return m_clearButton; }
    QByteArray levels() const { return m_levels; }

public slots:
    void buttonAClicked();
    void buttonBClicked();
    void clearBuffer();
    void pageChanged(int page);
    void valueSet(int value);

private:
    void presetClicked(QByteArray *preset);
    void handOver();

    QComboBox *m_pageBox;
    QPushButton *m_clearButton;
    QPushButton *m_buttonA;
    QPushButton *m_buttonB;
    GeneratorControls *m_generator;
    QList<GeneratorControlFader *> m_faders;
    QByteArray m_levels;
    QByteArray m_presetA;
    QByteArray m_presetB;
};
