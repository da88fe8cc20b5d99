#include "platform.h"

std::unique_ptr<Platform> Platform::makeQt() {
    auto platform = std::make_unique<Platform>();
    platform->app = Application::current();
    platform->dialogs = std::make_unique<QtDialogBackend>();
    platform->messages = std::make_unique<QtMessageBox>(platform->app.Title);
    platform->files = std::make_unique<Files>();
    return platform;
}
