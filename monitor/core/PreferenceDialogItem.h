#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>
#include <QTableWidgetItem>
#include <QVariant>

class PreferenceTabWidget;

// One entry of the preferences dialog's list: its row text and icon and the
// pages shown as tabs when it is selected. Owns its pages.
class PreferenceDialogItem : public QObject
{
    Q_OBJECT
public:
    explicit PreferenceDialogItem(const QString &name, QObject *parent = nullptr);
    ~PreferenceDialogItem() override;

    void setItemText(const QString &text);
    void setItemIcon(const QIcon &icon);
    QTableWidgetItem *getTableItem();
    QString name() const;

    // Reads the page's group, fills in its defaults, shows it, then keeps it.
    void addPrefTabWidget(PreferenceTabWidget *page);

    PreferenceTabWidget *getFirstTabWidget();
    PreferenceTabWidget *getNextTabWidget();

    // The value held by the page of `group`; invalid when no page has it.
    QVariant getPref(const QString &group, const QString &key) const;

    void settingsApply();
    void settingsOk();
    void settingsCancel();
    void readPreferences();
    void storePreferences();
    void clearData();

private:
    QTableWidgetItem m_tableItem;
    QList<PreferenceTabWidget *> m_pages;
    QList<QString> m_groups;
    int m_cursor = 0;
    QString m_name;
};
