/*
 * Lists a device's status messages in a tree view and lets the user filter, save and print them.
 * parseAddMessage() turns each message into a row of the source model, both for those the device
 * already holds and for those it signals later. A proxy on top filters by the status type stored
 * with the row. View, export and print all read the proxy, so a chosen filter also limits what is
 * saved or printed. When the vocabulary gains descriptions for the device's model, the rows are
 * rebuilt from the device's list.
 */
#include "RdmStatusMsgWidget.h"

#include "GlobalVar.h"
#include "Prompt.h"
#include "RdmContainer.h"
#include "RdmDevice.h"
#include "RdmStatusMessage.h"
#include "XmlStoreFile.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTextDocument>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
const char *const ExportDocType = "TessaraRdmStatusMessages";
const char *const ExportRoot = "RdmStatusMessages";
} // namespace

RdmStatusMsgWidget::RdmStatusMsgWidget(RdmDevice *device, QWidget *parent)
    : QWidget(parent)
    , m_device(device)
    , m_vocabulary(GlobalVar::instance()->rdmContainer())
{
    resize(530, 300);
    auto *vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    vertical->addLayout(row);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    row->addWidget(m_label);
    m_comboBox = new QComboBox(this);
    m_comboBox->setObjectName(QStringLiteral("comboBox"));
    // The items must exist before retranslateUi(), which sets their texts by index. Their order is
    // the index that filterChanged() expects.
    for (int i = 0; i < 4; ++i)
        m_comboBox->addItem(QString());
    row->addWidget(m_comboBox);
    row->addStretch();
    m_saveButton = new QPushButton(QIcon(QStringLiteral(":/action_icon/save_icon")), QString(), this);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    row->addWidget(m_saveButton);
    m_printButton = new QPushButton(QIcon(QStringLiteral(":/action_icon/print_icon")), QString(), this);
    m_printButton->setObjectName(QStringLiteral("printButton"));
    row->addWidget(m_printButton);
    m_treeView = new QTreeView(this);
    m_treeView->setObjectName(QStringLiteral("treeView"));
    m_treeView->setAlternatingRowColors(true);
    m_treeView->setSelectionMode(QAbstractItemView::NoSelection);
    m_treeView->setUniformRowHeights(true);
    m_treeView->header()->setStretchLastSection(true);
    vertical->addWidget(m_treeView);
    retranslateUi();

    // Neither the model nor the proxy has a parent, so the destructor has to delete them.
    m_model = new QStandardItemModel(0, 4);
    fillMessageWidget();
    m_proxy = new QSortFilterProxyModel;
    m_proxy->setDynamicSortFilter(true);
    m_proxy->setSourceModel(m_model);
    // The filter looks at the stored type number rather than the visible Type text, so it does not
    // depend on wording or language.
    m_proxy->setFilterKeyColumn(TypeColumn);
    m_proxy->setFilterRole(StatusTypeRole);
    m_treeView->setModel(m_proxy);

    // Connected last: the first item added to the combo box already changes its index, and
    // filterChanged() needs the proxy. Messages the device held before are in the model by now, so
    // they are not added twice.
    connect(m_device, &RdmDevice::addMessage, this, &RdmStatusMsgWidget::parseAddMessage);
    connect(m_vocabulary, &RdmContainer::rdmMessageDescriptionAdded, this, &RdmStatusMsgWidget::updateMessageWidget);
    connect(m_comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RdmStatusMsgWidget::filterChanged);
    connect(m_saveButton, &QPushButton::clicked, this, &RdmStatusMsgWidget::saveClicked);
    connect(m_printButton, &QPushButton::clicked, this, &RdmStatusMsgWidget::printClicked);
}

RdmStatusMsgWidget::~RdmStatusMsgWidget()
{
    // The view is a child and is destroyed after this body, so it lets go of the proxy first. The
    // proxy in turn goes before the model it reads.
    m_treeView->setModel(nullptr);
    delete m_proxy;
    delete m_model;
}

