/*
 * Draws one channel's cell from state that the setters prepare. A new level goes through
 * setValue(), which colours it against the old level before storing it with its bar height. The
 * mode setters recompute rectangles or colours for the level already held. The level texts belong
 * to the caller: all bars read them from the list by view mode and level, so it must be filled
 * before the first bar is built and stay alive while bars are drawn.
 */
#include "ChannelBarLevel.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>
#include <QPainter>

#include <cmath>

namespace {
// Entries for each view mode in the level text list, so the Percent texts start at index 512.
constexpr int kLevelsPerMode = 256;
constexpr int kNormalPointSize = 9;
constexpr int kSmallPointSize = 7;
// The narrowest cell text; wider when the fonts need it.
constexpr int kMinTextWidth = 24;
// With the fixture and function shown, the cell's text lines are this wide
// at least.
constexpr int kFunctionTextWidth = 55;
constexpr int kLampTextWidth = 35;
constexpr int kChannels = 512;
// An outline of a patched channel whose fixture is not selected.
constexpr int kUnselectedDarker = 180;

QFont barFont(int pointSize)
{
    QFont font(QApplication::font().family());
    font.setPointSize(pointSize);
    return font;
}

// The fonts are the same for every bar of every universe: built once.
const QFont &normalFont()
{
    static const QFont font = barFont(kNormalPointSize);
    return font;
}

const QFont &smallFont()
{
    static const QFont font = barFont(kSmallPointSize);
    return font;
}

// Rounds up, so a text 24.2 pixels wide gets 25; an empty list gives 0.
int widestText(const QFontMetricsF &metrics, const QStringList &texts)
{
    qreal widest = 0;
    for (const QString &text : texts)
        widest = qMax(widest, metrics.horizontalAdvance(text));
    return int(std::ceil(widest));
}

// The width that holds every channel number and every level text of every
// view mode in the bar font: one width for all bars, so that the rows line
// up whatever mode a bar shows, and no number runs into the next cell (a
// three-digit number at 9 points takes some 25 pixels, "100%" 37).
int textWidth(const QList<QStaticText *> *levelTexts)
{
    // Measured on the first call only. A list passed later does not change the width, so the first
    // one must already hold its level texts.
    static const int width = [levelTexts] {
        const QFontMetricsF metrics(normalFont());
        QStringList texts;
        for (int channel = 1; channel <= kChannels; ++channel)
            texts << QString::number(channel);
        for (const QStaticText *level : *levelTexts)
            texts << level->text();
        return qMax(kMinTextWidth, widestText(metrics, texts));
    }();
    return width;
}
} // namespace

ChannelBarLevel::ChannelBarLevel(QList<QStaticText *> *levelTexts, unsigned short channel, QGraphicsItem *parent)
    : QGraphicsItem(parent)
    , m_channel(channel)
    , m_levelTexts(levelTexts)
    , m_normalFont(normalFont())
    , m_smallFont(smallFont())
{
    // Set first, because functionTextWidth() and setItemRects() below both work from it.
    m_valueWidth = textWidth(levelTexts);
    m_numberText.setTextFormat(Qt::PlainText);
    m_numberText.setText(QString::number(channel));
    m_numberText.prepare(QTransform(), m_normalFont);

    QTextOption centred(Qt::AlignHCenter | Qt::AlignVCenter);
    m_functionText.setTextFormat(Qt::PlainText);
    m_functionText.setTextWidth(functionTextWidth());
    m_functionText.setTextOption(centred);
    m_functionText.prepare(QTransform(), m_smallFont);

    m_lampText.setTextFormat(Qt::PlainText);
    m_lampText.setTextWidth(kLampTextWidth);
    m_lampText.setTextOption(QTextOption(Qt::AlignRight));
    setLampId(0);
    setItemRects();
}

ChannelBarLevel::~ChannelBarLevel() = default;

QRectF ChannelBarLevel::boundingRect() const
{
    return m_bounding;
}

