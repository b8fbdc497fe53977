/*
 * Builds the requests and judges the replies of the switch tests, in static functions that keep no
 * state between calls. A switch reply is cut at "|" into records and at "/" into fields; traffic
 * records are cut at "_" instead. The judges read numbers through readInt and return log lines,
 * with failures marked "--> ERROR::". Fields that may be missing are read with value(), so a short
 * record gives an empty text or 0 instead of an access past the list.
 */
#include "StramorChecks.h"

#include "CredentialStore.h"
#include "TestLabLog.h"

#include <QDebug>
#include <QUrlQuery>
#include <QVector>

const QString StramorChecks::PasswordEntry = QStringLiteral("Test-Stramor/administratorPassword");
const QString StramorChecks::DefaultPassword = QStringLiteral("quilt");

QString StramorChecks::replyText(const QByteArray &reply)
{
    const int nul = reply.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? reply : reply.left(nul));
}

// Failure writes 0 to *value, and several callers rely on that instead of testing the result. "
// 42\n" gives 42, while "12.5" gives false and 0. A null value pointer only asks whether the text
// is a number.
bool StramorChecks::readInt(const QString &text, int *value)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (value)
        *value = ok ? v : 0;
    return ok;
}

QString StramorChecks::administratorPassword()
{
    const CredentialStore::ReadResult result = CredentialStore::instance()->read(PasswordEntry);
    if (result.status == CredentialStore::Status::Ok)
        return result.value;
    // A missing entry leads to the same default password without a warning; only a store that
    // failed to read is logged.
    if (result.status == CredentialStore::Status::Failed)
        qWarning() << "StramorChecks: the credential store could not be read; the default password is used";
    return DefaultPassword;
}

bool StramorChecks::setAdministratorPassword(const QString &password)
{
    QString error;
    if (CredentialStore::instance()->write(PasswordEntry, password, &error))
        return true;
    qWarning() << "StramorChecks: the administrator password was not stored:" << error;
    return false;
}

QUrl StramorChecks::dutUrl(const QHostAddress &dut, const QString &user, const QString &password, const QString &path)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    // DecodedMode takes a "%" in the text literally: a password "a%41" stays those four
    // characters. QUrl's tolerant parsing would turn it into "aA" and the login would fail.
    url.setUserName(user, QUrl::DecodedMode);
    url.setPassword(password, QUrl::DecodedMode);
    url.setHost(dut.toString());
    url.setPath(path);
    return url;
}

QUrl StramorChecks::stationUrl(const QHostAddress &station, const QString &path)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(station.toString());
    url.setPath(path);
    return url;
}

QByteArray StramorChecks::formBody(const Form &form)
{
    QUrlQuery query;
    // Names and values are encoded before they enter the query, because QUrlQuery leaves a "+" as
    // it is and a form decoder reads that as a blank. "a+b" goes out as "a%2Bb".
    for (const auto &item : form)
        query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(item.first)),
                           QString::fromLatin1(QUrl::toPercentEncoding(item.second)));
    return query.toString(QUrl::FullyEncoded).toUtf8();
}

bool StramorChecks::poeSupplyMatches(const QString &reply, int field3, int field4)
{
    // Both the third part and its exact count of seven fields are required before at() is used. A
    // third part "1/2/55/30/0/0/0" matches field3 55 and field4 30.
    const QStringList parts = reply.split(QLatin1Char('|'));
    if (parts.size() < 3)
        return false;
    const QStringList fields = parts.at(2).split(QLatin1Char('/'));
    if (fields.size() != 7)
        return false;
    int a = 0;
    int b = 0;
    // Fields counted from 1.
    return readInt(fields.at(2), &a) && readInt(fields.at(3), &b) && a == field3 && b == field4;
}

bool StramorChecks::powerMatches(const QString &reply, int expected)
{
    int value = 0;
    return !reply.contains(QLatin1Char('|')) && readInt(reply, &value) && value == expected;
}

// Takes what stands between the first and second "v" of the fourth field: "a/b/c/v1.2" gives
// "1.2". A fourth field without a "v" gives an empty version and still returns true. On false,
// *version is left untouched.
bool StramorChecks::version(const QString &reply, QString *version)
{
    const QStringList fields = reply.split(QLatin1Char('/'));
    if (fields.size() < 4)
        return false;
    *version = fields.at(3).split(QLatin1Char('v')).value(1);
    return true;
}

bool StramorChecks::buttonPressed(const QString &reply)
{
    int state = 0;
    for (const QString &item : reply.split(QLatin1Char('|'))) {
        // split() keeps empty parts and so returns at least one field, which makes at(0) valid
        // even for an empty reply.
        const QStringList fields = item.split(QLatin1Char('/'));
        if (fields.at(0) == QLatin1String("fr_bttn_pressed"))
            readInt(fields.value(1), &state);
    }
    return state != 0;
}

