/*
 * Checks the spin box that holds a universe together with its protocol: prefix, range, clamping
 * and the 64-bit key made of both. The protocol decides the range, so the tests set it first and
 * the universe after it, then read back the clamped number and the key. The protocol menu is
 * tested by triggering its action, and portKey() is tested on its own without a box.
 */
#include "MemoryCredentialStore.h"
#include "UniverseSpinBox.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

class tst_UniverseSpinBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        static MemoryCredentialStore credentials;
        CredentialStore::setInstance(&credentials);
    }

    void newBox()
    {
        UniverseSpinBox box;
        QCOMPARE(box.prefix(), QString("ArtNet "));
        QCOMPARE(box.minimum(), 0);
        QCOMPARE(box.maximum(), 32767);
        QCOMPARE(box.getProtocol(), Ravelin::ArtNet);
        box.setUniverse(12);
        QCOMPARE(box.text(), QString("ArtNet 12"));
        QCOMPARE(box.getPort(), quint64(12));
    }

    void universesAndKeys_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<uint>("universe");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<uint>("shown");
        QTest::addColumn<quint64>("key");
        QTest::newRow("Art-Net 291: the port-address") << 0 << 291u << "ArtNet " << 291u << quint64(291);
        QTest::newRow("Art-Net 40000 clamps to 32767") << 0 << 40000u << "ArtNet " << 32767u << quint64(32767);
        QTest::newRow("Art-Net 0") << 0 << 0u << "ArtNet " << 0u << quint64(0);
        // A protocol without a name or a range: a bare space, only universe 0.
        QTest::newRow("unnamed protocol") << 1 << 5u << " " << 0u << (quint64(1) << 32);
    }
    void universesAndKeys()
    {
        QFETCH(int, protocol);
        QFETCH(uint, universe);
        QFETCH(QString, prefix);
        QFETCH(uint, shown);
        QFETCH(quint64, key);
        UniverseSpinBox box;
        box.setProtocol(Ravelin::protocol_type(protocol));
        box.setUniverse(universe);
        QCOMPARE(box.prefix(), prefix);
        QCOMPARE(box.getUniverse(), shown);
        QCOMPARE(box.getPort(), key);
    }

    void keyLayout_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<uint>("universe");
        QTest::addColumn<quint64>("key");
        // The protocol sits above bit 31 and the universe below it, so equal universes of two
        // protocols get different keys.
        QTest::newRow("protocol 1, universe 5") << 1 << 5u << Q_UINT64_C(0x100000005);
        QTest::newRow("Art-Net 0x7fff") << 0 << 0x7fffu << Q_UINT64_C(0x7fff);
        // portKey() does not clamp: the largest 32-bit universe fills the lower half and leaves
        // the protocol bits untouched.
        QTest::newRow("protocol 1, top universe") << 1 << 0xffffffffu << Q_UINT64_C(0x1ffffffff);
    }
    void keyLayout()
    {
        QFETCH(int, protocol);
        QFETCH(uint, universe);
        QFETCH(quint64, key);
        QCOMPARE(UniverseSpinBox::portKey(Ravelin::protocol_type(protocol), universe), key);
    }

    void protocolMenu()
    {
        UniverseSpinBox box;
        box.setProtocol(Ravelin::sACN);
        // This protocol has no range, so the menu action below must bring the maximum back along
        // with the protocol.
        QCOMPARE(box.maximum(), 0);
        const QList<QAction *> actions = box.protocolMenu()->actions();
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.first()->text(), QString("ArtNet"));
        actions.first()->trigger();
        QCOMPARE(box.getProtocol(), Ravelin::ArtNet);
        QCOMPARE(box.maximum(), 32767);
        box.setUniverse(70000);
        QCOMPARE(box.getUniverse(), 32767u);
        // An unknown name leaves the current protocol in place.
        box.protocolTriggered("no such protocol");
        QCOMPARE(box.getProtocol(), Ravelin::ArtNet);
    }
};

QTEST_MAIN(tst_UniverseSpinBox)
#include "tst_UniverseSpinBox.moc"
