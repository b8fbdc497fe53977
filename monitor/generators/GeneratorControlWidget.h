#pragma once

#include <QModelIndexList>
#include <QWidget>

class GeneratorFunctionDelegate;
class GeneratorProtocolDelegate;
class GeneratorSpinBoxDelegate;
class GeneratorTableModel;
class QPushButton;
class QSortFilterProxyModel;
class QMenu;
class QTableView;

// The content of the "DMX Generator" dock: the "Add generator" button over
// the table of the project's generators.
class GeneratorControlWidget : public QWidget
{
    Q_OBJECT
public:
    explicit GeneratorControlWidget(QWidget *parent = nullptr);
    ~GeneratorControlWidget() override;

    GeneratorTableModel *model() const { return m_model; }
    QSortFilterProxyModel *proxy() const { return m_proxy; }
    QTableView *tableView() const { return m_view; }
    QPushButton *addButton() const { return m_addButton; }

    // The menu offered for the current selection; null when it offers none.
    // The caller owns it.
    QMenu *createContextMenu();

public slots:
    void addButtonPressed();
    void removeGenerator();
    void openControlPanel();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QModelIndexList getSelectedIndexes() const;

    QPushButton *m_addButton;
    QTableView *m_view;
    GeneratorTableModel *m_model;
    QSortFilterProxyModel *m_proxy;
    GeneratorSpinBoxDelegate *m_spinBoxDelegate;
    GeneratorProtocolDelegate *m_protocolDelegate;
    GeneratorFunctionDelegate *m_functionDelegate;
};
