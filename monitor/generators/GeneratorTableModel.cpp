/*
 * Presents the generator set as an editable table. It keeps no copy of the rows: reads and edits
 * go straight to the generator at the row, and edits are then announced to the views. Additions
 * and clearing are announced through signals the set emits before and after the change, while
 * removal is bracketed here. Editing one cell may edit others, since a new protocol can move the
 * universe range, and Start and Stop push each other to keep their order.
 */
#include "GeneratorTableModel.h"

#include "GeneratorControlPanel.h"
#include "GeneratorControls.h"
#include "GeneratorData.h"
#include "GeneratorsLog.h"
#include "GlobalVar.h"
#include "WindowPlacement.h"

#include <QDebug>
#include <QDialog>
#include <QVBoxLayout>

#include <algorithm>

GeneratorTableModel::GeneratorTableModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_data(GlobalVar::instance()->generatorData())
{
    // The labels must follow the order of the Column enum, and their number is also the column
    // count.
    m_labels << tr("State") << tr("Name") << tr("Protocol") << tr("Priority") << tr("Start") << tr("Stop")
             << tr("Function") << tr("FPS") << tr("Sync");
    connect(m_data, &GeneratorData::generatorAboutToBeAdded, this, &GeneratorTableModel::generatorAboutToBeAdded);
    connect(m_data, &GeneratorData::generatorAdded, this, &GeneratorTableModel::generatorAdded);
    connect(m_data, &GeneratorData::generatorDataAboutToBeCleared, this,
        &GeneratorTableModel::generatorDataAboutToBeCleared);
    connect(m_data, &GeneratorData::generatorDataCleared, this, &GeneratorTableModel::generatorDataCleared);
}

int GeneratorTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a child level, which a flat table does not have, so it reports no rows
    // there.
    return parent.isValid() ? 0 : m_data->generatorCount();
}

int GeneratorTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_labels.size();
}

QVariant GeneratorTableModel::data(const QModelIndex &index, int role) const
{
    const GeneratorControls *generator = index.isValid() ? m_data->getGenerator(index.row()) : nullptr;
    if (!generator)
        return QVariant();
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) {
        if (column == Name || column == Function)
            return QVariant();
        return int(Qt::AlignCenter);
    }
    if (role == Qt::CheckStateRole) {
        if (column == State)
            return generator->getRunning() ? Qt::Checked : Qt::Unchecked;
        if (column == Sync)
            return generator->getSync() ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const bool display = role == Qt::DisplayRole;
    switch (column) {
    case Name:
        return generator->getName();
    case Protocol: {
        const Ravelin::protocol_type protocol = generator->getProtocol();
        // The edit role gives the numeric code that the protocol delegate searches for; the
        // display role gives the name.
        if (!display)
            return int(protocol);
        return GlobalVar::instance()->networkProtocols()->value(protocol);
    }
    case Priority:
        return uint(generator->getPriority());
    case Start:
        return generator->getRangeStart();
    case Stop:
        return generator->getRangeStop();
    case Function: {
        const int code = generator->getFunction();
        if (!display)
            return code;
        // value() returns an empty string for a code outside the list, so an unknown function
        // shows as a blank cell.
        return m_data->generatorFunctions().value(code);
    }
    case Fps:
        return generator->getFrameRate();
    default:
        return QVariant();
    }
}

void GeneratorTableModel::emitChanged(int row, int first, int last)
{
    emit dataChanged(index(row, first), index(row, last));
}

bool GeneratorTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid())
        return false;
    if (index.parent().isValid())
        return true;
    const int row = index.row();
    GeneratorControls *generator = m_data->getGenerator(row);
    if (!generator)
        return false;
    const int column = index.column();
    if (role == Qt::CheckStateRole) {
        // Accepts both forms of a check: Qt::Checked, which is 2, and a bool. The bool needs its
        // own test because true converts to 1, which is Qt::PartiallyChecked.
        const bool on = value.toInt() == Qt::Checked || (value.type() == QVariant::Bool && value.toBool());
        if (column == Sync)
            generator->setSync(on);
        else if (column == State)
            generator->setRunning(on);
        else
            return true;
        emitChanged(row, column, column);
        return true;
    }
    if (role != Qt::EditRole)
        return false;
    switch (column) {
    case Name:
        generator->setName(value.toString());
        emitChanged(row, column, column);
        break;
    case Protocol: {
        const auto protocol = Ravelin::protocol_type(value.toInt());
        generator->setProtocol(protocol);
        // The Priority cell's flags follow the protocol.
        emitChanged(row, Protocol, Priority);
        // Runs after the protocol change is announced; the corrections go through setData(), so
        // each corrected cell is announced as well.
        checkRange(generator, protocol, row);
        break;
    }
    case Priority:
        // Keeps the low eight bits, as the priority is one byte: 200 stays 200, 256 becomes 0.
        generator->setPriority(quint8(value.toUInt() & 0xFF));
        emitChanged(row, column, column);
        break;
    case Start:
        generator->setRangeStart(value.toUInt());
        emitChanged(row, column, column);
        // Start pushes Stop up: with a range of 1 to 4, entering 8 as Start also sets Stop to 8.
        // The nested call then finds both equal and goes no further.
        if (generator->getRangeStart() > generator->getRangeStop())
            setData(this->index(row, Stop), generator->getRangeStart(), Qt::EditRole);
        break;
    case Stop:
        generator->setRangeStop(value.toUInt());
        emitChanged(row, column, column);
        // The mirror case: with a range of 5 to 8, entering 3 as Stop pulls Start down to 3.
        if (generator->getRangeStart() > generator->getRangeStop())
            setData(this->index(row, Start), generator->getRangeStop(), Qt::EditRole);
        break;
    case Function:
        generator->setFunction(value.toInt());
        emitChanged(row, column, column);
        break;
    case Fps:
        m_data->changeFps(row, value.toInt());
        emitChanged(row, column, column);
        break;
    default:
        break;
    }
    return true;
}

