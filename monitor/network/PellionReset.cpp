/*
 * Builds the reset datagram and sends it by multicast from a small dialog. The constructor
 * prepares the socket: it binds to the configured address, falls back to a free port if needed,
 * and picks the outgoing interface. resetClicked() then confirms, turns the text into bytes with
 * parseMac(), packs them with resetDatagram() and writes the result. The two static functions use
 * no window state and can be called without a dialog.
 */
#include "PellionReset.h"
#include "ui_PellionReset.h"

#include "Prompt.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QSettings>
#include <QUdpSocket>
#include <QtDebug>

const char *const PellionReset::kMulticastGroup = "224.0.0.197";

namespace {
constexpr quint8 kMarker = 0xAA;
constexpr quint8 kItemMac = 0x01;
constexpr quint8 kItemKeepIp = 0x02;
constexpr quint8 kItemKeepProfiles = 0x03;
// Upper case, because resetClicked() compares it with upper-cased input.
const QString kAllNodes = QStringLiteral("FF:FF:FF:FF:FF:FF");

void appendItem(QByteArray &out, quint8 type, const QByteArray &value)
{
    out.append(char(type));
    // The length takes two bytes, high byte first: a six-byte MAC is preceded by 01 00 06, and a
    // value of 258 bytes would have length 01 02.
    out.append(char((value.size() >> 8) & 0xFF));
    out.append(char(value.size() & 0xFF));
    out.append(value);
}
} // namespace

std::optional<PellionReset::Mac> PellionReset::parseMac(const QString &text)
{
    // Strict: a pair with one digit must not turn into another node's MAC.
    static const QRegularExpression pattern(QStringLiteral(
        "^([0-9A-Fa-f]{2}):([0-9A-Fa-f]{2}):([0-9A-Fa-f]{2}):([0-9A-Fa-f]{2}):([0-9A-Fa-f]{2}):([0-9A-Fa-f]{2})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    Mac mac{};
    for (int i = 0; i < 6; ++i)
        mac[size_t(i)] = quint8(match.capturedRef(i + 1).toUInt(nullptr, 16));
    return mac;
}

QByteArray PellionReset::resetDatagram(const Mac &mac, bool keepIp, bool keepProfiles)
{
    // One marker byte, then three items of type, length and value: 1 + (3 + 6) + (3 + 1) + (3 + 1)
    // = 18 bytes.
    QByteArray out;
    out.append(char(kMarker));
    // The explicit size matters: a MAC may contain zero bytes, at which a plain C string would
    // end.
    appendItem(out, kItemMac, QByteArray(reinterpret_cast<const char *>(mac.data()), int(mac.size())));
    appendItem(out, kItemKeepIp, QByteArray(1, keepIp ? 1 : 0));
    appendItem(out, kItemKeepProfiles, QByteArray(1, keepProfiles ? 1 : 0));
    return out;
}

PellionReset::PellionReset(const QString &mac, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , ui(new Ui::PellionReset)
{
    ui->setupUi(this);
    // A window of its own: closing it never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    ui->macLineEdit->setText(mac);

    QSettings settings;
    const QHostAddress address(settings.value(QStringLiteral("Network/ip"), QStringLiteral("0.0.0.0")).toString());
    m_socket = new QUdpSocket(this);
    // The nodes sit on the lighting network: no proxy stands between.
    m_socket->setProxy(QNetworkProxy::NoProxy);
    // The sharing flags let other programs that also allow sharing use the port at the same time.
    if (!m_socket->bind(address, kPort, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        qWarning() << "Pellion Reset Unable to bind to Socket";
        Prompt::warning(this, tr("Pellion Reset protocol"),
                        tr("The Pellion reset was not able to bind to port %1.\n"
                           "Please check any other applications having this port in use,\n"
                           "or it might be blocked by a firewall.")
                            .arg(kPort));
        // Resets still go out, from a port the system picks; bound now so
        // that they leave through the chosen interface all the same.
        if (!m_socket->bind(address, 0))
            m_socket->bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    }
    const QNetworkInterface intf
        = QNetworkInterface::interfaceFromName(settings.value(QStringLiteral("Network/interface")).toString());
    // Qt accepts a multicast interface only on a bound socket. With no valid interface name the
    // system chooses the route.
    if (intf.isValid() && m_socket->state() == QAbstractSocket::BoundState)
        m_socket->setMulticastInterface(intf);

    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->resetButton, &QPushButton::clicked, this, &PellionReset::resetClicked);
    setWindowTitle(tr("Reset Pellion..."));
}

PellionReset::~PellionReset()
{
    // The socket is a QObject child and goes with the widget; ui is a plain object and must be
    // deleted by hand.
    delete ui;
}

void PellionReset::resetClicked()
{
    const QString text = ui->macLineEdit->text().toUpper();
    // The broadcast address changes only the question; parseMac() accepts it like any other and
    // yields six 0xFF bytes.
    const QString question = text == kAllNodes ? tr("Are you sure you like to reset ALL Pellion devices?")
                                               : tr("Are you sure you like to reset the Pellion?");
    if (Prompt::warning(this, tr("Reset Pellion"), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;

    // Checked after the confirmation, so malformed text is first asked about, then refused with
    // nothing sent.
    const std::optional<Mac> mac = parseMac(text);
    if (!mac) {
        Prompt::warning(this, tr("Reset Pellion"), tr("Invalid MAC address entered"), QMessageBox::Ok);
        return;
    }
    m_socket->writeDatagram(resetDatagram(*mac, ui->keepIpCheckBox->isChecked(), ui->keepProfCheckBox->isChecked()),
                            QHostAddress(QString::fromLatin1(kMulticastGroup)), kPort);
}