void RdmStatusMsgWidget::retranslateUi()
{
    setWindowTitle(tr("Form"));
    m_label->setText(tr("Filter:"));
    m_comboBox->setItemText(0, tr("None"));
    m_comboBox->setItemText(1, tr("Advisory"));
    m_comboBox->setItemText(2, tr("Warning"));
    m_comboBox->setItemText(3, tr("Error"));
    m_saveButton->setText(tr("&Save"));
    m_saveButton->setToolTip(tr("Save RDM status messages to XML file"));
    m_printButton->setText(tr("&Print"));
    m_printButton->setToolTip(tr("Print RDM status messages"));
}

void RdmStatusMsgWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // The constructor calls retranslateUi() before it creates the model, so the headers are
        // set separately and only once there is a model.
        if (m_model)
            setHeaderTexts();
    }
    QWidget::changeEvent(event);
}

void RdmStatusMsgWidget::setHeaderTexts()
{
    m_model->setHorizontalHeaderLabels({tr("Date / Time"), tr("Type"), tr("UID"), tr("Message")});
}

void RdmStatusMsgWidget::fillMessageWidget()
{
    setHeaderTexts();
    const QList<RdmStatusMessage *> messages = m_device->getStatusMessages();
    // Each message goes in at row 0, so the last one in the device's list ends up on top.
    for (RdmStatusMessage *message : messages)
        parseAddMessage(message);
}

QString &RdmStatusMsgWidget::formatMessage(QString &text, short value)
{
    // Only the first placeholder is filled, so one call per value works through the text: "Slot %d
    // of %d" with 3 and then 12 becomes "Slot 3 of 12". No replacement contains a percent sign, so
    // a second call cannot hit what the first one put in. A text without a placeholder stays as it
    // is.
    static const QRegularExpression placeholder(QStringLiteral("%[dxL]"));
    const QRegularExpressionMatch match = placeholder.match(text);
    if (!match.hasMatch())
        return text;
    QString replacement;
    switch (text.at(match.capturedStart() + 1).unicode()) {
    case 'd':
        replacement = QStringLiteral("%1").arg(value, 0, 10);
        break;
    case 'x':
        // The sign stays in front, as in decimal.
        replacement = (value < 0 ? QStringLiteral("-") : QString()) + QString::number(qAbs(int(value)), 16)
                      + QLatin1Char('x');
        break;
    default:
        // A "%L" uses up its value, though the value itself does not appear in the text.
        replacement = QStringLiteral("SLOTLABEL");
        break;
    }
    text.replace(match.capturedStart(), match.capturedLength(), replacement);
    return text;
}

void RdmStatusMsgWidget::addStatusMessage(QStandardItemModel *model, const QString &dateTime, const QString &type,
                                          const QString &uid, const QString &message)
{
    // The model takes ownership of the items. No status type is stored here, so a caller that
    // wants the row to be found by the filter must set StatusTypeRole itself, as parseAddMessage()
    // does.
    model->insertRow(0, {new QStandardItem(dateTime), new QStandardItem(type), new QStandardItem(uid),
                         new QStandardItem(message)});
}

void RdmStatusMsgWidget::parseAddMessage(RdmStatusMessage *message)
{
    if (!message)
        return;
    const QString when = message->getDataTime().toString(QStringLiteral("yyyy/MM/dd - hh:mm:ss"));
    const QString type = m_vocabulary->getStatusType(message->getType());
    // A local string, since formatMessage() changes its argument in place.
    QString text = m_vocabulary->getStatusMsgId(m_device->getUniqueModelId(), message->getMessageId());
    formatMessage(text, message->getVal1());
    formatMessage(text, message->getVal2());
    addStatusMessage(m_model, when, type, m_device->getUid(), text);
    // Relies on the new row being row 0. Until this call the row has no type, so an active filter
    // keeps it out; the data change makes the proxy test it again.
    m_model->setData(m_model->index(0, TypeColumn), int(message->getType()), StatusTypeRole);
}

