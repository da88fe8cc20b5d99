#pragma once
// Opens web addresses in the user's browser.

#include <QString>

class Shell {
public:
    virtual ~Shell() = default;
    // Returns 0 when the address was handed to the browser, otherwise an error number
    // (53: no program could open it).
    virtual int openUrl(const QString& url) = 0;
};

class QtShell : public Shell {
public:
    int openUrl(const QString& url) override;
};