// Lays out the cell for the current modes. Heights are negative because y grows downwards, and
// normalized() turns them into proper rectangles. Graph mode adds 16 pixels for the bar: with the
// function shown, the bounding top moves from -52 to -68. A bar in a scene needs
// prepareGeometryChange() before this, since m_bounding is what boundingRect() returns.
void ChannelBarLevel::setItemRects()
{
    // Origin at the bottom-left corner; the content lies above it.
    const qreal rows = m_graphMode ? 16 : 0;
    if (m_funcMode) {
        const int width = functionTextWidth();
        m_number = QRectF(3, -50 - rows, width, 16);
        // Ends where the function text ends: at width 55 the lamp text spans x 23 to 58, and the
        // frame closes at 59.
        m_lamp = QRectF(width + 3 - kLampTextWidth, -50 - rows, kLampTextWidth, 16);
        m_function = QRectF(3, -36 - rows, width, 16);
        m_value = QRectF(19, -17, m_valueWidth, 16);
        m_frame = QRectF(1, -1, width + 3, -50 - rows).normalized();
        m_bounding = QRectF(0, 0, width + 5, -52 - rows).normalized();
    } else {
        m_number = QRectF(3, -34 - rows, m_valueWidth, 16);
        m_lamp = QRectF();
        m_function = QRectF();
        m_value = QRectF(4, -17, m_valueWidth, 16);
        m_frame = QRectF(1, -1, m_valueWidth + 4, -34 - rows).normalized();
        m_bounding = QRectF(0, 0, m_valueWidth + 6, -36 - rows).normalized();
    }
}

// A level width of 50 gives 65, which puts the frame's right edge at 69, exactly where the level
// text ends.
int ChannelBarLevel::functionTextWidth() const
{
    // The level, at 19, stays inside the frame.
    return qMax(kFunctionTextWidth, m_valueWidth + 15);
}

// The bar stands on y = -3 and is 4 pixels high at level 0. Level 255 adds 255 / 8 = 31, which
// puts the top at -38.
QRectF ChannelBarLevel::levelBarRect() const
{
    // Up to the frame's right edge.
    const int x = m_funcMode ? 18 : 3;
    const int width = int(m_frame.right()) - x;
    const int height = 4 + m_barHeight;
    return QRectF(x, -3 - height, width, height);
}

QString ChannelBarLevel::levelText() const
{
    // Hexadecimal level 16 reads entry 1 * 256 + 16 = 272.
    return m_levelTexts->at(m_viewMode * kLevelsPerMode + m_level)->text();
}

// Must run before m_level takes v, since the difference between the two is what marks a change.
// Passing m_level itself recolours for a new mode with no change marked.
void ChannelBarLevel::setItemColors(unsigned char v)
{
    const bool changed = v != m_level;
    if (m_flickerMode) {
        if (changed) {
            m_changedDuringFlicker = true;
            m_fill.setColor(m_colors[FlickerBackground]);
        }
        // A level that has not moved since the capture keeps its colour; one that moved and came
        // back turns FlickerEqual. With reference 100, the levels 120, 90 and 100 give over, below
        // and equal.
        if (v > m_refLevel)
            m_valueColor = m_colors[FlickerOver];
        else if (v < m_refLevel)
            m_valueColor = m_colors[FlickerBelow];
        else if (m_changedDuringFlicker)
            m_valueColor = m_colors[FlickerEqual];
        return;
    }
    // The level serves as the alpha: 0 leaves the fill transparent, 255 gives the full bar colour.
    QColor alphaBar = m_colors[ChannelBar];
    alphaBar.setAlpha(v);
    if (!m_colorMode) {
        m_valueColor = m_colors[ChannelBar];
        m_fill.setColor(m_graphMode ? m_colors[ViewBackground] : alphaBar);
        return;
    }
    if (m_graphMode) {
        m_valueColor = m_colors[ChannelBar];
        m_fill.setColor(m_colors[ViewBackground]);
    } else {
        m_valueColor = m_colors[ChannelText];
        m_fill.setColor(alphaBar);
    }
    if (changed)
        m_valueColor = m_colors[ChannelMode];
}

// The previous level is compared too, so that the next equal value clears the change mark of
// colour mode. Going from 10 to 20 marks the change; a second 20 still differs from the previous
// 10 and recolours as unchanged; a third returns at once.
void ChannelBarLevel::setValue(unsigned char v)
{
    if (v == m_level && v == m_prevLevel)
        return;
    setItemColors(v);
    m_prevLevel = m_level;
    m_level = v;
    m_barHeight = v / 8;
}

void ChannelBarLevel::setViewMode(ViewMode mode)
{
    m_viewMode = mode;
    setItemColors(m_level);
    update();
}

void ChannelBarLevel::setColorMode(bool on)
{
    m_colorMode = on;
    setItemColors(m_level);
    update();
}

