#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

// What the two switch production tests share: the URLs and forms they send,
// the administrator password of the credential store, and the judging of the
// switch's and the test stations' replies. Every judge returns the log lines
// it gives, so the step machines only send them on.
class StramorChecks
{
public:
    using Form = QList<QPair<QString, QString>>;

    // Credential-store entry of the password of user "administrator" (product 55).
    static const QString PasswordEntry;
    // Used when the store holds no entry.
    static const QString DefaultPassword;
    static constexpr int PoeMinTenths = 50;
    static constexpr int PoeMaxTenths = 150;

    // The reply as text: its bytes up to the first zero byte, as UTF-8.
    static QString replyText(const QByteArray &reply);
    // A decimal integer, white space around it allowed.
    static bool readInt(const QString &text, int *value);

    // The password of user "administrator": the store's entry, else "quilt".
    static QString administratorPassword();
    static bool setAdministratorPassword(const QString &password);

    // Built with QUrl's setters, so no character of the user or the password
    // can move the host. Print it with QUrl::RemoveUserInfo.
    static QUrl dutUrl(const QHostAddress &dut, const QString &user, const QString &password, const QString &path);
    static QUrl stationUrl(const QHostAddress &station, const QString &path);
    // name=value pairs joined by "&", fully percent-encoded, UTF-8.
    static QByteArray formBody(const Form &form);

    // Power supply readings: /config/poe_config (fields 3 and 4 of the third
    // part) and /config/switchpower (one number).
    static bool poeSupplyMatches(const QString &reply, int field3, int field4);
    static bool powerMatches(const QString &reply, int expected);
    // The version of a /stat/sys reply; false with fewer than four fields.
    static bool version(const QString &reply, QString *version);
    // "fr_bttn_pressed" of a /config/vrk reply (the last one counts).
    static bool buttonPressed(const QString &reply);

    // Fan speeds of a /config/vrk reading: fans 1 to fanCount are logged, the
    // fans in `held` (1-based) held to min and max (inclusive).
    static QStringList judgeFans(const QString &reply, int fanCount, const QList<int> &held, int minRpm, int maxRpm);
    // The temperatures of product 55's fan page.
    static QString maFanLine(const QString &reply);

    // Port table of /config/ports: the first portCount records judged, a table
    // shorter than portCount reported.
    static QStringList judgeSpeeds(const QString &reply, int portCount);

    // The ping command a test station runs for port index `from` (1-based
    // numbers in the file name); empty when the target is no IPv4 address.
    static QString pingCommand(const QString &interface, const QHostAddress &target, int from, int to);
    // Loss of a ping summary: Keep (no "%": still running), Lost ("received,"
    // missing or a loss other than 0), Passed (0 % loss).
    enum class PingResult { Keep, Lost, Passed };
    static PingResult pingResult(const QByteArray &reply);
    // The 26-port station's result records. The station tests each port with
    // the next: every pair p - p + 1 of the portCount ports needs a record,
    // and a pair without one is a failure of its own.
    static QStringList judgeTraffic(const QString &reply, int portCount);

    // /stat/poe_status with portCount + 1 records; ports up to lastPort judged.
    static QStringList judgePoe(const QString &reply, int portCount, int lastPort, bool debugCount);
    static Form poeForm(int first, int last, int mode);

private:
    // A loss text as a number (fractions included); false when unreadable.
    static bool lossValue(const QString &text, double *loss);
};
