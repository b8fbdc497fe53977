#pragma once

#include <QDialog>
#include <QList>
#include <QNetworkAddressEntry>

class QModelIndex;
class QTreeWidgetItem;
namespace Ui {
class SelectIpDialogClass;
}

// Asks for the IPv4 address (and so the interface) the program works on.
// Interfaces are top rows, their IPv4 addresses the selectable child rows;
// rows of interfaces that are down show in red. The address used last time
// (Network/ip) is preselected; accepting stores the choice in group Network.
class SelectIpDialog : public QDialog
{
    Q_OBJECT
public:
    struct InterfaceEntry {
        QString name;               // system name, e.g. "eth0"
        QString humanReadableName;
        QString description;        // longer text for the tool tip
        QString hardwareAddress;
        bool up = false;
        QList<QNetworkAddressEntry> addresses;  // of any protocol
    };

    explicit SelectIpDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    // Lists the given interfaces instead of this computer's.
    explicit SelectIpDialog(const QList<InterfaceEntry> &interfaces, QWidget *parent = nullptr,
                            Qt::WindowFlags flags = {});
    ~SelectIpDialog() override;

    // This computer's interfaces, in the order the system gives them.
    static QList<InterfaceEntry> systemInterfaces();

    QString getInterface() const;
    QString getMac() const;
    QString getIp() const;
    QString getNetMask() const;
    QString getBcast() const;
    bool getLimited() const;

    // Writes the choice to the settings group Network.
    void storeChoice() const;

public slots:
    void accept() override;
    void currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void handleDoubleClicked(const QModelIndex &index);

private:
    void fill(const QList<InterfaceEntry> &interfaces);
    QString currentText(int column) const;
    QString currentParentText(int column) const;
    bool isAddressRowCurrent() const;

    Ui::SelectIpDialogClass *ui;
    QString m_preselectedIp;
};
