#include "application.h"

#include <QCoreApplication>

#ifndef HTML_EDITOR_VERSION_MAJOR
#define HTML_EDITOR_VERSION_MAJOR 1
#define HTML_EDITOR_VERSION_MINOR 0
#define HTML_EDITOR_VERSION_PATCH 0
#endif

Application Application::current() {
    Application app;
    app.Major = HTML_EDITOR_VERSION_MAJOR;
    app.Minor = HTML_EDITOR_VERSION_MINOR;
    app.Revision = HTML_EDITOR_VERSION_PATCH;
    if (QCoreApplication::instance())
        app.Path = QCoreApplication::applicationDirPath();
    return app;
}
