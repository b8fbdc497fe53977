#pragma once

#include <QString>
#include <QWidget>

class QProgressBar;
class QLabel;

namespace Ui {
class StramorPort;
}

// One switch port in the load monitor: transmit and receive bars with their
// rates, the drop counter, number and legend as the box title, and the
// port's group in a frame bordered in the group colour. Turns the switch's
// raw octet counters into bit rates itself.
class StramorPort : public QWidget
{
    Q_OBJECT
public:
    // Full scale of the bars: 100 Mb for a "100fdx" port, else 1 Gb.
    static constexpr int FastEthernetScale = 104857600;
    static constexpr int GigabitScale = 1073741824;

    explicit StramorPort(QWidget *parent = nullptr);
    ~StramorPort() override;

    // One sample of the switch's counters (octets, octets, drops, time stamp
    // in units of 10 ms). Rates appear from the second sample on; a sample
    // whose time stamp or octet counters went back (restart, counter clear)
    // shows no rate and starts over from itself.
    void setCounters(unsigned long long rx, unsigned long long tx, unsigned long long drops,
                     unsigned long long timeStamp);
    void setRxLoad(int rate);
    void setTxLoad(int rate);
    // The rate in bits per second with a unit of powers of 1024, truncated.
    static QString getHumanSize(int rate);
    void setSpeed(const QString &speed);
    void setIndex(int index);
    void setLegend(const QString &legend);
    void setPortGroupTitle();
    void setDrops(unsigned long long drops);
    void setGroupName(const QString &name);
    // Takes the colour only when the text is a colour (a name, #hex, or
    // rgb/rgba/hsv/hsva/hsl/hsla of numbers): the switch's text goes into a
    // style sheet, where anything else could restyle the tile or load files.
    void setGroupColor(const QString &colour);
    void setGroupAggrgation(bool aggregation);
    void setGroupIndex(int index);

    static bool isColourText(const QString &colour);

    int index() const { return m_index; }
    QString legend() const { return m_legend; }
    bool aggregation() const { return m_aggregation; }
    unsigned long long drops() const { return m_drops; }

private:
    static void setLoad(QProgressBar *bar, QLabel *label, const QString &format, int rate);

    Ui::StramorPort *ui;
    QString m_legend;
    int m_index = 0;
    unsigned long long m_drops = 0;
    unsigned long long m_prevRx = 0;
    unsigned long long m_prevTx = 0;
    unsigned long long m_prevTimeStamp = 0;
    bool m_aggregation = false;
};
