/*
 * Shows the RDM devices in a sortable table with a tool bar above it, and turns clicks, menu
 * choices and the Ctrl+A shortcut into calls on the device model or the RDM controller. The view
 * sits on a sorting proxy over the model, so selected indexes are mapped back to source rows
 * before the model gets them. The context menu is built afresh on each request from what the model
 * says the selection supports, and its slots read the selection again when they run. Signals from
 * the controller drive the two progress bars, and a timer keeps the discovery button locked for a
 * while after a click.
 */
#include "RdmDeviceTreeWidget.h"

#include "GlobalVar.h"
#include "Preferences.h"
#include "RdmContainer.h"
#include "RdmControl.h"
#include "RdmDeviceTreeModel.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {
constexpr int kDefaultWidth = 613;
constexpr int kDefaultHeight = 317;
constexpr int kBarWidth = 100;
constexpr int kBarHeight = 12;
constexpr int kLevelSliderWidth = 200;
constexpr int kDisplayLevelMax = 255;
// RESET_DEVICE values.
constexpr int kResetWarm = 0x01;
constexpr int kResetCold = 0xFF;

// Initial widths of the list's columns; -1 keeps the header's default.
constexpr int kColumnWidths[] = {24, 50, 180, 120, 50, -1, 180, 180, 180, 60, 50, 100, 100, 90, 180, 180, 180};
// Room beyond a text's own width, so a bold or sort-marked cell still fits.
constexpr int kCellSlack = 4;

// Width of a column that must show each of texts whole: the text and the
// margins the style gives a view's cell.
int wholeTextWidth(const QTreeView *view, const QStringList &texts, int width)
{
    // The width passed in is a floor: the result only grows from it, and an empty list returns it
    // unchanged. With a floor of 100, a text 132 pixels wide and a focus margin of 2, the margins
    // are 2 * (2 + 1) = 6 and the result is 132 + 6 + 4 = 142.
    const QFontMetrics metrics(view->font());
    // Qt's common style pads item text by the focus frame margin plus one pixel on either side,
    // hence the + 1 and the doubling.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    for (const QString &text : texts)
        width = qMax(width, metrics.horizontalAdvance(text) + margins + kCellSlack);
    return width;
}

// Holds one picture per check state, so a checkable button that uses the icon swaps the picture by
// itself when it is toggled.
QIcon twoStateIcon(const QString &off, const QString &on)
{
    QIcon icon;
    icon.addFile(off, QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(on, QSize(), QIcon::Normal, QIcon::On);
    return icon;
}
} // namespace

