/*
 * Checks how a set of profile maps is saved to profilemap.xml and merged back, with passwords kept
 * in a credential store instead of the file. Many tests write a document into one temporary
 * directory, load it and compare the sorted lines that describe() makes of the set. A
 * CountingStore is installed as the credential store for the whole run, so tests can look at its
 * entries, make it refuse and count its calls. Before each test init() renews the store, clears
 * the collected messages and removes the file. The last two tests work on the shared GlobalVar and
 * save a whole project archive.
 */
#include "GlobalVar.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "ProfileMap.h"
#include "ProfileMapData.h"
#include "ProfileMapItem.h"
#include "PromptQueue.h"
#include "PythonZip.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

QStringList g_messages;
QtMessageHandler g_previous = nullptr;

void keepMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Other message types are passed on but not kept, so they do not upset the tests that expect
    // exactly one message.
    if (type == QtWarningMsg || type == QtDebugMsg)
        g_messages << message;
    g_previous(type, context, message);
}

// The whole set as sorted lines, password included.
QStringList describe(const ProfileMapData &data)
{
    QStringList lines;
    for (auto map = data.profileMaps().cbegin(); map != data.profileMaps().cend(); ++map) {
        // Picture and text go in through one arg() call, which fills both places in a single pass;
        // a "%1" inside the picture path is then not taken for a place to fill.
        lines << QStringLiteral("map %1 image=%2 text=%3")
                     .arg(map.key())
                     .arg(map.value()->getImageFilePath(), map.value()->getText());
        for (auto item = map.value()->items().cbegin(); item != map.value()->items().cend(); ++item) {
            const ProfileMapItem *i = item.value();
            QStringList params;
            for (const auto &p : i->params())
                params << p.first + '=' + p.second;
            lines << QStringLiteral("map %1 key %2 ip=%3 profile=%4 user=%5 pw=%6 net=%7 url=%8 wait=%9 params=%10")
                         .arg(map.key())
                         .arg(item.key(), 8, 16, QLatin1Char('0'))
                         .arg(i->ip())
                         .arg(i->profileId())
                         .arg(i->user(), i->passwd())
                         .arg(int(i->networkRecall()))
                         .arg(i->url())
                         .arg(i->waitSecs())
                         .arg(params.join(','));
        }
    }
    // Sorting makes the result independent of the order in which the containers are walked.
    // Expected lists must be in this order too: a map's "image" line comes before its "key" lines,
    // and ids sort as text, "map 10" before "map 2".
    std::sort(lines.begin(), lines.end());
    return lines;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty result as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts what the program asks of the store.
class CountingStore : public MemoryCredentialStore
{
public:
    ReadResult read(const QString &key) override
    {
        // Counted before the call is passed on, so a refused request counts as well.
        ++calls;
        return MemoryCredentialStore::read(key);
    }
    bool write(const QString &key, const QString &value, QString *error = nullptr) override
    {
        ++calls;
        return MemoryCredentialStore::write(key, value, error);
    }
    bool remove(const QString &key, QString *error = nullptr) override
    {
        ++calls;
        return MemoryCredentialStore::remove(key, error);
    }
    int calls = 0;
};

QByteArray document(const QByteArray &maps)
{
    return "<!DOCTYPE ProfileMapData>\n<ProfileMaps>\n" + maps + "</ProfileMaps>\n";
}

} // namespace

class tst_ProfileMapData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void roundTrip();
    void emptySet();
    void load_data();
    void load();
    void loadTwice();
    void rejected_data();
    void rejected();
    void olderPassword();
    void caps();
    void storeRefuses();
    void newAndOpenKeepMaps();
    void notInTheArchive();

private:
    // Shared by all tests of the run; init() removes only profilemap.xml from it, and the archives
    // stay until the directory goes.
    QTemporaryDir m_dir;
    CountingStore m_store;
};

void tst_ProfileMapData::initTestCase()
{
    MonitorApplication::setIdentity();
    // The store is a member of the test object, so this pointer holds for the whole run and is
    // taken back in cleanupTestCase().
    CredentialStore::setInstance(&m_store);
    g_previous = qInstallMessageHandler(keepMessage);
}

