#pragma once

#include <QItemDelegate>

// The number editor of the Priority, Start, Stop and FPS cells, bounded by
// the row's protocol.
class GeneratorSpinBoxDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit GeneratorSpinBoxDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(
        QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
