#pragma once
// Every service the windows use from the system, in one bundle. The program makes the Qt one;
// tests make a scripted one.

#include "application.h"
#include "clipboard.h"
#include "commondialog.h"
#include "files.h"
#include "inputbox.h"
#include "messagebox.h"
#include "registry.h"
#include "screenfonts.h"
#include "shell.h"
#include <memory>

struct Platform {
    std::unique_ptr<DialogBackend> dialogs;
    std::unique_ptr<MessageBox> messages;
    std::unique_ptr<InputBox> inputs;
    std::unique_ptr<Files> files;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<Registry> registry;
    std::unique_ptr<ScreenFonts> screenFonts;
    Application app;

    static std::unique_ptr<Platform> makeQt();
};