void tst_ProfileMapData::init()
{
    // Assigning over the member keeps the address given to setInstance() and sets the call count
    // back to 0. Without it, the refusals switched on in storeRefuses() would reach the tests
    // after it.
    m_store = CountingStore();
    g_messages.clear();
    QFile::remove(m_dir.filePath("profilemap.xml"));
}

void tst_ProfileMapData::cleanupTestCase()
{
    // The handler is put back first, so nothing writes to g_messages from here on; then the
    // pointer to the member store is withdrawn.
    qInstallMessageHandler(g_previous);
    CredentialStore::setInstance(nullptr);
}

// Saves one set with each kind of field filled, looks at the file as bytes and through an
// independent XML reader, then loads it into a second set and compares the two.
void tst_ProfileMapData::roundTrip()
{
    ProfileMapData data;
    ProfileMap *stage = data.addProfileMap(3);
    // Text and password hold characters that XML must escape, so a save that wrote them raw would
    // not come back equal.
    stage->setText("Stage <left> & \"right\"");
    stage->setImageFilePath("/pictures/stage.png");
    ProfileMapItem *node = stage->addProfileMapItem("192.168.1.10");
    node->setProfileId(7);
    node->setUser("ops");
    node->setPasswd("s3cr&t<pw>");
    node->setNetworkRecall(true);
    node->setUrl("http://192.168.1.10/");
    node->setWaitSecs(30);
    QVERIFY(node->addParam("universe", "1"));
    QVERIFY(node->addParam("mode", "b"));
    // The same name with the same value is refused the second time. A different value under the
    // same name is accepted, as loadTwice() shows with p=1 and p=2.
    QVERIFY(!node->addParam("universe", "1"));
    stage->addProfileMapItem("10.0.0.1")->setUser("nobody");
    data.addProfileMap(-2)->setText("spare");
    // An entry left from an earlier password of an item that has none now.
    m_store.write(ProfileMapData::credentialKey(3, "10.0.0.1"), "stale");

    // The directory is given with a closing slash here and without one when loading; both forms
    // must lead to the same file.
    QVERIFY(data.saveProfileMapData(m_dir.path() + "/"));
    const QByteArray bytes = readFile(m_dir.filePath("profilemap.xml"));
    // Only the start of the password is searched for, as "&" and "<" in the rest would be escaped
    // in the file and a search for the whole would miss it.
    QVERIFY(!bytes.contains("s3cr"));
    QVERIFY(!bytes.contains("passwd"));
    QCOMPARE(m_store.entries(),
             (QHash<QString, QString>{{"ProfileMap/3/192.168.1.10", "s3cr&t<pw>"}}));

    // The file as another reader sees it.
    const QString check = PythonZip::run(QStringLiteral(R"(
import sys, xml.etree.ElementTree as ET
text = sys.stdin.read()
lines = text.split("\n")
assert lines[0] == "<!DOCTYPE ProfileMapData>", lines[0]
assert lines[1] == "<ProfileMaps>", lines[1]
assert lines[2].startswith(" <ProfileMap "), lines[2]
root = ET.fromstring(text.split("\n", 1)[1])
assert root.tag == "ProfileMaps"
maps = {m.get("mapId"): m for m in root}
assert sorted(maps) == ["-2", "3"], sorted(maps)
assert maps["3"].get("text") == 'Stage <left> & "right"'
assert maps["3"].get("imagePath") == "/pictures/stage.png"
items = {i.get("ip"): i for i in maps["3"]}
node = items["192.168.1.10"]
assert sorted(node.keys()) == ["ip", "netRecall", "profileId", "url", "user", "waitSecs"], node.keys()
assert (node.get("profileId"), node.get("user"), node.get("netRecall"), node.get("waitSecs")) == ("7", "ops", "1", "30")
assert [(p.get("param"), p.get("value")) for p in node] == [("universe", "1"), ("mode", "b")]
assert items["10.0.0.1"].get("netRecall") == "0"
assert not any("passwd" in e.attrib for e in root.iter())
print("ok")
)"),
                                         bytes);
    QCOMPARE(check.trimmed(), QStringLiteral("ok"));

    ProfileMapData loaded;
    QVERIFY(loaded.loadProfileMapData(m_dir.path()));
    // describe() includes the password, so equality also proves that loading fetched it from the
    // store; the file does not have it.
    QCOMPARE(describe(loaded), describe(data));
}

