#pragma once

#include <QString>

// Multicast on the loopback interface of the test's own network namespace:
// group members joined on "lo" and senders there see each other's datagrams.
// Only for tests that run inside tests/support/isolated-run's namespace.
namespace LoopbackMulticast {

// Marks lo multicast-capable and routes 224.0.0.0/4 through it.
bool enable(QString *error = nullptr);
// With or without the route, so the default-interface join can succeed or fail.
bool setDefaultRoute(bool present, QString *error = nullptr);

} // namespace LoopbackMulticast
