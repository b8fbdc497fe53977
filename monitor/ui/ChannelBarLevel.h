#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QList>
#include <QRectF>
#include <QStaticText>

#include <array>

// One DMX channel of a received universe in the level view: its number, its
// level as text and as a bar, the fixture and function patched to it, and the
// colours that show changes (colour mode) or deviation from a captured
// reference (flicker mode). Bars never repaint themselves on a level change.
class ChannelBarLevel : public QGraphicsItem
{
public:
    enum ViewMode { Decimal = 0, Hexadecimal = 1, Percent = 2 };
    // The ten colours, in the order setColors takes them.
    enum ColorRole {
        ViewBackground,
        ChannelText,
        AlternateChannel,
        UnpatchedChannel,
        ChannelBar,
        ChannelMode,
        FlickerBackground,
        FlickerOver,
        FlickerBelow,
        FlickerEqual,
        ColorRoleCount
    };
    using Colors = std::array<QColor, ColorRoleCount>;

    ChannelBarLevel(QList<QStaticText *> *levelTexts, unsigned short channel, QGraphicsItem *parent = nullptr);
    ~ChannelBarLevel() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Recolours only when v differs from the level or the previous level.
    void setValue(unsigned char v);
    void setViewMode(ViewMode mode);
    void setColorMode(bool on);
    void setGraphMode(bool on);
    void setFuncMode(bool on);
    void setFlickerMode(bool on);
    void setColors(const QColor &viewBackground, const QColor &channelText, const QColor &alternateChannel,
                   const QColor &unpatchedChannel, const QColor &channelBar, const QColor &channelMode,
                   const QColor &flickerBackground, const QColor &flickerOver, const QColor &flickerBelow,
                   const QColor &flickerEqual);
    void setColors(const Colors &colors);
    void setLampId(unsigned int id);
    void setFunction(const QString &function);
    void setSelected(bool selected) { m_selected = selected; }
    unsigned int getLampId() const { return m_lampId; }
    unsigned short getChannelNo() const { return m_channel; }

    unsigned char level() const { return m_level; }
    unsigned char previousLevel() const { return m_prevLevel; }
    ViewMode viewMode() const { return m_viewMode; }
    bool graphMode() const { return m_graphMode; }
    bool funcMode() const { return m_funcMode; }
    bool flickerMode() const { return m_flickerMode; }
    QColor valueColor() const { return m_valueColor; }
    QColor fillColor() const { return m_fill.color(); }
    // The text drawn for the level in the current view mode.
    QString levelText() const;
    QString lampText() const { return m_lampText.text(); }
    QString functionText() const { return m_functionText.text(); }
    QRectF levelBarRect() const;
    QRectF frameRect() const { return m_frame; }
    // Where the channel number and the level text are drawn (top-left and
    // the width they may take).
    QRectF numberRect() const { return m_number; }
    QRectF valueRect() const { return m_value; }
    QString numberText() const { return m_numberText.text(); }
    // The font of the channel number and the level.
    QFont textFont() const { return m_normalFont; }

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    void setItemRects();
    int functionTextWidth() const;
    void setItemColors(unsigned char v);

    unsigned short m_channel;
    QList<QStaticText *> *m_levelTexts;
    QStaticText m_numberText;
    QStaticText m_functionText;
    QStaticText m_lampText;
    unsigned int m_lampId = 0;
    unsigned char m_level = 0;
    unsigned char m_prevLevel = 0;
    unsigned char m_refLevel = 0;
    // Holds the widest channel number and level text.
    int m_valueWidth = 24;
    int m_barHeight = 0;
    QRectF m_number;
    QRectF m_lamp;
    QRectF m_function;
    QRectF m_value;
    QRectF m_frame;
    QRectF m_bounding;
    ViewMode m_viewMode = Decimal;
    bool m_colorMode = false;
    bool m_graphMode = true;
    bool m_flickerMode = false;
    bool m_funcMode = true;
    bool m_changedDuringFlicker = false;
    bool m_selected = false;
    QColor m_valueColor{255, 165, 0};
    QBrush m_fill{QColor(102, 102, 102)};
    Colors m_colors;
    QFont m_normalFont;
    QFont m_smallFont;
};
