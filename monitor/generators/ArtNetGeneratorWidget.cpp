/*
 * Advances four of six prepared ArtDmx frames on a timer tick and emits one for each enabled row
 * of a table. The table itself holds the settings: the row index is the port address, the combo
 * index picks the frame and the check box decides whether the row is sent. Rows with the same mode
 * share one frame, so their patterns run in phase. The constructor fills the table and the frames
 * before it connects the signals; later clicks change the timer or the cell widgets, and the next
 * tick reads the result.
 */
#include "ArtNetGeneratorWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <cstring>

namespace {
// The pair loops below write index i + 1 and incrementBlock splits this in half, so it must stay
// even and must not exceed the size of Data.
constexpr int Slots = 512;
constexpr int RowHeight = 17;
// Only UniverseColumn holds table items. The other two hold cell widgets, reached by qobject_cast,
// and selectedRows sees a row only through its universe item.
enum Column { UniverseColumn = 0, ModeColumn = 1, EnableColumn = 2 };
} // namespace

ArtNetGeneratorWidget::ArtNetGeneratorWidget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(QStringLiteral("ArtNetGenerator"));
    resize(400, 300);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("hboxLayout"));
    row->setSpacing(4);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *fpsRow = new QHBoxLayout;
    fpsRow->setSpacing(4);
    m_fpsLabel = new QLabel(tr("FPS"), this);
    m_fpsLabel->setObjectName(QStringLiteral("label"));
    fpsRow->addWidget(m_fpsLabel);
    m_fpsBox = new QSpinBox(this);
    m_fpsBox->setObjectName(QStringLiteral("framrateSpinBox"));
    m_fpsBox->setRange(1, MaxFps);
    m_fpsBox->setValue(DefaultFps);
    fpsRow->addWidget(m_fpsBox);
    row->addLayout(fpsRow);
    m_runButton = new QPushButton(tr("Run"), this);
    m_runButton->setObjectName(QStringLiteral("runButton"));
    m_runButton->setCheckable(true);
    row->addWidget(m_runButton);
    m_disableButton = new QPushButton(tr("Disable All"), this);
    m_disableButton->setObjectName(QStringLiteral("disableButton"));
    row->addWidget(m_disableButton);
    layout->addLayout(row);
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("universeTableWidget"));
    // The columns must exist before initUniverseTable puts items and widgets into them.
    m_table->setColumnCount(3);
    m_table->setHorizontalHeaderLabels({ tr("Universe"), tr("Mode"), tr("Enable") });
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_table->setMinimumSize(0, 0);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->setDefaultSectionSize(RowHeight);
    layout->addWidget(m_table);

    initUniverseTable();
    initArtDmx();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Without this policy the table would not emit customContextMenuRequested, which
    // makeConnections ties to the menu.
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    makeConnections();
    m_counter = 0;
}

ArtNetGeneratorWidget::~ArtNetGeneratorWidget()
{
    m_timer.stop();
}

void ArtNetGeneratorWidget::initUniverseTable()
{
    m_table->setRowCount(Universes);
    m_table->verticalHeader()->hide();
    // The order must match DMXMODE, because the combo index is used directly as the index into
    // m_frames.
    const QStringList modes { tr("Ramp"), tr("Alternate"), tr("Step"), tr("Zero"), tr("Full"), tr("Block") };
    for (int i = 0; i < Universes; ++i) {
        // The universe in decimal, padded with spaces to three places, then in hex: row 26 reads "
        // 26 (0x1a)".
        auto *item = new QTableWidgetItem(
            QStringLiteral("%1 (0x%2)").arg(i, 3, 10, QLatin1Char(' ')).arg(i, 2, 16, QLatin1Char('0')));
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        m_table->setItem(i, UniverseColumn, item);
        // The table takes ownership of both cell widgets. A freshly filled combo box stands at
        // index 0 and a new check box is clear, so a row starts as Ramp and disabled.
        auto *combo = new QComboBox;
        combo->addItems(modes);
        m_table->setCellWidget(i, ModeColumn, combo);
        m_table->setCellWidget(i, EnableColumn, new QCheckBox);
    }
}

// Puts the frames back to their starting patterns without touching m_counter. Zero and Block get
// no data of their own here: Zero keeps what makeRecord delivers, and incrementBlock overwrites
// Block before it is sent.
void ArtNetGeneratorWidget::initArtDmx()
{
    for (ArtDmx &dmx : m_frames) {
        dmx = ArtNet::makeRecord<ArtDmx>(ArtNet::OpDmx);
        dmx.setLength(Slots);
    }
    // The ramp runs twice through the 512 slots: slot 255 holds 255, slot 256 holds 0 again and
    // slot 300 holds 44. Alternate starts with even slots at 0 and odd slots at 255.
    for (int k = 0; k < Slots; ++k) {
        m_frames[Ramp].Data[k] = quint8(k % 256);
        m_frames[Alternate].Data[k] = (k % 2) ? 255 : 0;
    }
    // The single lit slot that incrementStep moves along; without it that method would find
    // nothing to move.
    m_frames[Step].Data[0] = 255;
    std::memset(m_frames[Full].Data, 255, Slots);
}

