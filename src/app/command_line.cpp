#include "command_line.h"

#include "platform/file_names.h"
#include "version.h"
#include "window_rules.h"

#include <QCommandLineParser>
#include <cstdio>

namespace command_line {

namespace {
const QString program = QStringLiteral("html-editor");

// The options Qt's application objects take off the line themselves (QGuiApplication,
// QApplication and the X11 platform). Known here so that they are not refused before Qt has
// seen them, and handed on to the windows started for further files.
struct ToolkitOption {
    const char* name;
    bool takesValue;
};
constexpr ToolkitOption toolkitOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"dialogs", true},
    {"fontengine", true},
    {"reverse", false},
    {"widgetcount", false},
    {"sync", false},
    {"nograb", false},
    {"dograb", false},
};

QString localPath(const QString& argument) {
    return file_names::absoluteFromArgument(file_names::toBytes(argument));
}

QString helpText() {
    return QStringLiteral(
               "Usage: %1 [OPTION]... [FILE]...\n"
               "Quorvel Lumetta HTML Editor 3.0: write web pages by hand as plain text.\n"
               "\n"
               "Each FILE opens in a window of its own, holding that file alone; Save proposes\n"
               "its name. The first opens after the splash, the others beside it.\n"
               "\n"
               "  -h, --help       show this help and exit\n"
               "      --version    show the version and exit\n"
               "      --no-splash  open the editor at once, without the splash\n"
               "      --           end of options: every argument after it is a FILE\n"
               "\n"
               "The toolkit's own options, such as -display DISPLAY, -platform NAME and\n"
               "-style NAME, are taken as well.\n"
               "\n"
               "When the editor is ended from outside (SIGTERM, SIGHUP, SIGINT, the display\n"
               "lost) while its text is not saved, the text is kept in\n"
               "$XDG_STATE_HOME/html-editor/ (~/.local/state/html-editor/ when it is not set),\n"
               "and the next start offers to open it.\n"
               "\n"
               "Exit status: 0 when the editor was closed, 1 without a display or when it\n"
               "is lost, 2 for a wrong command line, 128 + the signal's number when ended\n"
               "by a signal.\n")
        .arg(program);
}

QString versionText() {
    return QStringLiteral("%1 %2\n%3\n")
        .arg(program, QStringLiteral(HTML_EDITOR_VERSION), window_rules::productName);
}

void print(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}
} // namespace

QStringList arguments(int argc, char* argv[]) {
    QStringList list;
    for (int i = 1; i < argc; ++i)
        list << file_names::fromBytes(argv[i]);
    return list;
}

Request parse(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own options are single words after one dash (-display); so are ours after two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption noSplash(QStringLiteral("no-splash"));
    parser.addOptions({help, version, noSplash});
    for (const ToolkitOption& option : toolkitOptions) {
        QCommandLineOption known(QString::fromLatin1(option.name));
        if (option.takesValue)
            known.setValueName(QStringLiteral("value"));
        parser.addOption(known);
    }
    // The parser skips the first argument, the program's name.
    const bool understood = parser.parse(QStringList(program) + arguments);

    Request request;
    QString unreachable;
    for (const QString& file : parser.positionalArguments()) {
        if (const QString path = localPath(file); !path.isEmpty())
            request.files << path;
        else if (unreachable.isEmpty())
            unreachable = file;
    }
    request.splash = !parser.isSet(noSplash);
    for (const ToolkitOption& option : toolkitOptions) {
        const QString name = QString::fromLatin1(option.name);
        // The session names this process alone.
        if (!parser.isSet(name) || name == QLatin1String("session"))
            continue;
        if (!option.takesValue) {
            request.toolkitOptions << QLatin1Char('-') + name;
            continue;
        }
        for (const QString& value : parser.values(name))
            request.toolkitOptions << QLatin1Char('-') + name << value;
    }
    if (parser.isSet(help)) {
        request.action = Action::Help;
    } else if (parser.isSet(version)) {
        request.action = Action::Version;
    } else if (!understood) {
        request.action = Action::Error;
        request.error = QStringLiteral("%1: %2\nUsage: %1 [OPTION]... [FILE]...\nTry '%1 "
                                       "--help' for more information.\n")
                            .arg(program, parser.errorText());
    } else if (!unreachable.isEmpty()) {
        request.action = Action::Error;
        request.error = QStringLiteral("%1: cannot open '%2': the current folder cannot be "
                                       "found; name the file by its full path.\n")
                            .arg(program, file_names::shown(unreachable));
    }
    return request;
}

int report(const Request& request) {
    switch (request.action) {
    case Action::Help:
        print(stdout, helpText());
        return 0;
    case Action::Version:
        print(stdout, versionText());
        return 0;
    case Action::Error:
        print(stderr, request.error);
        return 2;
    case Action::Run:
        break;
    }
    return 0;
}

QStringList argumentsForWindowOf(const Request& request, const QString& file) {
    // As a file: address, whose percent signs carry a name's bytes exactly, whatever the
    // process starter does with text that is not UTF-8.
    const QString address = QStringLiteral("file://") +
                            QString::fromLatin1(file_names::toBytes(file).toPercentEncoding("/"));
    return request.toolkitOptions +
           QStringList{QStringLiteral("--no-splash"), QStringLiteral("--"), address};
}

} // namespace command_line
