/*
 * Works the editor's screens by setting a property on a QML object and then raising the signal a
 * user's action would raise. startWithProject() comes first, since the other steps search the
 * window it brings up; addProfile() then gives the pages a device model to edit. Page lookups run
 * through collect(), which walks object children, visual children and pop-ups. The class keeps no
 * state of its own beyond the harness reference: what is selected, shown or saved is read from the
 * editor each time.
 */
#include "PageDriver.h"

#include "EditorHarness.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

PageDriver::PageDriver(EditorHarness& editor)
    : m_editor(editor)
{
}

QString PageDriver::startWithProject(const QString& subfolder, const QString& name)
{
    if (!m_editor.start())
        return QString();
    m_editor.find(QStringLiteral("updateTimer"))->setProperty("running", false);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return createProject(documents + QLatin1Char('/') + subfolder, name);
}

void PageDriver::closeEditor()
{
    // Has to be set while the window still exists; once stop() has run, window() is null and a
    // second call skips this.
    if (m_editor.window())
        m_editor.window()->setProperty("closeAllowed", true);
    m_editor.stop();
}

QString PageDriver::createProject(const QString& parent, const QString& name)
{
    // The folder must exist before choose() sees it, because a path that is not a directory is
    // taken for a file name there.
    QDir().mkpath(parent);
    m_editor.call(QStringLiteral("welcomeNewProject"), "clicked");
    if (!EditorHarness::choose(parent))
        return QString();
    QObject* label = m_editor.find(QStringLiteral("projectLabel"));
    // The wait also handles events until the label can be edited. The name is then set and
    // committed by editingFinished.
    if (!QTest::qWaitFor([label] { return !label->property("readOnly").toBool(); }, 5000))
        return QString();
    label->setProperty("text", name);
    QMetaObject::invokeMethod(label, "editingFinished");
    const QStringList made = QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // The new folder is recognised by being the only one, so `parent` must hold no folders
    // beforehand: with one left over the size is 2 and the result is empty.
    return made.size() == 1 ? parent + QLatin1Char('/') + made.first() : QString();
}

bool PageDriver::addProfile(const QString& name, bool node, const QString& model, const QString& version)
{
    if (!m_editor.call(QStringLiteral("newProfButt"), "clicked"))
        return false;
    QObject* radio = m_editor.find(node ? QStringLiteral("nodeRadio") : QStringLiteral("switchRadio"));
    radio->setProperty("checked", true);
    QObject* field = m_editor.find(QStringLiteral("profileNameField"));
    type(field, name);
    chooseText(m_editor.find(QStringLiteral("modelBox")), model);
    chooseText(m_editor.find(QStringLiteral("versionBox")), version);
    // chooseText() leaves the box as it was when it does not find the text, so an unknown model
    // shows up only by comparing what is displayed.
    if (m_editor.read(QStringLiteral("modelBox"), "displayText").toString() != model)
        return false;
    m_editor.call(QStringLiteral("nextButton"), "clicked");
    // Rows of the previous profile go with the next deferred deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // Next reports nothing itself; the page index having reached 1 is the sign that the profile
    // was accepted.
    return m_editor.read(QStringLiteral("container"), "pageIdx").toInt() == 1;
}

namespace {

// Items made by a Repeater, a ListView or a pop-up are not QObject children
// of what shows them: the search follows the visual tree and pop-ups too.
void collect(QObject* object, const std::function<bool(QObject*)>& match, QSet<QObject*>& seen,
             QList<QObject*>& found, bool all)
{
    // An item can be reached both as an object child and as a visual child, so `seen` keeps it
    // from being listed twice and ends cycles. Without `all`, one hit stops every open level of
    // the recursion.
    if (!object || seen.contains(object) || (!all && !found.isEmpty()))
        return;
    seen.insert(object);
    if (match(object)) {
        found.append(object);
        if (!all)
            return;
    }
    for (QObject* child : object->children())
        collect(child, match, seen, found, all);
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        for (QQuickItem* child : item->childItems())
            collect(child, match, seen, found, all);
    }
    // Controls, flickables and pop-ups keep their content under this property. For an object
    // without it the variant is invalid and the step is skipped.
    const QVariant content = object->property("contentItem");
    if (content.isValid())
        collect(content.value<QObject*>(), match, seen, found, all);
    if (auto* window = qobject_cast<QQuickWindow*>(object))
        collect(window->contentItem(), match, seen, found, all);
}

} // namespace

