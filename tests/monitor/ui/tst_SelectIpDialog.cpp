/*
 * Tests the dialog in which the user picks the network address to work on: the rows it lists, what
 * it preselects from QSettings, which rows can be chosen and what Ok stores. Most tests hand it
 * the invented interfaces of machine(), so their results do not depend on the computer; the last
 * one lets the dialog list the real ones. Small helpers find its widgets by object name and its
 * rows by interface and address. QSettings is the state the tests share, so it is emptied before
 * each of them, and a test that needs stored values writes them before it builds the dialog.
 */
#include "SelectIpDialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QTreeWidget>
#include <QtTest>

namespace {

// An empty mask or broadcast leaves that part of the entry unset, as for the IPv6 addresses
// without a mask below.
QNetworkAddressEntry address(const QString &ip, const QString &mask = QString(), const QString &bcast = QString())
{
    QNetworkAddressEntry e;
    e.setIp(QHostAddress(ip));
    if (!mask.isEmpty())
        e.setNetmask(QHostAddress(mask));
    if (!bcast.isEmpty())
        e.setBroadcast(QHostAddress(bcast));
    return e;
}

SelectIpDialog::InterfaceEntry iface(const QString &name, bool up, const QList<QNetworkAddressEntry> &addresses,
                                     const QString &description = QString())
{
    SelectIpDialog::InterfaceEntry e;
    e.name = name;
    // Differs from the name on purpose, so that a test can tell which of the two a column shows:
    // "eth0" becomes "ETH0".
    e.humanReadableName = name.toUpper();
    e.description = description.isEmpty() ? name : description;
    // The last byte is the length of the name, in two decimal digits: "wlan0" gives
    // 02:00:00:00:00:05 and "eth0" gives 02:00:00:00:00:04. Names of equal length share an
    // address, so it does not identify an interface.
    e.hardwareAddress = QStringLiteral("02:00:00:00:00:%1").arg(name.size(), 2, 10, QLatin1Char('0'));
    e.up = up;
    e.addresses = addresses;
    return e;
}

// A tunnel with IPv6 only (listed first by the system), loopback, a Wi-Fi
// interface that is down, and two wired ones; 192.168.1.10 sits on two.
QList<SelectIpDialog::InterfaceEntry> machine()
{
    return {
        iface("tun6", true, {address("2001:db8::1", "ffff:ffff:ffff:ffff::")}),
        iface("lo", true, {address("127.0.0.1", "255.0.0.0"), address("::1")}),
        iface("wlan0", false, {address("192.168.1.10", "255.255.255.0", "192.168.1.255")}, "Kitchen <Wi-Fi> & co"),
        iface("eth0", true, {address("fe80::2"), address("10.0.0.2", "255.255.255.0", "10.0.0.255")}),
        iface("eth1", true, {address("192.168.1.10", "255.255.0.0", "192.168.255.255")}),
    };
}

QTreeWidget *treeOf(SelectIpDialog &d)
{
    return d.findChild<QTreeWidget *>("interfaceTreeWidget");
}
QPushButton *okOf(SelectIpDialog &d)
{
    return d.findChild<QPushButton *>("okButton");
}
QCheckBox *limitedOf(SelectIpDialog &d)
{
    return d.findChild<QCheckBox *>("limitedCheckBox");
}

// The interface is needed as well as the address, because the same address can sit on two
// interfaces. The name is compared with column 2, since column 0 of a top-level row holds the
// readable name. Returns null if no row matches.
QTreeWidgetItem *addressRow(QTreeWidget *tree, const QString &ifaceName, const QString &ip)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = tree->topLevelItem(i);
        if (top->text(2) != ifaceName)
            continue;
        for (int c = 0; c < top->childCount(); ++c) {
            if (top->child(c)->text(0) == ip)
                return top->child(c);
        }
    }
    return nullptr;
}

bool isRed(const QTreeWidgetItem *item)
{
    // An item whose foreground was never set gives a default brush, which is black, so it counts
    // as not red.
    return item->foreground(0).color() == QColor(Qt::red);
}

} // namespace

