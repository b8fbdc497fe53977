// Writes seeds of the editor's fuzz targets from the editor's own output: the
// documents of switch and node profiles with every kind of object filled
// (ports, groups, both soft patches, sub-ports), as text and as binary JSON,
// the node profile archives, and project folders saved with those profiles. fuzz/seeds.py runs it from
// the fuzz tree (build/fuzz/fuzz/editor_seeds <corpus folder>).

#include "FuzzSupport.h"

#include "BinaryJson.h"
#include "DmxPort.h"
#include "FixtureType.h"
#include "Group.h"
#include "NodeHelper.h"
#include "NodeModel.h"
#include "NodePort.h"
#include "Profile.h"
#include "Project.h"
#include "SoftPatchModel.h"
#include "SwitchModel.h"
#include "SwitchPort.h"
#include "TreeModel.h"
#include "VrkNodeWriter.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>

namespace {

// The corpus folder from the command line; main() sets it before the first put().
QString corpus;

// Writes one seed into the folder named after its target. The file name is the SHA-1 of the
// content, so equal seeds end up in one file and a repeated run with the same output adds none. A
// failure ends the program through qFatal, so a partly written corpus does not pass as a success.
void put(const char *target, const QByteArray &data)
{
    const QString folder = corpus + QLatin1Char('/') + QLatin1String(target);
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/')
               + QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex()));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
}

// Stops the program if the file cannot be opened, so an empty result means an empty file.
QByteArray read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// The JSON target reads byte 0: bit 0 node, bit 1 binary JSON.
void putModel(const QJsonObject &json, bool node)
{
    // The selector byte goes in front of the document: 0 is a switch as text, 1 a node as text, 2
    // a switch as binary and 3 a node as binary.
    put("fuzz_plancore_json", char(node ? 1 : 0) + QJsonDocument(json).toJson(QJsonDocument::Compact));
    put("fuzz_plancore_json", char(node ? 3 : 2) + BinaryJson::encode(json));
}

// Gives the texts of a switch values other than blanks. The loops follow the models' own counts,
// so it serves a switch of any size; the labels count from 1, the indexes from 0.
void fillSwitch(SwitchModel &model)
{
    model.set_name(QStringLiteral("FOH switch"));
    model.set_description(QStringLiteral("Front of house"));
    for (int i = 0; i < model.get_portModel()->count(); ++i)
        model.get_portModel()->at(i)->set_legend(QStringLiteral("Port %1").arg(i + 1));
    for (int i = 0; i < model.get_groupModel()->count(); ++i)
        model.get_groupModel()->at(i)->set_name(QStringLiteral("Group %1").arg(i + 1));
}

// Fills a node of one or more ports; port 0 is used without a check. The general loop runs first,
// then ports 1 and 0 get their special directions.
void fillNode(NodeModel &model)
{
    model.set_id(12);
    model.set_triggerMode(QStringLiteral("DMX/UDP"));
    model.set_triggerProtocol(QStringLiteral("sACN"));
    model.set_dmxFramerate(40);
    model.get_firstNode()->set_longName(QStringLiteral("Stage left"));
    if (model.hasSecondNode())
        model.get_secondNode()->set_ipAddress(QStringLiteral("2.191.173.150"));
    // The values depend on the index, so that ports differ in the document: port 0 gets universe
    // 100, source 500 and backup time 1000, port 3 gets 103, 497 and 1003.
    for (int i = 0; i < model.get_portModel()->count(); ++i) {
        auto *port = qobject_cast<NodePort *>(model.get_portModel()->get(i));
        port->set_universe(100 + i);
        port->set_legend(QStringLiteral("Truss %1").arg(i));
        port->set_softpatchEnabled(true);
        SoftPatchModel *out = port->get_softpatchOutput()->get_softPatchModel();
        out->get_port()->at(i)->set_source1(QString::number(500 - i));
        out->set_sourceIp2(QStringLiteral("10.9.9.9"));
        out->get_fixtureTypes()->at(2)->set_amount(7);
        // 511 is the last index of a 512-slot DMX universe, so the end of the patch is filled as
        // well as its start.
        out->get_port()->at(511)->set_mode(QStringLiteral("X-Fade"));
        port->get_softpatchInput()->get_softPatchModel()->set_backupTime(1000 + i);
    }
    // A one-port node has no port 1, so its document shows no input port.
    if (model.get_portModel()->count() > 1) {
        auto *input = qobject_cast<NodePort *>(model.get_portModel()->get(1));
        input->set_direction(QStringLiteral("Input"));
        input->set_protocol(QStringLiteral("sACN"));
    }
    auto *reroute = qobject_cast<NodePort *>(model.get_portModel()->get(0));
    reroute->set_direction(QStringLiteral("Reroute"));
    reroute->get_reroute()->set_universe(321);
    reroute->set_rdmEnabled(true);
    // Called last, when the directions and protocols of the ports have their final values.
    NodeHelper::instance().updateModeModels(&model);
}

// A port count with its model name, the two arguments the switch and node models are built from.
struct Entry
{
    int ports;
    const char *model;
};

