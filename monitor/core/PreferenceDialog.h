#pragma once

#include <QDialog>
#include <QList>
#include <QSize>
#include <QString>
#include <QVariant>

class QAbstractButton;
class PreferenceDialogItem;

namespace Ui {
class PreferenceDialog;
}

// The preferences dialog: entries on the left, the pages of the selected
// entry as tabs on the right. Built once, hidden, by the settings store;
// owns its entries.
class PreferenceDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PreferenceDialog(QWidget *parent = nullptr);
    ~PreferenceDialog() override;

    void addItem(PreferenceDialogItem *item);

    // The value held by the page of entry `item` and group `group`.
    QVariant getPref(const QString &item, const QString &group, const QString &key) const;

    // Writes every page into the store; no signal.
    void storePreferences();
    // Re-reads every page from the store (a project's settings came back).
    void readPreferences();
    // Empties the project's values of every page and stores all pages.
    void clearPreferences();

    void setVisible(bool visible) override;

signals:
    // Ok, Apply, readPreferences and clearPreferences; never Cancel.
    void settingChanged();

private slots:
    void buttonClicked(QAbstractButton *button);
    void itemSelectionChanged();

private:
    // The tabs of entry row (none for a row outside the list).
    void showPages(int row);
    // The page area as large as the largest page of all entries needs.
    void holdLargestPage();

    Ui::PreferenceDialog *m_ui;
    // The smallest page area the form asks for; pages may need more.
    QSize m_tabMinimum;
    // What the largest page needed when the dialog last opened.
    QSize m_heldMinimum;
    QList<PreferenceDialogItem *> m_items;
    QList<QString> m_names;
};