// A set without maps is still a valid file. Loading it succeeds and leaves the maps already held
// as they were, since loading adds and never empties.
void tst_ProfileMapData::emptySet()
{
    ProfileMapData data;
    QVERIFY(data.saveProfileMapData(m_dir.path()));
    QCOMPARE(readFile(m_dir.filePath("profilemap.xml")), QByteArray("<!DOCTYPE ProfileMapData>\n<ProfileMaps/>\n"));
    ProfileMapData other;
    other.addProfileMap(5)->setText("kept");
    const QStringList before = describe(other);
    QVERIFY(other.loadProfileMapData(m_dir.path()));
    QCOMPARE(describe(other), before);
}

// Each row gives the inside of the root element and the lines expected from describe(). In the row
// on merging, an attribute that is left out counts as its default: the last item, node-b, has no
// profileId, so the merged item ends with profile 0 and not with the 5 read just before. The param
// q=2 occurs twice and is held once.
void tst_ProfileMapData::load_data()
{
    QTest::addColumn<QByteArray>("maps");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("same map id twice: one map, the later picture and text")
        << QByteArray(R"(<ProfileMap mapId="1" imagePath="/a.png" text="A"><ProfileMapItem ip="10.0.0.1"/></ProfileMap>
<ProfileMap mapId="1" imagePath="/b.png" text="B"><ProfileMapItem ip="10.0.0.2"/></ProfileMap>)")
        << QStringList{"map 1 image=/b.png text=B",
                       "map 1 key 0a000001 ip=10.0.0.1 profile=0 user= pw= net=0 url= wait=0 params=",
                       "map 1 key 0a000002 ip=10.0.0.2 profile=0 user= pw= net=0 url= wait=0 params="};
    // Texts that are no IPv4 address all land under key 0, as does 0.0.0.0;
    // the first text stays, the later fields win, params are joined.
    QTest::newRow("items of one key merge")
        << QByteArray(R"(<ProfileMap mapId="2">
 <ProfileMapItem ip="node-a" profileId="4" user="a"><Param param="p" value="1"/><Param param="q" value="2"/></ProfileMapItem>
 <ProfileMapItem ip="0.0.0.0" profileId="5" url="u"><Param param="q" value="2"/><Param param="r" value="3"/></ProfileMapItem>
 <ProfileMapItem ip="node-b" user="b" netRecall="1"/>
</ProfileMap>)")
        << QStringList{"map 2 image= text=",
                       "map 2 key 00000000 ip=node-a profile=0 user=b pw= net=1 url= wait=0 params=p=1,q=2,r=3"};
    // A missing ip and an empty one are treated alike. The map itself is still created, only
    // without items.
    QTest::newRow("item without ip skipped with its params")
        << QByteArray(R"(<ProfileMap mapId="3"><ProfileMapItem user="x"><Param param="p" value="1"/></ProfileMapItem>
<ProfileMapItem ip="" user="y"/></ProfileMap>)")
        << QStringList{"map 3 image= text="};
    // Numbers are cut to 16 bits: -1 becomes 65535, and 70000 becomes 70000 - 65536 = 4464. Text
    // that is no number counts as 0, so netRecall "true" is off while "2" is on. A map without an
    // id and one with id "seven" both end up as map 0.
    QTest::newRow("numbers")
        << QByteArray(R"(<ProfileMap><ProfileMapItem ip="10.0.0.1" profileId="-1" waitSecs="70000" netRecall="2"/>
<ProfileMapItem ip="10.0.0.2" profileId="x" netRecall="true"/><ProfileMapItem ip="10.0.0.3" netRecall=""/>
<ProfileMapItem ip="10.0.0.4" netRecall="0"/></ProfileMap><ProfileMap mapId="seven"/>)")
        << QStringList{"map 0 image= text=",
                       "map 0 key 0a000001 ip=10.0.0.1 profile=65535 user= pw= net=1 url= wait=4464 params=",
                       "map 0 key 0a000002 ip=10.0.0.2 profile=0 user= pw= net=0 url= wait=0 params=",
                       "map 0 key 0a000003 ip=10.0.0.3 profile=0 user= pw= net=0 url= wait=0 params=",
                       "map 0 key 0a000004 ip=10.0.0.4 profile=0 user= pw= net=0 url= wait=0 params="};
    // Unknown elements are passed over at each level, as root child, as map child and as item
    // child, and the known ones beside them are still read.
    QTest::newRow("other elements skipped")
        << QByteArray(R"(<Other mapId="9"/><ProfileMap mapId="4"><Item ip="10.0.0.9"/>
<ProfileMapItem ip="10.0.0.1"><Value param="a" value="b"/></ProfileMapItem></ProfileMap>)")
        << QStringList{"map 4 image= text=",
                       "map 4 key 0a000001 ip=10.0.0.1 profile=0 user= pw= net=0 url= wait=0 params="};
}

