/*
 * Holds the state that the profile models share and notices edits through Qt's meta-object system.
 * A setter that really changes a value emits its notify signal, and connectProperties routes the
 * signals of tracked properties to updateHandler, which raises the changed flag. The constructor
 * connects this class's own properties, so a subclass has to call connectProperties for its own
 * and for its child objects. Validation results go through the updateErrorFlag overloads into one
 * bit set and leave the changed flag alone.
 */
#include "DeviceModel.h"

#include "ErrorFlags.h"
#include "SwitchLog.h"

#include <QDebug>
#include <QMetaMethod>
#include <QMetaProperty>

namespace {

// Properties that are derived state or validation marks, not settings: they
// change without the user editing the profile.
const char* const UntrackedProperties[] = {
    "isChanged", "hasError", "isExpanded", "isParent", "branchType", "modeModel",
    "ipMergeModel", "sACNunicastIp", "universeError", "universeWarning", "vidError",
};

bool isUntracked(const char* name)
{
    for (const char* untracked : UntrackedProperties) {
        if (qstrcmp(untracked, name) == 0)
            return true;
    }
    return false;
}

} // namespace

DeviceModel::DeviceModel(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<DeviceModel::ErrorType>("DeviceModel::ErrorType");
    qRegisterMetaType<DeviceModel::ErrorList>("DeviceModel::ErrorList");
    // During this constructor metaObject() is still DeviceModel's, so just name and version get
    // connected here.
    connectProperties(this);
}

DeviceModel::~DeviceModel() = default;

bool DeviceModel::set_name(const QString& name)
{
    if (m_name == name)
        return false;
    m_name = name;
    emit nameChanged(m_name);
    return true;
}

bool DeviceModel::set_version(const QVersionNumber& version)
{
    // 2.7 and 2.7.0 are different values here: no normalisation.
    if (m_version == version)
        return false;
    m_version = version;
    emit versionChanged(m_version);
    return true;
}

bool DeviceModel::set_version(const QString& version)
{
    return set_version(QVersionNumber::fromString(version));
}

QString DeviceModel::getVersion() const
{
    return m_version.toString();
}

bool DeviceModel::versionGreaterOrEqual(const QString& compareFrom, const QString& compareTo) const
{
    // Unnormalised, 2.7 would rank below 2.7.0; normalised they are equal. Segments compare as
    // numbers, so 2.10 ranks above 2.9.
    const QVersionNumber from = QVersionNumber::fromString(compareFrom).normalized();
    const QVersionNumber to = QVersionNumber::fromString(compareTo).normalized();
    return QVersionNumber::compare(from, to) >= 0;
}

bool DeviceModel::set_hasError(DeviceModel::ErrorList hasError)
{
    if (m_hasError == hasError)
        return false;
    m_hasError = hasError;
    emit hasErrorChanged(m_hasError);
    return true;
}

bool DeviceModel::set_isChanged(bool isChanged)
{
    if (m_isChanged == isChanged)
        return false;
    m_isChanged = isChanged;
    emit isChangedChanged(m_isChanged);
    return true;
}

bool DeviceModel::updateErrorFlag(ErrorType f, bool value, int offset)
{
    return set_hasError(ErrorList(QFlag(ErrorFlags::updated(int(m_hasError), f, value, offset))));
}

bool DeviceModel::updateErrorFlag(ErrorType f, bool value)
{
    return updateErrorFlag(f, value, 0);
}

bool DeviceModel::updateErrorFlag(ErrorType f)
{
    return updateErrorFlag(f, true, 0);
}

bool DeviceModel::updateFieldErrorFlag(ErrorType f, bool value, const QString& field)
{
    // A field holds one flag at a time, so clearing `f` leaves an entry that carries another flag.
    // When two fields report the same flag and one recovers, the scan below still finds the other
    // and the bit stays set.
    if (value)
        m_fieldErrors.insert(field, f);
    else if (m_fieldErrors.value(field, Err_N_None) == f)
        m_fieldErrors.remove(field);
    bool any = false;
    for (auto it = m_fieldErrors.cbegin(); it != m_fieldErrors.cend() && !any; ++it)
        any = it.value() == f;
    return updateErrorFlag(f, any);
}

void DeviceModel::updateHandler()
{
    set_isChanged(true);
    qCDebug(lcSwitch) << "UPDATE";
}

void DeviceModel::connectProperties(QObject* object)
{
    if (!object)
        return;
    // The slot is found by its text signature, so renaming it means changing this string too.
    // Having no parameters, it can take a notify signal of any signature.
    const QMetaMethod handler = metaObject()->method(metaObject()->indexOfSlot("updateHandler()"));
    const QMetaObject* meta = object->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // Skipping isChanged is essential: marking a profile unchanged emits isChangedChanged,
        // which would otherwise set the flag straight back to true.
        if (!property.hasNotifySignal() || isUntracked(property.name()))
            continue;
        connect(object, property.notifySignal(), this, handler);
    }
}