QStringList StramorChecks::judgeFans(const QString &reply, int fanCount, const QList<int> &held, int minRpm,
                                     int maxRpm)
{
    // Every fan starts at 0 rpm, so a held fan that the reply does not mention fails a positive
    // minimum. With "fan1/5200|fan2/900", both held and a minimum of 1000, fan 2 sets low. The
    // numbers in held must lie within 1 to fanCount, as they index this list.
    QList<int> speeds;
    for (int i = 0; i < fanCount; ++i)
        speeds << 0;
    for (const QString &record : reply.split(QLatin1Char('|'))) {
        const QStringList fields = record.split(QLatin1Char('/'));
        for (int fan = 1; fan <= fanCount; ++fan) {
            if (fields.at(0) == QStringLiteral("fan%1").arg(fan))
                readInt(fields.value(1), &speeds[fan - 1]);
        }
    }
    bool low = false;
    bool high = false;
    for (int fan : held) {
        low = low || speeds.at(fan - 1) < minRpm;
        high = high || speeds.at(fan - 1) > maxRpm;
    }
    QStringList lines;
    if (low)
        lines << QStringLiteral("--> ERROR::FanTest (Min): Unexpected fan values");
    if (high)
        lines << QStringLiteral("--> ERROR::FanTest (Max): Unexpected fan values");
    for (int fan = 1; fan <= fanCount; ++fan)
        lines << QStringLiteral("Fan %1: %2 rpm").arg(fan).arg(speeds.at(fan - 1));
    return lines;
}

QString StramorChecks::maFanLine(const QString &reply)
{
    const QStringList parts = reply.split(QLatin1Char('|'));
    int values[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
        readInt(parts.value(i), &values[i]); // a missing part reads 0
    return QStringLiteral("Fan T: %1 - T on: %2 - T full: %3 - T hyst: %4")
        .arg(values[0])
        .arg(values[1])
        .arg(values[2])
        .arg(values[3]);
}

QStringList StramorChecks::judgeSpeeds(const QString &reply, int portCount)
{
    const QStringList records = reply.split(QLatin1Char('|'));
    QStringList lines;
    int looked = 0;
    for (int i = 0; i < records.size() && i < portCount; ++i) {
        ++looked;
        const QStringList fields = records.at(i).split(QLatin1Char('/'));
        int number = 0;
        readInt(fields.at(0), &number);
        // A record without a port number is passed over, though it has already been counted in
        // looked.
        if (number == 0)
            continue;
        // Link and speed are the tenth and eleventh fields. A record that ends earlier gives empty
        // texts and is reported as an incorrect link.
        const QString link = fields.value(9);
        const QString speed = fields.value(10);
        if (link != QLatin1String("Up") || !speed.contains(QLatin1String("1Gfdx")))
            lines << QStringLiteral("--> ERROR::Speedtest: Port %1 incorrect link: %2 - %3").arg(number).arg(link, speed);
    }
    // The trailing record counts as looked at when the table is complete.
    if (records.size() > portCount)
        ++looked;
    if (looked < portCount)
        lines << QStringLiteral("--> ERROR::Speedtest: Not all ports tested %1").arg(looked);
    return lines;
}

QString StramorChecks::pingCommand(const QString &interface, const QHostAddress &target, int from, int to)
{
    // The station runs this line in a shell: only a real IPv4 address may go in.
    bool ok = false;
    target.toIPv4Address(&ok);
    // The protocol test is needed as well: toIPv4Address also accepts an IPv4-mapped IPv6 address,
    // whose text form is not a plain IPv4 address.
    if (!ok || target.protocol() != QAbstractSocket::IPv4Protocol)
        return QString();
    // The "&" lets the shell return at once while ping writes its summary to the file, for example
    // /tmp/test1_2 for ports 1 and 2; -w 8 ends ping after 8 seconds.
    return QStringLiteral("/usr/bin/ping -I %1 -i 0.0001 -c 5000 -w 8 -q %2 > /tmp/test%3_%4 &")
        .arg(interface, target.toString())
        .arg(from)
        .arg(to);
}

bool StramorChecks::lossValue(const QString &text, double *loss)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || value < 0)
        return false;
    *loss = value;
    return true;
}

StramorChecks::PingResult StramorChecks::pingResult(const QByteArray &reply)
{
    if (!reply.contains('%'))
        return PingResult::Keep;
    const QString text = replyText(reply);
    const int received = text.indexOf(QLatin1String("received,"));
    if (received < 0)
        return PingResult::Lost;
    // A fraction (0.02 % for one packet in 5000) is a loss like any other.
    double loss = 0;
    // "received," and the blank after it are 10 characters. From "5000 received, 0.02% packet
    // loss" this leaves "0.02", which is Lost; "0%" is Passed.
    if (!lossValue(text.mid(received + 10).section(QLatin1Char('%'), 0, 0), &loss))
        return PingResult::Keep;
    return loss == 0 ? PingResult::Passed : PingResult::Lost;
}