void ChannelBarLevel::setGraphMode(bool on)
{
    // Comes before the rectangles change, because the scene still needs the old boundingRect() to
    // update its index and clear the old area.
    prepareGeometryChange();
    m_graphMode = on;
    setItemRects();
    setItemColors(m_level);
    update();
}

// Needs no recolouring, as setItemColors() does not depend on m_funcMode.
void ChannelBarLevel::setFuncMode(bool on)
{
    prepareGeometryChange();
    m_funcMode = on;
    setItemRects();
}

// Switching on captures the present level as the reference, and the colours stay as they are until
// the level moves. Switching off restores the normal colours.
void ChannelBarLevel::setFlickerMode(bool on)
{
    m_flickerMode = on;
    if (on)
        m_refLevel = m_level;
    m_changedDuringFlicker = false;
    setItemColors(m_level);
    update();
}

void ChannelBarLevel::setColors(const QColor &viewBackground, const QColor &channelText,
                                const QColor &alternateChannel, const QColor &unpatchedChannel,
                                const QColor &channelBar, const QColor &channelMode, const QColor &flickerBackground,
                                const QColor &flickerOver, const QColor &flickerBelow, const QColor &flickerEqual)
{
    setColors(Colors{viewBackground, channelText, alternateChannel, unpatchedChannel, channelBar, channelMode,
                     flickerBackground, flickerOver, flickerBelow, flickerEqual});
}

// Only stores the set: paint() reads the outline and text colours from it directly, while the
// value and fill colours follow at the next setItemColors().
void ChannelBarLevel::setColors(const Colors &colors)
{
    m_colors = colors;
}

// Id 0 means unpatched and is drawn as a blank.
void ChannelBarLevel::setLampId(unsigned int id)
{
    m_lampId = id;
    m_lampText.setText(id == 0 ? QStringLiteral(" ") : QString::number(id));
    m_lampText.prepare(QTransform(), m_smallFont);
}

void ChannelBarLevel::setFunction(const QString &function)
{
    m_functionText.setText(function);
    m_functionText.prepare(QTransform(), m_smallFont);
}

void ChannelBarLevel::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    painter->setFont(m_normalFont);
    painter->setBrush(m_fill);

    QColor outline;
    if (m_lampId == 0) {
        outline = m_colors[UnpatchedChannel];
    } else {
        // Odd and even ids differ, so neighbouring fixtures stand apart: 3 takes ChannelText, 4
        // takes AlternateChannel.
        outline = (m_lampId % 2) ? m_colors[ChannelText] : m_colors[AlternateChannel];
        // A patched channel is drawn bright only while its fixture is selected.
        if (!m_selected)
            outline = outline.darker(kUnselectedDarker);
    }
    painter->setPen(outline);
    painter->drawRect(m_frame);

    painter->setBrush(QBrush(m_valueColor));
    if (m_graphMode) {
        painter->setPen(Qt::NoPen);
        painter->drawRect(levelBarRect());
    }
    painter->setPen(m_colors[ChannelText]);
    painter->drawStaticText(m_number.topLeft(), m_numberText);
    // In graph mode the bar carries the value colour and the text stays plain. Otherwise this pen
    // also colours the lamp and function texts drawn after it.
    if (!m_graphMode && (m_colorMode || m_flickerMode))
        painter->setPen(m_valueColor);
    painter->drawStaticText(m_value.topLeft(), *m_levelTexts->at(m_viewMode * kLevelsPerMode + m_level));
    if (m_funcMode) {
        painter->setFont(m_smallFont);
        painter->drawStaticText(m_lamp.topLeft(), m_lampText);
        painter->drawStaticText(m_function.topLeft(), m_functionText);
    }
    painter->restore();
}

void ChannelBarLevel::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    QMenu menu;
    QAction *decimal = menu.addAction(QObject::tr("Decimal"));
    QAction *hexadecimal = menu.addAction(QObject::tr("Hexadecimal"));
    QAction *percent = menu.addAction(QObject::tr("Percent"));
    menu.addSeparator();
    QAction *flicker = menu.addAction(QObject::tr("Flicker ") + (m_flickerMode ? QObject::tr("Off") : QObject::tr("On")));
    // Dismissing the menu returns null, which matches no action.
    QAction *chosen = menu.exec(event->screenPos());
    if (chosen == decimal)
        setViewMode(Decimal);
    else if (chosen == hexadecimal)
        setViewMode(Hexadecimal);
    else if (chosen == percent)
        setViewMode(Percent);
    else if (chosen == flicker)
        setFlickerMode(!m_flickerMode);
}