RdmDeviceTreeWidget::RdmDeviceTreeWidget(RdmControl *control, QWidget *parent)
    : QWidget(parent)
    , m_control(control)
{
    // Must come first: everything below works on the widgets this call creates.
    buildForm();
    // With minimum and maximum both 0 Qt draws a busy indicator instead of a level. That lasts
    // until rdmMsgCountChanged sees the first count above 0 and raises the maximum.
    m_activityBar->setMaximum(0);

    // Has no parent, so no QObject deletes it; the destructor does so, after the proxy that reads
    // from it.
    m_model = new RdmDeviceTreeModel(control, nullptr);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    // The header has no sections until the view has a model, so the column widths can only be set
    // after this line.
    m_treeView->setModel(m_proxy);
    QHeaderView *header = m_treeView->header();
    header->setVisible(true);
    header->setSectionsMovable(true);
    header->setSortIndicatorShown(true);
    // By UID: a device keeps its row while its details and state arrive.
    header->setSortIndicator(RdmDeviceTreeModel::ColUid, Qt::AscendingOrder);
    // The last column takes whatever room is left, so its entry in kColumnWidths does not fix its
    // final width.
    header->setStretchLastSection(true);
    // Lowers the smallest allowed section to the 24 pixels of the first column, so that column can
    // really be that narrow.
    header->setMinimumSectionSize(kColumnWidths[0]);
    // The position in kColumnWidths is the model's column number, so a column added to or moved in
    // the model's enum needs the same change in the table. The -1 at position 5 leaves
    // ColShortName at the header's default.
    for (int column = 0; column < int(std::size(kColumnWidths)); ++column)
        if (kColumnWidths[column] > 0)
            m_treeView->setColumnWidth(column, kColumnWidths[column]);
    // The power and lamp states are whole phrases ("Normal operating mode"):
    // their columns take the longest one rather than cutting it.
    const RdmContainer *container = GlobalVar::instance()->rdmContainer();
    // The column is sized from the states listed here; a state left out of the list could have a
    // longer text that is cut.
    QStringList power;
    for (Rdm::rdm_power_state state :
         {Rdm::power_state_full_off, Rdm::power_state_shutdown, Rdm::power_state_standby, Rdm::power_state_normal})
        power << container->getPowerState(state);
    QStringList lamp;
    for (Rdm::rdm_lamp_state state : {Rdm::lamp_off, Rdm::lamp_on, Rdm::lamp_strike, Rdm::lamp_standby,
                                      Rdm::lamp_not_present, Rdm::lamp_error})
        lamp << container->getLampState(state);
    const int powerColumn = RdmDeviceTreeModel::ColPowerState;
    const int lampColumn = RdmDeviceTreeModel::ColLampState;
    // Replaces the width set by the loop above, with that same table entry (100 for both columns)
    // as the lower limit.
    m_treeView->setColumnWidth(powerColumn, wholeTextWidth(m_treeView, power, kColumnWidths[powerColumn]));
    m_treeView->setColumnWidth(lampColumn, wholeTextWidth(m_treeView, lamp, kColumnWidths[lampColumn]));
    // No column narrower than its head in this font.
    for (int column = 0; column < header->count(); ++column) {
        // Runs after the other widths are set and only widens, so it cannot undo them. A column
        // with an empty head text keeps the width it has.
        if (!m_proxy->headerData(column, Qt::Horizontal).toString().isEmpty())
            m_treeView->setColumnWidth(column, qMax(m_treeView->columnWidth(column), header->sectionSizeHint(column)));
    }
    // Sorts the proxy itself, so the rows match the sort mark set on the header above.
    m_proxy->sort(RdmDeviceTreeModel::ColUid, Qt::AscendingOrder);
    // The order is read from the header at the time of the click, so the rows follow the direction
    // its mark shows.
    connect(header, &QHeaderView::sectionClicked, m_treeView,
            [this](int column) { m_treeView->sortByColumn(column, m_treeView->header()->sortIndicatorOrder()); });

    // The controller reads the same setting for its own start state.
    m_rdmButton->setChecked(
        Preferences::instance()
            ->getPref(QStringLiteral("Rdm"), QStringLiteral("RdmGeneralPref"), QStringLiteral("enableRdmStartup"))
            .toBool());
    m_rdmButton->setEnabled(true);
    m_rdmButton->setToolTip(tr("Enable / disable RDM"));

    // One start gives one timeout, which ends the lockout begun in forceDiscoveryClicked.
    m_forceDiscTimer.setSingleShot(true);
    connect(&m_forceDiscTimer, &QTimer::timeout, this, &RdmDeviceTreeWidget::forceDiscTimerTimedOut);
    connect(m_logButton, &QPushButton::clicked, this, &RdmDeviceTreeWidget::logData);
    // Goes straight to the model and passes no selection; refreshing just the selected devices is
    // the context menu's entry.
    connect(m_refreshButton, &QPushButton::clicked, m_model, &RdmDeviceTreeModel::refreshData);
    connect(m_forceDiscoveryButton, &QPushButton::clicked, this, &RdmDeviceTreeWidget::forceDiscoveryClicked);
    connect(m_model, &RdmDeviceTreeModel::devCountChanged, this, &RdmDeviceTreeWidget::devCountChanged);
    // The two signals feed one bar, whose format shows value and maximum: 3 requests with a pool
    // count of 8 reads "3 / 8".
    connect(control, &RdmControl::rdmPoolCount, m_loadBar, &QProgressBar::setMaximum);
    connect(control, &RdmControl::rdmMsgProcessCount, m_loadBar, &QProgressBar::setValue);
    connect(control, &RdmControl::rdmMsgCount, this, &RdmDeviceTreeWidget::rdmMsgCountChanged);
    // clicked reports user clicks and carries the new checked state. setChecked does not emit it,
    // so showing the startup setting above sends no enable request to the controller.
    connect(m_rdmButton, &QToolButton::clicked, control, &RdmControl::enableRdmTraffic);
    connect(m_idOffButton, &QPushButton::clicked, control, &RdmControl::identifyAllOff);
    connect(GlobalVar::instance(), &GlobalVar::savingData, this, &RdmDeviceTreeWidget::savingData);
    connect(m_treeView, &QTreeView::doubleClicked, this, &RdmDeviceTreeWidget::doubleClickedDevice);
    // The model does not open these windows itself; both requests are passed on through this
    // widget's members of the same names.
    connect(m_model, &RdmDeviceTreeModel::controlPanelRequested, this, &RdmDeviceTreeWidget::controlPanelRequested);
    connect(m_model, &RdmDeviceTreeModel::statusListRequested, this, &RdmDeviceTreeWidget::statusListRequested);

    m_selectAll = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_A), this);
    // The shortcut works while the window holding this widget is active, even if the keyboard
    // focus is not in the table.
    m_selectAll->setContext(Qt::WindowShortcut);
    connect(m_selectAll, &QShortcut::activated, this, &RdmDeviceTreeWidget::selectAllDevices);
}

