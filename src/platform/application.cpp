#include "application.h"

#include "version.h"
#include <QCoreApplication>

Application Application::current() {
    Application app;
    app.Major = HTML_EDITOR_VERSION_MAJOR;
    app.Minor = HTML_EDITOR_VERSION_MINOR;
    app.Revision = HTML_EDITOR_VERSION_PATCH;
    if (QCoreApplication::instance())
        app.Path = QCoreApplication::applicationDirPath();
    return app;
}
