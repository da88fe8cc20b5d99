#pragma once
// Modal input boxes: a prompt, a title and a default text; the answer is the text entered,
// or nothing when the user cancels.

#include <QString>
#include <optional>

class InputBox {
public:
    virtual ~InputBox() = default;
    // An empty title shows the application title.
    virtual std::optional<QString> show(const QString& prompt, const QString& title,
                                        const QString& defaultText) = 0;
};

// Qt's input dialog, modal over the active window.
class QtInputBox : public InputBox {
public:
    explicit QtInputBox(QString applicationTitle) : m_appTitle(std::move(applicationTitle)) {}
    std::optional<QString> show(const QString& prompt, const QString& title,
                                const QString& defaultText) override;

private:
    QString m_appTitle;
};