// The order matters: the view lets go of the proxy first, then the proxy goes before the model it
// reads from. The proxy is also a child of this widget, but deleting it here takes it off the
// child list, so it is not deleted twice. The form's widgets are left to the QWidget destructor.
RdmDeviceTreeWidget::~RdmDeviceTreeWidget()
{
    m_forceDiscTimer.stop();
    delete m_selectAll;
    m_treeView->setModel(nullptr);
    delete m_proxy;
    delete m_model;
}

// Creates the widgets and their layout without visible texts; retranslate adds those at the end,
// so it can run again on a language change. Model and connections are the constructor's part.
void RdmDeviceTreeWidget::buildForm()
{
    setObjectName(QStringLiteral("RdmDeviceTreeWidget"));
    resize(kDefaultWidth, kDefaultHeight);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(4);
    // Only the left margin is replaced by 6; the other three keep the values the layout already
    // has.
    const QMargins margins = horizontalLayout->contentsMargins();
    horizontalLayout->setContentsMargins(6, margins.top(), margins.right(), margins.bottom());

    m_rdmButton = new QToolButton(this);
    m_rdmButton->setObjectName(QStringLiteral("rdmButton"));
    m_rdmButton->setCheckable(true);
    m_rdmButton->setStyleSheet(QStringLiteral("border: none;"));
    m_rdmButton->setIcon(
        twoStateIcon(QStringLiteral(":/rdm_icon/rdm_xlr5_red"), QStringLiteral(":/rdm_icon/rdm_xlr5_green")));
    horizontalLayout->addWidget(m_rdmButton);

    m_loadBar = new QProgressBar(this);
    m_loadBar->setObjectName(QStringLiteral("loadBar"));
    m_loadBar->setMaximumSize(kBarWidth, kBarHeight);
    m_loadBar->setValue(0);
    m_loadBar->setTextVisible(true);
    m_loadBar->setFormat(QStringLiteral("%v / %m"));
    horizontalLayout->addWidget(m_loadBar);

    m_activityBar = new QProgressBar(this);
    m_activityBar->setObjectName(QStringLiteral("activityBar"));
    m_activityBar->setMaximumSize(kBarWidth, kBarHeight);
    m_activityBar->setValue(0);
    m_activityBar->setTextVisible(true);
    m_activityBar->setInvertedAppearance(false);
    m_activityBar->setFormat(QStringLiteral("%v"));
    horizontalLayout->addWidget(m_activityBar);

    // The expanding spacer takes the free width, which keeps the bars at the left and pushes the
    // buttons to the right edge.
    horizontalLayout->addItem(new QSpacerItem(40, 6, QSizePolicy::Expanding, QSizePolicy::Minimum));

    // Adds each button to the row as it is created, so the order of the calls below is the order
    // on screen. An empty icon name leaves the button with text only.
    auto button = [this, horizontalLayout](const char *name, const QString &icon) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        if (!icon.isEmpty())
            b->setIcon(QIcon(icon));
        horizontalLayout->addWidget(b);
        return b;
    };
    m_logButton = button("logButton", QStringLiteral(":/action_icon/log_storage"));
    m_idOffButton = button("idOffButton", QStringLiteral(":/action_icon/identify_icon"));
    m_refreshButton = button("refreshButton", QStringLiteral(":/action_icon/refresh_icon"));
    m_forceDiscoveryButton = button("forceDiscoveryButton", QString());
    // The row was created without a parent; from here on the vertical layout owns it.
    verticalLayout->addLayout(horizontalLayout);

    m_treeView = new QTreeView(this);
    m_treeView->setObjectName(QStringLiteral("treeView"));
    m_treeView->setAlternatingRowColors(true);
    m_treeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Whole rows are selected, so a selection holds an index for each column of a row. The model
    // relies on this, as it finds a device by the row's index in column 2.
    m_treeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_treeView->setRootIsDecorated(false);
    m_treeView->setSortingEnabled(true);
    // One line per device: a re-sort then lays out without asking every row
    // for its height (bench_RdmDeviceList).
    m_treeView->setUniformRowHeights(true);
    verticalLayout->addWidget(m_treeView);
    // Comes last because it sets texts on all the buttons and bars created above.
    retranslate();
}

