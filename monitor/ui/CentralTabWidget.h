#pragma once

#include <QWidget>

#include <memory>

class QTabWidget;
namespace Ui {
class CentralTabWidgetClass;
}

// The tab widget of the main window's central area; the window fills its tabs.
class CentralTabWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CentralTabWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CentralTabWidget() override;

    QTabWidget *tabWidget() const;

private:
    std::unique_ptr<Ui::CentralTabWidgetClass> m_ui;
};
