/*
 * Checks how Version reads text, prints it and compares. The parse rows pin down which texts are
 * accepted and how large parts are cut to 16 bits; the order rows then rely on parsing to build
 * both sides of each comparison.
 */
#include "Version.h"

#include <QtTest>

class tst_Version : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("build");
        QTest::addColumn<QString>("printed");

        QTest::newRow("plain") << "2.10.3" << true << 2 << 10 << 3 << "2.10.3";
        QTest::newRow("zeros") << "0.0.0" << true << 0 << 0 << 0 << "0.0.0";
        // Parts are numbers, so printing gives the shortest form and not the text that was read.
        QTest::newRow("leading zeros dropped") << "01.002.0003" << true << 1 << 2 << 3 << "1.2.3";
        QTest::newRow("largest part") << "65535.1.2" << true << 65535 << 1 << 2 << "65535.1.2";
        // Any single character separates the parts.
        QTest::newRow("letters as separators") << "1x2x3" << true << 1 << 2 << 3 << "1.2.3";
        QTest::newRow("dashes as separators") << "4-5-6" << true << 4 << 5 << 6 << "4.5.6";
        // Each part is cut to its low 16 bits: 70000 = 0x11170 -> 0x1170 = 4464.
        QTest::newRow("low 16 bits") << "70000.65536.1" << true << 4464 << 0 << 1 << "4464.0.1";
        // The upper end of what a part may hold before the cut: 0xFFFFFFFF keeps its low 16 bits,
        // 65535.
        QTest::newRow("largest 32-bit part") << "4294967295.1.1" << true << 65535 << 1 << 1 << "65535.1.1";

        // One more than the row above. The range is checked before the cut, otherwise this would
        // pass as 0.1.1.
        QTest::newRow("too large for 32 bits") << "4294967296.1.1" << false << 0 << 0 << 0 << "";
        QTest::newRow("two numbers") << "1.2" << false << 0 << 0 << 0 << "";
        QTest::newRow("four numbers") << "1.2.3.4" << false << 0 << 0 << 0 << "";
        QTest::newRow("leading blank") << " 1.2.3" << false << 0 << 0 << 0 << "";
        QTest::newRow("trailing blank") << "1.2.3 " << false << 0 << 0 << 0 << "";
        // A line read with its line feed, as the version file on the download server is.
        QTest::newRow("final line feed") << "1.2.3\n" << true << 1 << 2 << 3 << "1.2.3";
        // Just one line feed at the very end is tolerated.
        QTest::newRow("two line feeds") << "1.2.3\n\n" << false << 0 << 0 << 0 << "";
        QTest::newRow("carriage return and line feed") << "1.2.3\r\n" << false << 0 << 0 << 0 << "";
        QTest::newRow("leading line feed") << "\n1.2.3" << false << 0 << 0 << 0 << "";
        QTest::newRow("two-character separator") << "1..2.3" << false << 0 << 0 << 0 << "";
        QTest::newRow("missing part") << "1..3" << false << 0 << 0 << 0 << "";
        QTest::newRow("sign") << "+1.2.3" << false << 0 << 0 << 0 << "";
        QTest::newRow("empty") << "" << false << 0 << 0 << 0 << "";
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const std::optional<Version> v = Version::parse(text);
        QCOMPARE(v.has_value(), valid);
        // Without a value there is nothing to dereference; the number columns of invalid rows are
        // fillers.
        if (!valid)
            return;
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, build);
        QFETCH(QString, printed);
        // QCOMPARE needs the same type on both sides, and the columns are int.
        QCOMPARE(int(v->majorNumber()), major);
        QCOMPARE(int(v->minorNumber()), minor);
        QCOMPARE(int(v->buildNumber()), build);
        QCOMPARE(v->to_qstring(), printed);
        // The printed form must read back as the same version, also after a cut: 70000.65536.1
        // prints as 4464.0.1.
        QCOMPARE(Version::parse(v->to_qstring()), v);
    }

    void order_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<int>("order"); // sign of left - right

        QTest::newRow("equal") << "1.2.3" << "1.2.3" << 0;
        // As text, 1.10.0 would sort before 1.9.9.
        QTest::newRow("minor compared as number") << "1.10.0" << "1.9.9" << 1;
        QTest::newRow("major first") << "2.0.0" << "1.99.99" << 1;
        QTest::newRow("build last") << "3.4.5" << "3.4.6" << -1;
        QTest::newRow("minor before build") << "0.1.0" << "0.0.65535" << 1;
        // 70000 is cut to 4464, which is below 5000.
        QTest::newRow("cut value compared") << "70000.0.0" << "5000.0.0" << -1;
    }

    void order()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(int, order);
        // Dereferenced unchecked, so each row here must hold two texts that parse.
        const Version a = *Version::parse(left);
        const Version b = *Version::parse(right);
        // Every operator is held against the one expected sign, so they cannot disagree with each
        // other. With order 0, a >= b and b >= a must both be true.
        QCOMPARE(a == b, order == 0);
        QCOMPARE(a != b, order != 0);
        QCOMPARE(a >= b, order >= 0);
        QCOMPARE(b >= a, order <= 0);
        QCOMPARE(a < b, order < 0);
        QCOMPARE(a <= b, order <= 0);
        QCOMPARE(a > b, order > 0);
    }
};

QTEST_MAIN(tst_Version)
#include "tst_Version.moc"
