// The node profile archive built from a node profile: every text a user
// types (profile name, node names and addresses, codes, port legends and
// unicast addresses, fixture type names) goes into the packed records.
// Whatever a text holds, the archive has the entries of the same node with
// plain texts, each of the same size: no text moves a field of a record.
// Functions: VrkNodeWriter::writeArchive, TarGZip::open.
//
// Input: byte 0 picks the node (bit 0: two or eight ports), then the texts
// in the order above, separated by 0x00 bytes (UTF-8).
//
// The nodes are made once: each input sets every text again (a text the
// input leaves out gets its first value back).

#include "FuzzSupport.h"

#include "FixtureType.h"
#include "NodeInfo.h"
#include "NodeModel.h"
#include "NodePort.h"
#include "SoftPatchModel.h"
#include "TarGZip.h"
#include "TreeModel.h"
#include "VrkNodeWriter.h"

#include <QDir>
#include <QList>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using Setter = std::function<void(const QString &)>;

struct Node
{
    NodeModel model;
    // One setter and the first value of every text the input can set.
    std::vector<Setter> setters;
    QStringList firsts;
    QList<int> plainSizes;

    Node(int ports, const QString &name, const QString &version)
        : model(ports, name)
    {
        model.set_version(version);
        addNode(model.get_firstNode());
        if (model.hasSecondNode())
            addNode(model.get_secondNode());
        add([this](const QString &t) { model.set_lockingCode(t); }, model.get_lockingCode());
        add([this](const QString &t) { model.set_confirmCode(t); }, model.get_confirmCode());
        add([this](const QString &t) { model.set_recoverChannel(t); }, model.get_recoverChannel());
        add([this](const QString &t) { model.set_triggerIpAddress(t); }, model.get_triggerIpAddress());
        for (int i = 0; i < model.get_portModel()->count(); ++i) {
            NodePort *port = model.get_portModel()->at(i);
            add([port](const QString &t) { port->set_legend(t); }, port->get_legend());
            add([port](const QString &t) { port->set_unicastIp(t); }, port->get_unicastIp());
            add([port](const QString &t) { port->set_sACNunicastIp(t); }, port->get_sACNunicastIp());
            SoftPatchModel *patch = port->get_softpatchOutput()->get_softPatchModel();
            for (int f = 0; f < patch->get_fixtureTypes()->count(); ++f) {
                FixtureType *type = patch->get_fixtureTypes()->at(f);
                add([type](const QString &t) { type->set_name(t); }, type->get_name());
            }
        }
    }

    void add(Setter setter, const QString &first)
    {
        setters.push_back(std::move(setter));
        firsts.append(first);
    }

    void addNode(NodeInfo *info)
    {
        add([info](const QString &t) { info->set_shortName(t); }, info->get_shortName());
        add([info](const QString &t) { info->set_longName(t); }, info->get_longName());
        add([info](const QString &t) { info->set_ipAddress(t); }, info->get_ipAddress());
        add([info](const QString &t) { info->set_netmask(t); }, info->get_netmask());
        add([info](const QString &t) { info->set_rdmController(t); }, info->get_rdmController());
    }

    // The sizes of the archive's entries with these texts (profile name first).
    QList<int> build(const QStringList &texts, const QString &path)
    {
        for (size_t i = 0; i < setters.size(); ++i)
            setters[i](int(i) + 1 < texts.size() ? texts.at(int(i) + 1) : firsts.at(int(i)));
        VrkNodeWriter writer;
        if (!writer.writeArchive(path, &model, texts.isEmpty() ? QStringLiteral("Stage") : texts.first()))
            std::abort(); // every text can be written
        TarGZip archive;
        archive.open(path);
        QList<int> sizes;
        for (const QByteArray &entry : archive.contents)
            sizes.append(entry.size());
        return sizes;
    }
};

struct Nodes
{
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/fuzz-node-text-XXXXXX")};
    Node two{2, QStringLiteral("Relaybox2 Rack MkII"), QStringLiteral("4.2.1")};
    Node eight{8, QStringLiteral("Relaybox"), QStringLiteral("5.1")};
    QString path = dir.filePath(QStringLiteral("profile.prf"));
};

Nodes &nodes()
{
    static Nodes *made = [] {
        Fuzz::application();
        auto *n = new Nodes;
        if (!n->dir.isValid())
            std::abort();
        for (Node *node : {&n->two, &n->eight}) {
            node->plainSizes = node->build(QStringList{QStringLiteral("Stage")}, n->path);
            if (node->plainSizes.isEmpty())
                std::abort();
        }
        return n;
    }();
    return *made;
}

} // namespace

FUZZ_SET_UP(nodes())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 1 << 16)
        return 0;
    Nodes &n = nodes();
    Node &node = data[0] & 1 ? n.eight : n.two;
    QStringList texts;
    for (const QByteArray &part : Fuzz::bytes(data + 1, size - 1).split('\0'))
        texts.append(QString::fromUtf8(part));
    if (node.build(texts, n.path) != node.plainSizes)
        std::abort();
    return 0;
}
