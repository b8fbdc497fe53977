#pragma once

#include "Group.h"
#include "Profile.h"
#include "QQmlObjectListModel.h"
#include "QmlPropertyHelpers.h"
#include "SwitchHelperModel.h"

#include <QFile>
#include <QUrl>

// The editor's open project: its name and folder, its profiles, the global
// VLAN groups and password that switch profiles may use, and the state the
// screens show (unsaved changes, never saved, validation errors). It keeps
// the rules of the global groups: VLAN ids other than 1 unique, PTP on one
// group at most, AVB on one group at most.
class Project : public QObject
{
    Q_OBJECT
    PLAN_WRITABLE_PROPERTY(QString, name)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<Profile>, profiles)
    PLAN_WRITABLE_PROPERTY(QString, projectFolder)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<Group>, globalGroupModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<SwitchHelperModel>, linkCostModel)
    PLAN_WRITABLE_PROPERTY(QString, globalNewPassword)
    PLAN_WRITABLE_PROPERTY(QString, globalConfirmPassword)
    PLAN_READONLY_PROPERTY(bool, isChanged)
    PLAN_READONLY_PROPERTY(bool, isNew)
    Q_PROPERTY(bool hasPtpGroup READ hasPtpGroup NOTIFY hasPtpGroupChanged)
    Q_PROPERTY(bool hasAvbGroup READ hasAvbGroup NOTIFY hasAvbGroupChanged)
    Q_PROPERTY(ErrorList hasError READ get_hasError WRITE set_hasError NOTIFY hasErrorChanged)

public:
    enum ErrorType {
        Err_G_None = 0,
        Err_G_Password = 1,
        Err_G_VID = 2,
    };
    Q_ENUM(ErrorType)
    Q_DECLARE_FLAGS(ErrorList, ErrorType)
    Q_FLAG(ErrorList)

    // Tries at naming a new project folder before giving up.
    static constexpr int MaxFolderAttempts = 10;

    explicit Project(QObject* parent = nullptr);
    ~Project() override;

    Q_INVOKABLE void initProject();
    Q_INVOKABLE void resetProject();

    QString get_workspaceFolder() const;
    QString get_profilesFolder() const;
    // The project folder with every link followed, as it was when the
    // project was opened, first saved or renamed; empty without a folder.
    // Every file the editor writes or removes resolves inside it.
    QString resolvedFolder() const;
    // True when `path` resolves inside resolvedFolder(); false, with a
    // warning naming the path, when it leads out of it.
    bool holds(const QString& path) const;

    ErrorList get_hasError() const { return m_hasError; }
    Q_INVOKABLE bool updateErrorFlag(ErrorType f, bool value, int offset);
    Q_INVOKABLE bool updateErrorFlag(ErrorType f, bool value);
    Q_INVOKABLE bool updateErrorFlag(ErrorType f);

    Q_INVOKABLE bool hasPtpGroup() const;
    Q_INVOKABLE bool hasAvbGroup() const;
    // vid, domain and mode of the last global group with PTP; untouched
    // without one or with a null pointer.
    void getPtpInfo(int* vid, int* domain, QString* mode) const;
    // vid of the last global group with AVB, or -1.
    int getAvbVid() const;

    void connectProjectProperties();
    void disconnectProjectProperties();
    void connectProperties(QObject* source);
    void disconnectProperties(QObject* source);
    void checkVidUnique();
    void checkPtpEnabled();
    void checkAvbEnabled();

    // The profile list.
    Q_INVOKABLE void addProfile();
    Q_INVOKABLE bool deleteProfile(int index, bool keepFile = false);
    Q_INVOKABLE bool isProfileSaved(int index);
    Q_INVOKABLE bool hasUnsavedChanges();
    Q_INVOKABLE bool duplicateProfile(int index);
    Q_INVOKABLE bool addExistingProfile(QUrl url, bool keepFile = false);
    Q_INVOKABLE bool restoreProfile(int index);
    Q_INVOKABLE void changeProfile(int index, QString type, QString model, QString versionString);
    // A profile read from a workspace document, not yet in the list; null
    // when the document cannot be read.
    Profile* newProfileFromFile(QFile& file, bool keepFile);

    // The project folder and its documents.
    Q_INVOKABLE bool saveProjectFolder(QUrl directory = QUrl());
    Q_INVOKABLE bool saveGlobalSettingsToJson();
    Q_INVOKABLE bool openProjectFromJson(QUrl url);
    Q_INVOKABLE bool restoreGlobalSettings();
    Q_INVOKABLE bool changeFolderName(QString name);
    bool updateProjectName();
    Q_INVOKABLE QString getProjectFolderName() const;
    Q_INVOKABLE QString getProjectFolderPath() const;

public slots:
    bool set_hasError(Project::ErrorList hasError);
    void updateHandler();

signals:
    void hasPtpGroupChanged();
    void hasAvbGroupChanged();
    void hasErrorChanged(Project::ErrorList hasError);

private:
    Profile* profileAt(int index) const;
    bool makeProjectFolder(const QString& directory);

    // Takes the folder as it resolves now.
    void resolveFolder();

    ErrorList m_hasError = Err_G_None;
    // resolvedFolder() of the folder path m_resolvedFor; a path set from
    // outside (set_projectFolder) is resolved when first used.
    mutable QString m_resolvedFor;
    mutable QString m_resolvedFolder;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Project::ErrorList)
