#include "EditorPagesTest.h"
#include "Group.h"
#include "NodeModel.h"
#include "NodePort.h"
#include "Profile.h"
#include "Project.h"
#include "SwitchModel.h"
#include "TarGZip.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTest>
#include <QtEndian>

// Fields with a range, typed into key by key as a user does: what the field
// takes, the error flag and Save, and what the saved document and the
// export then hold.
class tst_PlannexRanges : public EditorPagesTest
{
    Q_OBJECT

public:
    tst_PlannexRanges()
        : EditorPagesTest(QStringLiteral("ranges"), QStringLiteral("Ranges"))
    {
    }

private slots:
    void initTestCase();
    void groupVid_data();
    void groupVid();
    void portUniverse_data();
    void portUniverse();

private:
    // Focuses `field`, empties it and types `keys` one key at a time.
    void typeKeys(QObject* field, const QString& keys);
    int errorFlags() const { return m_pages.model(QStringLiteral("hasError")).toInt(); }
    // The profile's document as a fresh project reads it from the folder.
    Profile* savedProfile(Project& project, const QString& name);

    QString m_folder;
};

namespace {
const QString SwitchName = QStringLiteral("Vids");
const QString NodeName = QStringLiteral("Univs");
constexpr int VidGroup = 3;   // Group03, VLAN 300 by default
constexpr int BaselineVid = 300;
constexpr int BaselineUniverse = 7;
constexpr int OutPortNr = 0x00C0; // outPortNr[4] of the node record
} // namespace

void tst_PlannexRanges::initTestCase()
{
    m_folder = m_pages.startWithProject(QStringLiteral("ranges"), QStringLiteral("Ranges"));
    QVERIFY(!m_folder.isEmpty());
    m_editor.window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_editor.window()));

    QVERIFY(m_pages.addProfile(SwitchName, false, QStringLiteral("Stramor 10"), QStringLiteral("2.8.0 - 2.8.x")));
    // A port in the group, so that the export carries it; Group05 leaves
    // VLAN 500 free, which 5000 typed ends in.
    m_pages.model(QStringLiteral("portModel.get(2).set_groupIndex(%1)").arg(VidGroup));
    m_pages.model(QStringLiteral("groupModel.get(5).set_vid(555)"));
    QVERIFY(m_pages.saveProfile());
    QVERIFY(m_pages.addProfile(NodeName, true, QStringLiteral("Relaybox8 Rack MkII"), QStringLiteral("4.3.x")));
    m_editor.call(QStringLiteral("nextButton"), "clicked");
    QVERIFY(m_pages.saveProfile());
}

void tst_PlannexRanges::typeKeys(QObject* field, const QString& keys)
{
    auto* item = qobject_cast<QQuickItem*>(field);
    QVERIFY(item);
    item->forceActiveFocus();
    QTRY_VERIFY(item->hasActiveFocus());
    QTest::keyClick(m_editor.window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_editor.window(), Qt::Key_Backspace);
    for (const QChar key : keys)
        QTest::keyClick(m_editor.window(), key.toLatin1());
}

Profile* tst_PlannexRanges::savedProfile(Project& project, const QString& name)
{
    if (!project.openProjectFromJson(QUrl::fromLocalFile(m_folder + QStringLiteral("/project.qorproj"))))
        return nullptr;
    for (int i = 0; i < project.get_profiles()->count(); ++i) {
        if (project.get_profiles()->at(i)->get_name() == name)
            return project.get_profiles()->at(i);
    }
    return nullptr;
}

void tst_PlannexRanges::groupVid_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");   // what the field holds after the keys
    QTest::addColumn<bool>("error");      // the field's error and the model's Err_S_VID
    QTest::addColumn<int>("saved");       // the VLAN the document and the export hold

    // Save stays disabled while the field shows an error: the files keep the last saved id.
    QTest::newRow("1") << "1" << "1" << true << BaselineVid;
    QTest::newRow("2") << "2" << "2" << false << 2;
    QTest::newRow("4095") << "4095" << "4095" << false << 4095;
    QTest::newRow("4096") << "4096" << "409" << false << 409;
    QTest::newRow("5000") << "5000" << "500" << false << 500;
    QTest::newRow("empty") << "" << "" << true << BaselineVid;
}