// Called after the spin box has its range and default value, so setting those does not reach
// framrateChanged, which starts the timer.
void ArtNetGeneratorWidget::makeConnections()
{
    connect(m_runButton, &QPushButton::clicked, this, &ArtNetGeneratorWidget::runClicked);
    connect(m_disableButton, &QPushButton::clicked, this, &ArtNetGeneratorWidget::disableClicked);
    connect(m_fpsBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &ArtNetGeneratorWidget::framrateChanged);
    connect(m_table, &QWidget::customContextMenuRequested, this, &ArtNetGeneratorWidget::handleContextMenu);
}

void ArtNetGeneratorWidget::startTimer(int fps)
{
    // Whole milliseconds, rounded down: 36 fps gives 27 ms and 44 fps gives 22 ms. The lower bound
    // of 1 keeps a zero or negative rate from dividing by zero or giving a negative interval.
    m_interval = 1000 / qMax(1, fps);
    m_timer.start(m_interval, this);
}

void ArtNetGeneratorWidget::runClicked()
{
    // The button is checkable and clicked arrives after the toggle, so isChecked() is already the
    // new state. Changing the button with setChecked() emits no clicked and leaves the timer
    // alone.
    if (m_runButton->isChecked())
        startTimer(m_fpsBox->value());
    else
        m_timer.stop();
}

void ArtNetGeneratorWidget::framrateChanged(int fps)
{
    m_timer.stop();
    startTimer(fps);
}

// A row outside the table or without a check box counts as disabled.
bool ArtNetGeneratorWidget::rowEnabled(int row) const
{
    const auto *box = qobject_cast<QCheckBox *>(m_table->cellWidget(row, EnableColumn));
    return box && box->isChecked();
}

void ArtNetGeneratorWidget::setRowEnabled(int row, bool on)
{
    if (auto *box = qobject_cast<QCheckBox *>(m_table->cellWidget(row, EnableColumn)))
        box->setChecked(on);
}

// The combo index, equal to a DMXMODE value, or -1 when the row has no combo box; sendTimedOut
// skips such a row.
int ArtNetGeneratorWidget::rowMode(int row) const
{
    const auto *combo = qobject_cast<QComboBox *>(m_table->cellWidget(row, ModeColumn));
    return combo ? combo->currentIndex() : -1;
}

// Clears the check boxes only. The timer and the chosen modes stay, so the patterns keep advancing
// while nothing is sent.
void ArtNetGeneratorWidget::disableClicked()
{
    for (int row = 0; row < Universes; ++row)
        setRowEnabled(row, false);
}

void ArtNetGeneratorWidget::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timer.timerId())
        sendTimedOut();
}

// Relies on quint8 wrapping from 255 to 0: after n ticks slot k holds (k + n) % 256, so the ramp
// appears to travel towards lower slots.
void ArtNetGeneratorWidget::incrementRamp()
{
    for (quint8 &b : m_frames[Ramp].Data)
        ++b;
}

// Even slots rise while odd slots fall, so a pair keeps the sum 255: 0/255, 1/254, up to 255/0,
// after which both wrap back to 0/255.
void ArtNetGeneratorWidget::incrementAlternate()
{
    quint8 *d = m_frames[Alternate].Data;
    for (int i = 0; i < Slots; i += 2) {
        ++d[i];
        --d[i + 1];
    }
}

// Moves the lit slot one place up by searching for it in the frame, which serves as the only
// record of its position. A full round takes 512 ticks.
void ArtNetGeneratorWidget::incrementStep()
{
    quint8 *d = m_frames[Step].Data;
    for (int i = 0; i < Slots; i += 2) {
        // The odd slot before this pair; for the first pair it is slot 511, which closes the ring
        // back to slot 0.
        const int p = i == 0 ? Slots - 1 : i - 1;
        if (d[p] == 255) {
            d[p] = 0;
            d[i] = 255;
            // Stop after one move, or a later pair would find the slot just lit and carry it
            // further in the same tick. With slot 1 lit, the pass at i = 2 lights slot 2 and ends.
            return;
        }
        if (d[i] == 255) {
            d[i] = 0;
            d[i + 1] = 255;
            return;
        }
    }
}

