/*
 * Ties one editor session to QtTest's life-cycle slots, with init() dropping warnings left from
 * start-up so that they do not count against the first test function.
 */
#include "EditorPagesTest.h"

#include <QTest>

EditorPagesTest::EditorPagesTest(const QString& subfolder, const QString& project)
    : m_subfolder(subfolder)
    , m_project(project)
{
}

void EditorPagesTest::initTestCase()
{
    QVERIFY(!m_pages.startWithProject(m_subfolder, m_project).isEmpty());
}

void EditorPagesTest::init()
{
    m_editor.guard().clear();
}

void EditorPagesTest::cleanup()
{
    QVERIFY_NO_QML_WARNINGS(m_editor.guard());
}

void EditorPagesTest::cleanupTestCase()
{
    m_pages.closeEditor();
}

QString EditorPagesTest::newSwitch(const QString& model, const QString& version)
{
    // The number is used up even when addProfile() fails: after a failed S1 the next try is S2.
    const QString name = QStringLiteral("S%1").arg(++m_profiles);
    return m_pages.addProfile(name, false, model, version) ? name : QString();
}
