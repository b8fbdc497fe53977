/*
 * Declares the Qt item delegate with which a view edits function codes: the view asks it for a
 * combo box, has it loaded from the model, and has the chosen index written back.
 */
#pragma once

#include <QItemDelegate>

// The combo box of the Function cells: item index = function code.
class GeneratorFunctionDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit GeneratorFunctionDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(
        QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