// Sets the texts that stay on screen. The context menu is not covered here, since it is built with
// current translations each time it opens.
void RdmDeviceTreeWidget::retranslate()
{
    setWindowTitle(tr("RDM Devices"));
    m_loadBar->setToolTip(tr("RDM requests sent in the last queue tick / node ports with a queue"));
    m_activityBar->setToolTip(tr("RDM requests waiting to be sent"));
    m_logButton->setText(tr("Log"));
    m_idOffButton->setText(tr("Identify OFF"));
    m_idOffButton->setToolTip(tr("Set all RDM devices identify off"));
    m_refreshButton->setText(tr("Refresh"));
    m_refreshButton->setToolTip(tr("Refreshes RDM device info and do incremental discovery"));
    // An active timer means the button is still locked, so a language change during that time
    // keeps the "Discovering..." wording. On the first call, from buildForm, the timer is not
    // running.
    m_forceDiscoveryButton->setText(m_forceDiscTimer.isActive() ? tr("Discovering...") : tr("Force discovery"));
    m_forceDiscoveryButton->setToolTip(tr("Clear RDM device data and forces nodes for full discovery"));
}

void RdmDeviceTreeWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Returns the selection as indexes of the model, not of the proxy. The two number rows differently
// once the list is sorted: the top row on screen may be row 7 in the model, so a proxy index would
// name the wrong device. The list has an entry per selected cell, so two full rows of 17 columns
// give 34 indexes; with no selection it is empty.
QModelIndexList RdmDeviceTreeWidget::getSelectedIndexes() const
{
    QModelIndexList indexes;
    const QModelIndexList selected = m_treeView->selectionModel()->selectedIndexes();
    indexes.reserve(selected.size());
    for (const QModelIndex &index : selected)
        indexes.append(m_proxy->mapToSource(index));
    return indexes;
}

// Puts the counts in the title of the widget two levels up, and does nothing if either level is
// missing. The parents are looked up on each call, so moving the widget is harmless. The arguments
// swap places in the text: total 12 and online 9 give "RDM Devices (9/12)". The third count is not
// shown.
void RdmDeviceTreeWidget::devCountChanged(int total, int online, int)
{
    QWidget *content = parentWidget();
    QWidget *dock = content ? content->parentWidget() : nullptr;
    if (dock)
        dock->setWindowTitle(tr("RDM Devices (%1/%2)").arg(online).arg(total));
}

void RdmDeviceTreeWidget::rdmMsgCountChanged(int count)
{
    // The maximum is raised first because QProgressBar ignores a value outside its range. It is
    // never lowered here, so the bar measures against the highest count so far: 40 followed by 10
    // leaves it a quarter full.
    if (count > m_activityBar->maximum())
        m_activityBar->setMaximum(count);
    m_activityBar->setValue(count);
}

// Locks the RDM switch while data is being saved and frees it afterwards; its checked state is not
// touched.
void RdmDeviceTreeWidget::savingData(bool state)
{
    m_rdmButton->setEnabled(!state);
}

void RdmDeviceTreeWidget::logData()
{
    // With nothing selected this passes an empty list, which the model takes to mean every device.
    m_model->logData(getSelectedIndexes());
}

void RdmDeviceTreeWidget::selectAllDevices()
{
    m_treeView->selectAll();
}

// Locks the button before the model is called, so a second click cannot start another discovery.
// Only the timer unlocks it: the lockout has a fixed length, counted from the return of
// forceDiscovery, and does not depend on when discovery ends.
void RdmDeviceTreeWidget::forceDiscoveryClicked()
{
    m_forceDiscoveryButton->setText(tr("Discovering..."));
    m_forceDiscoveryButton->setEnabled(false);
    m_model->forceDiscovery();
    m_forceDiscTimer.start(ForceDiscoveryLockoutMs);
}

void RdmDeviceTreeWidget::forceDiscTimerTimedOut()
{
    m_forceDiscoveryButton->setText(tr("Force discovery"));
    m_forceDiscoveryButton->setEnabled(true);
}

// Context menu and double click.

