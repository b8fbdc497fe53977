#pragma once

// Property helpers for the editor's model classes: each expands to the
// Q_PROPERTY, its getter get_<name>(), its change signal <name>Changed(value)
// and, for writable ones, the slot set_<name>(value) that stores the value,
// signals only on a change and returns whether it changed.
// moc expands these macros itself, so the properties are real meta-properties
// in the order in which a class lists them.

#include <QObject>

#define PLAN_WRITABLE_PROPERTY(type, name)                                        \
protected:                                                                       \
    Q_PROPERTY(type name READ get_##name WRITE set_##name NOTIFY name##Changed)  \
private:                                                                         \
    type m_##name {};                                                            \
public:                                                                          \
    type get_##name() const { return m_##name; }                                 \
public Q_SLOTS:                                                                  \
    bool set_##name(type name)                                                   \
    {                                                                            \
        if (m_##name == name)                                                    \
            return false;                                                        \
        m_##name = name;                                                         \
        emit name##Changed(m_##name);                                            \
        return true;                                                             \
    }                                                                            \
Q_SIGNALS:                                                                       \
    void name##Changed(type name);                                               \
private:

// Read-only for QML and for other classes; the class itself sets it with
// update_<name>(value), which signals on a change.
#define PLAN_READONLY_PROPERTY(type, name)                                        \
protected:                                                                       \
    Q_PROPERTY(type name READ get_##name NOTIFY name##Changed)                   \
private:                                                                         \
    type m_##name {};                                                            \
public:                                                                          \
    type get_##name() const { return m_##name; }                                 \
protected:                                                                       \
    bool update_##name(type name)                                                \
    {                                                                            \
        if (m_##name == name)                                                    \
            return false;                                                        \
        m_##name = name;                                                         \
        emit name##Changed(m_##name);                                            \
        return true;                                                             \
    }                                                                            \
Q_SIGNALS:                                                                       \
    void name##Changed(type name);                                               \
private:

// A value fixed at construction (no change signal).
#define PLAN_CONSTANT_PROPERTY(type, name)                                        \
protected:                                                                       \
    Q_PROPERTY(type name READ get_##name CONSTANT)                               \
private:                                                                         \
    type m_##name {};                                                            \
public:                                                                          \
    type get_##name() const { return m_##name; }                                 \
private:

// A constant pointer to an object the class holds (a list model, an identity);
// the property type is `propertyType`, the getter returns the exact `type*`.
#define PLAN_CONSTANT_PTR_PROPERTY(propertyType, type, name)                      \
protected:                                                                       \
    Q_PROPERTY(propertyType* name READ get_##name CONSTANT)                      \
private:                                                                         \
    type* m_##name = nullptr;                                                    \
public:                                                                          \
    type* get_##name() const { return m_##name; }                                \
private:
