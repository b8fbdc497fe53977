// The web pages of the maker's nodes and switches as the profile windows
// read them: a loopback web server (port 80 of a loopback address of this
// process alone, in the run's own network namespace) answers every request
// of one input with the input's bytes as its whole HTTP reply, and the
// window's request goes through the program's HTTP reader (head, framing,
// unpacking, login challenge) and reply reading (size and announced length
// checks) into its page reader.
// Functions: DeviceHttpReply::pull, DeviceHttpReply::readHead,
// DeviceHttpReply::takeHead, DeviceHttpReply::challenged,
// DeviceHttpReply::unframe, DeviceHttpReply::inflateMore, HttpHead::parse,
// HttpHead::parseChallenges, DeviceWebLogin::readReply, DeviceWebLogin::bodyText,
// NodeProfileList::getProfileList, NodeProfileList::processProfileList,
// NodeProfileList::spanText, StramorProfileList::getLockStatus,
// StramorProfileList::processLockStatus, StramorProfileList::getProfileList,
// StramorProfileList::processProfileList.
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
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

enum Page { NodeList, SwitchLockStatus, SwitchList, ReplySpan, PageCount };

// A reply the server has sent whole is read well within this; one the
// network layer still waits on then (a broken chunk, a shorter body than
// announced) is aborted, as the window's user would close it.
constexpr int MaxWaitMs = 250;
constexpr int HttpPort = 80;

// The windows address their device's port 80. Each process serves its own
// loopback address: in fork mode the parent sets up as the workers do, and
// a port 80 of one shared address would be the parent's alone (the workers
// then never read a page).
struct Pages
{
    const QHostAddress address = Fuzz::ownLoopbackAddress();
    Fuzz::ReplyServer server;
    NodeProfileList node{address};
    StramorProfileList stramor{address};
};

void settle(const QNetworkAccessManager *manager, int waitMs = MaxWaitMs);

// A page of 40 positions, as a node serves its profile list.
QByteArray nodeListPage()
{
    QByteArray body = "<select>";
    for (int i = 1; i <= 40; ++i)
        body += "<option>" + QByteArray::number(i) + "</option>";
    body += "</select>";
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

Pages &pages()
{
    static Pages *made = [] {
        Fuzz::monitorApplication();
        MonitorApplication::setIdentity();
        static MemoryCredentialStore credentials;
        CredentialStore::setInstance(&credentials);
        // Only inside the run's own namespace is port 80 of loopback ours.
        if (!Fuzz::ownNetworkNamespace())
            Fuzz::cannotRun(QStringLiteral("the device pages are served on port 80 of loopback, which is only the "
                                           "run's own in a network namespace of its own: run it through "
                                           "tests/support/isolated-run (scripts/fuzz does)"));
        auto *p = new Pages;
        if (!p->server.listen(p->address, HttpPort))
            Fuzz::cannotRun(QStringLiteral("no web server on %1 port %2: %3")
                                .arg(p->address.toString())
                                .arg(HttpPort)
                                .arg(p->server.errorString()));
        // The window's request reaches the server and its page the reader.
        p->server.reply = nodeListPage();
        p->node.getProfileList();
        settle(p->node.login()->manager(), 30000);
        if (p->node.listWidget()->count() != 40)
            Fuzz::cannotRun(QStringLiteral("the node window's request for its profile list was not answered by "
                                           "the server on %1 (%2 answered, %3 rows read)")
                                .arg(p->address.toString())
                                .arg(p->server.answered)
                                .arg(p->node.listWidget()->count()));
        p->node.listWidget()->clear();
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
void settle(const QNetworkAccessManager *manager, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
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
