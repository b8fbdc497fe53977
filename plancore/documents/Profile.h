#pragma once

#include "DeviceModel.h"
#include "QmlPropertyHelpers.h"

#include <QFile>
#include <QJsonObject>

class Project;

// One switch or node profile of a project: its identity, its device model
// and its two files, the workspace document (in the project's workspace
// folder) and the export (in the profiles folder, written by the writers).
// The file operations make the folder they use the current directory.
class Profile : public QObject
{
    Q_OBJECT
    PLAN_WRITABLE_PROPERTY(QString, name)
    PLAN_WRITABLE_PROPERTY(QString, shortName)
    PLAN_WRITABLE_PROPERTY(bool, isNew)
    PLAN_WRITABLE_PROPERTY(bool, isNode)
    PLAN_WRITABLE_PROPERTY(QString, deviceId)
    PLAN_WRITABLE_PROPERTY(QString, image)
    PLAN_WRITABLE_PROPERTY(DeviceModel*, deviceModel)
    Q_PROPERTY(bool isSaved READ isSaved NOTIFY isSavedChanged)

public:
    Profile(Project* project, QObject* parent = nullptr);
    // A profile bound to the workspace document `fileName` (a bare name).
    Profile(Project* project, const QString& fileName, QObject* parent = nullptr);
    ~Profile() override;

    Q_INVOKABLE bool changeName(QString name);
    // Both the workspace document and the export exist.
    Q_INVOKABLE bool isSaved();
    Q_INVOKABLE bool profileFileExists(QString fileName);
    Q_INVOKABLE bool exportFileExists(QString fileName);
    // A profile without a document whose document name is already taken.
    Q_INVOKABLE bool fileDuplicate();
    // Creates the empty workspace document of a profile that has none.
    Q_INVOKABLE bool saveFile();
    Q_INVOKABLE bool saveProfileToJson();
    Q_INVOKABLE QString getFileName() const { return m_fileName; }

    // An existing regular file, relative to the current directory.
    static bool fileExists(QString fileName);
    // Deletes the workspace document and then the export.
    void removeFile();
    // Reads a workspace document; hands its device object to the caller.
    // False for a file that cannot be read or is not a profile document.
    bool fromJson(QFile& file, QJsonObject& modelJson, bool keepFile);

    // The document name this profile's name and model give.
    QString builtFileName() const;

signals:
    void isSavedChanged();

private:
    bool isFileIn(const QString& folder, const QString& fileName) const;
    QString enter(const QString& folder) const;
    QString enterWorkspace() const;
    QString enterProfiles() const;

    Project* m_project;
    QString m_fileName;
};