// The target range is computed once, before either cell is written. Writing Start may already drag
// Stop along, so the second test reads the current Stop: if 0 to 0 must become 1 to 1, setting
// Start to 1 moves Stop to 1 and the second write is skipped. Since the target Stop is never below
// the target Start, writing Stop last does not pull Start down again.
void GeneratorTableModel::checkRange(GeneratorControls *generator, Ravelin::protocol_type protocol, int row)
{
    const QPair<quint32, quint32> range
        = GeneratorData::checkedRange(protocol, generator->getRangeStart(), generator->getRangeStop());
    if (range.first != generator->getRangeStart())
        setData(index(row, Start), range.first, Qt::EditRole);
    if (range.second != generator->getRangeStop())
        setData(index(row, Stop), range.second, Qt::EditRole);
}

QVariant GeneratorTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_labels.value(section);
    return QVariant();
}

Qt::ItemFlags GeneratorTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.parent().isValid())
        return Qt::ItemIsEnabled;
    switch (index.column()) {
    case State:
    case Sync:
        // These cells are toggled by their check box and open no editor, so they are not marked
        // editable.
        return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    case Priority: {
        const GeneratorControls *generator = m_data->getGenerator(index.row());
        // Without the enabled and editable flags the view greys the cell out and opens no editor;
        // sACN is the one protocol that uses the priority here.
        if (!generator || generator->getProtocol() != Ravelin::sACN)
            return Qt::ItemIsSelectable;
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    }
    default:
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    }
}

// The set's signals have already inserted the row when the call returns, with the generator still
// lacking this name. The name therefore needs its own change notice. Its number is the new row
// count, so the third row becomes "Generator 3".
void GeneratorTableModel::addGenerator()
{
    GeneratorControls *generator = m_data->addGenerator();
    generator->setName(tr("Generator %1").arg(m_data->generatorCount()));
    const int row = m_data->generatorCount() - 1;
    emitChanged(row, Name, Name);
}

// The rows are announced around the change of the set: a view never sees a
// row count that the model has not announced yet.
void GeneratorTableModel::generatorAboutToBeAdded(int row)
{
    beginInsertRows(QModelIndex(), row, row);
}

void GeneratorTableModel::generatorAdded(int)
{
    endInsertRows();
}

// Clearing is a model reset, not a row removal: views drop their selection and indexes and read
// the table again once the matching signal ends the reset.
void GeneratorTableModel::generatorDataAboutToBeCleared()
{
    beginResetModel();
}

void GeneratorTableModel::generatorDataCleared()
{
    endResetModel();
}

// A selected row usually yields one index for each of its cells. Counting only those in the State
// column gives a row once, and a selection that leaves that column out yields nothing.
QList<int> GeneratorTableModel::rowsOf(const QModelIndexList &indexes)
{
    QList<int> rows;
    for (const QModelIndex &index : indexes) {
        if (index.column() == State && !rows.contains(index.row()))
            rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void GeneratorTableModel::removeGenerator(const QModelIndexList &indexes)
{
    const QList<int> rows = rowsOf(indexes);
    // Going from the largest row down keeps the remaining numbers valid: for rows 1 and 3,
    // removing 1 first would shift the old row 3 to 2.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        const int row = *it;
        if (row < 0 || row >= m_data->generatorCount())
            continue;
        // The set has no signal for a removal, so the model announces it around the call itself. A
        // generator removed directly from the set would leave the views with a stale row count.
        beginRemoveRows(QModelIndex(), row, row);
        m_data->removeGenerator(row);
        endRemoveRows();
    }
}

void GeneratorTableModel::openControlPanel(const QModelIndexList &indexes)
{
    const QList<int> rows = rowsOf(indexes);
    if (rows.size() != 1)
        return;
    GeneratorControls *generator = m_data->getGenerator(rows.first());
    if (!generator || generator->getFunction() != GeneratorControls::Control)
        return;
    // The generator remembers its window, so opening the panel again brings the existing one
    // forward instead of building a second.
    QWidget *window = generator->controlPanelWindow();
    if (!window) {
        // The dialog has no parent widget, so no other window owns it; it is handed to the
        // generator below.
        auto *dialog = new QDialog(nullptr, Qt::Tool);
        auto *layout = new QVBoxLayout(dialog);
        layout->setSpacing(3);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new GeneratorControlPanel(generator, dialog));
        // The title is put together only when the window is created, from the name and range of
        // that moment, for example "Generator 1 / 1 - 4".
        dialog->setWindowTitle(QStringLiteral("%1 / %2 - %3")
                                   .arg(generator->getName())
                                   .arg(generator->getRangeStart())
                                   .arg(generator->getRangeStop()));
        generator->setControlPanelWindow(dialog);
        window = dialog;
    }
    qCDebug(lcGenerators) << "Open generator control panel";
    // Positioned before it is shown, so that it does not appear in one place and then jump to
    // another.
    WindowPlacement::place(window);
    window->show();
    window->raise();
    window->activateWindow();
}

// An invalid index or a row without a generator counts as not being a Control generator, so
// callers need no check of their own.
bool GeneratorTableModel::generatorFunctionIsControl(const QModelIndex &index) const
{
    const GeneratorControls *generator = index.isValid() ? m_data->getGenerator(index.row()) : nullptr;
    return generator && generator->getFunction() == GeneratorControls::Control;
}
