/*
 * Exposes one catalogue entry to C++ and QML as read-only properties. The constructor fills const
 * members, the getters return them, and no property has a WRITE function, so an entry can be
 * shared by pointer without being altered.
 */
#pragma once

#include <QObject>
#include <QString>

// One model of the catalogue: a switch or a node, with its port count and
// picture. The values never change after construction.
class Device : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString type READ type NOTIFY typeChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString shortName READ shortName NOTIFY shortNameChanged)
    Q_PROPERTY(int ports READ ports NOTIFY portsChanged)
    Q_PROPERTY(QString image READ image NOTIFY imageChanged)

public:
    Device(const QString& type, const QString& name, const QString& shortName, int ports, const QString& image,
           QObject* parent = nullptr);

    QString type() const { return m_type; }
    QString name() const { return m_name; }
    QString shortName() const { return m_shortName; }
    int ports() const { return m_ports; }
    QString image() const { return m_image; }

signals:
    // The properties name these as their NOTIFY signals, which lets QML bind to them without
    // warnings. The members are const, so there is no change to report.
    void typeChanged(QString type);
    void nameChanged(QString name);
    void shortNameChanged(QString shortName);
    void portsChanged(int ports);
    void imageChanged(QString image);

private:
    const QString m_type;
    const QString m_name;
    const QString m_shortName;
    const int m_ports;
    const QString m_image;
};
