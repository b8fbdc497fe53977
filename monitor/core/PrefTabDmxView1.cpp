/*
 * Connects a preferences page to stored settings for a DMX view. init loads the settings into the
 * widgets, the user edits the widgets alone, and settingsApply writes them back, while
 * settingsCancel loads them again. Colours have no widget of their own: each tool button carries
 * its colour as a dynamic property, and colorKeys ties the buttons to their preference keys for
 * both loading and saving.
 */
#include "PrefTabDmxView1.h"

#include "Prompt.h"
#include "ui_PrefTabDmxView1.h"

#include <QColorDialog>

namespace {
// The colour is kept under this property because the style sheet only displays it; buttonColor
// reads it back from here.
const char *const kColorProperty = "tessaraColor";

const QString kDockable = QStringLiteral("dockableDmxView");
const QString kShowBars = QStringLiteral("showBars");
const QString kShowFunction = QStringLiteral("showFunction");
const QString kAlign = QStringLiteral("alignVal");
const QString kOffset = QStringLiteral("offsetVal");
const QString kRefreshSync = QStringLiteral("refreshSync");
const QString kRefreshFps = QStringLiteral("refreshFps");
const QString kOpenGL = QStringLiteral("openGL");

// Accepts a stored QColor or text that QColor can parse, such as "#ffa500". Anything else, an
// empty variant included, gives an invalid colour, which setButtonColor shows as unset.
QColor toColor(const QVariant &value)
{
    if (value.userType() == QMetaType::QColor)
        return value.value<QColor>();
    if (value.canConvert<QString>())
        return QColor(value.toString());
    return QColor();
}
} // namespace

PrefTabDmxView1::PrefTabDmxView1(const QString &title, QWidget *parent)
    : PreferenceTabWidget(title, QStringLiteral("DmxViewPref"), parent)
    , m_ui(new Ui::PrefTabDmxView1)
{
    // Creates the widgets, so it must come before every other use of m_ui here.
    m_ui->setupUi(this);
    // Set before init loads a value, since a spin box clamps to the range it has at that time.
    m_ui->spinBoxFps->setRange(MinRefreshFps, MaxRefreshFps);
    connect(m_ui->backgroundColorButton, &QToolButton::clicked, this, &PrefTabDmxView1::changeBackgroundColor);
    connect(m_ui->channelTextColorButton, &QToolButton::clicked, this, &PrefTabDmxView1::changeChannelTextColor);
    connect(m_ui->alternateColorButton, &QToolButton::clicked, this, &PrefTabDmxView1::changeAlternateChannelColor);
    connect(m_ui->unpatchedColorButton, &QToolButton::clicked, this, &PrefTabDmxView1::changeUnpatchedChannelColor);
    connect(m_ui->channelModeColorButton, &QToolButton::clicked, this, &PrefTabDmxView1::changeChannelModeColor);
    connect(m_ui->channelBarColorButton, &QToolButton::clicked, this, &PrefTabDmxView1::changeChannelBarColor);
    connect(m_ui->flickerBackgroundColorButton, &QToolButton::clicked, this,
            &PrefTabDmxView1::changeFlickerBackgroundColor);
    connect(m_ui->flickerOverColorButton, &QToolButton::clicked, this, &PrefTabDmxView1::changeFlickerOverColor);
    connect(m_ui->flickerBelowColorButton, &QToolButton::clicked, this, &PrefTabDmxView1::changeFlickerBelowColor);
    connect(m_ui->flickerEqualColorButton, &QToolButton::clicked, this, &PrefTabDmxView1::changeFlickerEqualColor);
    // clicked comes from the user and not from setChecked, so init has to set the spin box state
    // itself.
    connect(m_ui->checkBoxSync, &QCheckBox::clicked, this, &PrefTabDmxView1::refreshStateChanged);
}

PrefTabDmxView1::~PrefTabDmxView1()
{
    delete m_ui;
}

