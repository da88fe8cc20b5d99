#pragma once
// Opens web addresses in the user's browser and starts programs.

#include <QString>

class Shell {
public:
    virtual ~Shell() = default;
    // Returns 0 when the address was handed to the browser, otherwise an error number
    // (53: no program could open it).
    virtual int openUrl(const QString& url) = 0;
    // Starts the program at `path` without waiting for it. Returns 0 when it started,
    // otherwise an error number (53: no such program).
    virtual int startProgram(const QString& path) = 0;
};

class QtShell : public Shell {
public:
    int openUrl(const QString& url) override;
    int startProgram(const QString& path) override;
};
