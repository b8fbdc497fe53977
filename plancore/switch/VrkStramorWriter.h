#pragma once

#include "Group.h"
#include "QQmlObjectListModel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVersionNumber>

#include <optional>

class Profile;
class Project;
class SwitchModel;

// Writes a switch profile as the switch's command-line configuration (one
// command per line, the file closed by one 0x00 byte) and compares such a
// file with a reference copy.
class VrkStramorWriter : public QObject
{
    Q_OBJECT

public:
    // What a switch's text takes from its project.
    struct ProjectSettings
    {
        const QQmlObjectListModel<Group>* globalGroups = nullptr;
        QString globalPassword;
    };

    explicit VrkStramorWriter(QObject* parent = nullptr);

    // The profile's text into its file in the project's profiles folder.
    // A profile it refuses (addresses not dotted IPv4, no switch model,
    // groups that do not fit) loses its earlier file, so it is not taken for
    // saved; false then.
    Q_INVOKABLE bool writeStramorProfile(Profile* profile, Project* project);
    // The profile's file against the one of the same name under
    // RefProject/profiles in the project folder, line by line.
    Q_INVOKABLE bool checkSwitchProfile(Profile* profile, Project* project);

    // The configuration text, without the closing 0x00; false with an empty
    // text for a switch it refuses.
    bool buildText(QString& text, const SwitchModel* model, const QString& profileName, const QString& shortName,
                   const ProjectSettings& project);
    // Writes the text and its closing 0x00 to `path` in one go; an earlier
    // file stays whole when that fails. With `containingFolder`, nothing is
    // written for a path that leads out of it.
    static bool writeFile(const QString& path, const QString& text,
                          const std::optional<QString>& containingFolder = std::nullopt);
    // Compares two files line by line.
    static bool compareFiles(const QString& testPath, const QString& referencePath);

    QString writePassword(QString& text, const QString& password);
    void writeInterfaceGigabitEthernet(QString& text, const QVersionNumber& version, int port, const QString& speed,
                                       bool loopway, bool rmon, bool poe, const QString& priority, bool ptp,
                                       int ptpInstance, bool avb, bool mtu, const QString& legend);
    QString writeInterfaceVlan(QString& text, int vlan, bool dhcp, const QString& address, const QString& netmask);
    QString writePortList(QString& text, QList<int>& ports);
    QString writeGroupMembers(QString& text, QList<int>& ports);
    QString writeGroupPtp(QString& text, bool ptp, int ptpInstance, int domain, const QString& mode);
    QString writeGroup(const QVersionNumber& version, QString& text, int index, QList<int>& members, bool querier,
                       bool snooping, bool flooding, bool aggregated, bool taggedNative, bool ptp, int ptpInstance,
                       int ptpDomain, const QString& ptpMode, bool avb, int vlan, const QString& name);

    // A quoted value: line breaks and other control characters become a
    // blank, a double quote an apostrophe, so a value stays one argument of
    // one command.
    static QString quotedValue(const QString& text, int maxCharacters);
    // Why `model` cannot be written, or an empty text.
    static QString refusal(const SwitchModel* model, const ProjectSettings& project);
};
