/*
 * Prepares the process before QApplication exists; a failed start exits with 1.
 */
#include "EditorStartup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    EditorStartup::prepareProcess();
    QApplication app(argc, argv);
    EditorStartup startup;
    if (!startup.start(app.arguments()))
        return 1;
    return app.exec();
}
