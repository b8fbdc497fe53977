/*
 * Shows an endpoint tree in a sortable view next to a refresh button. Rows come from the
 * controller's model through a proxy, so indexes taken from the view must be mapped back before
 * the model can use them. The timing column has its own delegate, bound to the same device and
 * sub-device. A refresh passes the mapped selection, or the whole view when nothing is selected,
 * to the model, which does the asking.
 */
#include "RdmEndpointTreeWidget.h"

#include "RdmControl.h"
#include "RdmEndpointTimingDelegate.h"
#include "RdmEndpointTreeModel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QTreeView>
#include <QVBoxLayout>

RdmEndpointTreeWidget::RdmEndpointTreeWidget(RdmDevice *device, RdmSubDevice *subDevice, RdmControl *control,
                                             QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RdmEndpointTreeWidget"));
    resize(400, 300);
    auto *horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_treeView = new QTreeView(this);
    m_treeView->setObjectName(QStringLiteral("treeViewEnd"));
    m_treeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    horizontalLayout->addWidget(m_treeView);
    auto *verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_refreshButton = new QPushButton(this);
    m_refreshButton->setObjectName(QStringLiteral("refreshButton"));
    verticalLayout->addWidget(m_refreshButton);
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout->addLayout(verticalLayout);
    retranslateUi();

    // With no controller the model pointer stays null: the proxy then has no source, the view is
    // empty and the refresh button does nothing.
    if (control)
        m_model = control->getRdmEndpointTreeModel(qMakePair(device, subDevice));
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_treeView->setModel(m_proxy);
    m_treeView->header()->setVisible(true);
    m_treeView->header()->setStretchLastSection(false);
    m_treeView->setSortingEnabled(true);
    connect(m_treeView->header(), &QHeaderView::sectionClicked, m_treeView,
            [this](int column) { m_treeView->sortByColumn(column, m_treeView->header()->sortIndicatorOrder()); });
    // Created without a parent, and a view does not take ownership of its delegates, so the
    // destructor has to delete it.
    m_delegate = new RdmEndpointTimingDelegate(device, subDevice);
    m_treeView->setItemDelegateForColumn(RdmEndpointTreeModel::TimingColumn, m_delegate);
    m_treeView->setColumnWidth(RdmEndpointTreeModel::IdColumn, 90);
    m_treeView->setColumnWidth(RdmEndpointTreeModel::LabelColumn, 205);
    m_treeView->setColumnWidth(RdmEndpointTreeModel::FilterColumn, 50);
    m_treeView->setColumnWidth(RdmEndpointTreeModel::IdentifyColumn, 50);
    m_treeView->setColumnWidth(RdmEndpointTreeModel::UniverseColumn, 60);
    m_treeView->setColumnWidth(RdmEndpointTreeModel::TimingColumn, 200);
    m_proxy->sort(RdmEndpointTreeModel::IdColumn, Qt::AscendingOrder);
    connect(m_refreshButton, &QPushButton::clicked, this, &RdmEndpointTreeWidget::refreshEndpoints);
}

RdmEndpointTreeWidget::~RdmEndpointTreeWidget()
{
    // The view goes first so that nothing reads the delegate or proxy after them.
    m_treeView->setModel(nullptr);
    delete m_delegate;
}

// A selected row yields one index per selected column, so the list can name the same row several
// times.
QList<QModelIndex> RdmEndpointTreeWidget::getSelectedIndexes() const
{
    QList<QModelIndex> indexes;
    const QModelIndexList selected = m_treeView->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected)
        indexes.append(m_proxy->mapToSource(index));
    return indexes;
}

// The model pointer turns null by itself when the controller deletes the model, so a click after
// that ends here.
void RdmEndpointTreeWidget::refreshEndpoints()
{
    if (!m_model)
        return;
    QList<QModelIndex> indexes = getSelectedIndexes();
    if (indexes.isEmpty()) {
        // Selecting everything is only a way to collect the view's indexes. The selection was
        // empty before, so clearing it afterwards puts the user's view back as it was.
        m_treeView->selectAll();
        indexes = getSelectedIndexes();
        m_treeView->clearSelection();
    }
    m_model->refreshEndpoints(indexes);
}

void RdmEndpointTreeWidget::retranslateUi()
{
    setWindowTitle(tr("Form"));
    m_refreshButton->setText(tr("Refresh"));
}

void RdmEndpointTreeWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
