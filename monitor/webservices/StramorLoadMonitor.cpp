/*
 * Polls a switch's web pages one request at a time and puts the answers into labels and port
 * tiles. send() notes the type and the reply of a request; managerFinished() uses them to pick the
 * parser and then sends the next request or starts the poll timer, so the order of the chain lives
 * in that one switch. The port list has to be read first, because it creates the tiles and sets
 * m_portCount, against which the other port parsers check their replies. A failed request closes
 * the window, which ends the chain.
 */
#include "StramorLoadMonitor.h"

#include "DeviceWebLogin.h"
#include "StramorPort.h"
#include "WebServicesLog.h"

#include "ui_StramorLoadMonitor.h"

#include <QAuthenticator>
#include <QCloseEvent>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

StramorLoadMonitor::StramorLoadMonitor(const QHostAddress &address, unsigned short modelCode, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::StramorLoadMonitor)
    , m_login(new DeviceWebLogin(address, DeviceWebLogin::SwitchGroup, this))
    , m_modelCode(modelCode)
    , m_pollTimer(new QTimer(this))
    , m_replyTimer(new QTimer(this))
{
    ui->setupUi(this);
    // Closing this window as the last one open must not end the application.
    setAttribute(Qt::WA_QuitOnClose, false);

    connect(m_login->manager(), &QNetworkAccessManager::finished, this, &StramorLoadMonitor::managerFinished);
    connect(m_login->manager(), &QNetworkAccessManager::authenticationRequired, this,
            &StramorLoadMonitor::handleAuthenticationRequired);

    m_pollTimer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early; a poll never comes sooner
    // than the interval after the previous reply.
    m_pollTimer->setTimerType(Qt::PreciseTimer);
    m_pollTimer->setInterval(m_pollInterval);
    connect(m_pollTimer, &QTimer::timeout, this, &StramorLoadMonitor::refreshStats);
    m_replyTimer->setSingleShot(true);
    connect(m_replyTimer, &QTimer::timeout, this, &StramorLoadMonitor::replyTimedOut);

    setWindowTitelInfo();
    QList<QLabel *> hidden;
    // Hides readings by model code; a code not listed keeps every label. For 52 the two hidden
    // fans can come back in processStatPoE().
    switch (modelCode) {
    case 36: case 38: case 48: case 56:
        hidden = {ui->temp3, ui->fan3, ui->fan4};
        break;
    case 52:
        hidden = {ui->fan3, ui->fan4};
        break;
    case 58:
        hidden = {ui->temp3, ui->fan1, ui->fan3, ui->fan4};
        break;
    default:
        break;
    }
    for (QLabel *label : qAsConst(hidden))
        label->hide();
}

// The manager is disconnected first, so that the abort in stopChain() cannot call back into a
// window being destroyed.
StramorLoadMonitor::~StramorLoadMonitor()
{
    // The login helper, a child, deletes the manager with its replies.
    m_login->manager()->disconnect(this);
    stopChain();
    delete ui;
}

QString StramorLoadMonitor::host() const
{
    return m_login->host();
}

void StramorLoadMonitor::setWindowTitelInfo()
{
    setWindowTitle(host());
}

void StramorLoadMonitor::setPollInterval(int ms)
{
    m_pollInterval = ms;
    // On a running timer this starts the wait over with the new length.
    m_pollTimer->setInterval(ms);
}

bool StramorLoadMonitor::chainRunning() const
{
    return m_reply || m_pollTimer->isActive();
}

void StramorLoadMonitor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Restoring a minimised window also brings a show event; the check keeps it from starting a
    // second chain beside the running one.
    if (event->isAccepted() && !chainRunning()) {
        // The counter holds the polls since the last full read, and a new
        // chain starts with one.
        m_pollCounter = 0;
        getConfigPorts();
    }
}

void StramorLoadMonitor::closeEvent(QCloseEvent *event)
{
    // Without this the poll timer would go on asking the switch on behalf of a closed window.
    stopChain();
    QWidget::closeEvent(event);
}

void StramorLoadMonitor::stopChain()
{
    m_pollTimer->stop();
    m_replyTimer->stop();
    if (QNetworkReply *reply = m_reply) {
        // Forgotten first, so that its finished() on abort is dropped.
        m_reply = nullptr;
        reply->abort();
    }
}

