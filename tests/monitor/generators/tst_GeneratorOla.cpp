/*
 * Sends generator output through a real Art-Net engine to a running olad and reads back over HTTP
 * what arrived. One test compares frame counts per universe, the other the 512 levels of a single
 * universe. olad and the engine are started once and shared by both tests, while each test has its
 * own GeneratorData that borrows the engine. Sending and receiving are asynchronous, so results
 * are polled until they agree or time runs out.
 */
#include "ArtNetEngine.h"
#include "GeneratorControls.h"
#include "GeneratorData.h"
#include "OlaNode.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

// Debian's olad as the receiving node: it counts and shows what the
// generators send, as a real node of the show would.
class tst_GeneratorOla : public QObject
{
    Q_OBJECT

    OlaNode ola;
    // Tests pass this on as a raw pointer, so it has to outlive their GeneratorData objects.
    std::unique_ptr<ArtNetEngine> engine;

    // olad's frame counter per universe, from its exported variables.
    static QMap<int, qint64> dmxFrames()
    {
        QMap<int, qint64> out;
        const QString page = QString::fromUtf8(OlaNode::httpGet(QStringLiteral("/debug")));
        for (const QString &line : page.split(QLatin1Char('\n'))) {
            if (!line.startsWith(QLatin1String("universe-dmx-frames")))
                continue;
            const QRegularExpression pair(QStringLiteral("(\\d+):(\\d+)"));
            // Only what follows the first colon is searched, and text that is not number:number is
            // passed over. "1:400 2:398" gives {1: 400, 2: 398}; an unlisted universe stays absent
            // and later reads as 0 through value().
            for (auto it = pair.globalMatch(line.section(QLatin1Char(':'), 1)); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                out.insert(m.captured(1).toInt(), m.captured(2).toLongLong());
            }
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        ola.enableHttp();
        const QString reason = ola.unavailableReason();
        // A skip in initTestCase() also skips the tests that follow, so they can count on a
        // running olad.
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        QString error;
        QVERIFY2(ola.start(&error), qPrintable(error));
        QVERIFY2(ola.patchInputs({ 1, 2, 3, 4 }, &error), qPrintable(error + ola.log()));
        ArtNet::registerMetaTypes();
        engine = OlaNode::makeEngine();
        QVERIFY(engine);
    }

    void cleanupTestCase()
    {
        engine.reset();
        ola.stop();
    }

    void countsEveryFrame()
    {
        // olad's counters keep running between tests, so only the increase from here on is
        // compared.
        const QMap<int, qint64> before = dmxFrames();
        GeneratorData data;
        data.setArtNetEngine(engine.get());
        GeneratorControls *g = data.addGenerator();
        g->setRangeStart(1);
        g->setRangeStop(4);
        data.changeFps(0, 40);
        g->setRunning(true);
        // 400 frames at 40 fps take about ten seconds; the limit leaves room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(g->framesSent() >= 400, 60000);
        g->setRunning(false);
        // What is queued goes out; then olad has counted all of it. A frame
        // still on its way when the generator stopped counts on both sides.
        qint64 sent = 0;
        QMap<int, qint64> after;
        // framesSent() counts a frame once, not once per universe: after 400 frames each of
        // universes 1 to 4 must have gained 400. Both sides are read anew on each poll.
        auto counted = [&] {
            sent = qint64(g->framesSent());
            after = dmxFrames();
            for (int u = 1; u <= 4; ++u) {
                if (after.value(u) - before.value(u) != sent)
                    return false;
            }
            return true;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(counted(),
            qPrintable(
                QStringLiteral("sent %1, olad before %2 after %3").arg(sent).arg(before.value(1)).arg(after.value(1))),
            30000);
        data.clearData();
    }

    void controlLevelsArrive()
    {
        GeneratorData data;
        data.setArtNetEngine(engine.get());
        GeneratorControls *g = data.addGenerator();
        g->setRangeStart(2);
        g->setRangeStop(2);
        g->setFunction(GeneratorControls::Control);
        // The pattern gives neighbouring slots different values, so levels shifted by one slot
        // would not match: slot 0 holds 5, slot 1 holds 42, and slot 7 wraps from 264 to 8.
        QByteArray levels(512, '\0');
        for (int i = 0; i < 512; ++i)
            levels[i] = char((i * 37 + 5) % 256);
        QVERIFY(g->handOverControlLevels(levels));
        data.changeFps(0, 20);
        g->setRunning(true);
        QJsonArray shown;
        auto levelsShown = [&] {
            const QJsonObject reply
                = QJsonDocument::fromJson(OlaNode::httpGet(QStringLiteral("/get_dmx?u=2"))).object();
            shown = reply.value(QStringLiteral("dmx")).toArray();
            // A failed request or unreadable reply ends up as an empty array, which counts as not
            // there yet.
            if (shown.size() != 512)
                return false;
            for (int i = 0; i < 512; ++i) {
                // char may be signed, so without the cast a level of 200 would compare as -56.
                if (shown.at(i).toInt() != quint8(levels.at(i)))
                    return false;
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(levelsShown(), 30000);
        data.clearData();
    }
};

QTEST_MAIN(tst_GeneratorOla)
#include "tst_GeneratorOla.moc"
