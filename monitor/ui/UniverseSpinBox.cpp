/*
 * Runs a spin box whose prefix, range and menu check marks follow the chosen network protocol. A
 * menu action sends its text through the signal mapper to protocolTriggered, which finds the
 * protocol by that name and calls setProtocol, where the visible state is set. Names and ranges
 * come from GlobalVar's tables; names serve as lookup keys, so they must differ from one another.
 */
#include "UniverseSpinBox.h"

#include "GlobalVar.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QCursor>
#include <QSignalMapper>

#include <limits>

UniverseSpinBox::UniverseSpinBox(QWidget *parent)
    : QSpinBox(parent)
    , m_group(new QActionGroup(this))
    , m_mapper(new QSignalMapper(this))
{
    const QHash<Ravelin::protocol_type, QString> *protocols = GlobalVar::instance()->networkProtocols();
    for (auto it = protocols->cbegin(); it != protocols->cend(); ++it) {
        auto *action = new QAction(it.value(), &m_menu);
        action->setCheckable(true);
        m_group->addAction(action);
        m_mapper->setMapping(action, it.value());
        connect(action, &QAction::triggered, m_mapper, qOverload<>(&QSignalMapper::map));
    }
    m_group->setExclusive(true);
    connect(m_mapper, &QSignalMapper::mappedString, this, &UniverseSpinBox::protocolTriggered);
    m_menu.addActions(m_group->actions());
    setProtocol(Ravelin::ArtNet);
}

UniverseSpinBox::~UniverseSpinBox()
{
    // The actions are children of m_menu; deleting them while menu and group still exist takes
    // them out of both.
    const QList<QAction *> actions = m_group->actions();
    for (QAction *action : actions) {
        m_group->removeAction(action);
        delete action;
    }
    delete m_group;
}

quint64 UniverseSpinBox::portKey(Ravelin::protocol_type protocol, quint32 universe)
{
    // Widened before the shift, since shifting a 32-bit value by 32 is undefined. Protocol value 2
    // with universe 5 gives 8589934597.
    return (quint64(quint32(protocol)) << 32) | universe;
}

void UniverseSpinBox::setProtocol(Ravelin::protocol_type protocol)
{
    GlobalVar *global = GlobalVar::instance();
    m_protocol = protocol;
    setPrefix(global->networkProtocols()->value(protocol) + QLatin1Char(' '));
    // A protocol without an entry gets the range 0 to 0. The current value is pulled into the new
    // limits: 300 becomes 255 if the range ends there.
    const QPair<uint, uint> range = global->netwrokProtocolRanges()->value(protocol, qMakePair(0u, 0u));
    // QSpinBox holds an int: a range above it is cut there.
    constexpr uint intMax = uint(std::numeric_limits<int>::max());
    setMinimum(int(qMin(range.first, intMax)));
    setMaximum(int(qMin(range.second, intMax)));
    for (QAction *action : m_group->actions())
        action->setChecked(action->text() == global->networkProtocols()->value(protocol));
}

void UniverseSpinBox::setUniverse(unsigned int universe)
{
    // Capped before the cast, as a larger number could turn negative; the spin box then clamps to
    // the protocol's range.
    setValue(int(qMin<unsigned>(universe, unsigned(std::numeric_limits<int>::max()))));
}

void UniverseSpinBox::protocolTriggered(QString name)
{
    const QHash<Ravelin::protocol_type, QString> *protocols = GlobalVar::instance()->networkProtocols();
    for (auto it = protocols->cbegin(); it != protocols->cend(); ++it) {
        if (it.value() == name) {
            setProtocol(it.key());
            return;
        }
    }
    setProtocol(Ravelin::ArtNet);
}

void UniverseSpinBox::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    // popup returns at once; the choice arrives later through protocolTriggered.
    m_menu.popup(QCursor::pos());
}
