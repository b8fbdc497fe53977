/*
 * Declares the Qt item delegate with which a view edits protocol codes: it offers the known
 * protocols by name, while the model receives the numeric code of the chosen item, not its
 * position.
 */
#pragma once

#include <QItemDelegate>

// The combo box of the Protocol cells, one item per known protocol.
class GeneratorProtocolDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit GeneratorProtocolDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(
        QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
