#include "platform.h"

#include "sysinfo_registry.h"

std::unique_ptr<Platform> Platform::makeQt() {
    auto platform = std::make_unique<Platform>();
    platform->app = Application::current();
    platform->dialogs = std::make_unique<QtDialogBackend>();
    platform->messages = std::make_unique<QtMessageBox>(platform->app.Title);
    platform->inputs = std::make_unique<QtInputBox>(platform->app.Title);
    platform->files = std::make_unique<Files>();
    platform->clipboard = std::make_unique<QtClipboard>();
    platform->shell = std::make_unique<QtShell>();
    platform->screenFonts = std::make_unique<QtScreenFonts>();
    platform->registry = std::make_unique<SystemInfoRegistry>(findSystemInfoProgram());
    return platform;
}
