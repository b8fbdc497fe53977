#pragma once

// Every byte written below the test's private HOME, to prove that a secret
// reached no file (settings, logs, caches).

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>

inline QByteArray everythingUnderHome()
{
    QByteArray all;
    QDirIterator it(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}
