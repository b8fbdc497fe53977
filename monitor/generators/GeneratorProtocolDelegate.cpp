/*
 * Edits a protocol code through a combo box whose items show the protocol's name and carry its
 * code as item data. Loading searches for the code and saving reads it back from the item, so
 * codes need not be contiguous or match item positions.
 */
#include "GeneratorProtocolDelegate.h"

#include "GlobalVar.h"

#include <QComboBox>

#include <algorithm>

GeneratorProtocolDelegate::GeneratorProtocolDelegate(QObject *parent)
    : QItemDelegate(parent)
{ }

QWidget *GeneratorProtocolDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *combo = new QComboBox(parent);
    const auto *protocols = GlobalVar::instance()->networkProtocols();
    QList<Ravelin::protocol_type> keys = protocols->keys();
    // Sorting by code fixes the item order, whatever order the container returns its keys in.
    std::sort(keys.begin(), keys.end());
    for (Ravelin::protocol_type protocol : qAsConst(keys))
        combo->addItem(protocols->value(protocol), int(protocol));
    return combo;
}

void GeneratorProtocolDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    const int found = combo->findData(index.data(Qt::EditRole).toInt());
    // A code without an item leaves the combo box on the entry it already shows.
    if (found >= 0)
        combo->setCurrentIndex(found);
}

void GeneratorProtocolDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo || combo->currentIndex() < 0)
        return;
    model->setData(index, combo->currentData().toInt(), Qt::EditRole);
}

void GeneratorProtocolDelegate::updateEditorGeometry(
    QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