void RdmStatusMsgWidget::updateMessageWidget(quint64 modelId)
{
    // The signal covers any model, and descriptions for another one do not alter these texts.
    if (modelId != m_device->getUniqueModelId())
        return;
    // Removing rows keeps the columns, where clearing the model would drop them too. The refill
    // takes the device's present list, so a message it no longer holds disappears from the view.
    m_model->removeRows(0, m_model->rowCount());
    fillMessageWidget();
}

void RdmStatusMsgWidget::filterChanged(int index)
{
    // Rows follow the combo box items. Row 0 is a filler that is not read, as index 0 returns
    // earlier.
    static const int shown[4][2] = {{-1, -1},
                                    {Rdm::status_advisory, Rdm::status_advisory_cleared},
                                    {Rdm::status_warning, Rdm::status_warning_cleared},
                                    {Rdm::status_error, Rdm::status_error_cleared}};
    // An index of -1, which a combo box reports when nothing is selected, also shows every row,
    // since an empty pattern matches everything.
    if (index <= 0 || index > 3) {
        m_proxy->setFilterRegularExpression(QString());
        return;
    }
    // The anchors make the whole number match; without them a type 2 would also let in 12 or 20.
    m_proxy->setFilterRegularExpression(
        QRegularExpression(QStringLiteral("^(%1|%2)$").arg(shown[index][0]).arg(shown[index][1])));
}

bool RdmStatusMsgWidget::saveToFile(const QString &path) const
{
    QDomDocument doc = XmlStoreFile::create(QLatin1String(ExportDocType), QLatin1String(ExportRoot));
    QDomElement root = doc.documentElement();
    root.setAttribute(QStringLiteral("uid"), m_device->getUid());
    // Goes through the proxy, so rows are written in the order and with the texts that the view
    // shows.
    for (int row = 0; row < m_proxy->rowCount(); ++row) {
        QDomElement message = doc.createElement(QStringLiteral("Message"));
        message.setAttribute(QStringLiteral("dateTime"), m_proxy->index(row, DateTimeColumn).data().toString());
        message.setAttribute(QStringLiteral("type"), m_proxy->index(row, TypeColumn).data().toString());
        message.setAttribute(QStringLiteral("uid"), m_proxy->index(row, UidColumn).data().toString());
        // As a text node the message may contain markup characters; they are escaped when the
        // document is written.
        message.appendChild(doc.createTextNode(m_proxy->index(row, MessageColumn).data().toString()));
        root.appendChild(message);
    }
    return XmlStoreFile::write(path, doc);
}

void RdmStatusMsgWidget::saveClicked()
{
    QString path = Prompt::saveFileName(this, tr("Save RDM status messages"), QDir::homePath(),
                                        tr("XML files (*.xml)"));
    // An empty path means the user cancelled.
    if (path.isEmpty())
        return;
    // "log" becomes "log.xml", while "log.XML" stays as it is.
    if (!path.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
        path += QLatin1String(".xml");
    if (!saveToFile(path))
        Prompt::warning(this, tr("Save RDM status messages"),
                        tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)));
}

QString RdmStatusMsgWidget::shownRowsAsHtml() const
{
    // Headers come from the source model and cells from the proxy; both have the same four
    // columns. Each text is escaped before it goes in, so a "<" in a message prints as a character
    // and cannot break the table.
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr>");
    for (int column = 0; column < 4; ++column)
        html += QStringLiteral("<th>%1</th>").arg(m_model->headerData(column, Qt::Horizontal).toString().toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (int row = 0; row < m_proxy->rowCount(); ++row) {
        html += QStringLiteral("<tr>");
        // Message texts come from the devices.
        for (int column = 0; column < 4; ++column)
            html += QStringLiteral("<td>%1</td>").arg(m_proxy->index(row, column).data().toString().toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

void RdmStatusMsgWidget::print(QPrinter *printer) const
{
    QTextDocument document;
    document.setHtml(shownRowsAsHtml());
    document.print(printer);
}

void RdmStatusMsgWidget::printClicked()
{
    // The dialog writes the user's choices into this printer, which must therefore exist first and
    // is then handed to print().
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printDialog"));
    if (Prompt::exec(&dialog) == QDialog::Accepted)
        print(&printer);
}