// Picks one of four pictures from the counter: dark, first half full, second half full, full. The
// counter wraps at 256, a multiple of 4, so the sequence runs on without a jump.
void ArtNetGeneratorWidget::incrementBlock()
{
    quint8 *d = m_frames[Block].Data;
    const int half = Slots / 2;
    switch (m_counter % 4) {
    case 0:
        std::memset(d, 0, Slots);
        break;
    case 1:
        std::memset(d, 255, half);
        std::memset(d + half, 0, half);
        break;
    case 2:
        std::memset(d, 0, half);
        std::memset(d + half, 255, half);
        break;
    default:
        std::memset(d, 255, Slots);
        break;
    }
}

// One tick: advances the patterns even when no row is enabled, then emits the enabled rows in
// ascending order.
void ArtNetGeneratorWidget::sendTimedOut()
{
    // Counted before the frames change, so the first tick after construction sends the first-half
    // block, and a ramp whose slot 0 is 1 and not 0.
    ++m_counter;
    incrementRamp();
    incrementAlternate();
    incrementStep();
    incrementBlock();
    for (int row = 0; row < Universes; ++row) {
        if (!rowEnabled(row))
            continue;
        const int m = rowMode(row);
        // Keeps the index inside m_frames, also for the -1 of a missing combo box.
        if (m < 0 || m >= ModeCount)
            continue;
        // The frame is shared, not copied, so the address must be set again for each row just
        // before the emit. Afterwards it keeps the address of the last row sent with this mode.
        ArtDmx &dmx = m_frames[size_t(m)];
        dmx.setPortAddress(quint16(row));
        emit sendArtDmx(dmx, QHostAddress());
    }
}

// Ignores the position passed in, which is relative to the widget, and opens at the cursor in the
// global coordinates exec() expects. The chosen slot runs before exec() returns, and the menu with
// its actions is gone when the method ends.
void ArtNetGeneratorWidget::handleContextMenu(const QPoint &)
{
    QMenu menu(this);
    QMenu *state = menu.addMenu(tr("State"));
    connect(state->addAction(tr("Enable")), &QAction::triggered, this, &ArtNetGeneratorWidget::setSelectionEnabled);
    connect(state->addAction(tr("Disable")), &QAction::triggered, this, &ArtNetGeneratorWidget::setSelectionDisabled);
    QMenu *modes = menu.addMenu(tr("Mode"));
    connect(modes->addAction(tr("Ramp")), &QAction::triggered, this, &ArtNetGeneratorWidget::setModeToRamp);
    connect(modes->addAction(tr("Alternate")), &QAction::triggered, this, &ArtNetGeneratorWidget::setModeToAlternate);
    connect(modes->addAction(tr("Step")), &QAction::triggered, this, &ArtNetGeneratorWidget::setModeToStep);
    connect(modes->addAction(tr("Zero")), &QAction::triggered, this, &ArtNetGeneratorWidget::setModeToZero);
    connect(modes->addAction(tr("Full")), &QAction::triggered, this, &ArtNetGeneratorWidget::setModeToFull);
    connect(modes->addAction(tr("Block")), &QAction::triggered, this, &ArtNetGeneratorWidget::setModeToBlock);
    menu.exec(QCursor::pos());
}

QList<int> ArtNetGeneratorWidget::selectedRows() const
{
    QList<int> rows;
    const QList<QTableWidgetItem *> items = m_table->selectedItems();
    for (const QTableWidgetItem *item : items) {
        // Keeps a row from being listed twice should more of its cells ever hold items.
        if (!rows.contains(item->row()))
            rows.append(item->row());
    }
    return rows;
}

void ArtNetGeneratorWidget::setSelectionEnableState(bool on)
{
    const QList<int> rows = selectedRows();
    for (int row : rows)
        setRowEnabled(row, on);
}

// Changes only the combo boxes of the selected rows; the new pattern goes out with the next tick,
// joining at the phase its frame has reached.
void ArtNetGeneratorWidget::setMode(DMXMODE mode)
{
    const QList<int> rows = selectedRows();
    for (int row : rows) {
        if (auto *combo = qobject_cast<QComboBox *>(m_table->cellWidget(row, ModeColumn)))
            combo->setCurrentIndex(mode);
    }
}

// The slots from here on take no argument, so the checked flag that QAction::triggered carries is
// dropped and cannot be mistaken for the state or mode to set.
void ArtNetGeneratorWidget::setSelectionEnabled()
{
    setSelectionEnableState(true);
}
void ArtNetGeneratorWidget::setSelectionDisabled()
{
    setSelectionEnableState(false);
}
void ArtNetGeneratorWidget::setModeToRamp()
{
    setMode(Ramp);
}
void ArtNetGeneratorWidget::setModeToAlternate()
{
    setMode(Alternate);
}
void ArtNetGeneratorWidget::setModeToStep()
{
    setMode(Step);
}
void ArtNetGeneratorWidget::setModeToZero()
{
    setMode(Zero);
}
void ArtNetGeneratorWidget::setModeToFull()
{
    setMode(Full);
}
void ArtNetGeneratorWidget::setModeToBlock()
{
    setMode(Block);
}
