#pragma once

#include <QJsonObject>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVersionNumber>

// Base of the switch and node profile models: name, firmware version, the
// changed flag and the validation error flags, and the dirty tracking that
// raises the changed flag on any change of a tracked property.
class DeviceModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ get_name WRITE set_name NOTIFY nameChanged)
    Q_PROPERTY(QVersionNumber version READ get_version WRITE set_version NOTIFY versionChanged)
    Q_PROPERTY(bool isChanged READ get_isChanged NOTIFY isChangedChanged)
    Q_PROPERTY(ErrorList hasError READ get_hasError WRITE set_hasError NOTIFY hasErrorChanged)

public:
    enum ErrorType {
        Err_N_None = 0,
        Err_N_Universe = 0x1,
        Err_N_UniverseInvalid = 0x2,
        Err_N_Password = 0x4,
        Err_N_FirstIp = 0x8,
        Err_N_FirstNetMask = 0x10,
        Err_N_FirstRdmIp = 0x20,
        Err_N_SecondIp = 0x40,
        Err_N_SecondNetMask = 0x80,
        Err_N_SecondRdmIp = 0x100,
        Err_N_PatchIpUniverse = 0x200,
        Err_N_TriggerIp = 0x400,
        Err_N_UniverseIp0 = 0x800,
        Err_N_UniverseIp1 = 0x1000,
        Err_N_UniverseIp2 = 0x2000,
        Err_N_UniverseIp3 = 0x4000,
        Err_N_UniverseIp4 = 0x8000,
        Err_N_UniverseIp5 = 0x10000,
        Err_N_UniverseIp6 = 0x20000,
        Err_N_UniverseIp7 = 0x40000,
        Err_S_VID = 0x80000,
        Err_S_Ip = 0x100000,
        Err_S_NetMask = 0x200000,
        Err_S_Password = 0x400000,
    };
    Q_ENUM(ErrorType)
    Q_DECLARE_FLAGS(ErrorList, ErrorType)
    Q_FLAG(ErrorList)

    explicit DeviceModel(QObject* parent = nullptr);
    ~DeviceModel() override;

    QString get_name() const { return m_name; }
    QVersionNumber get_version() const { return m_version; }
    bool get_isChanged() const { return m_isChanged; }
    ErrorList get_hasError() const { return m_hasError; }

    Q_INVOKABLE virtual void writeToJson(QJsonObject& json) = 0;
    // Copies the settings of the port at `from` onto the port at `to`.
    Q_INVOKABLE virtual bool copyPorts(int from, int to) = 0;

    // Sets (or clears) `f` shifted left by `offset` (taken modulo 32).
    Q_INVOKABLE bool updateErrorFlag(ErrorType f, bool value, int offset);
    Q_INVOKABLE bool updateErrorFlag(ErrorType f, bool value);
    Q_INVOKABLE bool updateErrorFlag(ErrorType f);
    // For a flag that several fields share (every universe field reports
    // Err_N_UniverseInvalid): each field reports under its own name, and the
    // flag stays set while any of them is in error.
    Q_INVOKABLE bool updateFieldErrorFlag(ErrorType f, bool value, const QString& field);

    // Takes the leading run of dotted numbers ("2.6.x" gives 2.6).
    Q_INVOKABLE bool set_version(const QString& version);
    Q_INVOKABLE QString getVersion() const;
    // Compares two version texts after dropping trailing zero segments.
    Q_INVOKABLE bool versionGreaterOrEqual(const QString& compareFrom, const QString& compareTo) const;

    // The documents layer marks a freshly loaded or saved profile unchanged.
    bool set_isChanged(bool isChanged);
    // Makes every notifying property declared by `object`'s own class (not
    // its bases), except the excluded names, raise the changed flag.
    void connectProperties(QObject* object);

public slots:
    bool set_name(const QString& name);
    bool set_version(const QVersionNumber& version);
    bool set_hasError(DeviceModel::ErrorList hasError);
    void updateHandler();

signals:
    void nameChanged(QString name);
    void versionChanged(QVersionNumber version);
    void isChangedChanged(bool isChanged);
    void hasErrorChanged(DeviceModel::ErrorList hasError);

private:
    QString m_name;
    QVersionNumber m_version;
    bool m_isChanged = true;
    ErrorList m_hasError = Err_N_None;
    // Fields in error, by name, with the flag each reported.
    QHash<QString, ErrorType> m_fieldErrors;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DeviceModel::ErrorList)