class tst_SelectIpDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A QSettings made without arguments finds its store by these two names, so they must be
        // set before the first one is created.
        QCoreApplication::setOrganizationName("CorvaneCo");
        QCoreApplication::setApplicationName("TessaraMonitor");
    }

    // Qt Test runs this before each test function and also before each data row, so no row sees
    // what an earlier one stored.
    void init()
    {
        QSettings s;
        s.clear();
        s.sync();
    }

    void rowsListInterfacesWithTheirIpv4Addresses()
    {
        SelectIpDialog dialog(machine());
        QTreeWidget *tree = treeOf(dialog);
        QVERIFY(tree->isColumnHidden(1) && tree->isColumnHidden(2));
        QVERIFY(tree->isHeaderHidden());

        // Interfaces without an IPv4 address come last.
        QStringList order;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            order << tree->topLevelItem(i)->text(2);
        // tun6 was given first but has no IPv4 address, so it moves to the end; the others keep
        // the order in which they were given.
        QCOMPARE(order, (QStringList{"lo", "wlan0", "eth0", "eth1", "tun6"}));
        QCOMPARE(tree->topLevelItem(4)->childCount(), 0);

        QTreeWidgetItem *eth0 = tree->topLevelItem(2);
        QCOMPARE(eth0->text(0), QString("ETH0"));
        QCOMPARE(eth0->text(1), QString("02:00:00:00:00:04"));
        // Enabled but not selectable: an interface row is only a heading for its addresses.
        QCOMPARE(eth0->flags(), Qt::ItemIsEnabled);
        QVERIFY(eth0->isExpanded());
        // One child out of two addresses: fe80::2 is IPv6 and gets no row.
        QCOMPARE(eth0->childCount(), 1);
        QTreeWidgetItem *row = eth0->child(0);
        QCOMPARE((QStringList{row->text(0), row->text(1), row->text(2)}),
                 (QStringList{"10.0.0.2", "255.255.255.0", "10.0.0.255"}));
        QVERIFY(row->flags().testFlag(Qt::ItemIsSelectable));
        QCOMPARE(row->toolTip(0), QString("Netmask: 255.255.255.0, Broadcast: 10.0.0.255"));

        // The tooltip is rich text, as its line break shows, so the description has to be escaped;
        // otherwise "<Wi-Fi>" would be taken for a tag and vanish.
        QCOMPARE(tree->topLevelItem(1)->toolTip(0),
                 QString("Kitchen &lt;Wi-Fi&gt; &amp; co<br/>02:00:00:00:00:05"));
    }

    void rowsOfInterfacesThatAreDownAreRed()
    {
        SelectIpDialog dialog(machine());
        QTreeWidget *tree = treeOf(dialog);
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem *top = tree->topLevelItem(i);
            const bool down = top->text(2) == "wlan0";
            QCOMPARE(isRed(top), down);
            for (int c = 0; c < top->childCount(); ++c)
                QCOMPARE(isRed(top->child(c)), down);
        }
    }

    void preselection_data()
    {
        QTest::addColumn<QVariant>("storedIp");
        QTest::addColumn<QVariant>("storedLimited");
        QTest::addColumn<QString>("currentInterface");  // empty: nothing current
        QTest::addColumn<bool>("limitedChecked");

        // An invalid QVariant stands for a key that is not in the settings at all.
        const QVariant absent;
        QTest::newRow("first start") << absent << absent << "" << false;
        QTest::newRow("last address") << QVariant("10.0.0.2") << QVariant(true) << "eth0" << true;
        // Only the address is stored here, and it fits both wlan0 and eth1; the row listed later
        // wins.
        QTest::newRow("same address twice: the later") << QVariant("192.168.1.10") << QVariant(false) << "eth1"
                                                       << false;
        // The limited flag is also given as text, because QSettings can hand a stored bool back as
        // a string, as it does from INI files. It is restored even when the stored address no
        // longer exists.
        QTest::newRow("address gone") << QVariant("172.16.0.1") << QVariant("true") << "" << true;
        QTest::newRow("limited as text false") << QVariant("127.0.0.1") << QVariant("false") << "lo" << false;
    }

    void preselection()
    {
        QFETCH(QVariant, storedIp);
        QFETCH(QVariant, storedLimited);
        QFETCH(QString, currentInterface);
        QFETCH(bool, limitedChecked);
        {
            // The block ends the life of this QSettings, which writes its values out, before the
            // dialog is built and reads them.
            QSettings s;
            if (storedIp.isValid())
                s.setValue("Network/ip", storedIp);
            if (storedLimited.isValid())
                s.setValue("Network/limited", storedLimited);
        }
        SelectIpDialog dialog(machine());
        QTreeWidgetItem *current = treeOf(dialog)->currentItem();
        if (currentInterface.isEmpty()) {
            QVERIFY(!current);
            QVERIFY(!okOf(dialog)->isEnabled());
        } else {
            QVERIFY(current);
            QCOMPARE(current->text(0), storedIp.toString());
            QCOMPARE(dialog.getInterface(), currentInterface);
            QVERIFY(okOf(dialog)->isEnabled());
        }
        QCOMPARE(limitedOf(dialog)->isChecked(), limitedChecked);
    }

    void onlyAddressRowsCanBeChosen()
    {
        SelectIpDialog dialog(machine());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTreeWidget *tree = treeOf(dialog);

        QTreeWidgetItem *eth0 = tree->topLevelItem(2);
        // Code can make a heading row current although a user cannot select it; Ok must stay off
        // even then.
        tree->setCurrentItem(eth0);
        QVERIFY(!okOf(dialog)->isEnabled());
        // Item views take mouse events on their viewport, and visualItemRect uses the viewport's
        // coordinates.
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(eth0).center());
        QVERIFY(dialog.isVisible());
        // Called directly to get past the disabled button: the dialog itself has to refuse when no
        // address is chosen.
        dialog.accept();
        QVERIFY2(dialog.isVisible(), "accepting without an address must keep the dialog open");

        QTreeWidgetItem *row = eth0->child(0);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(row).center());
        QCOMPARE(tree->currentItem(), row);
        QVERIFY(okOf(dialog)->isEnabled());
        // A double click on an address does the work of Ok: it closes the dialog as accepted and
        // stores the choice.
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(row).center());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(QSettings().value("Network/ip").toString(), QString("10.0.0.2"));
    }

    // The down interface can still be chosen; Ok stores the choice in group Network.
    void okWritesTheNetworkGroup()
    {
        SelectIpDialog dialog(machine());
        dialog.show();
        QTreeWidget *tree = treeOf(dialog);
        tree->setCurrentItem(addressRow(tree, "wlan0", "192.168.1.10"));
        limitedOf(dialog)->setChecked(true);
        QTest::mouseClick(okOf(dialog), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        QSettings s;
        s.beginGroup("Network");
        QCOMPARE(s.value("interface").toString(), QString("wlan0"));
        QCOMPARE(s.value("mac").toString(), QString("02:00:00:00:00:05"));
        QCOMPARE(s.value("ip").toString(), QString("192.168.1.10"));
        QCOMPARE(s.value("subnet").toString(), QString("255.255.255.0"));
        QCOMPARE(s.value("bcast").toString(), QString("192.168.1.255"));
        QCOMPARE(s.value("limited").toBool(), true);

        // The next start preselects what was stored.
        SelectIpDialog next(machine());
        // The stored interface name does not decide the match: wlan0 was stored, yet eth1 comes
        // back.
        QCOMPARE(next.getInterface(), QString("eth1"));  // the later of the two equal addresses
        QVERIFY(limitedOf(next)->isChecked());
    }

    void listsThisComputersLoopback()
    {
        // Without a list the dialog takes the interfaces of the computer. The test expects a
        // loopback interface that is up and named "lo", as on Linux.
        SelectIpDialog dialog;
        QTreeWidgetItem *row = addressRow(treeOf(dialog), "lo", "127.0.0.1");
        QVERIFY(row);
        QCOMPARE(row->text(1), QString("255.0.0.0"));
        QVERIFY(!isRed(row));
    }
};

QTEST_MAIN(tst_SelectIpDialog)
#include "tst_SelectIpDialog.moc"
