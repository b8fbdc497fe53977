#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class EditorHarness;
class QObject;
class QQuickItem;

// Drives the editor's pages the way a user does: a project in a folder of
// its own, profiles made through the drawer and Page1, edits through the
// controls' own signals.
class PageDriver
{
public:
    explicit PageDriver(EditorHarness& editor);

    // Starts the editor without its update check and makes a new project in
    // `subfolder` of Documents; returns the project folder.
    QString startWithProject(const QString& subfolder, const QString& name);
    void closeEditor();
    // New project in a fresh folder under `parent`; returns the project folder.
    QString createProject(const QString& parent, const QString& name);
    // Adds a profile through the drawer and Page1 and presses Next.
    bool addProfile(const QString& name, bool node, const QString& model, const QString& version);

    QObject* page(const QString& pageName) const;
    // A control of a page by object name (pages reuse names, so always ask a
    // page); one drawn on the page before one reached through a pop-up.
    QObject* control(const QString& pageName, const QString& objectName) const;

    void showPage(int index);
    QVariant model(const QString& expression) const;
    // Runs `js` with p(i) giving port i of the device model; `js` returns the result.
    QVariant ports(const QString& js) const;
    // A new configured eight-port node `profileName` whose port `row` is set up
    // by `setup` (JS over p(i); "|" splits it where the node rules run in
    // between), on its port table with the soft-patch pop-up opened there.
    // Null when the button is missing or hidden or the pop-up does not open.
    QObject* openSoftPatchPopup(const QString& profileName, const QString& setup, int row);
    bool saveEnabled() const;
    // Presses the profile's Save once it is enabled; true when it then turns off (saved).
    bool saveProfile();
    void select(const QString& profileName);

    // The first object of that name below `root`, visual children and pop-ups included.
    static QObject* deepFind(QObject* root, const QString& name);
    // Every object below `root` (visual children and pop-ups included) that `match` accepts.
    static QList<QObject*> deepFindAll(QObject* root, const std::function<bool(QObject*)>& match);
    // The row `row` of the soft-patch pop-up's channel tree, or the row's
    // control `name`, waiting up to 5 s for the view to make the row.
    static QObject* patchRowControl(QObject* popup, int row, const QString& name = {});
    // True when the object's class is `className` or derives from it.
    static bool isA(const QObject* object, const char* className);
    // One user edit by kind: "text", "check" or "combo" (an index).
    static void edit(QObject* control, const QString& kind, const QVariant& value);
    static void type(QObject* field, const QString& text);
    static void finish(QObject* field);
    static void toggle(QObject* box, bool checked);
    static void choose(QObject* combo, int index);
    static void chooseText(QObject* combo, const QString& text);

private:
    EditorHarness& m_editor;
};
