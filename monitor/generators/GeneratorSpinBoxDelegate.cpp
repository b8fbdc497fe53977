/*
 * Edits the numeric cells of a generator row in a spin box. The editor starts out plain; its
 * limits are set when the cell is loaded, because they depend on the column and on the protocol,
 * which is read from the same row's Protocol cell. Saving writes the spin box's value back through
 * the model.
 */
#include "GeneratorSpinBoxDelegate.h"

#include "GeneratorScheduler.h"
#include "GeneratorTableModel.h"
#include "GlobalVar.h"

#include <QSpinBox>

namespace {
constexpr int MaxSAcnPriority = 200;
} // namespace

GeneratorSpinBoxDelegate::GeneratorSpinBoxDelegate(QObject *parent)
    : QItemDelegate(parent)
{ }

QWidget *GeneratorSpinBoxDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return new QSpinBox(parent);
}

void GeneratorSpinBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *spin = qobject_cast<QSpinBox *>(editor);
    if (!spin)
        return;
    const int value = index.data(Qt::EditRole).toInt();
    const auto protocol
        = Ravelin::protocol_type(index.sibling(index.row(), GeneratorTableModel::Protocol).data(Qt::EditRole).toInt());
    switch (index.column()) {
    case GeneratorTableModel::Start:
    case GeneratorTableModel::Stop: {
        // A protocol the range table does not know gets no universes.
        const auto *ranges = GlobalVar::instance()->netwrokProtocolRanges();
        const QPair<uint, uint> range = ranges->value(protocol, qMakePair(0u, 0u));
        // The range must come before the value, since QSpinBox clamps to its current limits: with
        // the default maximum of 99, a universe of 500 would turn into 99.
        spin->setRange(int(range.first), int(range.second));
        spin->setValue(value);
        break;
    }
    case GeneratorTableModel::Priority:
        spin->setMinimum(0);
        if (protocol == Ravelin::sACN) {
            spin->setMaximum(MaxSAcnPriority);
            spin->setValue(value);
        } else {
            // Priority applies to sACN alone here; other protocols show a disabled 0.
            spin->setMaximum(0);
            spin->setValue(0);
            spin->setEnabled(false);
        }
        break;
    case GeneratorTableModel::Fps:
        spin->setRange(GeneratorScheduler::MinFps, GeneratorScheduler::MaxFps);
        spin->setValue(value);
        break;
    default:
        spin->setValue(value);
        break;
    }
}

void GeneratorSpinBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *spin = qobject_cast<QSpinBox *>(editor);
    if (!spin)
        return;
    // Takes over text that was typed but not yet committed, so value() returns what the user sees.
    spin->interpretText();
    model->setData(index, spin->value(), Qt::EditRole);
}

void GeneratorSpinBoxDelegate::updateEditorGeometry(
    QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
