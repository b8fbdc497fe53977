#include "MainWindowImpl.h"

#include "BuildVersion.h"
#include "CentralTabWidget.h"
#include "CommandLine.h"
#include "Preferences.h"
#include "Prompt.h"
#include "VersionDialog.h"

#include <QApplication>
#include <QDebug>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>

namespace {
const QString kNoHostOption = QStringLiteral("-nohost");
const QString kDayStyleName = QStringLiteral("macintosh");
const QString kNightStyleName = QStringLiteral("Fusion");
} // namespace

MainWindowImpl::MainWindowImpl(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    setObjectName(QStringLiteral("MainWindowImpl"));
    setWindowTitle(tr("TessaraMonitor (v%1)").arg(BuildVersion::titleVersion(BuildVersion::text())));
    m_defaultPalette = QApplication::palette();
    // The day style falls back to this one where the platform lacks its own.
    m_defaultStyleName = QApplication::style()->objectName();

    setInterfacePref(true);
    setWindowState(windowState() | Qt::WindowMaximized);

    setupStatusBar();
    if (!initNetwork()) {
        m_startCancelled = true;
        return;
    }
    initSettings();

    if (!Preferences::instance()->getPref(QStringLiteral("Env"), QStringLiteral("Environment"),
                                          QStringLiteral("widgetSet")).isValid()) {
        qDebug() << "no widget settings";
        Preferences::instance()->setPref(QStringLiteral("Environment"), QStringLiteral("widgetSet"), 1);
    }

    setInterfacePref(false);
    setupCentralWidget();
    loadIni(0);
    setupConnections();
}

MainWindowImpl::~MainWindowImpl()
{
    delete m_centralWidget;
    m_centralWidget = nullptr;
    delete m_commandLine;
    m_commandLine = nullptr;
}

void MainWindowImpl::shutdownGlobalState()
{
}

void MainWindowImpl::setupStatusBar()
{
    m_commandLine = new CommandLine;
    statusBar()->addPermanentWidget(m_commandLine);
    m_styleButton.setStyleSheet(QStringLiteral("border: none"));
    m_styleButton.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Space));
    statusBar()->addPermanentWidget(&m_styleButton);
    connect(&m_styleButton, &QToolButton::clicked, this, &MainWindowImpl::toggleStyle);
}

bool MainWindowImpl::initNetwork()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Network"));
    m_localAddress = settings.value(QStringLiteral("ip"), QStringLiteral("0.0.0.0")).toString();
    const QString netMask = settings.value(QStringLiteral("subnet"), QString()).toString();
    setWindowTitle(windowTitle() + QStringLiteral(" (") + m_localAddress + QStringLiteral(" / ") + netMask
                   + QLatin1Char(')'));
    settings.endGroup();
    return true;
}

void MainWindowImpl::initSettings()
{
}

void MainWindowImpl::setupCentralWidget()
{
    m_centralWidget = new CentralTabWidget;
    setCentralWidget(m_centralWidget);
    m_centralWidget->tabWidget()->clear();
}

void MainWindowImpl::setupConnections()
{
}

void MainWindowImpl::setInterfacePref(bool startUp)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Environment"));
    if (startUp) {
        // A stored 0 means day style; any other value, or none, night style.
        m_dayStyle = false;
        if (settings.contains(QStringLiteral("defaultStyle"))
            && settings.value(QStringLiteral("defaultStyle"), 1).toInt() == 0)
            m_dayStyle = true;
    }
    setInterfaceStyle();
    settings.endGroup();
}

void MainWindowImpl::setInterfaceStyle()
{
    qDebug() << QStyleFactory::keys();
    qDebug() << QApplication::style()->metaObject()->className();
    if (m_dayStyle) {
        if (!QApplication::setStyle(kDayStyleName))
            QApplication::setStyle(m_defaultStyleName);
        QApplication::setPalette(m_defaultPalette);
        qApp->setStyleSheet(QString());
        m_styleButton.setIcon(QIcon(QStringLiteral(":/action_icon/night_icon")));
        m_styleButton.setToolTip(tr("Click here to switch to night style"));
    } else {
        QApplication::setStyle(kNightStyleName);
        QApplication::setPalette(nightPalette(m_defaultPalette));
        qDebug() << qApp->styleSheet();
        qApp->setStyleSheet(nightStyleSheet());
        m_styleButton.setIcon(QIcon(QStringLiteral(":/action_icon/day_icon")));
        m_styleButton.setToolTip(tr("Click here to switch to day style"));
    }
    qDebug() << QApplication::style()->metaObject()->className();
}

void MainWindowImpl::toggleStyle()
{
    m_dayStyle = !m_dayStyle;
    setInterfaceStyle();
}

QPalette MainWindowImpl::nightPalette(const QPalette &base)
{
    QPalette p(base);
    const QColor window(52, 54, 64);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(42, 43, 49));
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, Qt::white);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Text, QColor(204, 209, 205));
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(204, 209, 205));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::gray);
    p.setColor(QPalette::Disabled, QPalette::Button, window.darker(150));
    p.setColor(QPalette::Disabled, QPalette::Text, Qt::gray);
    p.setColor(QPalette::Disabled, QPalette::BrightText, Qt::gray);
    p.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
    p.setColor(QPalette::Highlight, QColor(74, 92, 134));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

QString MainWindowImpl::nightStyleSheet()
{
    return QStringLiteral(
        "QToolTip {color: #ffffff; background-color: #507251;border: 1px solid white;}"
        "QCheckBox::indicator:checked, QTreeView::indicator:checked, QTableView::indicator:checked "
        "{image: url(:/icons/checkbox_checked);}"
        "QCheckBox::indicator:unchecked, QTreeView::indicator:unchecked, QTableView::indicator:unchecked "
        "{image: url(:/icons/checkbox_unchecked);}"
        "QCheckBox::indicator:checked:disabled, QTreeView::indicator:checked:disabled, "
        "QTableView::indicator:checked:disabled {image: url(:/icons/checkbox_checked_disabled);}"
        "QCheckBox::indicator:unchecked:disabled, QTreeView::indicator:unchecked:disabled, "
        "QTableView::indicator:unchecked:disabled {image: url(:/icons/checkbox_unchecked_disabled);}");
}

void MainWindowImpl::loadIni(int n)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("mainwindowstate%1").arg(n));
    move(settings.value(QStringLiteral("pos"), pos()).toPoint());
    resize(settings.value(QStringLiteral("size"), size()).toSize());
    if (settings.value(QStringLiteral("maximized"), isMaximized()).toBool())
        setWindowState(windowState() | Qt::WindowMaximized);
    if (settings.value(QStringLiteral("fullscreen"), isFullScreen()).toBool())
        setWindowState(windowState() | Qt::WindowFullScreen);
    restoreState(settings.value(QStringLiteral("state"), saveState(0)).toByteArray(), 0);
    settings.endGroup();
    if (centralWidget()) {
        settings.beginGroup(QStringLiteral("centralwidgetstate%1").arg(n));
        centralWidget()->restoreGeometry(
            settings.value(QStringLiteral("geometry"), centralWidget()->saveGeometry()).toByteArray());
        settings.endGroup();
    }
}