// Only one reply is tracked. A request sent while another is out takes its place in m_reply, and
// managerFinished() then drops the older reply. The body is used for ClearCounters alone, the one
// POST.
void StramorLoadMonitor::send(RequestType type, const QString &path, const QByteArray &body)
{
    // The login helper builds the request: the switch's address without
    // credentials, no proxy, no redirect, the reply capped.
    m_requestType = type;
    m_reply = type == ClearCounters ? m_login->post(path, body) : m_login->get(path);
    armReplyTimer(m_reply);
}

void StramorLoadMonitor::armReplyTimer(QNetworkReply *reply)
{
    // Every byte that arrives starts the silence limit again.
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply] {
        // A reply already given up must not extend the limit of its successor.
        if (reply == m_reply)
            m_replyTimer->start(m_transferTimeoutMs);
    });
    // This first start covers a switch that sends nothing at all, for which no progress would be
    // reported.
    m_replyTimer->start(m_transferTimeoutMs);
}

// Unlike in stopChain(), m_reply stays set during the abort, so managerFinished() accepts the
// cancelled reply, sees its error and closes the window.
void StramorLoadMonitor::replyTimedOut()
{
    if (m_reply)
        m_reply->abort();
}

void StramorLoadMonitor::getConfigPorts()
{
    send(ConfigPorts, QStringLiteral("/config/ports"));
}

void StramorLoadMonitor::getStatVrkPorts()
{
    send(StatVrkPorts, QStringLiteral("/stat/vrk_ports"));
}

void StramorLoadMonitor::getStatPoE()
{
    send(StatPoE, QStringLiteral("/stat/poe_status"));
}

void StramorLoadMonitor::getConfigPortLegend()
{
    send(ConfigPortLegend, QStringLiteral("/config/portlegend"));
}

void StramorLoadMonitor::getConfigVrk()
{
    send(ConfigVrk, QStringLiteral("/config/vrk"));
}

void StramorLoadMonitor::getConfigGroups()
{
    send(ConfigGroups, QStringLiteral("/config/groups"));
}

// The reply to this request starts the poll timer again. In the next sample the octet counters
// have normally dropped, which StramorPort::setCounters() takes as a restart and not as a rate.
void StramorLoadMonitor::clearCounters()
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("clear"), QStringLiteral("1"));
    send(ClearCounters, QStringLiteral("/stat/ports"), query.toString(QUrl::FullyEncoded).toUtf8());
}

void StramorLoadMonitor::refreshStats()
{
    getStatVrkPorts();
    m_requestType = StatVrkPorts;
}

void StramorLoadMonitor::managerFinished(QNetworkReply *reply)
{
    // Deletion waits for the event loop, since the reply is the sender of this signal and is still
    // read below.
    reply->deleteLater();
    if (reply != m_reply)
        return;
    // Cleared before the switch below, where the next request sets it again.
    m_reply = nullptr;
    m_replyTimer->stop();

    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcWebServices) << "managerFinished:: Error reply";
        // This reaches closeEvent() and through it stopChain(), so no poll stays pending.
        close();
        return;
    }

    switch (m_requestType) {
    case ConfigPorts:
        processConfigPorts(reply);
        getStatPoE();
        break;
    case StatPoE:
        processStatPoE(reply);
        getConfigPortLegend();
        break;
    case ConfigPortLegend:
        processConfigPortLegend(reply);
        getConfigVrk();
        break;
    case ConfigVrk:
        processConfigVrk(reply);
        getConfigGroups();
        break;
    case ConfigGroups:
        processConfigGroups(reply);
        m_pollTimer->start();
        break;
    case StatVrkPorts: {
        processStatVrkPorts(reply);
        // The value before the increment is compared: with PollsPerFullRead at 5, successive
        // replies find 0, 1, 2, 3 and 4, and the fifth one resets the counter and reads the
        // configuration at once, without waiting for the poll timer.
        const int before = m_pollCounter++;
        if (before >= PollsPerFullRead - 1) {
            m_pollCounter = 0;
            getConfigPorts();
        } else {
            m_pollTimer->start();
        }
        break;
    }
    case ClearCounters:
        processClearCounters(reply);
        break;
    default:
        m_requestType = NoRequest;
        break;
    }
}

void StramorLoadMonitor::handleAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator)
{
    // Only the chain's own request gets an answer.
    if (reply != m_reply)
        return;
    // The user's typing is no silence of the switch. A hidden window asks
    // nothing: the request fails and the chain ends.
    m_replyTimer->stop();
    m_login->answerChallenge(reply, authenticator, tr("%1 at %2"), isVisible());
    // The awaited reply can change while the user is asked, for instance when the window is
    // closed, so the limit starts again only if this one still counts.
    if (reply == m_reply)
        m_replyTimer->start(m_transferTimeoutMs);
}

