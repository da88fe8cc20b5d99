#pragma once
// What the program knows about itself: title, version record and folder.

#include <QString>

struct Application {
    QString Title = QStringLiteral("HTML Editor");
    int Major = 0;
    int Minor = 0;
    int Revision = 0;
    QString Path; // the program's folder

    // Filled from the build's project version and the running program's folder.
    static Application current();
};
