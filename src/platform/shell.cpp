#include "shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <unistd.h>

namespace {
constexpr int noProgram = 53;

QString findProgram(const QString& name) {
    if (name.contains(QLatin1Char('/')))
        return QFileInfo(name).isExecutable() ? name : QString();
    return QStandardPaths::findExecutable(name);
}
} // namespace

QtShell::QtShell(QString opener) : m_opener(std::move(opener)) {}

QtShell::~QtShell() {
    // An opener still running may be the browser itself (xdg-open waits for a browser it
    // starts): leave it running and only stop listening to it.
    for (const QPointer<QProcess>& process : m_running) {
        if (process)
            QObject::disconnect(process, nullptr, nullptr, nullptr);
    }
}

void QtShell::openUrl(const QString& url, std::function<void(int error)> failed) {
    const QString opener = findProgram(m_opener);
    if (opener.isEmpty()) {
        // No desktop opener: Qt looks for a browser itself, and says when it finds none.
        if (!QDesktopServices::openUrl(QUrl(url)))
            failed(noProgram);
        return;
    }
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({url});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // A session of its own, so that a browser it starts outlives the editor.
    process->setChildProcessModifier([] { ::setsid(); });
    m_running << process;
    auto done = [this, process, failed](bool ok) {
        m_running.removeAll(process);
        process->deleteLater();
        if (!ok)
            failed(noProgram);
    };
    QObject::connect(process, &QProcess::finished, process,
                     [done](int code, QProcess::ExitStatus status) {
                         done(status == QProcess::NormalExit && code == 0);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [done](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart)
                             done(false);
                     });
    process->start();
}

int QtShell::startProgram(const QString& path) {
    return QProcess::startDetached(path, {}) ? 0 : noProgram;
}
