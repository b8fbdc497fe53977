#pragma once

#include <QWidget>

class ArtNetLogModel;
class QSortFilterProxyModel;
class QTreeView;
namespace Ui {
class ArtNetLogWidgetClass;
}

// Content of the "ArtNet Log" dock: the event log, newest line on top.
class ArtNetLogWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ArtNetLogWidget(QWidget *parent = nullptr);
    ~ArtNetLogWidget() override;

    // The main window connects the senders to it.
    ArtNetLogModel *model() const { return m_model; }
    QSortFilterProxyModel *proxy() const { return m_proxy; }
    QTreeView *view() const;

public slots:
    void clearLog();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // What a time stamp needs in the view's font.
    int timeColumnWidth() const;
    Ui::ArtNetLogWidgetClass *ui;
    ArtNetLogModel *m_model;
    QSortFilterProxyModel *m_proxy;
};
