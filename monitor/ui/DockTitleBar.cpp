/*
 * Replaces a dock widget's title bar with a label and buttons for close, float and lock. The
 * parent must be the QDockWidget; with another parent m_dock is null and the dock actions do
 * nothing. The lock works through the dock's allowed areas, and its button is enabled only while
 * the dock floats, so changes of place lead back to updateLockEnabled().
 */
#include "DockTitleBar.h"

#include "ui_DockTitleBar.h"

#include <QDockWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

DockTitleBar::DockTitleBar(QWidget *parent, bool closeHides)
    : QWidget(parent)
    , ui(new Ui::DockTitleBar)
    , m_dock(qobject_cast<QDockWidget *>(parent))
{
    ui->setupUi(this);
    updateTitle();

    // The bar's own style sheet below also reaches its children; these keep its bottom line off
    // the buttons.
    ui->closeButton->setStyleSheet(QStringLiteral("border: none"));
    ui->floatButton->setStyleSheet(QStringLiteral("border: none"));
    ui->lockButton->setStyleSheet(QStringLiteral("border: none"));
    setStyleSheet(QStringLiteral("border-bottom: 1px solid gray"));

    if (closeHides || !m_dock)
        connect(ui->closeButton, &QToolButton::clicked, this, &DockTitleBar::toggleView);
    else
        connect(ui->closeButton, &QToolButton::clicked, m_dock, &QWidget::close);
    connect(ui->floatButton, &QToolButton::clicked, this, &DockTitleBar::toggleFloat);
    connect(ui->lockButton, &QToolButton::clicked, this, &DockTitleBar::toggleLock);

    updateLockEnabled();
    if (m_dock)
        connect(m_dock, &QDockWidget::dockLocationChanged, this, &DockTitleBar::handleDockLocationChanged);
}

DockTitleBar::~DockTitleBar()
{
    delete ui;
}

// Copies the title once, so it must be called again after the dock's window title changes.
void DockTitleBar::updateTitle()
{
    if (m_dock)
        ui->titleLabel->setText(m_dock->windowTitle());
}

QString DockTitleBar::title() const
{
    return ui->titleLabel->text();
}

void DockTitleBar::setLock(bool lock)
{
    ui->lockButton->setChecked(lock);
    // setChecked() does not emit clicked(), so the allowed areas have to be set here.
    toggleLock(lock);
}

bool DockTitleBar::getLock() const
{
    return ui->lockButton->isChecked();
}

bool DockTitleBar::isLockEnabled() const
{
    return ui->lockButton->isEnabled();
}

void DockTitleBar::toggleView()
{
    if (m_dock)
        m_dock->setVisible(m_dock->isHidden());
}

void DockTitleBar::toggleFloat()
{
    if (!m_dock)
        return;
    // A locked floating dock stays afloat until it is unlocked.
    if (!(m_dock->isFloating() && getLock()))
        m_dock->setFloating(!m_dock->isFloating());
    updateLockEnabled();
}

void DockTitleBar::toggleLock(bool checked)
{
    if (m_dock)
        m_dock->setAllowedAreas(checked ? Qt::NoDockWidgetArea : Qt::AllDockWidgetAreas);
}

void DockTitleBar::handleDockLocationChanged(Qt::DockWidgetArea)
{
    updateLockEnabled();
}

void DockTitleBar::updateLockEnabled()
{
    ui->lockButton->setEnabled(m_dock && m_dock->isFloating());
}

void DockTitleBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    toggleFloat();
    // Accepted, so the dock does not also handle the double click and toggle again.
    event->accept();
}

void DockTitleBar::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging can float the dock, so the lock button is brought up to date here too.
    updateLockEnabled();
    // Ignored, so the dock's own title dragging goes on.
    event->ignore();
}

void DockTitleBar::paintEvent(QPaintEvent *)
{
    // Plain widget background only, so style sheets apply.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
