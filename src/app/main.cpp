#include "app/form1.h"
#include "app/frmsplash.h"
#include "platform/app_resources.h"
#include "platform/platform.h"
#include "platform/screenfonts.h"
#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    initAppResources();
    useNarrowSubstitutes();
    QApplication::setApplicationName(QStringLiteral("HTML Editor"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/icon.png")));

    const std::unique_ptr<Platform> platform = Platform::makeQt();
    std::unique_ptr<Form1> editor;

    auto* splash = new frmSplash;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(splash, &frmSplash::openEditor, [&] {
        editor = std::make_unique<Form1>(*platform);
        editor->show();
        editor->activateWindow();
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
