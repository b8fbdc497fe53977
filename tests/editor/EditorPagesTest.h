#pragma once

#include "EditorHarness.h"
#include "PageDriver.h"

#include <QObject>
#include <QString>

// The frame of a test program that drives the editor's pages: one editor
// with a new project for the whole program, the QML warning guard cleared
// before each test function and checked after it, the editor closed at the
// end. A program with more to do in one of these calls the frame's own.
class EditorPagesTest : public QObject
{
    Q_OBJECT

public:
    // The project is made in `subfolder` of Documents and named `project`.
    EditorPagesTest(const QString& subfolder, const QString& project);

protected slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

protected:
    // A new switch profile through the drawer and Page1 ("S1", "S2" ...);
    // empty when it could not be made.
    QString newSwitch(const QString& model = QStringLiteral("Stramor 10"),
                      const QString& version = QStringLiteral("2.8.0 - 2.8.x"));

    EditorHarness m_editor;
    PageDriver m_pages{m_editor};
    // Numbers the profiles of the program, so that no two share a name.
    int m_profiles = 0;

private:
    QString m_subfolder;
    QString m_project;
};