void tst_PlannexRanges::groupVid()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(bool, error);
    QFETCH(int, saved);

    m_pages.select(SwitchName);
    m_pages.showPage(2);
    m_pages.control(QStringLiteral("Page3S"), QStringLiteral("groupCombo"))->setProperty("currentIndex", VidGroup);
    QObject* vid = m_pages.control(QStringLiteral("Page3S"), QStringLiteral("groupVid"));
    QVERIFY(vid);
    // From the saved baseline.
    typeKeys(vid, QString::number(BaselineVid));
    if (m_pages.saveEnabled())
        QVERIFY(m_pages.saveProfile());

    typeKeys(vid, keys);
    QCOMPARE(vid->property("text").toString(), shown);
    QCOMPARE(vid->property("acceptableInput").toBool(), !error);
    QCOMPARE(vid->property("errorEnabled").toBool(), error);
    QCOMPARE(bool(errorFlags() & SwitchModel::Err_S_VID), error);
    if (error) {
        QVERIFY(!m_pages.saveEnabled());
    } else {
        QCOMPARE(m_pages.model(QStringLiteral("groupModel.get(%1).vid").arg(VidGroup)).toInt(), saved);
        QVERIFY(m_pages.saveProfile());
    }

    Project project;
    Profile* profile = savedProfile(project, SwitchName);
    QVERIFY(profile);
    auto* model = qobject_cast<SwitchModel*>(profile->get_deviceModel());
    QVERIFY(model);
    QCOMPARE(model->get_groupModel()->at(VidGroup)->get_vid(), saved);
    QFile text(m_folder + QStringLiteral("/profiles/") + SwitchName + QStringLiteral("_SM10"));
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QByteArray exported = text.readAll();
    QVERIFY2(exported.contains(QByteArray("\n vid ") + QByteArray::number(saved) + '\n'), exported.constData());
    for (const int refused : {1, 0, 4096, 5000})
        QVERIFY(!exported.contains(QByteArray("\n vid ") + QByteArray::number(refused) + '\n'));

    // Leaving the profile with an error keeps its Save disabled; mend it for the next row.
    typeKeys(vid, QString::number(BaselineVid));
    QVERIFY(!(errorFlags() & SwitchModel::Err_S_VID));
}

void tst_PlannexRanges::portUniverse_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("error");      // "Invalid universe." and the model's Err_N_UniverseInvalid
    QTest::addColumn<int>("saved");

    QTest::newRow("0") << "0" << "0" << false << 0;
    QTest::newRow("9999") << "9999" << "9999" << false << 9999;
    QTest::newRow("32767") << "32767" << "32767" << false << 32767;
    QTest::newRow("99999") << "99999" << "9999" << false << 9999;
    QTest::newRow("32768") << "32768" << "3276" << false << 3276;
    QTest::newRow("empty") << "" << "" << true << BaselineUniverse;
}

void tst_PlannexRanges::portUniverse()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(bool, error);
    QFETCH(int, saved);

    m_pages.select(NodeName);
    m_pages.showPage(3);
    QObject* universe = nullptr;
    QTRY_VERIFY((universe = m_pages.control(QStringLiteral("Page4N"), QStringLiteral("universe0"))) != nullptr);
    QCOMPARE(m_pages.ports(QStringLiteral("return p(0).protocol")).toString(), QStringLiteral("ArtNet"));
    typeKeys(universe, QString::number(BaselineUniverse));
    if (m_pages.saveEnabled())
        QVERIFY(m_pages.saveProfile());

    typeKeys(universe, keys);
    QCOMPARE(universe->property("text").toString(), shown);
    // Universes far apart also warn that they are not in one subnet: a warning, which lets Save be.
    QCOMPARE(universe->property("errorEnabled").toBool()
                 && universe->property("tipText").toString() == QLatin1String("Invalid universe."), error);
    QTRY_COMPARE(bool(errorFlags() & NodeModel::Err_N_UniverseInvalid), error);
    if (error) {
        QVERIFY(!m_pages.saveEnabled());
    } else {
        QCOMPARE(m_pages.ports(QStringLiteral("return p(0).universe")).toInt(), saved);
        QVERIFY(m_pages.saveProfile());
    }

    Project project;
    Profile* profile = savedProfile(project, NodeName);
    QVERIFY(profile);
    auto* model = qobject_cast<NodeModel*>(profile->get_deviceModel());
    QVERIFY(model);
    QCOMPARE(model->get_portModel()->at(0)->get_universe(), saved);
    TarGZip archive;
    archive.open(m_folder + QStringLiteral("/profiles/") + NodeName + QStringLiteral("_RBX8.prf"));
    QCOMPARE(archive.contents.size(), 4);
    const QByteArray record = archive.contents.at(1);
    QVERIFY(record.size() > OutPortNr + 4);
    QCOMPARE(qFromLittleEndian<quint32>(record.constData() + OutPortNr), quint32(saved));

    // Left, the field shows the model's value again and the flag is gone.
    typeKeys(universe, QString::number(BaselineUniverse));
    QTRY_VERIFY(!(errorFlags() & NodeModel::Err_N_UniverseInvalid));
}

QTEST_MAIN(tst_PlannexRanges)

#include "tst_PlannexRanges.moc"
