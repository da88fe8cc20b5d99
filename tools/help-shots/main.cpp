// Renders the program's own windows into the seven pictures of the help window, so they can
// be made again whenever a window changes:
//   help-shots OUTPUT_FOLDER      (writes picture1.jpg to picture7.jpg)
// A window that cannot be opened leaves a picture of the main window instead and is named on
// the standard error.

#include "app/form1.h"
#include "platform/app_resources.h"
#include "platform/platform.h"
#include "platform/screenfonts.h"
#include "platform/textbox.h"
#include "window_shots.h"
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

// Message boxes answer at once; nothing waits for a person.
class SilentMessageBox : public MessageBox {
public:
    int show(const QString&, int style, const QString&) override {
        return (style & 0x7) == 0 ? msgbox::Ok : msgbox::Cancel;
    }
};

// Every dialog is cancelled, except the colour dialog, which is drawn and answers a colour.
class PictureDialogs : public DialogBackend {
public:
    QImage colorDialogShot;

    std::optional<QString> openFile(const QStringList&, const QString&) override { return {}; }
    std::optional<QString> saveFile(const QStringList&, const QString&) override { return {}; }
    std::optional<QFont> font(const QFont&) override { return {}; }
    std::optional<OleColor> color(OleColor) override {
        QColorDialog dialog;
        dialog.setOption(QColorDialog::NoButtons, false);
        dialog.setCurrentColor(chosen);
        dialog.show();
        QApplication::processEvents();
        colorDialogShot = shots::framed(dialog.grab().toImage(), QStringLiteral("Color"));
        dialog.hide();
        return OleColor(chosen.red() | chosen.green() << 8 | chosen.blue() << 16);
    }

private:
    const QColor chosen{0x33, 0x66, 0xCC};
};

void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

QImage windowImage(QWidget& window) {
    settle();
    return shots::framed(window.grab().toImage(), window.windowTitle());
}

// Opens a window through its menu item, lets `prepare` act on it, and draws it. Works for
// modal windows (drawn while their handler waits) and modeless ones alike.
QImage openAndDraw(Form1& form, const QString& item, const char* className,
                   const std::function<void(QWidget&)>& prepare = {}) {
    QImage shot;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible() || !widget->inherits(className))
                continue;
            poll.stop();
            if (prepare)
                prepare(*widget);
            shot = windowImage(*widget);
            widget->close();
            return;
        }
    });
    poll.start();
    if (QAction* action = form.menuItem(item))
        action->trigger();
    QElapsedTimer waited;
    waited.start();
    while (shot.isNull() && waited.elapsed() < 3000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    poll.stop();
    return shot;
}

void clickChild(QWidget& window, const char* name) {
    auto* child = window.findChild<QWidget*>(QString::fromLatin1(name));
    if (!child)
        return;
    const QPointF at(child->width() / 2.0, child->height() / 2.0);
    const QPointF global = child->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, {}, {});
    QApplication::sendEvent(child, &press);
    QApplication::sendEvent(child, &release);
    settle();
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initAppResources();
    useNarrowSubstitutes(); // as the program draws its windows
    if (argc != 2) {
        std::fprintf(stderr, "usage: help-shots OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));

    std::unique_ptr<Platform> platform = Platform::makeQt();
    auto dialogs = std::make_unique<PictureDialogs>();
    PictureDialogs* pictureDialogs = dialogs.get();
    platform->dialogs = std::move(dialogs);
    platform->messages = std::make_unique<SilentMessageBox>();

    Form1 form(*platform);
    form.cmndlg = CommonDialog(*platform->dialogs);
    form.show();
    form.txtscript->setText(QStringLiteral(
        "<html>\r\n<head>\r\n<title>My Page</title>\r\n</head>\r\n<body bgcolor=\"#FFFFFF\">\r\n"
        "<h1>Welcome</h1>\r\n<p>Made with the HTML Editor.</p>\r\n</body>\r\n</html>\r\n"));
    const QImage mainWindow = windowImage(form);

    // The picture sizes of the help window, in pixels.
    const QSize sizes[7] = {{177, 57},  {129, 113}, {241, 161}, {241, 161},
                            {337, 185}, {441, 161}, {401, 129}};
    QImage pictures[7];
    pictures[0] = mainWindow.copy(QRect(QPoint(0, 0), sizes[0]));
    pictures[1] = form.txtscript->grab().toImage().copy(QRect(QPoint(0, 0), sizes[1]));

    struct ToolWindow {
        int picture;
        const char* item;
        const char* className;
        bool overDocument;
    };
    const ToolWindow tools[] = {
        {3, "mnufind", "frm_find", true},
        {4, "mnu_replace", "frm_replace", true},
        {5, "mnu_html_color_code_dev", "frm_html_color_code_developer", false},
        {6, "mnu_script_debugger", "frm_script_debugger", false},
        {7, "mnu_html_font_lib", "frm_html_fonts_library", false},
    };
    int missing = 0;
    for (const ToolWindow& tool : tools) {
        const bool colour = tool.picture == 5;
        QImage shot =
            openAndDraw(form, QString::fromLatin1(tool.item), tool.className, [&](QWidget& window) {
                if (colour)
                    clickChild(window, "Picture1");
                // A small script in the debugger's box.
                if (tool.picture == 6) {
                    if (auto* box = window.findChild<TextBox*>())
                        box->setText(QStringLiteral("Dim greeting\r\ngreeting = \"Hello\"\r\n"
                                                    "MsgBox greeting & \", World!\"\r\n"));
                }
            });
        if (shot.isNull()) {
            std::fprintf(stderr, "help-shots: %s did not open; picture%d shows the main window\n",
                         tool.className, tool.picture);
            ++missing;
            shot = mainWindow;
        } else if (tool.overDocument) {
            shot = shots::overlay(mainWindow, shot, QPoint(40, 90));
        } else if (colour && !pictureDialogs->colorDialogShot.isNull()) {
            // The dialog beside the window, over its right edge.
            shot = shots::overlay(shot, pictureDialogs->colorDialogShot,
                                  QPoint(shot.width() * 3 / 4, shot.height() / 4));
        }
        pictures[tool.picture - 1] = shots::fit(shot, sizes[tool.picture - 1]);
    }

    for (int i = 0; i < 7; ++i) {
        const QString path = out.filePath(QStringLiteral("picture%1.jpg").arg(i + 1));
        if (!pictures[i].save(path, "JPG", 90)) {
            std::fprintf(stderr, "help-shots: could not write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return missing == 0 ? 0 : 3;
}
