#include "PreferenceDialog.h"

#include "PreferenceDialogItem.h"
#include "PreferenceTabWidget.h"
#include "ui_PreferenceDialog.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QIcon>

PreferenceDialog::PreferenceDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::PreferenceDialog)
{
    m_ui->setupUi(this);
    m_tabMinimum = m_ui->tabWidget->minimumSize();
    setWindowIcon(QIcon(QStringLiteral(":/action_icon/settings_icon")));
    setWindowTitle(tr("Preferences"));
    m_ui->itemTable->horizontalHeader()->setStretchLastSection(true);
    m_ui->itemTable->setIconSize(QSize(24, 24));
    setSizeGripEnabled(true);
    connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this, &PreferenceDialog::buttonClicked);
    connect(m_ui->itemTable, &QTableWidget::itemSelectionChanged, this, &PreferenceDialog::itemSelectionChanged);
}

PreferenceDialog::~PreferenceDialog()
{
    // Pages shown as tabs are children of the tab widget; the entries delete
    // them first so the widget tree does not delete them a second time.
    while (m_ui->tabWidget->count() > 0)
        m_ui->tabWidget->removeTab(0);
    // An entry's table item leaves the table when it is destroyed.
    qDeleteAll(m_items);
    delete m_ui;
}

void PreferenceDialog::addItem(PreferenceDialogItem *item)
{
    m_items.append(item);
    m_names.append(item->name());
    const int row = m_ui->itemTable->rowCount();
    m_ui->itemTable->insertRow(row);
    m_ui->itemTable->setItem(row, 0, item->getTableItem());
    m_ui->itemTable->selectRow(0);
}

QVariant PreferenceDialog::getPref(const QString &item, const QString &group, const QString &key) const
{
    const int index = m_names.indexOf(item);
    if (index < 0)
        return QVariant();
    return m_items.at(index)->getPref(group, key);
}

void PreferenceDialog::storePreferences()
{
    for (PreferenceDialogItem *item : qAsConst(m_items))
        item->storePreferences();
}

void PreferenceDialog::readPreferences()
{
    for (PreferenceDialogItem *item : qAsConst(m_items))
        item->readPreferences();
    emit settingChanged();
}

void PreferenceDialog::clearPreferences()
{
    for (PreferenceDialogItem *item : qAsConst(m_items)) {
        item->clearData();
        item->settingsApply();
    }
    emit settingChanged();
}

void PreferenceDialog::buttonClicked(QAbstractButton *button)
{
    switch (m_ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Ok:
        for (PreferenceDialogItem *item : qAsConst(m_items))
            item->settingsOk();
        emit settingChanged();
        break;
    case QDialogButtonBox::Apply:
        for (PreferenceDialogItem *item : qAsConst(m_items))
            item->settingsApply();
        emit settingChanged();
        break;
    case QDialogButtonBox::Cancel:
        for (PreferenceDialogItem *item : qAsConst(m_items))
            item->settingsCancel();
        break;
    default:
        break;
    }
}

void PreferenceDialog::itemSelectionChanged()
{
    const QList<QTableWidgetItem *> selected = m_ui->itemTable->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = selected.first()->row();
    showPages(row);
    // Qt's tab widget does not always pass a new page's size on to the dialog
    // (not while it is hidden); an explicit minimum keeps every control of the
    // pages shown, however long a language makes their labels.
    m_ui->tabWidget->setMinimumSize(m_ui->tabWidget->minimumSizeHint().expandedTo(m_heldMinimum));
}

void PreferenceDialog::showPages(int row)
{
    while (m_ui->tabWidget->count() > 0)
        m_ui->tabWidget->removeTab(0);
    if (row < 0 || row >= m_items.size())
        return;
    PreferenceDialogItem *item = m_items.at(row);
    for (PreferenceTabWidget *page = item->getFirstTabWidget(); page; page = item->getNextTabWidget())
        m_ui->tabWidget->addTab(page, page->getTitle());
}

void PreferenceDialog::holdLargestPage()
{
    // Each entry's pages in turn: the area then fits the largest of them, and
    // choosing another entry never resizes the dialog under the mouse.
    QSize largest = m_tabMinimum;
    m_ui->tabWidget->setMinimumSize(m_tabMinimum);
    for (int row = 0; row < m_items.size(); ++row) {
        showPages(row);
        largest = largest.expandedTo(m_ui->tabWidget->minimumSizeHint());
    }
    m_heldMinimum = largest;
    const QList<QTableWidgetItem *> selected = m_ui->itemTable->selectedItems();
    showPages(selected.isEmpty() ? -1 : selected.first()->row());
    m_ui->tabWidget->setMinimumSize(largest);
}

void PreferenceDialog::setVisible(bool visible)
{
    // Measured as it opens: the style and the language decide the sizes.
    if (visible && !isVisible())
        holdLargestPage();
    QDialog::setVisible(visible);
}
