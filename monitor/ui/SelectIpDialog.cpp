/*
 * Lets the user pick one IPv4 address from a two-level tree and keeps the choice in the
 * preferences. The tree is also the data store: columns 0 to 2 hold readable name, hardware
 * address and system name on an interface row, and address, netmask and broadcast on an address
 * row, with columns 1 and 2 hidden. The constructor reads the remembered address before fill(),
 * which needs it to preselect a row. The OK button and a double click both end in accept(), which
 * stores the choice and closes the dialog only while an address row is current.
 */
#include "SelectIpDialog.h"

#include "Preferences.h"
#include "ui_SelectIpDialog.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkInterface>

namespace {

const QString kNetworkGroup = QStringLiteral("Network");

// Linux has no registry of adapter descriptions: the interface alias set by
// the administrator is the closest, else the driver's name.
QString describeInterface(const QNetworkInterface &iface)
{
    const QString name = iface.name();
    const QString human = iface.humanReadableName();
    // The name becomes one path component below /sys/class/net, so an empty name or one that would
    // lead to another folder gets the readable name instead.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String(".."))
        return human;
    const QString base = QStringLiteral("/sys/class/net/") + name;
    QFile alias(base + QStringLiteral("/ifalias"));
    if (alias.open(QIODevice::ReadOnly)) {
        // Trimming drops the line end, so an alias file with nothing but white space counts as no
        // alias and the driver is tried next.
        const QString text = QString::fromUtf8(alias.read(256)).trimmed();
        if (!text.isEmpty())
            return text;
    }
    // The link's target ends in the driver's name: a target ending in "/e1000e" gives "eth0
    // (e1000e)" for eth0. An interface without this link keeps its readable name.
    const QFileInfo driver(base + QStringLiteral("/device/driver"));
    if (driver.isSymLink()) {
        const QString driverName = QFileInfo(driver.symLinkTarget()).fileName();
        if (!driverName.isEmpty())
            return QStringLiteral("%1 (%2)").arg(human, driverName);
    }
    return human;
}

} // namespace

SelectIpDialog::SelectIpDialog(QWidget *parent, Qt::WindowFlags flags)
    : SelectIpDialog(systemInterfaces(), parent, flags)
{
}

SelectIpDialog::SelectIpDialog(const QList<InterfaceEntry> &interfaces, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(new Ui::SelectIpDialogClass)
{
    ui->setupUi(this);
    ui->interfaceTreeWidget->setColumnHidden(1, true);
    ui->interfaceTreeWidget->setColumnHidden(2, true);

    Preferences *prefs = Preferences::instance();
    const QVariant ip = prefs->getPref(kNetworkGroup, QStringLiteral("ip"));
    if (ip.isValid())
        m_preselectedIp = ip.toString();
    const QVariant limited = prefs->getPref(kNetworkGroup, QStringLiteral("limited"));
    ui->limitedCheckBox->setChecked(limited.isValid() && limited.toBool());

    connect(ui->interfaceTreeWidget, &QTreeWidget::currentItemChanged, this, &SelectIpDialog::currentItemChanged);
    connect(ui->interfaceTreeWidget, &QTreeWidget::doubleClicked, this, &SelectIpDialog::handleDoubleClicked);
    connect(ui->okButton, &QPushButton::clicked, this, &SelectIpDialog::accept);

    fill(interfaces);
}

SelectIpDialog::~SelectIpDialog()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and are deleted
    // with it.
    delete ui;
}

QList<SelectIpDialog::InterfaceEntry> SelectIpDialog::systemInterfaces()
{
    QList<InterfaceEntry> entries;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : all) {
        InterfaceEntry e;
        e.name = iface.name();
        e.humanReadableName = iface.humanReadableName();
        e.description = describeInterface(iface);
        e.hardwareAddress = iface.hardwareAddress();
        e.up = iface.flags().testFlag(QNetworkInterface::IsUp);
        e.addresses = iface.addressEntries();
        entries.append(e);
    }
    return entries;
}

