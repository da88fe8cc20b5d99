#pragma once
// The ways the program is ended from outside: a signal (SIGTERM at shutdown, SIGHUP when the
// terminal or the session goes, SIGINT from Ctrl+C in a terminal), or the toolkit ending the
// process with exit() when the display is lost. Neither returns through main().

#include <QObject>
#include <functional>

class QSocketNotifier;

// Catches the signals while it lives. The handler only writes the signal's number into a pipe;
// `ended` reports it from the event loop, where any work is safe. The default handling is back
// when the object goes.
class EndSignals : public QObject {
    Q_OBJECT
public:
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;

    // The signals caught.
    static const int caught[3];

signals:
    void ended(int signalNumber);

private:
    void readPipe();

    int m_pipe[2] = {-1, -1};
    QSocketNotifier* m_notifier = nullptr;
};

// A last wish run when the process exits while it is set: the toolkit calls exit() when the X
// connection breaks, past every window and event. Set it once the work it protects exists and
// clear it (with nothing) before main() returns. It runs once, on the thread that exits.
void setLastWish(std::function<void()> wish);
