#include "display_check.h"

namespace display_check {

QString missingDisplayMessage(const QStringList& arguments,
                              const std::function<QString(const char*)>& environment) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!environment(name).isEmpty())
            return QString();
    }
    for (const QString& argument : arguments) {
        for (const char* option : {"-platform", "--platform", "-display", "--display"}) {
            if (argument == QLatin1String(option))
                return QString();
        }
    }
    return QStringLiteral("html-editor: no graphical display is set (DISPLAY or "
                          "WAYLAND_DISPLAY); the editor needs one to show its windows.");
}

} // namespace display_check
