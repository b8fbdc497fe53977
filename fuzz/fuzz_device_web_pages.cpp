// The web pages of the maker's nodes and switches as the profile windows
// read them: a loopback web server (port 80 of the run's own network
// namespace) answers every request of one input with the input's bytes as
// its whole HTTP reply, and the window's request goes through the program's
// reply reading (size and announced length checks) into its page reader.
//
// Input: byte 0 picks the page (node profile list, switch lock status, which
// goes on to the switch profile list, switch profile list, the message span
// of an import or upgrade reply), the rest is the reply: status line,
// headers, body.

#include "MonitorFuzz.h"
#include "ReplyServer.h"

#include "CredentialStore.h"
#include "DeviceWebLogin.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"
#include "NodeProfileList.h"
#include "StramorProfileList.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

enum Page { NodeList, SwitchLockStatus, SwitchList, ReplySpan, PageCount };

// A reply the server has sent whole is read well within this; one the
// network layer still waits on then (a broken chunk, a shorter body than
// announced) is aborted, as the window's user would close it.
constexpr int MaxWaitMs = 250;
constexpr int HttpPort = 80;

struct Pages
{
    Fuzz::ReplyServer server;
    NodeProfileList node{QHostAddress(QStringLiteral("127.0.0.2"))};
    StramorProfileList stramor{QHostAddress(QStringLiteral("127.0.0.2"))};
    bool listening = false;
};

Pages &pages()
{
    static Pages *made = [] {
        Fuzz::monitorApplication();
        MonitorApplication::setIdentity();
        static MemoryCredentialStore credentials;
        CredentialStore::setInstance(&credentials);
        auto *p = new Pages;
        // Only inside the run's own namespace is port 80 of loopback ours.
        p->listening = qEnvironmentVariableIsSet("TESSARA_TEST_NETNS")
            && p->server.listen(QHostAddress(QStringLiteral("127.0.0.2")), HttpPort);
        return p;
    }();
    return *made;
}

bool busy(const QNetworkAccessManager *manager)
{
    const QList<QNetworkReply *> replies = manager->findChildren<QNetworkReply *>();
    for (const QNetworkReply *reply : replies) {
        if (!reply->isFinished())
            return true;
    }
    return false;
}

// Runs the event loop until every request of the window has been answered
// and read (a reader may ask for the next page).
void settle(const QNetworkAccessManager *manager)
{
    const QDeadlineTimer deadline(MaxWaitMs);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::sendPostedEvents();
    } while (busy(manager) && !deadline.hasExpired());
    const QList<QNetworkReply *> replies = manager->findChildren<QNetworkReply *>();
    for (QNetworkReply *reply : replies) {
        if (!reply->isFinished())
            reply->abort();
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

FUZZ_SET_UP(pages())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Larger replies are cut by the reader at its limit; a little over it shows that.
    if (size < 1 || size > size_t(DeviceWebLogin::MaxReplySize) + 64 * 1024)
        return 0;
    Pages &p = pages();
    const QByteArray rest = Fuzz::bytes(data + 1, size - 1);
    const Page page = Page(data[0] % PageCount);
    if (page == ReplySpan) {
        (void)NodeProfileList::spanText(rest);
        return 0;
    }
    if (!p.listening)
        return 0;
    p.server.reply = rest;
    switch (page) {
    case NodeList:
        p.node.getProfileList();
        settle(p.node.login()->manager());
        break;
    case SwitchLockStatus:
        p.stramor.getLockStatus();
        settle(p.stramor.login()->manager());
        break;
    case SwitchList:
        p.stramor.getProfileList();
        settle(p.stramor.login()->manager());
        break;
    default:
        break;
    }
    return 0;
}
