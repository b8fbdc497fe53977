// What a user sees of the load monitor of a 26-port switch, on an X server
// (Xvfb): the program re-runs itself under xvfb-run unless it already has a
// display of its own. The screenshot is kept as an artefact beside the test.
#include "StramorLoadMonitor.h"
#include "StramorPort.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QtTest>

#include <unistd.h>

namespace {

QString portsReply(int count)
{
    QString body;
    for (int i = 1; i <= count; ++i)
        body += QStringLiteral("%1/x/x/x/x/x/x/x/x/Up/1Gfdx/x/x/x/x/x/x/x/x|").arg(i);
    return body;
}

QString statsReply(int count, int second, const QVector<quint64> &rates)
{
    QStringList records;
    for (int i = 1; i <= count; ++i) {
        const quint64 rx = rates.value(i - 1) * quint64(second);
        records << QStringLiteral("%1/%2/x/x/%3/%4/x/x/0").arg(i).arg(second * 100).arg(rx).arg(rx / 2);
    }
    return records.join('|');
}

} // namespace

class tst_StramorLoadMonitorScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void twentySixPorts();

private:
    QImage shot(QWidget &window);
};

void tst_StramorLoadMonitorScreen::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

QImage tst_StramorLoadMonitorScreen::shot(QWidget &window)
{
    QTest::qWait(50);
    QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

void tst_StramorLoadMonitorScreen::twentySixPorts()
{
    StramorLoadMonitor monitor(QHostAddress("127.0.0.1"), 52);
    monitor.show();
    monitor.stopChain(); // the test plays the switch's replies itself
    QVERIFY(QTest::qWaitForWindowExposed(&monitor));

    monitor.processConfigPorts(portsReply(26));
    QStringList legends;
    for (int i = 1; i <= 26; ++i)
        legends << QStringLiteral("Stage %1").arg(i);
    monitor.processConfigPortLegend(legends.join('/'));
    monitor.processConfigGroups("1/x/Red/1,3,5/x/#ff0000/0/x/x/x|2/x/Blue/2,4/x/#0000ff/0/x/x/x|"
                                "3/x/<b>x<b>/6/x/green/0/x/x/x");
    // The sample of one second: 1,250,000 octets received on port 1.
    QVector<quint64> rates(26, 1000);
    rates[0] = 1250000;
    monitor.processStatVrkPorts(statsReply(26, 1, rates));
    monitor.processStatVrkPorts(statsReply(26, 2, rates));
    monitor.resize(monitor.sizeHint());
    QTRY_VERIFY(monitor.port(25)->isVisible());

    // Two rows of 13: port 1 top left, port 2 below it, port 3 beside it.
    auto at = [&](int key) { return monitor.port(key)->mapTo(&monitor, QPoint(0, 0)); };
    QCOMPARE(at(1).x(), at(0).x());
    QVERIFY(at(1).y() > at(0).y());
    QCOMPARE(at(2).y(), at(0).y());
    QVERIFY(at(2).x() > at(0).x());
    QCOMPARE(at(24).y(), at(0).y());
    QVERIFY(at(24).x() > at(22).x());
    for (int key = 0; key < 26; ++key)
        QCOMPARE(at(key).y(), at(key % 2).y());
    QCOMPARE(monitor.port(0)->findChild<QLabel *>("rxLoad")->text(), QStringLiteral("9 Mb Rx"));

    QImage image = shot(monitor);
    const QString artefacts = QCoreApplication::applicationDirPath() + "/artefacts";
    QDir().mkpath(artefacts);
    QVERIFY(image.save(artefacts + "/StramorLoadMonitor-26-ports.png"));

    // The frame's border in the group's colour: its left edge, half-way down.
    auto borderPixel = [&](const QImage &img, int key) {
        QFrame *frame = monitor.port(key)->findChild<QFrame *>("frame");
        const QPoint p = frame->mapTo(&monitor, QPoint(1, frame->height() / 2));
        return img.pixelColor(p * monitor.devicePixelRatioF());
    };
    QCOMPARE(borderPixel(image, 0), QColor(Qt::red));
    QCOMPARE(borderPixel(image, 2), QColor(Qt::red));
    QCOMPARE(borderPixel(image, 1), QColor(Qt::blue));

    // The switch's text shows as written.
    QLabel *group = monitor.port(5)->findChild<QLabel *>("groupLabel");
    QCOMPARE(group->text(), QStringLiteral("<b>x<b>"));
    monitor.port(6)->setGroupName("<b>x</b>");
    QCOMPARE(monitor.port(6)->findChild<QLabel *>("groupLabel")->text(), QStringLiteral("<b>x</b>"));
    QCOMPARE(monitor.port(6)->findChild<QLabel *>("groupLabel")->textFormat(), Qt::PlainText);

    // A hostile colour changes no pixel of the window.
    image = shot(monitor);
    monitor.processConfigGroups("1/x/Red/1,3,5/x/red; } * { background: yellow; color: yellow/0/x/x/x|"
                                "2/x/Blue/2,4/x/rgb(0,0,255); image: url(/etc/hosts)/0/x/x/x|"
                                "3/x/<b>x<b>/6/x/green/0/x/x/x");
    const QImage after = shot(monitor);
    QCOMPARE(after, image);
}

int main(int argc, char **argv)
{
    // A display of its own: CTest's offscreen platform cannot show what a
    // screen shows.
    if (!qEnvironmentVariableIsSet("TESSARA_XVFB_CHILD")) {
        QStringList args{"-a", "-s", "-screen 0 1920x1080x24 -nolisten tcp", QString::fromLocal8Bit(argv[0])};
        for (int i = 1; i < argc; ++i)
            args << QString::fromLocal8Bit(argv[i]);
        QProcess xvfb;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TESSARA_XVFB_CHILD", "1");
        env.insert("QT_QPA_PLATFORM", "xcb");
        // Widgets need no GL: without it no Mesa driver is loaded (and
        // unloaded before the leak check) whatever this machine has.
        env.insert("QT_XCB_GL_INTEGRATION", "none");
        xvfb.setProcessEnvironment(env);
        xvfb.setProcessChannelMode(QProcess::ForwardedChannels);
        xvfb.start("xvfb-run", args);
        if (!xvfb.waitForStarted()) {
            std::fprintf(stderr, "xvfb-run could not be started\n");
            return 1;
        }
        xvfb.waitForFinished(-1);
        return xvfb.exitStatus() == QProcess::NormalExit ? xvfb.exitCode() : 1;
    }
    QApplication app(argc, argv);
    tst_StramorLoadMonitorScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_StramorLoadMonitorScreen.moc"