QObject* PageDriver::deepFind(QObject* root, const QString& name)
{
    QSet<QObject*> seen;
    QList<QObject*> found;
    collect(root, [&name](QObject* o) { return o->objectName() == name; }, seen, found, false);
    // The walk goes depth first, so of several objects with one name this is the first on the
    // path, not the nearest to the root. Null when there is none.
    return found.value(0);
}

QList<QObject*> PageDriver::deepFindAll(QObject* root, const std::function<bool(QObject*)>& match)
{
    QSet<QObject*> seen;
    QList<QObject*> found;
    collect(root, match, seen, found, true);
    return found;
}

QObject* PageDriver::patchRowControl(QObject* popup, int row, const QString& name)
{
    QObject* list = popup ? deepFind(popup, QStringLiteral("treeList")) : nullptr;
    QQuickItem* item = nullptr;
    // A row whose model row went away keeps its place in the view until the
    // next layout; its index already reads -1.
    const bool found = list && QTest::qWaitFor([&] {
        // The view returns null for a row it has not made yet, so each poll asks again and
        // overwrites `item`.
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
        return item && item->property("rowIndex").toInt() == row;
    }, 5000);
    if (!found)
        return nullptr;
    return name.isEmpty() ? item : deepFind(item, name);
}

bool PageDriver::isA(const QObject* object, const char* className)
{
    // The class name of a type written in QML carries a generated suffix, so its C++ base is met
    // only further up the chain. A null object skips the loop and gives false.
    for (const QMetaObject* m = object ? object->metaObject() : nullptr; m; m = m->superClass()) {
        if (qstrcmp(m->className(), className) == 0)
            return true;
    }
    return false;
}

QObject* PageDriver::page(const QString& pageName) const
{
    return deepFind(m_editor.window(), pageName);
}

QObject* PageDriver::control(const QString& pageName, const QString& objectName) const
{
    QObject* p = page(pageName);
    if (!p)
        return nullptr;
    // A pop-up moved to the window's root (a help pop-up) leads the search
    // to other pages: an item drawn on the page comes first.
    const QList<QObject*> found = deepFindAll(p, [&objectName](QObject* o) { return o->objectName() == objectName; });
    // Climbs the visual parents of each hit. A button drawn on the page reaches `p`; one inside a
    // pop-up shown in the window's overlay does not, and is returned only when no hit lies on the
    // page.
    for (QObject* candidate : found) {
        for (auto* item = qobject_cast<QQuickItem*>(candidate); item; item = item->parentItem())
            if (item == p)
                return candidate;
    }
    return found.value(0);
}

void PageDriver::showPage(int index)
{
    m_editor.find(QStringLiteral("container"))->setProperty("pageIdx", index);
}

QVariant PageDriver::model(const QString& expression) const
{
    return m_editor.evaluate(QStringLiteral("preLoader.container.deviceModel.") + expression);
}

QVariant PageDriver::ports(const QString& js) const
{
    // `js` becomes the function's body after m and p are declared, so it may hold several
    // statements and needs its own `return` to give a value; without one the result is undefined.
    return m_editor.evaluate(QStringLiteral("(function() { var m = preLoader.container.deviceModel;"
                                            " function p(i) { return m.portModel.get(i) } %1 })()").arg(js));
}

