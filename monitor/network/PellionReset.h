#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class QUdpSocket;

namespace Ui {
class PellionReset;
}

// Small window that resets Pellion nodes to their factory state: one node by
// its MAC, or all of them with FF:FF:FF:FF:FF:FF, optionally keeping their IP
// settings and stored profiles. One datagram to 224.0.0.197:11461, nothing read back.
class PellionReset : public QWidget
{
    Q_OBJECT
public:
    static constexpr quint16 kPort = 11461;
    static const char *const kMulticastGroup;

    using Mac = std::array<quint8, 6>;

    // Six pairs of hexadecimal digits joined by colons, any case; anything
    // else (a missing digit, a short pair) gives nothing.
    static std::optional<Mac> parseMac(const QString &text);
    // The 18-byte reset datagram.
    static QByteArray resetDatagram(const Mac &mac, bool keepIp, bool keepProfiles);

    PellionReset(const QString &mac, QWidget *parent = nullptr);
    ~PellionReset() override;

public slots:
    // Asks for confirmation, then sends the reset.
    void resetClicked();

private:
    Ui::PellionReset *ui;
    QUdpSocket *m_socket = nullptr;
};
