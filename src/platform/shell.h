#pragma once
// Opens web addresses in the user's browser and starts programs.

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QProcess;

class Shell {
public:
    virtual ~Shell() = default;
    // Hands the address to the user's browser. The opener runs on its own, so a browser it
    // starts never holds up the editor; when no program could open the address, `failed` is
    // called with an error number (53), at once or when the opener has given up. It is not
    // called after the Shell has gone.
    virtual void openUrl(const QString& url, std::function<void(int error)> failed) = 0;
    // Starts the program at `path` without waiting for it. Returns 0 when it started,
    // otherwise an error number (53: no such program).
    virtual int startProgram(const QString& path) = 0;
};

class QtShell : public Shell {
public:
    // `opener` is the desktop's program that opens an address with the user's choice of
    // browser; its exit status says whether it found one.
    explicit QtShell(QString opener = QStringLiteral("xdg-open"));
    ~QtShell() override;
    void openUrl(const QString& url, std::function<void(int error)> failed) override;
    int startProgram(const QString& path) override;

private:
    QString m_opener;
    QList<QPointer<QProcess>> m_running;
};
