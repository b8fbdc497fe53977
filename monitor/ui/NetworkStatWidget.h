#pragma once

#include <QWidget>

class ArtNetEngine;
class QTimer;
namespace Ui {
class NetworkStat;
}

// Content of the "Network Statistics" dock: once a second the received
// Art-Net load against a chosen link speed, its peak and the packet count.
class NetworkStatWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int RefreshMs = 1000;
    // 1 Mbps counted as 1048576 bits per second.
    static constexpr quint32 BitsPerMbps = 1048576;

    explicit NetworkStatWidget(QWidget *parent = nullptr);
    ~NetworkStatWidget() override;

    // Attaches the engine (not owned) and shows the Art-Net page.
    void setArtNetEngine(ArtNetEngine *engine);

    // The rate text of the "Actual:" label for a rate in bits per second.
    static QString rateText(quint32 bitsPerSecond);
    // The text of the "Peak:" label.
    static QString peakText(double bitsPerSecond);

    double peak() const { return m_peak; }

public slots:
    void refreshTimeOut();
    void networkSpeedChanged(int id);
    void artnetResetClicked();

private:
    Ui::NetworkStat *ui;
    QTimer *m_timer;
    ArtNetEngine *m_engine = nullptr;
    double m_peak = 0.0;
};
