#pragma once

#include <QModelIndexList>
#include <QWidget>

class QContextMenuEvent;
class QMenu;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class RdmControl;
class RdmSensorTableModel;

// The sensor overview of the "RDM sensors" dock: every sensor of every
// listed device with its refresh buttons and the polling menu.
class RdmSensorTable : public QWidget
{
    Q_OBJECT
public:
    RdmSensorTable(RdmControl *control, QWidget *parent = nullptr);
    ~RdmSensorTable() override;

    QModelIndexList getSelectedIndexes() const;
    // The popup for the current selection, not yet shown; the caller owns it.
    QMenu *buildContextMenu();

    RdmSensorTableModel *model() const { return m_model; }
    QSortFilterProxyModel *proxy() const { return m_proxy; }
    QTableView *tableView() const { return m_tableView; }

public slots:
    void refreshAllSensorValues();
    void refreshSelectedSensorValues();
    void refreshPollingSensorValues();
    void pollOn();
    void pollOff();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    RdmSensorTableModel *m_model;
    QSortFilterProxyModel *m_proxy;
    QTableView *m_tableView = nullptr;
    QPushButton *m_refreshAllButton = nullptr;
    QPushButton *m_refreshSelectedButton = nullptr;
    QPushButton *m_refreshPollingButton = nullptr;
};
