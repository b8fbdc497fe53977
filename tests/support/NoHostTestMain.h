#pragma once

#include "MonitorApplication.h"
#include "Preferences.h"

#include <QApplication>
#include <QDir>
#include <QtTest>
#include <vector>

// Runs a main-window test class in an application started with "-nohost":
// the window reads that option from the program's own arguments and then takes
// the stored address instead of asking. QtTest keeps the arguments it was
// started with. A lamp library folder is stored first, so the window never
// offers the first-run library dialog.
template<typename TestClass>
int runWithNoHost(int argc, char *argv[])
{
    std::vector<char *> arguments(argv, argv + argc);
    static char noHost[] = "-nohost";
    arguments.push_back(noHost);
    int applicationArgc = int(arguments.size());
    QApplication app(applicationArgc, arguments.data());
    MonitorApplication::setIdentity();
    Preferences::instance()->setLampLibraryPath(QDir::home().filePath(QStringLiteral("lamplibrary")));
    TestClass test;
    return QTest::qExec(&test, argc, argv);
}