QStringList StramorChecks::judgeTraffic(const QString &reply, int portCount)
{
    QStringList lines;
    bool verdict = false;
    // reported[p]: a record for the pair p - p + 1 came, with or without a verdict.
    QVector<bool> reported(qMax(portCount, 0), false);
    for (const QString &record : reply.split(QLatin1Char('|'))) {
        if (!record.contains(QLatin1String("test")))
            continue;
        const QStringList pieces = record.split(QLatin1Char('_'));
        const QString a = pieces.value(1);
        const QString b = pieces.value(2);
        int first = 0;
        int second = 0;
        if (readInt(a, &first) && readInt(b, &second) && qAbs(first - second) == 1) {
            // A pair counts in either order: "3_4" and "4_3" both mark index 3. Index 0 stays
            // unused, so 26 ports give the pairs 1 to 25.
            const int lower = qMin(first, second);
            if (lower >= 1 && lower < reported.size())
                reported[lower] = true;
        }
        qCDebug(lcTestLab) << "StramorChecks traffic record" << a << "-" << b;
        const QString summary = pieces.value(3);
        QString lossText;
        bool found = false;
        // "errors," is looked for first because ping puts the error count between "received," and
        // the loss. In "4990 received, +3 errors, 0.2% packet loss" the text after "received,"
        // would start with "+3 errors" and not be a number.
        const int errors = summary.indexOf(QLatin1String("errors,"), 1);
        const int received = summary.indexOf(QLatin1String("received,"), 1);
        if (errors > 0) {
            lossText = summary.mid(errors + 8);
            found = true;
        } else if (received > 0) {
            lossText = summary.mid(received + 10);
            found = true;
        }
        double loss = 0;
        if (pieces.size() < 4 || !found || !lossValue(lossText.section(QLatin1Char('%'), 0, 0), &loss)) {
            lines << QStringLiteral("--> ERROR::DataTest: Port %1 - %2: No result").arg(a, b);
            continue;
        }
        verdict = true;
        const QString number = QString::number(loss);
        qCDebug(lcTestLab) << "StramorChecks traffic" << number << "%loss";
        if (loss != 0)
            lines << QStringLiteral("--> ERROR::DataTest: Port %1 - %2: Traffic error: %3 %loss").arg(a, b, number);
        else
            lines << QStringLiteral("Port %1 - %2: Traffic OK").arg(a, b);
    }
    // Without one readable loss value the whole run gets a single closing line, instead of one
    // more line for each missing pair.
    if (!verdict)
        return lines << QStringLiteral("--> ERROR::DataTest: No traffic results");
    for (int p = 1; p < reported.size(); ++p) {
        // A record without a verdict already got its "No result" line above and is marked as
        // reported, so the pair is not logged twice.
        if (!reported.at(p))
            lines << QStringLiteral("--> ERROR::DataTest: Port %1 - %2: No result").arg(p).arg(p + 1);
    }
    return lines;
}

QStringList StramorChecks::judgePoe(const QString &reply, int portCount, int lastPort, bool debugCount)
{
    QStringList records = reply.split(QLatin1Char('|'));
    if (debugCount)
        qCDebug(lcTestLab) << "StramorChecks PoE records" << records.size();
    // The extra record is the one after the last "|": 8 ports need 9 records. A shorter or longer
    // table is refused as a whole.
    if (records.size() != portCount + 1)
        return {QStringLiteral("--> ERROR::PoeTest: Testing POE invalid read back")};
    records.removeLast();
    QStringList lines;
    for (const QString &record : qAsConst(records)) {
        const QStringList fields = record.split(QLatin1Char('/'));
        int port = 0;
        readInt(fields.at(0), &port);
        // Judging ends at the first port above lastPort, so the records must come in rising port
        // order.
        if (port > lastPort)
            break;
        int tenths = 0;
        if (!readInt(fields.value(2), &tenths)) {
            lines << QStringLiteral("--> ERROR::PoeTest: Testing POE invalid power value");
            break;
        }
        const double watts = tenths / 10.0;
        // Both limits are themselves invalid. With 50 and 150 tenths as limits, a reading of 50 (5
        // W) is an error and 51 is logged as "5.10(W)".
        if (tenths <= PoeMinTenths || tenths >= PoeMaxTenths)
            lines << QStringLiteral("--> ERROR::PoeTest: Invalid power value %1 for port %2")
                         .arg(QString::number(watts, 'g', 6), fields.at(0));
        else
            lines << QStringLiteral("Port %1: %2(W)").arg(fields.at(0), QString::number(watts, 'f', 2));
    }
    return lines;
}

// Both ends are included, and each port adds its mode and its number; first greater than last
// gives an empty form.
StramorChecks::Form StramorChecks::poeForm(int first, int last, int mode)
{
    Form form;
    for (int n = first; n <= last; ++n) {
        form << qMakePair(QStringLiteral("hidden_poe_mode_%1").arg(n), QString::number(mode))
             << qMakePair(QStringLiteral("hidden_portno_%1").arg(n), QString::number(n));
    }
    return form;
}
