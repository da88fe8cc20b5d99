#include "app/command_line.h"
#include "app/display_check.h"
#include "app/form1.h"
#include "app/frmsplash.h"
#include "platform/app_resources.h"
#include "platform/platform.h"
#include "platform/screen_fit.h"
#include "platform/screenfonts.h"
#include "version.h"
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    // --help and --version answer before the toolkit starts: they need no display.
    const command_line::Request early = command_line::parse(command_line::arguments(argc, argv));
    if (early.action == command_line::Action::Help || early.action == command_line::Action::Version)
        return command_line::report(early);
    const QString noDisplay =
        display_check::missingDisplayMessage(QStringList(argv, argv + argc), [](const char* name) {
            return qEnvironmentVariable(name);
        });
    if (!noDisplay.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(noDisplay));
        return 1;
    }
    QApplication app(argc, argv);
    // The toolkit has taken its own options (-platform, -display, ...) off the line by now.
    const command_line::Request request = command_line::parse(command_line::arguments(argc, argv));
    if (request.action != command_line::Action::Run)
        return command_line::report(request);
    initAppResources();
    useNarrowSubstitutes();
    screen_fit::keepWindowsOnScreen();
    QApplication::setApplicationName(QStringLiteral("HTML Editor"));
    QApplication::setApplicationVersion(QStringLiteral(HTML_EDITOR_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("html-editor"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/icon.png")));

    const std::unique_ptr<Platform> platform = Platform::makeQt();
    std::unique_ptr<Form1> editor;

    auto* splash = new frmSplash;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(splash, &frmSplash::openEditor, [&] {
        editor = std::make_unique<Form1>(*platform);
        editor->show();
        editor->activateWindow();
        // Once the editor shows, so that a file that cannot be read is reported over it.
        QTimer::singleShot(0, editor.get(), [&] { editor->openFiles(request.files); });
    });
    // The splash is a tool window, which Qt does not count as a last window: end the program
    // ourselves when it goes without having opened the editor.
    QObject::connect(splash, &QObject::destroyed, [&] {
        if (!editor)
            QApplication::quit();
    });
    splash->show();
    splash->activateWindow();
    splash->raise();
    return app.exec();
}
