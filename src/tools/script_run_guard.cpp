#include "script_run_guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

ScriptRunGuard::ScriptRunGuard(QWidget& window, std::function<void()> stopNow)
    : m_window(window), m_stopNow(std::move(stopNow)) {
    QApplication::setOverrideCursor(Qt::BusyCursor);
    qApp->installEventFilter(this);
}

ScriptRunGuard::~ScriptRunGuard() {
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
}

bool ScriptRunGuard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Drop:
        break;
    default:
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &m_window)
        return false;
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        m_stopNow();
    return true;
}

BoxCursor::BoxCursor() {
    if (QApplication::overrideCursor()) {
        m_wasBusy = true;
        QApplication::restoreOverrideCursor();
    }
}

BoxCursor::~BoxCursor() {
    if (m_wasBusy)
        QApplication::setOverrideCursor(Qt::BusyCursor);
}
