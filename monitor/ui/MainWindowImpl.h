#pragma once

#include <QMainWindow>
#include <QPalette>
#include <QString>
#include <QToolButton>

class CommandLine;
class CentralTabWidget;
class VersionDialog;

// The monitor's one top-level window: it creates the global state, the
// network engines and the RDM controller, wires them together and binds the
// sockets, and carries the day and night styles.
class MainWindowImpl : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindowImpl(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MainWindowImpl() override;

    // True when the user declined to choose a network interface: the
    // program then ends without showing the window.
    bool startCancelled() const { return m_startCancelled; }

    bool dayStyle() const { return m_dayStyle; }
    QToolButton *styleButton() { return &m_styleButton; }
    CommandLine *commandLine() const { return m_commandLine; }
    QString localAddress() const { return m_localAddress; }

    // The palette and style sheet of the night style.
    static QPalette nightPalette(const QPalette &base);
    static QString nightStyleSheet();

    // Stops what the global state runs (threads, timers, sockets); called by
    // the start-up after the window is gone and before the application.
    static void shutdownGlobalState();

public slots:
    void setInterfacePref(bool startUp = false);
    void setInterfaceStyle();
    void toggleStyle();
    void loadIni(int n);

private:
    void setupStatusBar();
    bool initNetwork();
    void initSettings();
    void setupCentralWidget();
    void setupConnections();

    bool m_startCancelled = false;
    QToolButton m_styleButton;
    QString m_localAddress;
    QPalette m_defaultPalette;
    QString m_defaultStyleName;
    bool m_dayStyle = false;

    CommandLine *m_commandLine = nullptr;
    CentralTabWidget *m_centralWidget = nullptr;
    VersionDialog *m_versionDialog = nullptr;
};
