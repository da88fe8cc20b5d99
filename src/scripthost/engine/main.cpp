// The script engine process: the editor starts it with the Script Debugger's first run and
// talks to it over its standard input and output (see protocol.h). It has no window and never
// connects to a display; a script that crashes, hangs or fills it takes only this process.
// Usage: script-host [--memory-limit BYTES]

#include "engine_host.h"
#include "restrictions.h"
#include <QCoreApplication>
#include <csignal>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    qint64 memoryLimit = 0;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--memory-limit") == 0)
            memoryLimit = std::strtoll(argv[i + 1], nullptr, 10);
    }
    scripthost::restrictProcess(memoryLimit);
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    return scripthost::serveEditor(0, 1);
}
