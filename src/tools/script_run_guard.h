#pragma once
// While a script runs, its window keeps painting and shows the busy cursor; of what is typed or
// clicked into it only Escape counts, and it stops the script at once. The script's own boxes
// are windows of their own and take input as usual, with the ordinary cursor.

#include <QObject>
#include <functional>

class QWidget;

class ScriptRunGuard : public QObject {
public:
    ScriptRunGuard(QWidget& window, std::function<void()> stopNow);
    ~ScriptRunGuard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    std::function<void()> m_stopNow;
};

// Held while a script's box or question is open: the ordinary cursor comes back meanwhile.
class BoxCursor {
public:
    BoxCursor();
    ~BoxCursor();
    BoxCursor(const BoxCursor&) = delete;
    BoxCursor& operator=(const BoxCursor&) = delete;

private:
    bool m_wasBusy = false;
};
