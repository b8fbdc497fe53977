/*
 * Keeps a slider and a spin box on one value and reports it through sendValue. The slider is the
 * master: a change in the spin box reaches the outside only by moving the slider. The flash button
 * bypasses both and sends its level directly, so the slider still holds the value to return to on
 * release.
 */
#include "GeneratorControlFader.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Shared by slider, spin box and flash. The two ranges must agree: a spin box ending at 100 would
// clamp a slider value of 200 and pull the slider back to 100.
constexpr int MaxLevel = 255;
const char *const FlashIcon = ":/handle_icon/flash";
const char *const FlashDownIcon = ":/handle_icon/flash_down";
// The handle's negative side margins let it reach 12 px beyond the groove on both sides, so the
// image can be wider than the groove.
const char *const SliderStyle
    = "QSlider { background-color: none; }"
      "QSlider::groove:vertical { border: 1px solid #999999; margin: 2px 10px 2px 10px; }"
      "QSlider::handle:vertical { height: 52px; image: url(:/handle_icon/slider_normal); margin: 0px -12px 0px -12px; }"
      "QSlider::handle:vertical:disabled { image: url(:/handle_icon/slider_disabled); }";

// Returns a new item per call because the layout it is added to takes ownership. One on either
// side keeps a widget centred.
QSpacerItem *spacer()
{
    return new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
}
} // namespace

GeneratorControlFader::GeneratorControlFader(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GeneratorControlFader"));
    resize(68, 290);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setContentsMargins(0, 0, 0, 0);
    m_box = new QGroupBox(this);
    m_box->setObjectName(QStringLiteral("channelBox"));
    outer->addWidget(m_box);

    auto *inner = new QVBoxLayout(m_box);
    inner->setObjectName(QStringLiteral("verticalLayout"));
    inner->setSpacing(3);
    inner->setContentsMargins(0, 0, 0, 0);
    auto *sliderRow = new QHBoxLayout;
    sliderRow->setObjectName(QStringLiteral("horizontalLayout"));
    m_slider = new QSlider(Qt::Vertical, m_box);
    m_slider->setObjectName(QStringLiteral("channelSlider"));
    m_slider->setRange(0, MaxLevel);
    m_slider->setMinimumSize(24, 60);
    m_slider->setStyleSheet(QLatin1String(SliderStyle));
    sliderRow->addItem(spacer());
    sliderRow->addWidget(m_slider);
    sliderRow->addItem(spacer());
    inner->addLayout(sliderRow);
    m_spinBox = new QSpinBox(m_box);
    m_spinBox->setObjectName(QStringLiteral("channelSpinBox"));
    m_spinBox->setRange(0, MaxLevel);
    m_spinBox->setMinimumWidth(60);
    inner->addWidget(m_spinBox);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_flashButton = new QToolButton(m_box);
    m_flashButton->setObjectName(QStringLiteral("channelButton"));
    m_flashButton->setText(QStringLiteral("..."));
    m_flashButton->setIcon(QIcon(QLatin1String(FlashIcon)));
    m_flashButton->setIconSize(QSize(30, 41));
    buttonRow->addItem(spacer());
    buttonRow->addWidget(m_flashButton);
    buttonRow->addItem(spacer());
    inner->addLayout(buttonRow);

    // The two controls drive each other without looping, since setValue() with the current value
    // emits nothing.
    connect(m_slider, &QSlider::valueChanged, m_spinBox, &QSpinBox::setValue);
    connect(m_spinBox, QOverload<int>::of(&QSpinBox::valueChanged), m_slider, &QSlider::setValue);
    connect(m_flashButton, &QToolButton::pressed, this, &GeneratorControlFader::flashButtonPressed);
    connect(m_flashButton, &QToolButton::released, this, &GeneratorControlFader::flashButtonReleased);
    // Only the slider is connected here; connecting the spin box too would report one change
    // twice. As this comes after the link to the spin box, both controls already agree when
    // sendValue goes out.
    connect(m_slider, &QSlider::valueChanged, this, &GeneratorControlFader::channelValueChanged);
}

void GeneratorControlFader::channelValueChanged(int value)
{
    emit sendValue(value);
}

// Sends 255 without moving the slider or the spin box.
void GeneratorControlFader::flashButtonPressed()
{
    emit sendValue(MaxLevel);
    m_flashButton->setIcon(QIcon(QLatin1String(FlashDownIcon)));
}

void GeneratorControlFader::flashButtonReleased()
{
    // Returns to the slider's present value: with the slider at 80, a press and release sends 255
    // and then 80.
    emit sendValue(m_slider->value());
    m_flashButton->setIcon(QIcon(QLatin1String(FlashIcon)));
}

// Writes the same group box title as setChannelName, so the later call of the two wins.
void GeneratorControlFader::setChannelNo(int number)
{
    m_box->setTitle(QString::number(number));
}

void GeneratorControlFader::setChannelName(const QString &text)
{
    m_box->setTitle(text);
}

// Acts like a move by hand: the spin box follows and sendValue is emitted. The slider limits the
// value to 0 to 255, so 300 becomes 255, and a value it already has sends nothing.
void GeneratorControlFader::setChannelValue(int value)
{
    m_slider->setValue(value);
}