// init and settingsApply both walk this table, so an entry added here is loaded and saved alike.
// Its default in setDefaults and its click connection in the constructor are separate and must be
// added by hand.
QList<PrefTabDmxView1::ColorKey> PrefTabDmxView1::colorKeys() const
{
    // In the order of the page's key table.
    return {
        {"viewBackground", m_ui->backgroundColorButton},
        {"channelTextColor", m_ui->channelTextColorButton},
        {"alternateChannelColor", m_ui->alternateColorButton},
        {"unpatchedChannelColor", m_ui->unpatchedColorButton},
        {"channelBarColor", m_ui->channelBarColorButton},
        {"channelModeColor", m_ui->channelModeColorButton},
        {"flickerBackgroundColor", m_ui->flickerBackgroundColorButton},
        {"flickerOverColor", m_ui->flickerOverColorButton},
        {"flickerBelowColor", m_ui->flickerBelowColorButton},
        {"flickerEqualColor", m_ui->flickerEqualColorButton},
    };
}

// A button without a valid stored colour falls back to its palette's window colour, so the chooser
// has a colour to start from.
QColor PrefTabDmxView1::buttonColor(const QToolButton *button)
{
    const QColor color = button->property(kColorProperty).value<QColor>();
    if (color.isValid())
        return color;
    return button->palette().color(QPalette::Window);
}

// Sets the property and the style sheet together, so that what is shown matches what settingsApply
// will save. A solid border marks a set colour, a dotted one an unset colour.
void PrefTabDmxView1::setButtonColor(QToolButton *button, const QColor &color)
{
    if (color.isValid()) {
        // Going through rgb drops the alpha: half-transparent (255, 165, 0) is stored opaque and
        // shown as "#ffa500".
        const QColor opaque = color.rgb();
        button->setProperty(kColorProperty, opaque);
        // The 32 blanks mean nothing to the style sheet parser, but they are part of the string
        // that styleSheet() returns.
        button->setStyleSheet(QStringLiteral("border: 2px solid black; border-radius: 2px;")
                              + QString(32, QLatin1Char(' ')) + QStringLiteral("background:") + opaque.name());
    } else {
        // An invalid colour overwrites the earlier one, so buttonColor goes back to the palette.
        button->setProperty(kColorProperty, QColor());
        button->setStyleSheet(QStringLiteral("border: 2px dotted black; border-radius: 2px;"));
    }
}

// Changes the button only; the preference keeps its old value until settingsApply. A dismissed
// dialog leaves the button as it was.
void PrefTabDmxView1::changeToolButtonColor(QToolButton *button)
{
    QColorDialog chooser(buttonColor(button));
    chooser.setObjectName(QStringLiteral("colorChooser"));
    if (Prompt::exec(&chooser) != QDialog::Accepted)
        return;
    const QColor chosen = chooser.currentColor();
    if (chosen.isValid())
        setButtonColor(button, chosen);
}

// One slot per button, since the clicked signal does not say which button sent it.
void PrefTabDmxView1::changeBackgroundColor() { changeToolButtonColor(m_ui->backgroundColorButton); }
void PrefTabDmxView1::changeChannelTextColor() { changeToolButtonColor(m_ui->channelTextColorButton); }
void PrefTabDmxView1::changeAlternateChannelColor() { changeToolButtonColor(m_ui->alternateColorButton); }
void PrefTabDmxView1::changeUnpatchedChannelColor() { changeToolButtonColor(m_ui->unpatchedColorButton); }
void PrefTabDmxView1::changeChannelModeColor() { changeToolButtonColor(m_ui->channelModeColorButton); }
void PrefTabDmxView1::changeChannelBarColor() { changeToolButtonColor(m_ui->channelBarColorButton); }
void PrefTabDmxView1::changeFlickerBackgroundColor() { changeToolButtonColor(m_ui->flickerBackgroundColorButton); }
void PrefTabDmxView1::changeFlickerOverColor() { changeToolButtonColor(m_ui->flickerOverColorButton); }
void PrefTabDmxView1::changeFlickerBelowColor() { changeToolButtonColor(m_ui->flickerBelowColorButton); }
void PrefTabDmxView1::changeFlickerEqualColor() { changeToolButtonColor(m_ui->flickerEqualColorButton); }

void PrefTabDmxView1::refreshStateChanged(bool checked)
{
    // A fixed rate has no use while refresh follows the sync option, so the two controls exclude
    // each other.
    m_ui->spinBoxFps->setEnabled(!checked);
}

