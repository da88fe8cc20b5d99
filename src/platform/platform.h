#pragma once
// Every service the windows use from the system, in one bundle. The program makes the Qt one;
// tests make a scripted one.

#include "application.h"
#include "commondialog.h"
#include "files.h"
#include "messagebox.h"
#include <memory>

struct Platform {
    std::unique_ptr<DialogBackend> dialogs;
    std::unique_ptr<MessageBox> messages;
    std::unique_ptr<Files> files;
    Application app;

    static std::unique_ptr<Platform> makeQt();
};
