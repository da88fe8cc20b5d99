#include "app/command_line.h"
#include "app/display_check.h"
#include "app/form1.h"
#include "app/frmsplash.h"
#include "app/recovery.h"
#include "app/startup.h"
#include "platform/app_resources.h"
#include "platform/editor_process.h"
#include "platform/external_end.h"
#include "platform/platform.h"
#include "platform/recovery_store.h"
#include "platform/screen_fit.h"
#include "platform/screenfonts.h"
#include "version.h"
#include <QApplication>
#include <QFile>
#include <QSessionManager>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    // The line is read before the toolkit starts: --help, --version and a wrong option answer
    // without a display. The toolkit's own options are known and left for it to take.
    const command_line::Request request = command_line::parse(command_line::arguments(argc, argv));
    if (request.action != command_line::Action::Run)
        return command_line::report(request);
    const QString noDisplay =
        display_check::missingDisplayMessage(QStringList(argv, argv + argc), [](const char* name) {
            return qEnvironmentVariable(name);
        });
    if (!noDisplay.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(noDisplay));
        return 1;
    }
    QApplication app(argc, argv);
    initAppResources();
    useNarrowSubstitutes();
    screen_fit::keepWindowsOnScreen();
    QApplication::setApplicationName(QStringLiteral("HTML Editor"));
    QApplication::setApplicationVersion(QStringLiteral(HTML_EDITOR_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("html-editor"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/icon.png")));

    const std::unique_ptr<Platform> platform = Platform::makeQt();
    std::unique_ptr<Form1> editor;
    std::unique_ptr<RecoveryKeeper> keeper;
    const QString recoveryFolder = recovery_store::folder();

    // Ended from outside, the unsaved text is kept first: on a signal from the event loop, on a
    // lost display from the toolkit's exit().
    EndSignals endSignals;
    QObject::connect(&endSignals, &EndSignals::ended, [&](int signalNumber) {
        if (keeper) {
            const QString failure = keeper->keep();
            if (!failure.isEmpty())
                std::fprintf(stderr, "html-editor: the unsaved text could not be kept in %s: %s\n",
                             keeper->path().constData(), qPrintable(failure));
        }
        setLastWish(nullptr);
        QApplication::exit(128 + signalNumber);
    });
    // A session manager asks before it ends the session; a cancelled question cancels it.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, [&](QSessionManager& session) {
        if (!editor)
            return;
        if (!editor->commitData(session.allowsInteraction()))
            session.cancel();
        else if (keeper)
            keeper->keep();
    });

    auto openEditor = [&] {
        editor = std::make_unique<Form1>(*platform);
        keeper = std::make_unique<RecoveryKeeper>(editor->document(), recoveryFolder);
        setLastWish([&keeper] {
            if (keeper)
                keeper->keep();
        });
        editor->show();
        editor->activateWindow();
        // Once the editor shows, so that the question and a file that cannot be read are
        // shown over it.
        QTimer::singleShot(0, editor.get(), [&] {
            // A window started for a further file leaves kept texts to the first window.
            if (request.splash)
                recovery::offer(editor->context(), recoveryFolder);
            startup::openFiles(*editor, request.files, [&](const QString& file) {
                return startEditorProcess(command_line::argumentsForWindowOf(request, file));
            });
        });
    };
    if (request.splash) {
        auto* splash = new frmSplash;
        splash->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(splash, &frmSplash::openEditor, openEditor);
        // The splash is a tool window, which Qt does not count as a last window: end the
        // program ourselves when it goes without having opened the editor.
        QObject::connect(splash, &QObject::destroyed, [&] {
            if (!editor)
                QApplication::quit();
        });
        splash->show();
        splash->activateWindow();
        splash->raise();
    } else {
        openEditor();
    }
    const int status = app.exec();
    setLastWish(nullptr);
    return status;
}