void tst_ProfileMapData::load()
{
    QFETCH(QByteArray, maps);
    QFETCH(QStringList, expected);
    QVERIFY(writeFile(m_dir.filePath("profilemap.xml"), document(maps)));
    ProfileMapData data;
    QVERIFY(data.loadProfileMapData(m_dir.path()));
    QCOMPARE(describe(data), expected);
}

// Loading the same file again must change nothing: maps, items and params are matched with those
// held instead of being added once more. Map 8 is not in the file and has to remain the same
// object.
void tst_ProfileMapData::loadTwice()
{
    QVERIFY(writeFile(m_dir.filePath("profilemap.xml"), document(R"(<ProfileMap mapId="1" text="A">
<ProfileMapItem ip="10.0.0.1" user="u"><Param param="p" value="1"/><Param param="p" value="2"/></ProfileMapItem>
</ProfileMap>)")));
    ProfileMapData data;
    ProfileMap *held = data.addProfileMap(8);
    held->setText("held before");
    QVERIFY(data.loadProfileMapData(m_dir.path()));
    const QStringList once = describe(data);
    QVERIFY(data.loadProfileMapData(m_dir.path()));
    QCOMPARE(describe(data), once);
    QCOMPARE(data.getProfileMap(8), held);
    QVERIFY(once.contains("map 8 image= text=held before"));
}

void tst_ProfileMapData::rejected_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("lower-case root") << QByteArray("<!DOCTYPE ProfileMapData>\n<profilemaps><ProfileMap/></profilemaps>")
                                     << "loadProfileMapData: invalid root element: profilemaps";
    QTest::newRow("not well-formed") << QByteArray("<ProfileMaps><ProfileMap></ProfileMaps>") << QString();
    // Empty bytes stand for no file at all; see rejected().
    QTest::newRow("missing") << QByteArray() << QString();
}

void tst_ProfileMapData::rejected()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    // init() has already removed the file, so skipping the write leaves the directory without one.
    if (!bytes.isEmpty())
        QVERIFY(writeFile(m_dir.filePath("profilemap.xml"), bytes));
    ProfileMapData data;
    data.addProfileMap(1)->setText("kept");
    QVERIFY(!data.loadProfileMapData(m_dir.path()));
    // A refused file must leave no trace. The row that is not well-formed opens a ProfileMap
    // before it breaks, yet no map 0 may show up here.
    QCOMPARE(describe(data), QStringList{"map 1 image= text=kept"});
    if (!message.isEmpty()) {
        QCOMPARE(g_messages.size(), 1);
        QVERIFY2(g_messages.first().startsWith(message), qPrintable(g_messages.first()));
    }
}

