#pragma once
// The command line: `html-editor [FILE]...`, plus --help and --version. The files are added to
// the document after the splash, as Open adds the one it chose.

#include <QString>
#include <QStringList>

namespace command_line {

enum class Action { Run, Help, Version, Error };

struct Request {
    Action action = Action::Run;
    QStringList files; // absolute paths, in the order given
    QString error;     // for Action::Error
};

// The arguments without the program's own name. --help and --version win over everything else
// on the line; "--" ends the options, so a file whose name starts with "-" can be named.
// "file:" addresses, as some desktops pass them, become local paths.
Request parse(const QStringList& arguments);

// argv without the program's own name, as text that turns back into each argument's bytes
// (a file name that is not UTF-8 stays itself; Qt's own list would have lost such bytes).
QStringList arguments(int argc, char* argv[]);

// Prints the help, the version or the error and gives the program's exit code.
int report(const Request& request);

} // namespace command_line
