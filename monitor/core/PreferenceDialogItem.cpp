/*
 * Passes each dialog action on to the pages of one entry, in the order they were added. Pages and
 * groups are kept in two parallel lists, so the index of a group is also the index of its page.
 * The tabs are walked with one shared cursor: getFirstTabWidget resets it, then getNextTabWidget
 * advances it until it returns null.
 */
#include "PreferenceDialogItem.h"

#include "PreferenceTabWidget.h"

PreferenceDialogItem::PreferenceDialogItem(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{
}

PreferenceDialogItem::~PreferenceDialogItem()
{
    qDeleteAll(m_pages);
}

void PreferenceDialogItem::setItemText(const QString &text)
{
    m_tableItem.setData(Qt::DisplayRole, text);
}

void PreferenceDialogItem::setItemIcon(const QIcon &icon)
{
    m_tableItem.setData(Qt::DecorationRole, icon);
}

QTableWidgetItem *PreferenceDialogItem::getTableItem()
{
    return &m_tableItem;
}

QString PreferenceDialogItem::name() const
{
    return m_name;
}

void PreferenceDialogItem::addPrefTabWidget(PreferenceTabWidget *page)
{
    // Stored values must be read first, because defaults only fill keys not yet held; init then
    // shows the outcome.
    page->readPref();
    page->setDefaults();
    page->init();
    m_pages.append(page);
    m_groups.append(page->group());
}

PreferenceTabWidget *PreferenceDialogItem::getFirstTabWidget()
{
    m_cursor = 0;
    return m_pages.isEmpty() ? nullptr : m_pages.first();
}

PreferenceTabWidget *PreferenceDialogItem::getNextTabWidget()
{
    // With two pages the cursor goes from 0 to 1; the next call finds 1 + 1 >= 2 and returns null
    // without moving it.
    if (m_cursor + 1 >= m_pages.size())
        return nullptr;
    return m_pages.at(++m_cursor);
}

QVariant PreferenceDialogItem::getPref(const QString &group, const QString &key) const
{
    const int index = m_groups.indexOf(group);
    if (index < 0)
        return QVariant();
    return m_pages.at(index)->getPref(key);
}

void PreferenceDialogItem::settingsApply()
{
    for (PreferenceTabWidget *page : qAsConst(m_pages)) {
        page->settingsApply();
        page->storePref();
    }
}

void PreferenceDialogItem::settingsOk()
{
    settingsApply();
}

void PreferenceDialogItem::settingsCancel()
{
    for (PreferenceTabWidget *page : qAsConst(m_pages)) {
        page->readPref();
        page->settingsCancel();
    }
}

void PreferenceDialogItem::readPreferences()
{
    for (PreferenceTabWidget *page : qAsConst(m_pages)) {
        page->readPref();
        page->init();
    }
}

void PreferenceDialogItem::storePreferences()
{
    for (PreferenceTabWidget *page : qAsConst(m_pages))
        page->storePref();
}

void PreferenceDialogItem::clearData()
{
    for (PreferenceTabWidget *page : qAsConst(m_pages)) {
        page->clearData();
        // This only updates the held values; PreferenceDialog::clearPreferences stores them by
        // calling settingsApply next.
        page->settingsApply();
    }
}