QString StramorLoadMonitor::bodyText(QNetworkReply *reply)
{
    QByteArray body;
    DeviceWebLogin::readReply(reply, &body);
    return DeviceWebLogin::bodyText(body);
}

void StramorLoadMonitor::setLabel(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

void StramorLoadMonitor::processConfigPorts(QNetworkReply *reply)
{
    processConfigPorts(bodyText(reply));
}

// Tiles are keyed from 0, while the switch counts ports from 1. Above 24 ports they fill two rows
// column by column: ports 1 and 2 stand one above the other, and 48 ports take 24 columns. With 13
// to 24 ports the second row begins at port 13, and up to 12 share one row. New tiles hold no
// earlier sample, so their rates start afresh.
void StramorLoadMonitor::makeTiles(int count)
{
    // A switch that reports another port count gets a fresh set of tiles;
    // the old ones would otherwise stay in the grid under the new ones.
    qDeleteAll(m_ports);
    m_ports.clear();
    m_portCount = 0;
    for (int i = 0; i < count; ++i) {
        auto *tile = new StramorPort;
        m_ports.insert(i, tile);
        if (count > 24)
            ui->portLayout->addWidget(tile, i % 2, i / 2);
        else if (count > 12)
            ui->portLayout->addWidget(tile, i / 12, i % 12);
        else
            ui->portLayout->addWidget(tile, 0, i);
        ++m_portCount;
    }
    qCDebug(lcWebServices) << "processConfigPorts - number of ports" << m_portCount;
}

// Each record is expected to end with '|', so 52 ports split into 53 pieces. An empty body gives n
// = 0 and removes the tiles. They are rebuilt only when the count changes, which keeps their
// previous counters across full reads.
void StramorLoadMonitor::processConfigPorts(const QString &body)
{
    const QStringList records = body.split(QLatin1Char('|'));
    const int n = records.size() - 1;
    if (n != m_portCount) {
        if (n > MaxPorts) {
            // The port list is read again and again, so the warning is given once per window.
            if (!m_warnedPortCap) {
                m_warnedPortCap = true;
                qWarning() << "switch reports" << n << "ports, more than" << MaxPorts << "; its ports are not shown";
            }
            return;
        }
        makeTiles(n);
    }
    for (int i = 0; i < m_portCount; ++i) {
        const QStringList fields = records.at(i).split(QLatin1Char('/'));
        StramorPort *tile = m_ports.value(i);
        // A record with fewer than 19 fields passes an empty speed, which the tile scales as
        // gigabit.
        tile->setSpeed(fields.size() >= 19 ? fields.at(10) : QString());
        tile->setIndex(i + 1);
    }
}

void StramorLoadMonitor::processStatPoE(QNetworkReply *reply)
{
    processStatPoE(bodyText(reply));
}

// Records end with '|' as in the port list. All that is taken from them is whether a port of model
// 52 has "No PD detected" in its sixth field; that brings back the two fan labels hidden by the
// constructor, and they then stay visible.
void StramorLoadMonitor::processStatPoE(const QString &body)
{
    QStringList records = body.split(QLatin1Char('|'));
    if (m_portCount != records.size() - 1)
        return;
    records.removeLast();
    for (const QString &record : qAsConst(records)) {
        const QStringList fields = record.split(QLatin1Char('/'));
        if (fields.size() >= 6 && m_modelCode == 52 && fields.at(5).contains(QLatin1String("No PD detected"))) {
            ui->fan3->show();
            ui->fan4->show();
        }
    }
}

void StramorLoadMonitor::processConfigPortLegend(QNetworkReply *reply)
{
    processConfigPortLegend(bodyText(reply));
}

// Legends have '/' only between them, so three ports need exactly two separators. A legend
// containing '/' itself raises the count, and the whole reply is then left unused.
void StramorLoadMonitor::processConfigPortLegend(const QString &body)
{
    const QStringList fields = body.split(QLatin1Char('/'));
    if (fields.size() != m_portCount) {
        qCDebug(lcWebServices) << "processConfigPortLegend - Incorrect port count" << fields.size();
        return;
    }
    for (int i = 0; i < m_portCount; ++i)
        m_ports.value(i)->setLegend(fields.at(i));
}

void StramorLoadMonitor::processConfigVrk(QNetworkReply *reply)
{
    processConfigVrk(bodyText(reply));
}

void StramorLoadMonitor::processConfigVrk(const QString &body)
{
    const QStringList records = body.split(QLatin1Char('|'));
    if (records.size() < 7)
        return;
    // The monitor reads the sensors by position; models without a second
    // PHY sensor shift the fans up by one.
    struct Expected {
        const char *name;
        QLabel *label;
    };
    for (int j = 0; j < records.size(); ++j) {
        const QStringList fields = records.at(j).split(QLatin1Char('/'));
        if (fields.size() != 2)
            continue;
        // Lists the names accepted at this position. A switch that sends "Tphy" at position 2 has
        // its "fan1" at position 3; one without it has "fan1" at position 2. A name not expected
        // at its position changes no label.
        QList<Expected> expected;
        switch (j) {
        case 0: expected = {{"Tloc", ui->temp1}}; break;
        case 1: expected = {{"Trem", ui->temp2}}; break;
        case 2: expected = {{"fan1", ui->fan1}, {"Tphy", ui->temp3}}; break;
        case 3: expected = {{"fan2", ui->fan2}, {"fan1", ui->fan1}}; break;
        case 4: expected = {{"fan2", ui->fan2}}; break;
        case 5: expected = {{"fan3", ui->fan3}}; break;
        default: expected = {{"fan4", ui->fan4}}; break;
        }
        for (const Expected &e : qAsConst(expected)) {
            if (fields.at(0) == QLatin1String(e.name)) {
                bool ok = false;
                // Text that is no number, or one outside -32768 to 32767, is shown as 0.
                const short value = fields.at(1).toShort(&ok);
                setLabel(e.label, QString::number(ok ? value : 0));
                break;
            }
        }
    }
}

void StramorLoadMonitor::processConfigGroups(QNetworkReply *reply)
{
    processConfigGroups(bodyText(reply));
}

// Counted from 0, field 3 lists the member ports, such as "1,2,7", field 2 is the name, field 5
// the colour, and a 1 in field 6 marks aggregation. A port met twice keeps the values set last.
void StramorLoadMonitor::processConfigGroups(const QString &body)
{
    const QStringList records = body.split(QLatin1Char('|'));
    int assigned = 0;
    for (const QString &record : records) {
        if (assigned >= m_portCount)
            break;
        const QStringList fields = record.split(QLatin1Char('/'));
        if (fields.size() < 10 || fields.at(3).isEmpty())
            continue;
        qCDebug(lcWebServices).noquote() << fields.at(3);
        const QStringList members = fields.at(3).split(QLatin1Char(','));
        for (const QString &member : members) {
            bool ok = false;
            const int port = member.toInt(&ok);
            // The range is checked because m_ports.value() gives a null pointer for an unknown
            // key.
            if (!ok || port < 1 || port > m_portCount)
                continue;
            StramorPort *tile = m_ports.value(port - 1);
            tile->setGroupName(fields.at(2));
            tile->setGroupColor(fields.at(5));
            tile->setGroupAggrgation(fields.at(6).toInt() == 1);
            ++assigned;
        }
    }
}

void StramorLoadMonitor::processStatVrkPorts(QNetworkReply *reply)
{
    processStatVrkPorts(bodyText(reply));
}

// Here '|' stands only between records, so the number of pieces must equal the port count, or the
// whole sample is dropped. Each record names its own port in field 0, so their order does not
// matter; field 1 is the time stamp, 4 and 5 the received and sent octets, 8 the drops.
void StramorLoadMonitor::processStatVrkPorts(const QString &body)
{
    const QStringList records = body.split(QLatin1Char('|'));
    if (m_portCount <= 0 || records.size() != m_portCount)
        return;
    for (const QString &record : records) {
        const QStringList fields = record.split(QLatin1Char('/'));
        if (fields.size() < 9)
            continue;
        const int port = fields.at(0).toInt();
        if (port < 1 || port > m_portCount)
            continue;
        m_ports.value(port - 1)->setCounters(fields.at(4).toULongLong(), fields.at(5).toULongLong(),
                                             fields.at(8).toULongLong(), fields.at(1).toULongLong());
    }
}

// The body is not read; the arrival of the reply is enough to resume polling.
void StramorLoadMonitor::processClearCounters(QNetworkReply *)
{
    m_pollTimer->start();
}
