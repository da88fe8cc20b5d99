#pragma once
// The command line: `html-editor [OPTION]... [FILE]...`. The first FILE opens in this window
// after the splash; every further FILE in a window of its own (a process of its own, started
// without the splash), so files given together are never joined into one document.

#include <QString>
#include <QStringList>

namespace command_line {

enum class Action { Run, Help, Version, Error };

struct Request {
    Action action = Action::Run;
    QStringList files;          // absolute paths, in the order given
    bool splash = true;         // false with --no-splash
    QStringList toolkitOptions; // the toolkit's own options to hand on (-display :1, ...)
    QString error;              // for Action::Error: what was wrong, and where to look
};

// The arguments without the program's own name. The toolkit's own options (-display,
// -platform, -style, ...) are known, so they may stand on the line before the toolkit has taken
// them off; any other option is an error. --help and --version win over everything else on the
// line; "--" ends the options, so a file whose name starts with "-" can be named. "file:"
// addresses, as some desktops pass them, become local paths.
Request parse(const QStringList& arguments);

// argv without the program's own name, as text that turns back into each argument's bytes
// (a file name that is not UTF-8 stays itself; Qt's own list would have lost such bytes).
QStringList arguments(int argc, char* argv[]);

// Prints the help, the version or the error and gives the program's exit status.
int report(const Request& request);

// The arguments that start the window for one further file: the toolkit's options of this
// process (so it opens on the same display), no splash, and the file as a file: address.
QStringList argumentsForWindowOf(const Request& request, const QString& file);

} // namespace command_line
