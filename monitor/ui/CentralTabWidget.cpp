/*
 * Wraps the form's tab widget; the form object is freed here, where its full type is known.
 */
#include "CentralTabWidget.h"

#include "ui_CentralTabWidget.h"

CentralTabWidget::CentralTabWidget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_ui(new Ui::CentralTabWidgetClass)
{
    m_ui->setupUi(this);
}

CentralTabWidget::~CentralTabWidget() = default;

QTabWidget *CentralTabWidget::tabWidget() const
{
    return m_ui->tabWidget;
}