QMenu *RdmDeviceTreeWidget::buildContextMenu(const QModelIndexList &T, bool hasSelection)
{
    // The caller gets a new menu and has to delete it. T decides which entries appear but is not
    // stored in any action. Entries that every device can take depend on hasSelection; the rest
    // depend on the model's answer for T.
    auto *menu = new QMenu(this);
    auto entry = [this](QMenu *into, const QString &text, const QString &icon, void (RdmDeviceTreeWidget::*slot)()) {
        QAction *action = into->addAction(text);
        if (!icon.isEmpty())
            action->setIcon(QIcon(icon));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    auto submenu = [menu](const QString &title, const QString &icon) {
        QMenu *sub = menu->addMenu(title);
        if (!icon.isEmpty())
            sub->setIcon(QIcon(icon));
        return sub;
    };
    // Items that carry a value into one slot.
    auto valued = [this](QMenu *into, const QString &text, int value, void (RdmDeviceTreeWidget::*slot)(int)) {
        QAction *action = into->addAction(text);
        // Slot and value are captured by copy, because the action fires after this function has
        // returned.
        connect(action, &QAction::triggered, this, [this, slot, value] { (this->*slot)(value); });
    };
    // Capturing entry by reference is fine here, as onOff is only called while the menu is being
    // built.
    auto onOff = [&entry](QMenu *into, void (RdmDeviceTreeWidget::*on)(), void (RdmDeviceTreeWidget::*off)()) {
        entry(into, tr("On"), QString(), on);
        entry(into, tr("Off"), QString(), off);
    };
    RdmDeviceTreeModel *m = m_model;

    if (hasSelection) {
        entry(menu, tr("Clear"), QStringLiteral(":/action_icon/clear_icon"), &RdmDeviceTreeWidget::clearDevice);
        QMenu *identify = submenu(tr("Identify"), QStringLiteral(":/action_icon/identify_icon"));
        onOff(identify, &RdmDeviceTreeWidget::identifyDeviceOn, &RdmDeviceTreeWidget::identifyDeviceOff);
        if (m->canSetIdentifyMode(T)) {
            QMenu *mode = submenu(tr("Identify Mode"), QString());
            valued(mode, tr("Quiet"), Rdm::identify_mode_quiet, &RdmDeviceTreeWidget::setIdentifyMode);
            valued(mode, tr("Loud"), Rdm::identify_mode_loud, &RdmDeviceTreeWidget::setIdentifyMode);
        }
        QMenu *patch = submenu(tr("Patch"), QStringLiteral(":/action_icon/patch_icon"));
        entry(patch, tr("Patch"), QString(), &RdmDeviceTreeWidget::patchDevice);
        valued(patch, tr("Set mark"), 1, &RdmDeviceTreeWidget::setPatchMark);
        valued(patch, tr("Clear mark"), 0, &RdmDeviceTreeWidget::setPatchMark);
        entry(menu, tr("Messages"), QStringLiteral(":/action_icon/speech_balloon"), &RdmDeviceTreeWidget::showMessages);
        entry(menu, tr("Refresh"), QStringLiteral(":/action_icon/refresh_black_icon"),
              &RdmDeviceTreeWidget::refreshDevice);
        entry(menu, tr("Control"), QStringLiteral(":/action_icon/control_icon"), &RdmDeviceTreeWidget::controlDevice);
    }
    // An empty list leaves out the whole submenu, so no separate check of the selection is needed.
    const QStringList personalities = m->getPersonalities(T);
    if (!personalities.isEmpty()) {
        QMenu *sub = submenu(tr("Personality"), QStringLiteral(":/action_icon/personality_icon"));
        // Personalities are numbered from 1 while the list starts at 0, so the third entry sends
        // 3. The order of the list must therefore match the numbering.
        for (int n = 0; n < personalities.size(); ++n)
            valued(sub, personalities.at(n), n + 1, &RdmDeviceTreeWidget::setPersonality);
    }
    const QStringList curves = m->getDimCurves(T);
    if (!curves.isEmpty()) {
        QMenu *sub = submenu(tr("Dimmer curve"), QStringLiteral(":/action_icon/curve_icon"));
        // Numbered from 1 like the personalities: the first curve sends 1.
        for (int n = 0; n < curves.size(); ++n)
            valued(sub, curves.at(n), n + 1, &RdmDeviceTreeWidget::setDimCurve);
    }
    if (hasSelection && m->canSetLampState(T))
        onOff(submenu(tr("Lamp"), QStringLiteral(":/action_icon/lamp_icon")), &RdmDeviceTreeWidget::setLampOn,
              &RdmDeviceTreeWidget::setLampOff);
    if (m->canSetDisplayInvert(T)) {
        QMenu *sub = submenu(tr("Display invert"), QStringLiteral(":/action_icon/display_icon"));
        const QStringList values = m->getInvertValues();
        // Here the position itself is the value, without the + 1 used for personalities and
        // curves: the first entry sends 0.
        for (int k = 0; k < values.size(); ++k)
            valued(sub, values.at(k), k, &RdmDeviceTreeWidget::setDisplayInvert);
    }
    if (m->canSetDisplayLevel(T)) {
        QMenu *sub = submenu(tr("Display level"), QStringLiteral(":/action_icon/bright_icon"));
        auto *slider = new QSlider(Qt::Horizontal, sub);
        slider->setObjectName(QStringLiteral("displayLevelSlider"));
        slider->setRange(0, kDisplayLevelMax);
        slider->setFixedWidth(kLevelSliderWidth);
        slider->setTickPosition(QSlider::TicksBelow);
        // The slider starts at 0 whatever level the devices have now; nothing is sent until it is
        // released.
        slider->setValue(0);
        auto *holder = new QWidgetAction(sub);
        // The action takes ownership of the slider and is itself a child of the submenu, so both
        // go when the menu is deleted.
        holder->setDefaultWidget(slider);
        sub->addAction(holder);
        // Acting on release sends the final level once instead of one request per step of the
        // drag. This connection is made before the one that closes the menu, so the level is read
        // first.
        connect(slider, &QSlider::sliderReleased, this, &RdmDeviceTreeWidget::setDisplayLevel);
        connect(slider, &QSlider::sliderReleased, menu, &QMenu::close);
    }
    if (m->canSetPanInvert(T))
        onOff(submenu(tr("Pan invert"), QStringLiteral(":/action_icon/pan_icon")), &RdmDeviceTreeWidget::setPanInvertOn,
              &RdmDeviceTreeWidget::setPanInvertOff);
    if (m->canSetTiltInvert(T))
        onOff(submenu(tr("Tilt invert"), QStringLiteral(":/action_icon/tilt_icon")),
              &RdmDeviceTreeWidget::setTiltInvertOn, &RdmDeviceTreeWidget::setTiltInvertOff);
    if (m->canSetPanTiltSwap(T))
        onOff(submenu(tr("Pan/tilt swap"), QString()), &RdmDeviceTreeWidget::setPanTiltSwapOn,
              &RdmDeviceTreeWidget::setPanTiltSwapOff);
    if (m->canSetFactoryDefaults(T))
        entry(menu, tr("Factory defaults"), QStringLiteral(":/action_icon/factory_icon"),
              &RdmDeviceTreeWidget::setFactiryDefaults);
    if (m->canResetDevice(T)) {
        QMenu *sub = submenu(tr("Reset device"), QStringLiteral(":/action_icon/plain_power_icon"));
        entry(sub, tr("Warm"), QString(), &RdmDeviceTreeWidget::resetDeviceWarm);
        entry(sub, tr("Cold"), QString(), &RdmDeviceTreeWidget::resetDeviceCold);
    }
    if (m->canPowerDevice(T)) {
        QMenu *sub = submenu(tr("Power state"), QStringLiteral(":/action_icon/plain_power_icon"));
        valued(sub, tr("Off"), Rdm::power_state_full_off, &RdmDeviceTreeWidget::setPowerState);
        valued(sub, tr("Shutdown"), Rdm::power_state_shutdown, &RdmDeviceTreeWidget::setPowerState);
        valued(sub, tr("Standby"), Rdm::power_state_standby, &RdmDeviceTreeWidget::setPowerState);
        valued(sub, tr("Normal"), Rdm::power_state_normal, &RdmDeviceTreeWidget::setPowerState);
    }
    const QStringList lockStates = m->getLockStates(T);
    if (!lockStates.isEmpty()) {
        QMenu *sub = submenu(tr("Lock state"), QStringLiteral(":/action_icon/lock_icon"));
        // The position in the list is the lock state that is sent, counted from 0.
        for (int k = 0; k < lockStates.size(); ++k)
            valued(sub, lockStates.at(k), k, &RdmDeviceTreeWidget::setLockState);
    }
    if (m->canSetLockPin(T))
        entry(menu, tr("Set lock pin"), QStringLiteral(":/action_icon/pincode_icon"), &RdmDeviceTreeWidget::setLockPin);
    if (m->canSetDMXFailMode(T)) {
        QMenu *sub = submenu(tr("Set DMX fail mode"), QString());
        const QPair<QString, Rdm::kestrix_dmx_failmode_option> items[] = {
            {tr("Do nothing"), Rdm::kestrix_failmode_do_nothing},
            {tr("Resend last frame"), Rdm::kestrix_failmode_resend_last},
            {tr("Send snapshot"), Rdm::kestrix_failmode_send_snapshot}};
        for (const auto &item : items) {
            // Copied into a local for the lambda to capture: the items array is gone by the time
            // the action fires. The option keeps its enum type, which is why valued, with its int
            // slots, is not used.
            const Rdm::kestrix_dmx_failmode_option option = item.second;
            connect(sub->addAction(item.first), &QAction::triggered, this, [this, option] { setDMXFailMode(option); });
        }
    }
    if (m->canSetDMXStartupMode(T)) {
        QMenu *sub = submenu(tr("Set DMX startup mode"), QString());
        const QPair<QString, Rdm::kestrix_dmx_startup_option> items[] = {
            {tr("Do nothing"), Rdm::kestrix_startup_do_nothing},
            {tr("Send snapshot"), Rdm::kestrix_startup_send_snapshot}};
        for (const auto &item : items) {
            const Rdm::kestrix_dmx_startup_option option = item.second;
            connect(sub->addAction(item.first), &QAction::triggered, this,
                    [this, option] { setDMXStartupMode(option); });
        }
    }
    if (m->canCaptureDMXSnapshot(T))
        entry(menu, tr("Capture snapshot"), QStringLiteral(":/action_icon/capture"),
              &RdmDeviceTreeWidget::captureDMXSnapshot);
    if (m->canKestrix(T))
        entry(menu, tr("Upgrade firmware"), QStringLiteral(":/action_icon/upgrade"),
              &RdmDeviceTreeWidget::kestrixUpgrade);
    // Added whatever is selected, so the menu always has at least this entry. It goes straight to
    // the model's slot and takes no devices.
    QAction *mail = menu->addAction(QIcon(QStringLiteral(":/action_icon/mail_black_icon")), tr("Mail status"));
    connect(mail, &QAction::triggered, m_model, &RdmDeviceTreeModel::sendStatusMail);
    return menu;
}

void RdmDeviceTreeWidget::contextMenuEvent(QContextMenuEvent *)
{
    const QModelIndexList T = getSelectedIndexes();
    QMenu *menu = buildContextMenu(T, m_treeView->selectionModel()->hasSelection());
    // exec blocks until the menu closes, and the slot of the chosen entry runs before it returns,
    // so the menu can be deleted right after. The menu opens at the mouse pointer; the event's own
    // position is not used.
    menu->exec(QCursor::pos());
    delete menu;
}

// Like the other menu slots, this reads the selection again instead of using the indexes the menu
// was built from. Events are still handled while the menu is open, so the list can change
// meanwhile, and a plain QModelIndex should not be kept across model changes.
void RdmDeviceTreeWidget::identifyDeviceOn()
{
    m_model->identifyRdmDevice(getSelectedIndexes(), Rdm::offon_on);
}

void RdmDeviceTreeWidget::identifyDeviceOff()
{
    m_model->identifyRdmDevice(getSelectedIndexes(), Rdm::offon_off);
}

void RdmDeviceTreeWidget::setIdentifyMode(int mode)
{
    m_model->setIdentifyMode(getSelectedIndexes(), mode);
}

// A mark of 1 sets and 0 clears, as given by the two entries of the Patch submenu.
void RdmDeviceTreeWidget::setPatchMark(int mark)
{
    m_model->setPatchMark(getSelectedIndexes(), mark);
}

void RdmDeviceTreeWidget::patchDevice()
{
    m_model->patchRdmDevice(getSelectedIndexes());
}

// state is the position of the chosen text in the model's getLockStates list.
void RdmDeviceTreeWidget::setLockState(int state)
{
    m_model->setLockState(getSelectedIndexes(), state);
}

void RdmDeviceTreeWidget::setLockPin()
{
    m_model->setLockPin(getSelectedIndexes());
}

void RdmDeviceTreeWidget::kestrixUpgrade()
{
    m_model->kestrixUpgrade(getSelectedIndexes());
}

void RdmDeviceTreeWidget::controlDevice()
{
    m_model->controlRdmDevice(getSelectedIndexes());
}

// Passes the whole selection, though the model asks for the status list of the first device only.
void RdmDeviceTreeWidget::showMessages()
{
    m_model->showStatusRdmDevice(getSelectedIndexes());
}

// Opens the control panel for the clicked device alone, even when more are selected. The index is
// rebuilt in the UID column because the model ignores other columns: a click on the label, column
// 8, would otherwise name no device.
void RdmDeviceTreeWidget::doubleClickedDevice(const QModelIndex &index)
{
    const QModelIndex source = m_proxy->mapToSource(index);
    if (!source.isValid())
        return;
    m_model->controlRdmDevice({m_model->index(source.row(), RdmDeviceTreeModel::ColUid)});
}

void RdmDeviceTreeWidget::clearDevice()
{
    m_model->clearRdmDevice(getSelectedIndexes());
}

void RdmDeviceTreeWidget::refreshDevice()
{
    m_model->refreshRdmDevice(getSelectedIndexes());
}

// pers counts from 1, as set by the menu.
void RdmDeviceTreeWidget::setPersonality(int pers)
{
    m_model->setPersonality(getSelectedIndexes(), pers);
}

void RdmDeviceTreeWidget::setDimCurve(int curve)
{
    m_model->setDimCurve(getSelectedIndexes(), curve);
}

void RdmDeviceTreeWidget::setLampOn()
{
    m_model->setLampState(getSelectedIndexes(), true);
}

void RdmDeviceTreeWidget::setLampOff()
{
    m_model->setLampState(getSelectedIndexes(), false);
}

// invert is the position in getInvertValues, counted from 0.
void RdmDeviceTreeWidget::setDisplayInvert(int invert)
{
    m_model->setDisplayInvert(getSelectedIndexes(), invert);
}

void RdmDeviceTreeWidget::setPanInvertOn()
{
    m_model->setPanInvert(getSelectedIndexes(), true);
}

void RdmDeviceTreeWidget::setPanInvertOff()
{
    m_model->setPanInvert(getSelectedIndexes(), false);
}

void RdmDeviceTreeWidget::setTiltInvertOn()
{
    m_model->setTiltInvert(getSelectedIndexes(), true);
}

void RdmDeviceTreeWidget::setTiltInvertOff()
{
    m_model->setTiltInvert(getSelectedIndexes(), false);
}

void RdmDeviceTreeWidget::setPanTiltSwapOn()
{
    m_model->setPanTiltSwap(getSelectedIndexes(), true);
}

void RdmDeviceTreeWidget::setPanTiltSwapOff()
{
    m_model->setPanTiltSwap(getSelectedIndexes(), false);
}

// Finds the slider through sender(), so it works only when called by the slider's signal. Called
// directly, the cast gives null and nothing is sent. The value lies between 0 and 255, the
// slider's range.
void RdmDeviceTreeWidget::setDisplayLevel()
{
    if (auto *slider = qobject_cast<QSlider *>(sender()))
        m_model->setDisplayLevel(getSelectedIndexes(), slider->value());
}

// The model asks for confirmation before it sends anything; the same holds for the reset and power
// slots below.
void RdmDeviceTreeWidget::setFactiryDefaults()
{
    m_model->setFactoryDefaults(getSelectedIndexes());
}

void RdmDeviceTreeWidget::resetDeviceWarm()
{
    m_model->setResetDevice(getSelectedIndexes(), kResetWarm);
}

void RdmDeviceTreeWidget::resetDeviceCold()
{
    m_model->setResetDevice(getSelectedIndexes(), kResetCold);
}

// id is an rdm_power_state value that travels as an int, because the menu's valued helper takes
// int slots.
void RdmDeviceTreeWidget::setPowerState(int id)
{
    m_model->setPowerDevice(getSelectedIndexes(), id);
}

// The model skips selected devices that are not suitable, so a mixed selection can be passed as it
// is.
void RdmDeviceTreeWidget::setDMXFailMode(Rdm::kestrix_dmx_failmode_option option)
{
    m_model->setDMXFailMode(getSelectedIndexes(), option);
}

void RdmDeviceTreeWidget::setDMXStartupMode(Rdm::kestrix_dmx_startup_option option)
{
    m_model->setDMXStartupMode(getSelectedIndexes(), option);
}

void RdmDeviceTreeWidget::captureDMXSnapshot()
{
    m_model->captureDMXSnapshot(getSelectedIndexes());
}