void tst_ProfileMapData::olderPassword()
{
    // Files of earlier versions carry the password; the store's entry wins.
    QVERIFY(writeFile(m_dir.filePath("profilemap.xml"), document(R"(<ProfileMap mapId="1">
<ProfileMapItem ip="10.0.0.1" passwd="from-file"/><ProfileMapItem ip="10.0.0.2" passwd="old"/></ProfileMap>)")));
    m_store.write("ProfileMap/1/10.0.0.2", "from-store");
    ProfileMapData data;
    QVERIFY(data.loadProfileMapData(m_dir.path()));
    // The store has no entry for this item, so the password in the file is used.
    QCOMPARE(data.getProfileMap(1)->getProfileMapItem("10.0.0.1")->passwd(), QStringLiteral("from-file"));
    QCOMPARE(data.getProfileMap(1)->getProfileMapItem("10.0.0.2")->passwd(), QStringLiteral("from-store"));

    // The next save moves it into the store and out of the file.
    QVERIFY(data.saveProfileMapData(m_dir.path()));
    QVERIFY(!readFile(m_dir.filePath("profilemap.xml")).contains("from-file"));
    QCOMPARE(m_store.entries().value("ProfileMap/1/10.0.0.1"), QStringLiteral("from-file"));
}

// Builds a file just over each cap: one item too many in map 0, two params too many on its first
// item, and ids 0 to MaxMaps + 2, which is three maps too many. Loading still succeeds and keeps
// what fits.
void tst_ProfileMapData::caps()
{
    QByteArray maps;
    maps += "<ProfileMap mapId=\"0\">";
    for (int i = 0; i < ProfileMap::MaxItems + 1; ++i) {
        // The index is spread over the last two parts of the address: 4096 gives 4096 / 256 = 16
        // and 4096 % 256 = 0, so 10.1.16.0. With MaxItems at 4096 that is the one item left out.
        maps += QStringLiteral("<ProfileMapItem ip=\"10.1.%1.%2\">").arg(i / 256).arg(i % 256).toUtf8();
        if (i == 0) {
            for (int p = 0; p < ProfileMapItem::MaxParams + 2; ++p)
                maps += QStringLiteral("<Param param=\"p%1\" value=\"v\"/>").arg(p).toUtf8();
        }
        maps += "</ProfileMapItem>";
    }
    maps += "</ProfileMap>";
    for (int id = 1; id < ProfileMapData::MaxMaps + 3; ++id)
        maps += QStringLiteral("<ProfileMap mapId=\"%1\"/>").arg(id).toUtf8();
    QVERIFY(writeFile(m_dir.filePath("profilemap.xml"), document(maps)));

    ProfileMapData data;
    QVERIFY(data.loadProfileMapData(m_dir.path()));
    QCOMPARE(data.profileMaps().size(), ProfileMapData::MaxMaps);
    QCOMPARE(data.getProfileMap(0)->items().size(), ProfileMap::MaxItems);
    QCOMPARE(data.getProfileMap(0)->getProfileMapItem("10.1.0.0")->params().size(), ProfileMapItem::MaxParams);
    QVERIFY(!data.getProfileMap(0)->getProfileMapItem("10.1.16.0"));
    // One message sums up the whole load, however many entries were dropped.
    QCOMPARE(g_messages.size(), 1);
    QVERIFY2(g_messages.first().contains("left out: 3 maps, 1 items, 2 params"), qPrintable(g_messages.first()));

    // A map already held takes a file's items up to the cap too.
    g_messages.clear();
    QVERIFY(data.loadProfileMapData(m_dir.path()));
    QCOMPARE(data.profileMaps().size(), ProfileMapData::MaxMaps);
    QCOMPARE(g_messages.size(), 1);
}

void tst_ProfileMapData::storeRefuses()
{
    ProfileMapData data;
    // Adding map 1 again returns the map already held, so the three items end up side by side in
    // it.
    for (int i = 1; i <= 3; ++i)
        data.addProfileMap(1)->addProfileMapItem(QStringLiteral("10.0.0.%1").arg(i))->setPasswd("hidden-pw");
    m_store.setFailing(true);
    m_store.calls = 0;
    // A store that refuses does not fail the save: the file is written with all items, and a
    // single warning, which must not contain the password, tells of it.
    QVERIFY(data.saveProfileMapData(m_dir.path()));
    QVERIFY(readFile(m_dir.filePath("profilemap.xml")).contains("10.0.0.3"));
    QCOMPARE(g_messages.size(), 1);
    QVERIFY(!g_messages.first().contains("hidden-pw"));
    // Asked once: a locked store would otherwise ask its user once per item.
    QCOMPARE(m_store.calls, 1);

    g_messages.clear();
    m_store.setFailing(false);
    // Now writing works and reading fails. The items must load all the same, and the first refusal
    // must stop any further asking, though there are three items.
    m_store.setReadFailing(true);
    m_store.calls = 0;
    ProfileMapData loaded;
    QVERIFY(loaded.loadProfileMapData(m_dir.path()));
    QCOMPARE(loaded.getProfileMap(1)->items().size(), 3);
    QCOMPARE(g_messages.size(), 1);
    QCOMPARE(m_store.calls, 1);
}

// New and Open never empty the set: an opened project's maps merge into
// what is held, and its passwords come back from the credential store.
void tst_ProfileMapData::newAndOpenKeepMaps()
{
    GlobalVar *g = GlobalVar::instance();
    QVERIFY(Preferences::instance()->dialog());
    ProfileMapData *maps = g->profileMapData();
    ProfileMapItem *item = maps->addProfileMap(20)->addProfileMapItem("10.0.20.1");
    item->setUser("saved");
    item->setPasswd("pw-saved");
    const QString archive = m_dir.filePath("kept.tpj");
    QVERIFY(g->saveDataAs(archive));

    // Prompts raised by New or Open go to this queue.
    PromptQueue prompts;
    QVERIFY(g->newData());
    // The same pointer, not just an equal item: New must not replace the objects held, as other
    // code may still point to them.
    QCOMPARE(maps->getProfileMap(20)->getProfileMapItem("10.0.20.1"), item);
    item->setUser("edited");
    item->setPasswd("pw-edited");
    // Added after the save, so the archive does not know map 21 and opening it must leave the map
    // alone.
    maps->addProfileMap(21)->setText("not in the file");

    QVERIFY(g->openDataFile(archive));
    QCOMPARE(maps->getProfileMap(20)->getProfileMapItem("10.0.20.1"), item);
    QCOMPARE(item->user(), QStringLiteral("saved"));
    // The edited password was never saved, so the store still has "pw-saved" and opening brings
    // that back.
    QCOMPARE(item->passwd(), QStringLiteral("pw-saved"));
    QVERIFY(maps->getProfileMap(21));
    QCOMPARE(maps->getProfileMap(21)->getText(), QStringLiteral("not in the file"));
}

void tst_ProfileMapData::notInTheArchive()
{
    QVERIFY(GlobalVar::instance());
    QVERIFY(Preferences::instance()->dialog());
    GlobalVar *g = GlobalVar::instance();
    g->profileMapData()->addProfileMap(2)->addProfileMapItem("10.0.0.7")->setPasswd("Archive-Secret-42");
    const QString archive = m_dir.filePath("maps.tpj");
    QVERIFY(g->saveDataAs(archive));
    QCOMPARE(m_store.entries().value("ProfileMap/2/10.0.0.7"), QStringLiteral("Archive-Secret-42"));
    // The path of the archive is passed on standard input. Each member is unpacked before it is
    // searched, as the password would not be recognisable in compressed data.
    const QString found = PythonZip::run(QStringLiteral(R"(
import sys, zipfile
z = zipfile.ZipFile(sys.argv[1] if len(sys.argv) > 1 else sys.stdin.read().strip())
names = [n for n in z.namelist() if b"Archive-Secret-42" in z.read(n)]
print("profilemap" if "TessaraData/profilemap.xml" in z.namelist() else "no file", names)
)"),
                                         archive.toUtf8());
    // Both halves matter: the map file is in the archive, and the list of members containing the
    // password is empty.
    QCOMPARE(found.trimmed(), QStringLiteral("profilemap []"));
    // QtTest runs the slots in the order they are declared. This one has to stay last among those
    // using GlobalVar.
    g->shutdown();
}

QTEST_MAIN(tst_ProfileMapData)
#include "tst_ProfileMapData.moc"
