/*
 * Lists the generators in a sortable table and offers adding, removing and opening a control
 * panel. The view shows a sorting proxy over the table model, so a row in the view is generally
 * not the same row in the model. Selections and new rows are therefore translated between the two
 * before use. Button and menu actions end in calls on the model, which does the work. The
 * delegates supply the cell editors and are owned by this widget, not by the view.
 */
#include "GeneratorControlWidget.h"

#include "GeneratorFunctionDelegate.h"
#include "GeneratorProtocolDelegate.h"
#include "GeneratorSpinBoxDelegate.h"
#include "GeneratorTableModel.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// A column and the least width it should start with; the constructor widens it if the heading
// needs more room.
struct ColumnWidth
{
    int column;
    int width;
};
// Name and Function are not listed, so they get no starting width from here.
constexpr ColumnWidth ColumnWidths[] = {
    { GeneratorTableModel::State, 40 },
    { GeneratorTableModel::Protocol, 80 },
    { GeneratorTableModel::Priority, 50 },
    { GeneratorTableModel::Start, 50 },
    { GeneratorTableModel::Stop, 50 },
    { GeneratorTableModel::Fps, 50 },
};
} // namespace

GeneratorControlWidget::GeneratorControlWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GeneratorControlWidget"));
    resize(400, 300);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    m_addButton = new QPushButton(QIcon(QStringLiteral(":/action_icon/list_add")), tr("Add generator"), this);
    m_addButton->setObjectName(QStringLiteral("addGeneratorButton"));
    row->addWidget(m_addButton);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(row);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("generatorTableView"));
    m_view->setAlternatingRowColors(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setShowGrid(false);
    m_view->verticalHeader()->setCascadingSectionResizes(true);
    m_view->verticalHeader()->setDefaultSectionSize(0);
    layout->addWidget(m_view);

    m_model = new GeneratorTableModel(this);
    // Sorting happens in the proxy alone; the order of the generators in the source model stays
    // untouched.
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_view->setModel(m_proxy);

    // A view does not take ownership of its delegates and these get no parent, so the destructor
    // has to delete them. One spin box delegate serves four columns.
    m_spinBoxDelegate = new GeneratorSpinBoxDelegate;
    m_protocolDelegate = new GeneratorProtocolDelegate;
    m_functionDelegate = new GeneratorFunctionDelegate;
    for (int column : { GeneratorTableModel::Priority, GeneratorTableModel::Start, GeneratorTableModel::Stop,
             GeneratorTableModel::Fps })
        m_view->setItemDelegateForColumn(column, m_spinBoxDelegate);
    m_view->setItemDelegateForColumn(GeneratorTableModel::Protocol, m_protocolDelegate);
    m_view->setItemDelegateForColumn(GeneratorTableModel::Function, m_functionDelegate);

    QHeaderView *header = m_view->horizontalHeader();
    header->setStretchLastSection(true);
    header->setSectionsMovable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(GeneratorTableModel::Name, Qt::AscendingOrder);
    // The widths given, but no column narrower than its head in this font.
    for (const ColumnWidth &width : ColumnWidths)
        header->resizeSection(width.column, qMax(width.width, header->sectionSizeHint(width.column)));
    // The order is read from the header at the time of the click, so the rows follow the arrow the
    // header then shows.
    connect(header, &QHeaderView::sectionClicked, this,
        [this, header](int section) { m_view->sortByColumn(section, header->sortIndicatorOrder()); });
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_view->verticalHeader()->hide();
    m_proxy->sort(GeneratorTableModel::Name, Qt::DescendingOrder);

    connect(m_addButton, &QPushButton::clicked, this, &GeneratorControlWidget::addButtonPressed);
}

GeneratorControlWidget::~GeneratorControlWidget()
{
    // The view must not reach a delegate that is gone.
    m_view->setModel(nullptr);
    // The proxy is deleted before the model it reads from. Both are children of this widget, and
    // deleting them here also takes them off its child list, so they are not deleted twice.
    delete m_spinBoxDelegate;
    delete m_protocolDelegate;
    delete m_functionDelegate;
    delete m_proxy;
    delete m_model;
}

void GeneratorControlWidget::addButtonPressed()
{
    m_model->addGenerator();
    // The new generator is taken to be the last source row. Sorting may show it elsewhere, hence
    // the mapping before the editor opens. A persistent editor stays open until it is closed
    // explicitly.
    const QModelIndex source = m_model->index(m_model->rowCount() - 1, GeneratorTableModel::Start);
    m_view->openPersistentEditor(m_proxy->mapFromSource(source));
}

// Returns source model indexes, one per selected cell. Since whole rows are selected, a single
// generator yields several indexes, and code that counts generators must not use the size of this
// list.
QModelIndexList GeneratorControlWidget::getSelectedIndexes() const
{
    return m_proxy->mapSelectionToSource(m_view->selectionModel()->selection()).indexes();
}

QMenu *GeneratorControlWidget::createContextMenu()
{
    const QModelIndexList selected = getSelectedIndexes();
    if (selected.isEmpty())
        return nullptr;
    auto *menu = new QMenu(this);
    QAction *remove = menu->addAction(tr("Remove"));
    connect(remove, &QAction::triggered, this, &GeneratorControlWidget::removeGenerator);
    // selectedRows() gives one index per row, which makes the test for exactly one generator
    // possible.
    const QModelIndexList rows = m_view->selectionModel()->selectedRows();
    // The panel entry appears only for a single generator whose function is Control.
    if (rows.size() == 1 && m_model->generatorFunctionIsControl(m_proxy->mapToSource(rows.first()))) {
        QAction *panel = menu->addAction(QIcon(QStringLiteral(":/action_icon/control_icon")), tr("Control panel"));
        connect(panel, &QAction::triggered, this, &GeneratorControlWidget::openControlPanel);
    }
    return menu;
}

void GeneratorControlWidget::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createContextMenu();
    if (!menu)
        return;
    // exec() blocks until the menu closes, so the chosen action has run before the menu is
    // deleted. The deletion matters because the menu is a child of this widget and would otherwise
    // stay until the widget goes, one more for each right click.
    menu->exec(QCursor::pos());
    delete menu;
    event->accept();
}

void GeneratorControlWidget::removeGenerator()
{
    m_model->removeGenerator(getSelectedIndexes());
}

void GeneratorControlWidget::openControlPanel()
{
    m_model->openControlPanel(getSelectedIndexes());
}
