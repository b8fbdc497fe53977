// The universe view labels DMX slots from the fixture patch when the
// universe comes from a real node: olad sends port-address 0 through its
// Art-Net output port, after the schedule was patched.

#include "ArtNetEngine.h"
#include "ArtNetUniverseData.h"
#include "ArtNetUniverseItem.h"
#include "ChannelBarLevel.h"
#include "GlobalVar.h"
#include "LampChannelItem.h"
#include "LampPatchChannel.h"
#include "NetworkDeviceData.h"
#include "OlaNode.h"
#include "OutputPort.h"
#include "ShowData.h"
#include "UniverseDmxView.h"

#include <QtTest>

#include <memory>

class tst_ArtNetUniverseOla : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ArtNet::registerMetaTypes();
        m_ola.enableDmxBroadcast();
        const QString reason = m_ola.unavailableReason();
        // A skip in initTestCase() skips every test of the class, so a machine without a usable
        // olad reports no failure.
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        QString error;
        QVERIFY2(m_ola.start(&error), qPrintable(error));
        m_engine = OlaNode::makeEngine();
        QVERIFY(m_engine);
    }

    // Runs after a skip as well, when m_engine is still null. The engine is taken down before the
    // node it talks to.
    void cleanupTestCase()
    {
        m_engine.reset();
        m_ola.stop();
        GlobalVar::instance()->shutdown();
    }

    void slotsLabelledFromThePatch()
    {
        // Fixture 5 on slots 1 and 2 of port-address 0, fixture 6 on 512.
        ShowData *show = GlobalVar::instance()->showData();
        using Byte = LampChannelItem::DmxChannel;
        LampChannelItem dimmer;
        dimmer.addDmxChannel(1, Byte::HighByte, "Dimmer");
        dimmer.addDmxChannel(2, Byte::MiddleByte, "Dimmer fine");
        LampChannelItem gobo;
        gobo.addDmxChannel(1, Byte::HighByte, "Gobo");
        LampPatchChannel high(&dimmer, 0, 1, Byte::HighByte);
        LampPatchChannel middle(&dimmer, 0, 2, Byte::MiddleByte);
        LampPatchChannel last(&gobo, 0, 512, Byte::HighByte);
        high.lampId = middle.lampId = 5;
        last.lampId = 6;
        OutputPort *port = show->addOutputPort(0);
        // Slots count from 1 but the port's index from 0, so slot 512 goes to index 511. The port
        // is given addresses of locals, so the schedule is cleared at the end, before they leave
        // scope.
        port->setLampPatchChannel(0, &high);
        port->setLampPatchChannel(1, &middle);
        port->setLampPatchChannel(511, &last);

        NetworkDeviceData store;
        connect(m_engine.get(), &ArtNetEngine::receivedArtDmx, &store, &NetworkDeviceData::processArtDmx);
        // Looked up anew at each call, since neither the source nor its universe exists until the
        // first frame has come in; null until then.
        const auto universe = [&]() -> ArtNetUniverseItem * {
            ArtNetUniverseData *data = store.getArtNetUniverseData(OlaNode::NodeAddress);
            return data ? data->getUniverse(0) : nullptr;
        };
        // olad registers its Art-Net device shortly after the port is up;
        // each try sends a frame again.
        QString error;
        QTRY_VERIFY2_WITH_TIMEOUT(
            m_ola.sendDmx(0, 0, QStringLiteral("200,100,7"), &error) && universe(), qPrintable(error), 60000);
        std::unique_ptr<UniverseDmxView> view(universe()->viewDmx());
        QVERIFY(view);
        const QVector<ChannelBarLevel *> &bars = universe()->bars();
        // Index 0 is slot 1. The levels come in one frame, so once slot 1 reads 200 the check of
        // slot 2 needs no wait.
        QTRY_COMPARE_WITH_TIMEOUT(int(bars.at(0)->level()), 200, 30000);
        QCOMPARE(int(bars.at(1)->level()), 100);
        QCOMPARE(bars.at(0)->getLampId(), 5u);
        QCOMPARE(bars.at(0)->functionText(), QStringLiteral("Dimmer"));
        QCOMPARE(bars.at(1)->getLampId(), 5u);
        QCOMPARE(bars.at(1)->functionText(), QStringLiteral("Dimmer fine"));
        // Slot 3 is sent level 7 but has no patch entry, so its lamp id is 0.
        QCOMPARE(bars.at(2)->getLampId(), 0u);
        QCOMPARE(bars.at(511)->getLampId(), 6u);
        QCOMPARE(bars.at(511)->functionText(), QStringLiteral("Gobo"));
        // Taken down in order of use: first the view, then the universes whose bars it shows, then
        // the patch that labels them.
        view.reset();
        store.clearAllUniverses();
        show->clearLampScheduleData();
    }

private:
    OlaNode m_ola;
    std::unique_ptr<ArtNetEngine> m_engine;
};

QTEST_MAIN(tst_ArtNetUniverseOla)
#include "tst_ArtNetUniverseOla.moc"
