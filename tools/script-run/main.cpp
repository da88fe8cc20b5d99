// Console runner: loads script files into one module and runs them. A file is read as Windows
// reads scripts (script_file.h). MsgBox prints its prompt to standard output, InputBox reads a
// line from standard input (its end is a Cancel), an error ends the run with
// "FILE:LINE:COLUMN: description" on standard error and exit code 1, FILE being the file the
// line is in; an error inside code run by Execute adds " (at LINE:COLUMN of the executed code)".

#include "scripthost/script_file.h"
#include "scripthost/scriptcontrol.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

int usage() {
    std::fputs("usage: script-run [--language VBScript|JScript] [--timeout MS] [--error-number] "
               "FILE...\n",
               stderr);
    return 2;
}

// The value of the first button of a MsgBox style.
int firstButton(int buttons) {
    switch (buttons & 7) {
    case 2:
        return 3; // vbAbortRetryIgnore: Abort
    case 3:
    case 4:
        return 6; // vbYesNoCancel, vbYesNo: Yes
    case 5:
        return 4; // vbRetryCancel: Retry
    default:
        return 1; // vbOK
    }
}

void printLine(const QString& text) {
    QByteArray bytes = text.toUtf8();
    bytes.append('\n');
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString language;
    int timeout = 0;
    bool showNumber = false;
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--language") && i + 1 < args.size()) {
            language = args[++i];
        } else if (a == QLatin1String("--timeout") && i + 1 < args.size()) {
            timeout = args[++i].toInt();
        } else if (a == QLatin1String("--error-number")) {
            showNumber = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            return usage();
        } else {
            files << a;
        }
    }
    if (files.isEmpty())
        return usage();

    // The same host as the Script Debugger's: the scripts run in its engine process, where
    // VBScript and JScript each keep one module.
    ScriptControl host;
    ScriptUi ui;
    ui.msgBox = [](const QString& prompt, int buttons, const QString&) {
        printLine(prompt);
        return firstButton(buttons);
    };
    ui.inputBox = [](const QString&, const QString&, const QString&) -> std::optional<QString> {
        std::string line;
        if (!std::getline(std::cin, line))
            return std::nullopt;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return QString::fromStdString(line);
    };
    // No one to ask: a script over its time limit is stopped.
    host.setUi(ui);
    host.setAllowUI(true);
    host.setTimeout(timeout);

    // The files each language was given, in order: an error names the one its line is in.
    QHash<QString, QStringList> given;
    for (const QString& file : files) {
        QString lang = language;
        if (lang.isEmpty())
            lang = file.endsWith(QLatin1String(".js"), Qt::CaseInsensitive)
                       ? QStringLiteral("JScript")
                       : QStringLiteral("VBScript");
        if (!host.setLanguage(lang)) {
            std::fprintf(stderr, "script-run: unknown language '%s'\n", qPrintable(lang));
            return 2;
        }
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot read the file: %s\n", qPrintable(file),
                         qPrintable(f.errorString()));
            return 2;
        }
        QStringList& sameLanguage = given[host.Language()];
        sameLanguage << file;
        if (!host.AddCode(script_file::decode(f.readAll()).text)) {
            const ScriptHostError& e = host.Error();
            const QString& where =
                e.Unit > 0 && e.Unit <= sameLanguage.size() ? sameLanguage[e.Unit - 1] : file;
            QString text = e.Text;
            if (e.ExecutedLine > 0)
                text += QStringLiteral(" (at %1:%2 of the executed code)")
                            .arg(e.ExecutedLine)
                            .arg(e.ExecutedColumn);
            std::fprintf(stderr, "%s:%d:%d: %s\n", qPrintable(where), e.Line, e.Column,
                         text.toUtf8().constData());
            if (showNumber)
                std::fprintf(stderr, "error %d\n", e.Number);
            return 1;
        }
    }
    return 0;
}
