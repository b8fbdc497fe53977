#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTreeView;
class RdmContainer;
class RdmDevice;
class RdmStatusMessage;

// The status messages one device has reported, newest first, with a type
// filter, an XML export and printing.
class RdmStatusMsgWidget : public QWidget
{
    Q_OBJECT
public:
    enum Column { DateTimeColumn = 0, TypeColumn = 1, UidColumn = 2, MessageColumn = 3 };
    // The status type of a row, on its Type cell.
    static constexpr int StatusTypeRole = Qt::UserRole + 1;

    RdmStatusMsgWidget(RdmDevice *device, QWidget *parent = nullptr);
    ~RdmStatusMsgWidget() override;

    // Fills the first "%d", "%x" or "%L" of the text with the value.
    static QString &formatMessage(QString &text, short value);
    static void addStatusMessage(QStandardItemModel *model, const QString &dateTime, const QString &type,
                                 const QString &uid, const QString &message);

    QStandardItemModel *model() const { return m_model; }
    QSortFilterProxyModel *proxy() const { return m_proxy; }
    // Writes the shown rows; false (and nothing replaced) when it failed.
    bool saveToFile(const QString &path) const;
    // Renders the shown rows as a table.
    void print(QPrinter *printer) const;

public slots:
    void parseAddMessage(RdmStatusMessage *message);
    void updateMessageWidget(quint64 modelId);
    // 0: every type; 1 to 3: advisories, warnings or errors with their
    // "cleared" reports.
    void filterChanged(int index);
    void saveClicked();
    void printClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void fillMessageWidget();
    void setHeaderTexts();
    void retranslateUi();
    QString shownRowsAsHtml() const;

    RdmDevice *m_device;
    RdmContainer *m_vocabulary;
    QStandardItemModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    QLabel *m_label;
    QComboBox *m_comboBox;
    QPushButton *m_saveButton;
    QPushButton *m_printButton;
    QTreeView *m_treeView;
};