// The colour keys are spelled out again here and must match those in colorKeys, or a button would
// load a key that has no default.
void PrefTabDmxView1::setDefaults()
{
    setPrefDefault(kDockable, false);
    setPrefDefault(kShowBars, false);
    setPrefDefault(kShowFunction, false);
    setPrefDefault(kAlign, 12);
    setPrefDefault(kOffset, 0);
    setPrefDefault(QStringLiteral("viewBackground"), QColor(0x66, 0x66, 0x66));
    setPrefDefault(QStringLiteral("channelTextColor"), QColor(0xff, 0xff, 0xff));
    setPrefDefault(QStringLiteral("alternateChannelColor"), QColor(Qt::yellow));
    setPrefDefault(QStringLiteral("unpatchedChannelColor"), QColor(Qt::black));
    setPrefDefault(QStringLiteral("channelBarColor"), QColor(0xff, 0xa5, 0x00));
    setPrefDefault(QStringLiteral("channelModeColor"), QColor(0xff, 0x00, 0x00));
    setPrefDefault(QStringLiteral("flickerBackgroundColor"), QColor(0xaf, 0xc0, 0xe9));
    setPrefDefault(QStringLiteral("flickerOverColor"), QColor(0x33, 0x66, 0x00));
    setPrefDefault(QStringLiteral("flickerBelowColor"), QColor(0x15, 0x2d, 0x46));
    setPrefDefault(QStringLiteral("flickerEqualColor"), QColor(0xff, 0x00, 0x00));
    setPrefDefault(kRefreshSync, false);
    setPrefDefault(kRefreshFps, 20);
    setPrefDefault(kOpenGL, false);
}

// Overwrites every control from the preferences, so edits not yet applied are lost; settingsCancel
// relies on this.
void PrefTabDmxView1::init()
{
    m_ui->dockDmxCheckBox->setChecked(getPref(kDockable).toBool());
    m_ui->checkBoxShowBars->setChecked(getPref(kShowBars).toBool());
    m_ui->checkBoxShowFunction->setChecked(getPref(kShowFunction).toBool());
    m_ui->spinBoxAlign->setValue(getPref(kAlign).toInt());
    m_ui->spinBoxOffset->setValue(getPref(kOffset).toInt());
    // A value that is not a colour leaves its button dotted and does not stop the loading.
    for (const ColorKey &entry : colorKeys())
        setButtonColor(entry.button, toColor(getPref(QLatin1String(entry.key))));
    m_ui->checkBoxSync->setChecked(getPref(kRefreshSync).toBool());
    // Repeats the rule of refreshStateChanged, which setChecked does not trigger.
    m_ui->spinBoxFps->setEnabled(!m_ui->checkBoxSync->isChecked());
    // A stored rate outside MinRefreshFps to MaxRefreshFps is clamped by the spin box, and the
    // next settingsApply saves the clamped value.
    m_ui->spinBoxFps->setValue(getPref(kRefreshFps).toInt());
    m_ui->openGLCheckBox->setChecked(getPref(kOpenGL).toBool());
}

void PrefTabDmxView1::settingsApply()
{
    setPref(kDockable, m_ui->dockDmxCheckBox->isChecked());
    setPref(kShowBars, m_ui->checkBoxShowBars->isChecked());
    setPref(kShowFunction, m_ui->checkBoxShowFunction->isChecked());
    setPref(kAlign, m_ui->spinBoxAlign->value());
    setPref(kOffset, m_ui->spinBoxOffset->value());
    // For an unset button buttonColor returns the palette colour, so applying stores that as a
    // real colour and the button loads as set next time.
    for (const ColorKey &entry : colorKeys())
        setPref(QLatin1String(entry.key), buttonColor(entry.button));
    setPref(kRefreshSync, m_ui->checkBoxSync->isChecked());
    // Saved even while the spin box is disabled, so the chosen rate is still there when sync is
    // turned off.
    setPref(kRefreshFps, m_ui->spinBoxFps->value());
    setPref(kOpenGL, m_ui->openGLCheckBox->isChecked());
}

// Nothing was written while editing, so loading the stored values again is enough to undo the
// edits.
void PrefTabDmxView1::settingsCancel()
{
    init();
}
