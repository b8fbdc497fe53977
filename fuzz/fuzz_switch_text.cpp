// The switch's command-line configuration built from a switch profile: every
// text a user types (switch name, description, profile name, port legends,
// group names) goes into the text quoted. Whatever it holds, the text has as
// many lines as the same switch with plain names: no value adds a command.
//
// Input: the texts in the order above, separated by 0x00 bytes (UTF-8).

#include "FuzzSupport.h"

#include "Group.h"
#include "SwitchModel.h"
#include "SwitchPort.h"
#include "VrkStramorWriter.h"

#include <QList>

#include <cstdlib>

namespace {

constexpr int Ports = 10;

QString build(const QList<QString>& texts)
{
    SwitchModel model(Ports, QStringLiteral("Stramor 10"));
    model.set_version(QStringLiteral("2.6"));
    QQmlObjectListModel<Group> globalGroups;
    Group::appendDefaultSet(&globalGroups);
    VrkStramorWriter::ProjectSettings project;
    project.globalGroups = &globalGroups;

    auto text = [&texts](int i, const QString& fallback) { return i < texts.size() ? texts.at(i) : fallback; };
    model.set_name(text(0, QStringLiteral("Switch")));
    model.set_description(text(1, QString()));
    const QString profile = text(2, QStringLiteral("New Profile"));
    int next = 3;
    for (int i = 0; i < model.get_portModel()->count(); ++i, ++next) {
        SwitchPort* port = model.get_portModel()->at(i);
        port->set_legend(text(next, port->get_legend()));
    }
    for (int i = 0; i < model.get_groupModel()->count(); ++i, ++next) {
        Group* group = model.get_groupModel()->at(i);
        group->set_name(text(next, group->get_name()));
    }
    VrkStramorWriter writer;
    QString out;
    if (!writer.buildText(out, &model, profile, QStringLiteral("SM10"), project))
        std::abort();
    return out;
}

} // namespace

FUZZ_SET_UP(Fuzz::application())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::application();
    if (size > 1 << 16)
        return 0;
    QList<QString> texts;
    QList<QString> plain;
    for (const QByteArray& part : Fuzz::bytes(data, size).split('\0')) {
        texts.append(QString::fromUtf8(part));
        plain.append(QStringLiteral("Text%1").arg(plain.size()));
    }
    const int lines = build(texts).count(QLatin1Char('\n'));
    if (lines != build(plain).count(QLatin1Char('\n')))
        std::abort();
    return 0;
}