// Makes the seeds of the JSON target. Two switches give a default and a filled document each, two
// nodes a filled one, which makes six documents and, with both encodings, twelve calls of put().
void models()
{
    for (const Entry &entry : {Entry{10, "Stramor 10"}, Entry{12, "Stramor 12"}}) {
        // The untouched switch comes first, so the corpus also has a document with default values
        // only.
        SwitchModel plain(entry.ports, QLatin1String(entry.model));
        QJsonObject json;
        plain.writeToJson(json);
        putModel(json, false);
        SwitchModel model(entry.ports, QLatin1String(entry.model));
        fillSwitch(model);
        // Starts from an empty object, so that nothing written for the untouched switch can remain
        // in the filled one's document.
        json = QJsonObject();
        model.writeToJson(json);
        putModel(json, false);
    }
    for (const Entry &entry :
         {Entry{1, "Relaybox"}, Entry{2, "Relaybox2 Rack MkII"}}) {
        NodeModel model(entry.ports, QLatin1String(entry.model));
        fillNode(model);
        QJsonObject json;
        model.writeToJson(json);
        putModel(json, true);
    }
}

// The node profile archives the editor exports, as the tar target reads them.
void nodeArchives()
{
    QTemporaryDir dir;
    // One path serves all three archives: each is read and stored as a seed before the next is
    // written. The folder goes with dir at the end of the function.
    const QString path = dir.filePath(QStringLiteral("profile.prf"));
    for (const Entry &entry : {Entry{2, "Relaybox2 Rack MkII"}, Entry{4, "Relaybox4 Rack MkII"}, Entry{8, "Relaybox"}}) {
        NodeModel model(entry.ports, QLatin1String(entry.model));
        fillNode(model);
        VrkNodeWriter writer;
        if (!writer.writeArchive(path, &model, QStringLiteral("Stage")))
            qFatal("cannot write a node profile archive");
        put("fuzz_tar_gzip", read(path));
    }
}

// A project saved with one profile; the project target reads the project
// document, the global settings document and the profile's document.
void project(const QString &type, const QString &model)
{
    // Declared outside the inner block, so the project and its profile are destroyed before their
    // folder is removed.
    QTemporaryDir root;
    {
        Project project;
        project.initProject();
        project.set_name(QStringLiteral("Show"));
        // The project gets its folder here, before it has a profile; the later saveProjectFolder()
        // passes none.
        if (!project.saveProjectFolder(QUrl::fromLocalFile(root.path())))
            qFatal("cannot save a project");
        project.addProfile();
        project.changeProfile(0, type, model, QStringLiteral("2.7"));
        Profile *profile = project.get_profiles()->at(0);
        profile->set_name(QStringLiteral("Profile"));
        // The cast gives null for the other kind of device, so only the filler that fits the
        // profile runs.
        if (auto *sw = qobject_cast<SwitchModel *>(profile->get_deviceModel()))
            fillSwitch(*sw);
        if (auto *node = qobject_cast<NodeModel *>(profile->get_deviceModel()))
            fillNode(*node);
        for (int i = 0; i < project.get_globalGroupModel()->count(); ++i)
            project.get_globalGroupModel()->at(i)->set_name(QStringLiteral("Global %1").arg(i));
        // The saves run from left to right and stop at the first failure. All of them must be done
        // before the documents are read back from disk below.
        if (!profile->saveFile() || !profile->saveProfileToJson() || !project.saveGlobalSettingsToJson()
            || !project.saveProjectFolder())
            qFatal("cannot save a profile");
        const QString folder = project.get_projectFolder();
        // The names of the documents are not assumed: they are found by their suffix, and the
        // first match is taken.
        const QStringList projects = QDir(folder).entryList({QStringLiteral("*.qorproj")});
        const QStringList profiles = QDir(folder + QStringLiteral("/workspace")).entryList({QStringLiteral("*.qorprof")});
        if (projects.isEmpty() || profiles.isEmpty())
            qFatal("no project or profile document written");
        const QByteArray projectDoc = read(folder + QLatin1Char('/') + projects.first());
        const QByteArray settingsDoc = read(folder + QStringLiteral("/globalSettings.qorglbl"));
        const QByteArray profileDoc = read(folder + QStringLiteral("/workspace/") + profiles.first());
        QByteArray input;
        // Two sizes go in front, low byte first, in two bytes each: a project document of 700
        // bytes (0x02BC) gives BC 02. Each size must stay below 65536 to fit. The profile document
        // needs no size, as it is whatever follows the other two.
        input.append(char(projectDoc.size() & 0xFF)).append(char(projectDoc.size() >> 8));
        input.append(char(settingsDoc.size() & 0xFF)).append(char(settingsDoc.size() >> 8));
        put("fuzz_plancore_project", input + projectDoc + settingsDoc + profileDoc);
    }
    // No event loop runs in this program, so objects given to deleteLater() would stay; this
    // deletes them now, after the project itself has gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char **argv)
{
    // Exit code 2 marks a wrong call; write and read failures abort instead.
    if (argc != 2) {
        fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    // Comes before the models so that they find an application object, test paths and settings of
    // this process alone.
    Fuzz::application();
    corpus = QString::fromLocal8Bit(argv[1]);
    models();
    nodeArchives();
    // One project for each device type, so both branches of project() are used.
    project(QStringLiteral("Switch"), QStringLiteral("Stramor 10"));
    project(QStringLiteral("Node"), QStringLiteral("Relaybox2 Rack MkII"));
    return 0;
}
