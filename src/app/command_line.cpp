#include "command_line.h"

#include "platform/file_names.h"
#include "version.h"
#include "window_rules.h"

#include <QFileInfo>
#include <QUrl>
#include <cstdio>

namespace command_line {

namespace {
const QString program = QStringLiteral("html-editor");

QString localPath(const QString& argument) {
    return file_names::absoluteFromArgument(file_names::toBytes(argument));
}

QString helpText() {
    return QStringLiteral(
               "Usage: %1 [FILE]...\n"
               "Quorvel Lumetta HTML Editor 3.0: write web pages by hand as plain text.\n"
               "\n"
               "After the splash, the editor holds the text of each FILE, one after the other,\n"
               "as File > Open adds a file; Save proposes the last FILE's name.\n"
               "\n"
               "  -h, --help     show this help and exit\n"
               "      --version  show the version and exit\n"
               "      --         end of options: every argument after it is a FILE\n")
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
    Request request;
    bool help = false;
    bool version = false;
    bool options = true;
    for (const QString& argument : arguments) {
        if (options && argument == QLatin1String("--")) {
            options = false;
        } else if (options &&
                   (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
            help = true;
        } else if (options && argument == QLatin1String("--version")) {
            version = true;
        } else if (options && argument.size() > 1 && argument.startsWith(QLatin1Char('-'))) {
            if (request.error.isEmpty())
                request.error = QStringLiteral("%1: unknown option '%2'\nTry '%1 --help'.\n")
                                    .arg(program, argument);
        } else if (const QString path = localPath(argument); !path.isEmpty()) {
            request.files << path;
        } else if (request.error.isEmpty()) {
            request.error = QStringLiteral("%1: cannot open '%2': the current folder cannot be "
                                           "found; name the file by its full path.\n")
                                .arg(program, file_names::shown(argument));
        }
    }
    if (help)
        request.action = Action::Help;
    else if (version)
        request.action = Action::Version;
    else if (!request.error.isEmpty())
        request.action = Action::Error;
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

} // namespace command_line
