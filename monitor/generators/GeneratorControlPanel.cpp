/*
 * Shows a generator's 512 levels on a bank of 24 reusable faders and passes edits back to the
 * generator. m_levels is the working copy. A page change reloads the faders from it, and a moved
 * fader writes one byte into it. Presets and the clear button replace it whole, then refresh the
 * visible page. Each such edit ends in handOver(), which offers the complete array to the
 * generator. The levels are read from the generator on construction and written back on
 * destruction, so they survive the panel being closed.
 */
#include "GeneratorControlPanel.h"

#include "GeneratorControlFader.h"
#include "GeneratorControls.h"
#include "GlobalVar.h"
#include "LampPatchChannel.h"
#include "OutputPort.h"
#include "ShowData.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
constexpr int FadersPerRow = 12;
constexpr int Slots = GeneratorControls::Slots;
} // namespace

// The signal connections and the first page load come last because pageChanged() needs the faders
// and m_levels to be ready.
GeneratorControlPanel::GeneratorControlPanel(GeneratorControls *generator, QWidget *parent)
    : QWidget(parent)
    , m_generator(generator)
    , m_levels(generator->getPanelLevels())
    , m_presetA(Slots, '\0')
    , m_presetB(Slots, '\0')
{
    setObjectName(QStringLiteral("GeneratorControlPanel"));
    resize(707, 331);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(3);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(3);
    auto *pageLabel = new QLabel(tr("Page:"), this);
    pageLabel->setObjectName(QStringLiteral("label_2"));
    row->addWidget(pageLabel);
    m_pageBox = new QComboBox(this);
    m_pageBox->setObjectName(QStringLiteral("pageBox"));
    row->addWidget(m_pageBox);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_clearButton = new QPushButton(tr("Clear ALL"), this);
    m_clearButton->setObjectName(QStringLiteral("clearButton"));
    row->addWidget(m_clearButton);
    auto *presetLabel = new QLabel(tr("Preset:"), this);
    presetLabel->setObjectName(QStringLiteral("label"));
    row->addWidget(presetLabel);
    m_buttonA = new QPushButton(tr("A"), this);
    m_buttonA->setObjectName(QStringLiteral("buttonA"));
    row->addWidget(m_buttonA);
    m_buttonB = new QPushButton(tr("B"), this);
    m_buttonB->setObjectName(QStringLiteral("buttonB"));
    row->addWidget(m_buttonB);
    layout->addLayout(row);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(3);
    for (int k = 0; k < FadersPerPage; ++k) {
        auto *fader = new GeneratorControlFader(this);
        connect(fader, &GeneratorControlFader::sendValue, this, &GeneratorControlPanel::valueSet);
        fader->setChannelNo(k + 1);
        m_faders.append(fader);
        // Faders fill the grid row by row, twelve to a row: k = 13 lands in row 1, column 1.
        grid->addWidget(fader, k / FadersPerRow, k % FadersPerRow);
    }
    layout->addLayout(grid);

    for (int first = 1, page = 0; first <= Slots; first += FadersPerPage, ++page) {
        // The last page is cut at 512. Page index 21 starts at 505, and 505 + 24 is not below 512,
        // so its label reads 505-512.
        const int last = first + FadersPerPage < Slots ? first + FadersPerPage - 1 : Slots;
        m_pageBox->addItem(QStringLiteral("%1-%2").arg(first).arg(last), page);
    }
    connect(m_buttonA, &QPushButton::clicked, this, &GeneratorControlPanel::buttonAClicked);
    connect(m_buttonB, &QPushButton::clicked, this, &GeneratorControlPanel::buttonBClicked);
    connect(m_clearButton, &QPushButton::clicked, this, &GeneratorControlPanel::clearBuffer);
    // Connected only after the box is filled, because adding the first item already changes the
    // current index. The first page is loaded by the explicit call below instead.
    connect(m_pageBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &GeneratorControlPanel::pageChanged);
    pageChanged(0);
}

// The two presets are not written back; they end with the panel.
GeneratorControlPanel::~GeneratorControlPanel()
{
    m_generator->setPanelLevels(m_levels);
}

void GeneratorControlPanel::pageChanged(int page)
{
    // The port key holds the protocol in the upper 32 bits and the universe in the lower 32, so
    // protocol value 1 with universe 3 gives 0x100000003.
    const quint64 key = (quint64(quint32(m_generator->getProtocol())) << 32) | m_generator->getRangeStart();
    const OutputPort *port = GlobalVar::instance()->showData()->getOutputPort(key);
    // Over several universes one slot may belong to different lamps, so patch names are used only
    // when start and stop are equal.
    const bool singleUniverse = m_generator->getRangeStart() == m_generator->getRangeStop();
    for (int k = 0; k < m_faders.size(); ++k) {
        GeneratorControlFader *fader = m_faders.at(k);
        const int slot = page * FadersPerPage + k;
        // The last page has 8 slots (504 to 511), so its remaining 16 faders are hidden.
        if (slot >= Slots) {
            fader->setChannelValue(0);
            fader->hide();
            continue;
        }
        // The bytes are stored as char, which may be signed; without the cast a level of 200 could
        // arrive as -56.
        fader->setChannelValue(quint8(m_levels.at(slot)));
        fader->show();
        const LampPatchChannel *patched = port && singleUniverse ? port->getLampPatchChannel(quint16(slot)) : nullptr;
        if (patched && patched->lampChannelItem)
            fader->setChannelName(
                QStringLiteral("%1 %2").arg(slot + 1).arg(patched->lampChannelItem->getSemantic(patched->byteNo)));
        else
            fader->setChannelNo(slot + 1);
    }
}

// Finds the slot from the fader that sent the signal, so a direct call with no such sender changes
// nothing.
void GeneratorControlPanel::valueSet(int value)
{
    const int k = m_faders.indexOf(qobject_cast<GeneratorControlFader *>(sender()));
    if (k < 0)
        return;
    // Page index 2 and fader 5 give slot 53. An index of -1, meaning no page is selected, counts
    // as page 0.
    const int slot = qMax(0, m_pageBox->currentIndex()) * FadersPerPage + k;
    if (slot >= Slots)
        return;
    m_levels[slot] = char(quint8(value));
    handOver();
}

void GeneratorControlPanel::handOver()
{
    // Taken only while the generator plays Control: a fader never
    // overwrites another function's pattern.
    m_generator->handOverControlLevels(m_levels);
}

// With Ctrl held the current levels are stored in the preset; otherwise the preset replaces them.
// A preset that was never stored holds 512 zeros, so recalling it blacks out the panel.
void GeneratorControlPanel::presetClicked(QByteArray *preset)
{
    if (QApplication::keyboardModifiers() & Qt::ControlModifier)
        *preset = m_levels;
    else
        m_levels = *preset;
    // The faders do not follow m_levels by themselves, so the visible page is reloaded after a
    // recall.
    pageChanged(m_pageBox->currentIndex());
    handOver();
}

void GeneratorControlPanel::buttonAClicked()
{
    presetClicked(&m_presetA);
}

void GeneratorControlPanel::buttonBClicked()
{
    presetClicked(&m_presetB);
}

// Clears all 512 levels, including those on hidden pages, but leaves both presets alone.
void GeneratorControlPanel::clearBuffer()
{
    m_levels.fill('\0', Slots);
    pageChanged(m_pageBox->currentIndex());
    handOver();
}
