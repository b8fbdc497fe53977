/*
 * Edits a function code through a combo box filled with the generator set's function names in list
 * order. Loading a cell selects the item whose index equals the stored code, and saving writes the
 * selected index back. The position of a name in that list is therefore its code, and reordering
 * the list would change what stored codes mean.
 */
#include "GeneratorFunctionDelegate.h"

#include "GeneratorData.h"
#include "GlobalVar.h"

#include <QComboBox>

GeneratorFunctionDelegate::GeneratorFunctionDelegate(QObject *parent)
    : QItemDelegate(parent)
{ }

QWidget *GeneratorFunctionDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *combo = new QComboBox(parent);
    combo->addItems(GlobalVar::instance()->generatorData()->generatorFunctions());
    return combo;
}

void GeneratorFunctionDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        combo->setCurrentIndex(index.data(Qt::EditRole).toInt());
}

void GeneratorFunctionDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        model->setData(index, combo->currentIndex(), Qt::EditRole);
}

void GeneratorFunctionDelegate::updateEditorGeometry(
    QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
