#include "run_modal.h"

#include <QEvent>
#include <QEventLoop>
#include <QWidget>

namespace {
// Ends the loop when the window is hidden for good; a minimised window stays visible to Qt.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget& window, QEventLoop& loop) : m_window(window), m_loop(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::Hide && !m_window.isVisible())
            m_loop.quit();
        return false;
    }

private:
    QWidget& m_window;
    QEventLoop& m_loop;
};
} // namespace

void runModal(QWidget& window) {
    QEventLoop loop;
    HideWatcher watcher(window, loop);
    window.installEventFilter(&watcher);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    window.activateWindow();
    if (window.isVisible())
        loop.exec(QEventLoop::DialogExec);
    window.removeEventFilter(&watcher);
}