// Interfaces with at least one IPv4 address come first, in the given order, and the rest follow.
// Given eth0 without an address, then wlan0 and lo with one each, the tree shows wlan0, lo, eth0.
void SelectIpDialog::fill(const QList<InterfaceEntry> &interfaces)
{
    QTreeWidget *tree = ui->interfaceTreeWidget;
    QList<QTreeWidgetItem *> heldBack;
    QTreeWidgetItem *preselected = nullptr;
    const QBrush red(Qt::red);

    for (const InterfaceEntry &iface : interfaces) {
        auto *ifaceItem = new QTreeWidgetItem;
        ifaceItem->setText(0, iface.humanReadableName);
        ifaceItem->setText(1, iface.hardwareAddress);
        ifaceItem->setText(2, iface.name);
        // Leaving out ItemIsSelectable marks the row as an interface: the OK button and accept()
        // both test that flag. Address rows keep the default flags, which include it.
        ifaceItem->setFlags(Qt::ItemIsEnabled);
        // The description comes from the system; the tool tip is rich text.
        ifaceItem->setToolTip(0, iface.description.toHtmlEscaped() + QStringLiteral("<br/>")
                                     + iface.hardwareAddress.toHtmlEscaped());
        if (!iface.up)
            ifaceItem->setForeground(0, red);

        for (const QNetworkAddressEntry &entry : iface.addresses) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            auto *addressItem = new QTreeWidgetItem(ifaceItem);
            addressItem->setText(0, entry.ip().toString());
            addressItem->setText(1, entry.netmask().toString());
            addressItem->setText(2, entry.broadcast().toString());
            addressItem->setToolTip(0, tr("Netmask: %1, Broadcast: %2")
                                           .arg(entry.netmask().toString(), entry.broadcast().toString()));
            if (!iface.up)
                addressItem->setForeground(0, red);
            // If two interfaces carry the remembered address, the last one listed is preselected.
            if (!m_preselectedIp.isEmpty() && addressItem->text(0) == m_preselectedIp)
                preselected = addressItem;
        }

        if (ifaceItem->childCount() > 0) {
            tree->addTopLevelItem(ifaceItem);
            // An item can only be expanded once it belongs to a tree, so this has to follow
            // addTopLevelItem().
            ifaceItem->setExpanded(true);
        } else {
            heldBack.append(ifaceItem);
        }
    }
    tree->addTopLevelItems(heldBack);

    if (preselected)
        tree->setCurrentItem(preselected);
    // Set here as well because without a preselected row currentItemChanged() may not run, and the
    // button must still start out disabled.
    ui->okButton->setEnabled(isAddressRowCurrent());
}

void SelectIpDialog::currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    ui->okButton->setEnabled(current && current->flags().testFlag(Qt::ItemIsSelectable));
}

void SelectIpDialog::handleDoubleClicked(const QModelIndex &)
{
    // The test looks at the current row, not at the index passed in; a double click on an
    // interface row does not accept.
    if (isAddressRowCurrent())
        accept();
}

bool SelectIpDialog::isAddressRowCurrent() const
{
    const QTreeWidgetItem *item = ui->interfaceTreeWidget->currentItem();
    return item && item->parent() && item->flags().testFlag(Qt::ItemIsSelectable);
}

void SelectIpDialog::accept()
{
    // Without an address there is nothing to work on: the dialog stays open.
    if (!isAddressRowCurrent())
        return;
    // Stored before the base class call, which emits accepted() and finished(): slots on those
    // signals already find the new choice in the preferences.
    storeChoice();
    QDialog::accept();
}

// The getters read the current row at this moment, so the address values and the interface values
// belong together as long as an address row is current. Of these keys the constructor reads back
// "ip" and "limited".
void SelectIpDialog::storeChoice() const
{
    Preferences *prefs = Preferences::instance();
    prefs->setPref(kNetworkGroup, QStringLiteral("interface"), getInterface());
    prefs->setPref(kNetworkGroup, QStringLiteral("mac"), getMac());
    prefs->setPref(kNetworkGroup, QStringLiteral("ip"), getIp());
    prefs->setPref(kNetworkGroup, QStringLiteral("subnet"), getNetMask());
    prefs->setPref(kNetworkGroup, QStringLiteral("bcast"), getBcast());
    prefs->setPref(kNetworkGroup, QStringLiteral("limited"), getLimited());
}

// Means an address, netmask or broadcast only while an address row is current. On an interface row
// column 0 is the readable name and column 1 the hardware address; with no current row the text is
// empty.
QString SelectIpDialog::currentText(int column) const
{
    const QTreeWidgetItem *item = ui->interfaceTreeWidget->currentItem();
    return item ? item->text(column) : QString();
}

// Empty for an interface row, which has no parent: interface and hardware address are known only
// through a current address row.
QString SelectIpDialog::currentParentText(int column) const
{
    const QTreeWidgetItem *item = ui->interfaceTreeWidget->currentItem();
    return item && item->parent() ? item->parent()->text(column) : QString();
}

QString SelectIpDialog::getInterface() const
{
    return currentParentText(2);
}

QString SelectIpDialog::getMac() const
{
    return currentParentText(1);
}

QString SelectIpDialog::getIp() const
{
    return currentText(0);
}

QString SelectIpDialog::getNetMask() const
{
    return currentText(1);
}

QString SelectIpDialog::getBcast() const
{
    return currentText(2);
}

bool SelectIpDialog::getLimited() const
{
    return ui->limitedCheckBox->isChecked();
}
