// The switch's command-line configuration built from a switch profile: every
// text a user types (switch name, description, profile name, port legends,
// group names) goes into the text quoted. Whatever it holds, the text has as
// many lines as the same switch with plain names: no value adds a command.
// Functions: VrkStramorWriter::buildText.
//
// Input: the texts in the order above, separated by 0x00 bytes (UTF-8).
//
// The switch is made once: each input sets every text of it again (a text
// the input leaves out gets its first value back), since the writer reads
// only the model's state and making a switch costs far more than writing it.

#include "FuzzSupport.h"

#include "Group.h"
#include "SwitchModel.h"
#include "SwitchPort.h"
#include "VrkStramorWriter.h"

#include <QHash>
#include <QList>

#include <cstdlib>

namespace {

constexpr int Ports = 10;

struct Switch
{
    SwitchModel model{Ports, QStringLiteral("Stramor 10")};
    QQmlObjectListModel<Group> globalGroups;
    VrkStramorWriter::ProjectSettings project;
    QList<QString> legends;
    QList<QString> groupNames;
    // Lines of the text with plain names, by the number of texts given.
    QHash<int, int> plainLines;

    Switch()
    {
        model.set_version(QStringLiteral("2.6"));
        Group::appendDefaultSet(&globalGroups);
        project.globalGroups = &globalGroups;
        for (int i = 0; i < model.get_portModel()->count(); ++i)
            legends.append(model.get_portModel()->at(i)->get_legend());
        for (int i = 0; i < model.get_groupModel()->count(); ++i)
            groupNames.append(model.get_groupModel()->at(i)->get_name());
    }

    // All texts the input can set: name, description, profile, legends, groups.
    int textCount() const { return 3 + legends.size() + groupNames.size(); }

    QString build(const QList<QString>& texts)
    {
        auto text = [&texts](int i, const QString& fallback) { return i < texts.size() ? texts.at(i) : fallback; };
        model.set_name(text(0, QStringLiteral("Switch")));
        model.set_description(text(1, QString()));
        const QString profile = text(2, QStringLiteral("New Profile"));
        int next = 3;
        for (int i = 0; i < model.get_portModel()->count(); ++i, ++next)
            model.get_portModel()->at(i)->set_legend(text(next, legends.at(i)));
        for (int i = 0; i < model.get_groupModel()->count(); ++i, ++next)
            model.get_groupModel()->at(i)->set_name(text(next, groupNames.at(i)));
        VrkStramorWriter writer;
        QString out;
        if (!writer.buildText(out, &model, profile, QStringLiteral("SM10"), project))
            std::abort();
        return out;
    }

    int plain(int count)
    {
        // Texts beyond the last one the switch has are not read.
        count = qMin(count, textCount());
        auto known = plainLines.constFind(count);
        if (known != plainLines.constEnd())
            return *known;
        QList<QString> texts;
        for (int i = 0; i < count; ++i)
            texts.append(QStringLiteral("Text%1").arg(i));
        const int lines = build(texts).count(QLatin1Char('\n'));
        plainLines.insert(count, lines);
        return lines;
    }
};

Switch& theSwitch()
{
    static Switch* made = [] {
        Fuzz::application();
        auto* s = new Switch;
        // Every reference is made before the first input, so that the leak
        // check of an input sees only what that input allocated.
        for (int count = 0; count <= s->textCount(); ++count)
            s->plain(count);
        return s;
    }();
    return *made;
}

} // namespace

FUZZ_SET_UP(theSwitch())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Switch& s = theSwitch();
    if (size > 1 << 16)
        return 0;
    QList<QString> texts;
    for (const QByteArray& part : Fuzz::bytes(data, size).split('\0'))
        texts.append(QString::fromUtf8(part));
    const int lines = s.build(texts).count(QLatin1Char('\n'));
    if (lines != s.plain(texts.size()))
        std::abort();
    return 0;
}
