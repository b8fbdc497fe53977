/*
 * Builds a dock from a title bar, a grid with content and size grip, and a stored memory of
 * position, size and lock. Creation takes two steps: the constructor wires the parts, then the
 * creator's setObjectName() triggers loadScreenLayout(0). Closing and destruction write slot 0
 * back. Float and visibility signals both end in handleFloatingChanged(), which shows or hides the
 * grip and tells the title bar.
 */
#include "DockWindow.h"

#include "DockTitleBar.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QPainter>
#include <QSettings>
#include <QSizeGrip>
#include <QStyleOption>

DockWindow::DockWindow(const QString &title, QWidget *parent, Qt::WindowFlags flags, bool noLayoutMemory,
                       bool closeHides)
    : QDockWidget(title, parent, flags)
    , m_noLayoutMemory(noLayoutMemory)
{
    m_titleBar = new DockTitleBar(this, closeHides);
    setTitleBarWidget(m_titleBar);

    m_sizeGrip = new QSizeGrip(this);
    m_sizeGrip->setFixedSize(15, 15);
    m_sizeGrip->resize(m_sizeGrip->sizeHint());
    if (isFloating()) {
        m_sizeGrip->raise();
        m_sizeGrip->show();
    } else {
        m_sizeGrip->hide();
    }

    m_container = new QWidget(this);
    m_grid = new QGridLayout(m_container);
    m_grid->setContentsMargins(0, 0, 0, 0);
    // The grip sits in row 1, below the content that addWidget() puts in row 0; the layout makes
    // m_container its parent.
    m_grid->addWidget(m_sizeGrip, 1, 0, 1, 1, Qt::AlignRight | Qt::AlignBottom);
    setWidget(m_container);

    connect(this, &QDockWidget::topLevelChanged, this, &DockWindow::handleFloatingChanged);
    connect(this, &QDockWidget::visibilityChanged, this, &DockWindow::handleFloatingChanged);

    // Every creator names the dock right after building it; that name keys the memory.
    connect(this, &QObject::objectNameChanged, this, [this] { loadScreenLayout(0); });
}

DockWindow::~DockWindow()
{
    // Runs while the title bar still exists, since the base destructor deletes the child widgets
    // later; saveScreenLayout() asks it for the lock.
    saveScreenLayout(0);
}

void DockWindow::addWidget(QWidget *widget)
{
    // An earlier content widget stays in the cell and is not deleted; the caller that replaces it
    // must do that.
    m_grid->addWidget(widget, 0, 0, 1, 1);
    m_content = widget;
}

QWidget *DockWindow::getWidget() const
{
    return m_content;
}

void DockWindow::setDockable(bool dockable)
{
    m_titleBar->setLock(!dockable);
}

QString DockWindow::layoutGroup(int slot) const
{
    return QStringLiteral("%1_ScreenLayout_%2").arg(objectName()).arg(slot);
}

QString DockWindow::lockKey() const
{
    return QStringLiteral("%1_lock").arg(objectName());
}

void DockWindow::loadScreenLayout(int slot)
{
    // An unnamed dock has no place of its own in the settings.
    if (m_noLayoutMemory || objectName().isEmpty())
        return;
    QSettings settings;
    settings.beginGroup(layoutGroup(slot));
    // A missing value falls back to the current one, so a first load leaves the dock where it is.
    move(settings.value(QStringLiteral("pos"), pos()).toPoint());
    resize(settings.value(QStringLiteral("size"), size()).toSize());
    if (!settings.contains(lockKey()))
        settings.setValue(lockKey(), 0);
    m_titleBar->setLock(settings.value(lockKey(), 0).toBool());
    settings.endGroup();
}

void DockWindow::saveScreenLayout(int slot)
{
    if (m_noLayoutMemory || objectName().isEmpty())
        return;
    QSettings settings;
    settings.beginGroup(layoutGroup(slot));
    settings.setValue(QStringLiteral("pos"), pos());
    settings.setValue(QStringLiteral("size"), size());
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(lockKey(), m_titleBar->getLock());
    settings.endGroup();
}

void DockWindow::paintEvent(QPaintEvent *)
{
    // Background only, no dock frame, so style sheets apply.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void DockWindow::closeEvent(QCloseEvent *event)
{
    saveScreenLayout(0);
    QDockWidget::closeEvent(event);
}

void DockWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowTitleChange && m_titleBar)
        m_titleBar->updateTitle();
    QDockWidget::changeEvent(event);
}

void DockWindow::handleFloatingChanged()
{
    m_sizeGrip->setVisible(isFloating());
    // Neither signal carries an area, so NoDockWidgetArea is passed even when the dock has just
    // been docked.
    m_titleBar->handleDockLocationChanged(Qt::NoDockWidgetArea);
}
