/*
 * Passes the command line to MonitorApplication::run, whose result becomes the exit code.
 */
#include "MonitorApplication.h"

int main(int argc, char *argv[])
{
    return MonitorApplication::run(argc, argv);
}