QObject* PageDriver::openSoftPatchPopup(const QString& profileName, const QString& setup, int row)
{
    if (!addProfile(profileName, true, QStringLiteral("Relaybox8 Rack MkII"), QStringLiteral("4.3.x")))
        return nullptr;
    m_editor.call(QStringLiteral("nextButton"), "clicked");
    const QStringList steps = setup.split(QLatin1Char('|'));
    for (int i = 0; i < steps.size(); ++i) {
        ports(steps.at(i));
        // The rules run between parts and not after the last: "A|B" runs A, the rules, then B, so
        // what B sets is still as written when the pop-up opens.
        if (i + 1 < steps.size())
            QMetaObject::invokeMethod(page(QStringLiteral("Page4N")), "refreshRules");
    }
    showPage(3);
    QObject* popup = control(QStringLiteral("Page4N"), QStringLiteral("softPatchPopup"));
    QObject* button = control(QStringLiteral("Page4N"), QStringLiteral("softPatch%1").arg(row));
    // Raising the signal by name would work on a hidden button too, so visibility is checked to
    // keep to what a user could press.
    if (!popup || !button || !button->property("visible").toBool())
        return nullptr;
    QMetaObject::invokeMethod(button, "buttonClicked");
    return QTest::qWaitFor([popup] { return popup->property("opened").toBool(); }, 5000) ? popup : nullptr;
}

bool PageDriver::saveEnabled() const
{
    return m_editor.read(QStringLiteral("saveButtonProfile"), "buttonEnabled").toBool();
}

bool PageDriver::saveProfile()
{
    if (!QTest::qWaitFor([this] { return saveEnabled(); }, 5000))
        return false;
    QMetaObject::invokeMethod(m_editor.find(QStringLiteral("saveButtonProfile")), "buttonClicked");
    return QTest::qWaitFor([this] { return !saveEnabled(); }, 5000);
}

// The name is placed between single quotes in the script, so it must hold no apostrophe or
// backslash. An unknown name leaves the selection as it is.
void PageDriver::select(const QString& profileName)
{
    m_editor.evaluate(QStringLiteral(
        "(function() { var p = preLoader.project.profiles; for (var i = 0; i < p.count; i++)"
        " if (p.get(i).name === '%1') { preLoader.drawer.profileList.currentIndex = i; return i } return -1 })()")
                          .arg(profileName));
    // processEvents() leaves out deferred deletions posted at the current loop level, so they are
    // sent explicitly. Otherwise a lookup could still meet controls of the profile shown before.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void PageDriver::edit(QObject* control, const QString& kind, const QVariant& value)
{
    // Any kind other than "check" and "combo" is typed as text.
    if (kind == QLatin1String("check"))
        toggle(control, value.toBool());
    else if (kind == QLatin1String("combo"))
        choose(control, value.toInt());
    else
        type(control, value.toString());
}

void PageDriver::type(QObject* field, const QString& text)
{
    field->setProperty("text", text);
    // Setting `text` from code does not raise textEdited, which stands for user edits only, so
    // handlers bound to it would not run without this call.
    QMetaObject::invokeMethod(field, "textEdited");
}

void PageDriver::finish(QObject* field)
{
    QMetaObject::invokeMethod(field, "editingFinished");
}

void PageDriver::toggle(QObject* box, bool checked)
{
    box->setProperty("checked", checked);
    QMetaObject::invokeMethod(box, "toggled");
}

void PageDriver::choose(QObject* combo, int index)
{
    combo->setProperty("currentIndex", index);
    // Like textEdited, activated is raised only by a user's choice, so it is sent by hand with the
    // new index.
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, index));
}

void PageDriver::chooseText(QObject* combo, const QString& text)
{
    // Stays -1 when the box lacks the text, and then neither the index nor the signal is touched.
    int index = -1;
    QMetaObject::invokeMethod(combo, "find", Q_RETURN_ARG(int, index), Q_ARG(QString, text));
    if (index >= 0)
        choose(combo, index);
}
