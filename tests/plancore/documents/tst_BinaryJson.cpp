// The documents' binary JSON: numbers are stored as doubles, so a JSON
// text's integer that a double cannot hold comes back as the nearest double,
// and asStored says so; everything the editor's models write comes back as
// written.
#include "BinaryJson.h"
#include "NodeModel.h"
#include "SwitchModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

class tst_BinaryJson : public QObject
{
    Q_OBJECT

    static QJsonObject text(const QByteArray& json)
    {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json, &error);
        if (error.error != QJsonParseError::NoError)
            qFatal("fixture is no JSON: %s", json.constData());
        return document.object();
    }

    static QJsonObject roundTrip(const QJsonObject& object)
    {
        QJsonObject decoded;
        if (!BinaryJson::decode(BinaryJson::encode(object), &decoded))
            qFatal("encoded object does not decode");
        return decoded;
    }

private slots:
    void numbersAsStored_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Where a number lies within the whole document.
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<double>("stored");
        QTest::addColumn<bool>("kept");

        // Found by the document fuzz target: the long run stopped on it.
        QTest::newRow("integer beyond 2^53 in an array's object")
            << QByteArray(R"({"portModeC": [{"port": 333333333333333331}]})") << QStringList{"portModeC", "0", "port"}
            << 333333333333333312.0 << false;
        QTest::newRow("2^53 + 1") << QByteArray(R"({"n": 9007199254740993})") << QStringList{"n"}
                                  << 9007199254740992.0 << false;
        QTest::newRow("below -2^53") << QByteArray(R"({"o": {"n": -9007199254740995}})") << QStringList{"o", "n"}
                                     << -9007199254740996.0 << false;
        QTest::newRow("2^53") << QByteArray(R"({"n": 9007199254740992})") << QStringList{"n"} << 9007199254740992.0
                              << true;
        QTest::newRow("most negative 64-bit integer")
            << QByteArray(R"({"n": -9223372036854775808})") << QStringList{"n"} << -9223372036854775808.0 << true;
        QTest::newRow("32-bit integer") << QByteArray(R"({"a": [1, [4294967295]]})") << QStringList{"a", "1", "0"}
                                        << 4294967295.0 << true;
        QTest::newRow("fraction") << QByteArray(R"({"x": 0.1})") << QStringList{"x"} << 0.1 << true;
    }

    // The number comes back as the double it is stored as; asStored gives
    // the whole object as it comes back, and equals the object where every
    // number is one a double holds.
    void numbersAsStored()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, path);
        QFETCH(double, stored);
        QFETCH(bool, kept);

        QJsonObject object = text(json);
        object.insert("name", "Stage");
        object.insert("flag", true);
        object.insert("none", QJsonValue::Null);
        const QJsonObject decoded = roundTrip(object);
        QCOMPARE(decoded, BinaryJson::asStored(object));
        QCOMPARE(decoded == object, kept);
        QCOMPARE(BinaryJson::asStored(object) == object, kept);

        QJsonValue value = decoded;
        for (const QString& step : path)
            value = value.isArray() ? value.toArray().at(step.toInt()) : value.toObject().value(step);
        QVERIFY(value.isDouble());
        QCOMPARE(value.toDouble(), stored);
        QCOMPARE(decoded.value("name").toString(), QString("Stage"));
        QCOMPARE(decoded.value("flag").toBool(), true);
        QVERIFY(decoded.value("none").isNull());
    }

    // What the models write (also from a document holding such a number)
    // is saved and read back unchanged.
    void modelDocumentsKept()
    {
        QJsonObject finding = text(R"({"portModeC": [{"port": 333333333333333331}], "portModel": [{"port": 1}]})");
        SwitchModel fromFinding(finding);
        SwitchModel stramor(10, "Stramor 10");
        NodeModel node(8, "Relaybox");
        NodeModel nodeFromFinding(finding);
        for (const auto& write : {std::function<void(QJsonObject&)>([&](QJsonObject& j) { fromFinding.writeToJson(j); }),
                                  std::function<void(QJsonObject&)>([&](QJsonObject& j) { stramor.writeToJson(j); }),
                                  std::function<void(QJsonObject&)>([&](QJsonObject& j) { node.writeToJson(j); }),
                                  std::function<void(QJsonObject&)>(
                                      [&](QJsonObject& j) { nodeFromFinding.writeToJson(j); })}) {
            QJsonObject written;
            write(written);
            QVERIFY(!written.isEmpty());
            QCOMPARE(BinaryJson::asStored(written), written);
            QCOMPARE(roundTrip(written), written);
        }
    }
};

QTEST_MAIN(tst_BinaryJson)
#include "tst_BinaryJson.moc"
