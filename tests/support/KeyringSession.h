#pragma once

#include <QByteArray>
#include <QString>

// Runs one function of this test program again, in a D-Bus session of its
// own with an unlocked gnome-keyring, so a real Secret Service stands behind
// the credential store. The event loop keeps running meanwhile (the child may
// talk to servers of the parent).
namespace KeyringSession {

enum Result { Passed, Failed, Unavailable };

// True inside the child.
bool isChild();
// The child's whole output in *output; Unavailable when dbus-run-session or
// gnome-keyring-daemon is missing or would not start.
Result run(const QString &testFunction, QByteArray *output, int msec = 120000);

} // namespace KeyringSession
