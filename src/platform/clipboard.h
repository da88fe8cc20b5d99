#pragma once
// The system clipboard, plain text only.

#include <QString>
#include <optional>

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // nullopt when the clipboard cannot be read.
    virtual std::optional<QString> text() = 0;
    // False when the clipboard cannot be written.
    virtual bool setText(const QString& text) = 0;
};

class QtClipboard : public Clipboard {
public:
    std::optional<QString> text() override;
    bool setText(const QString& text) override;
};
