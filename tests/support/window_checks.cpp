#include "window_checks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextCursor>
#include <QWidget>

namespace window_checks {
namespace {

// The controls a person sees: the widgets the windows name, not the parts Qt makes inside
// its own widgets (scroll bars, viewports), but the message box's own label and buttons.
QList<const QWidget*> controls(const QWidget& window) {
    QList<const QWidget*> out;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        const bool qtPart =
            name.startsWith(QLatin1String("qt_")) && !name.startsWith(QLatin1String("qt_msgbox"));
        if (name.isEmpty() || qtPart || !w->isVisibleTo(&window) || w->isWindow())
            continue;
        out << w;
    }
    return out;
}

QString nameOf(const QWidget* w) {
    return w->objectName();
}

int labelFlags(const QLabel* label) {
    return int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0) |
           (label->buddy() ? Qt::TextShowMnemonic : 0);
}

// What covers a sibling: a label's caption (its box is see-through), the text of a frameless
// text box that takes no input (it is drawn as a caption on the window), any other control's
// box.
QRect seenArea(const QWidget* w) {
    if (auto* text = qobject_cast<const QPlainTextEdit*>(w);
        text && !text->isEnabled() && text->frameShape() == QFrame::NoFrame) {
        // The last line with letters on it: a closing line break draws nothing.
        QTextBlock last = text->document()->lastBlock();
        while (last.previous().isValid() && last.text().trimmed().isEmpty())
            last = last.previous();
        QTextCursor end(last);
        end.movePosition(QTextCursor::EndOfBlock);
        const int bottom = text->viewport()->mapTo(text, text->cursorRect(end).bottomLeft()).y();
        return QRect(0, 0, text->width(), std::min(text->height(), bottom + 1))
            .translated(text->pos());
    }
    auto* label = qobject_cast<const QLabel*>(w);
    if (!label || label->textFormat() == Qt::RichText || !label->pixmap().isNull() ||
        label->autoFillBackground())
        return w->geometry();
    if (label->text().isEmpty())
        return {};
    const QRect room = label->contentsRect();
    const QRect ink =
        QFontMetrics(label->font()).boundingRect(room, labelFlags(label), label->text());
    return ink.intersected(label->rect()).translated(label->pos());
}

bool allowedPair(const QList<QPair<QString, QString>>& allowed, const QString& a,
                 const QString& b) {
    for (const auto& [x, y] : allowed) {
        if ((x == a && y == b) || (x == b && y == a))
            return true;
    }
    return false;
}

QRect groupBoxPart(const QGroupBox* box, QStyle::SubControl part) {
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = box->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &opt, part, box);
}

QString fault(const QWidget* w, const char* what, int need, int room) {
    return QStringLiteral("%1: %2 needs %3 px, has %4 px")
        .arg(nameOf(w), QLatin1String(what))
        .arg(need)
        .arg(room);
}

void checkLabel(const QLabel* label, QStringList& out) {
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
        return;
    const QFontMetrics fm(label->font());
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
    const int flags = labelFlags(label);
    const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 100000), flags, label->text());
    if (need.width() > room.width())
        out << fault(label, "caption width", need.width(), room.width());
    // Height by ink: a line's leading may be cut, its letters may not.
    const int lines = label->wordWrap() ? need.height() / fm.lineSpacing() : 1;
    const int ink = lines <= 1 ? fm.tightBoundingRect(label->text()).height() : need.height();
    if (ink > room.height())
        out << fault(label, "caption height", ink, room.height());
}

void checkButton(const QAbstractButton* button, QStringList& out) {
    if (button->text().isEmpty())
        return;
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    int air = 0;
    if (qobject_cast<const QCheckBox*>(button)) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(button)) {
        contents = QStyle::SE_RadioButtonContents;
    } else {
        if (auto* push = qobject_cast<const QPushButton*>(button); push && push->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
        // A push button's caption keeps some air on both sides, as the style's own size asks.
        air = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, button);
    }
    const QRect room = button->style()->subElementRect(contents, &opt, button);
    const QFontMetrics fm(button->font());
    const QSize need = fm.size(Qt::TextShowMnemonic, button->text());
    if (need.width() + air > room.width())
        out << fault(button, "caption width", need.width() + air, room.width());
    const int ink = fm.tightBoundingRect(QString(button->text()).remove(QLatin1Char('&'))).height();
    if (ink > room.height())
        out << fault(button, "caption height", ink, room.height());
}

void checkGroupBox(const QGroupBox* box, QStringList& out) {
    if (box->title().isEmpty())
        return;
    const QFontMetrics fm(box->font());
    const int need = fm.size(Qt::TextShowMnemonic, box->title()).width();
    const QRect title = groupBoxPart(box, QStyle::SC_GroupBoxLabel);
    const int room = std::min(title.width(), box->width() - std::max(0, title.left()));
    if (need > room)
        out << fault(box, "title width", need, room);
}

} // namespace

QStringList overlaps(const QWidget& window, const QList<QPair<QString, QString>>& allowed) {
    QStringList out;
    const QList<const QWidget*> all = controls(window);
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QWidget* a = all[i];
        for (qsizetype j = i + 1; j < all.size(); ++j) {
            const QWidget* b = all[j];
            if (a->parentWidget() != b->parentWidget())
                continue;
            if (seenArea(a).intersected(seenArea(b)).isEmpty())
                continue;
            if (!allowedPair(allowed, nameOf(a), nameOf(b)))
                out << QStringLiteral("%1 over %2").arg(nameOf(a), nameOf(b));
        }
        if (auto* box = qobject_cast<const QGroupBox*>(a->parentWidget())) {
            const QRect inside = groupBoxPart(box, QStyle::SC_GroupBoxContents);
            const QRect seen = seenArea(a);
            if (!seen.isEmpty() && !inside.contains(seen) &&
                !allowedPair(allowed, nameOf(a), nameOf(box)))
                out << QStringLiteral("%1 over the frame of %2").arg(nameOf(a), nameOf(box));
        }
    }
    return out;
}

QStringList clippedCaptions(const QWidget& window) {
    QStringList out;
    for (const QWidget* w : controls(window)) {
        if (auto* label = qobject_cast<const QLabel*>(w))
            checkLabel(label, out);
        else if (auto* button = qobject_cast<const QAbstractButton*>(w))
            checkButton(button, out);
        else if (auto* box = qobject_cast<const QGroupBox*>(w))
            checkGroupBox(box, out);
    }
    return out;
}

QStringList faults(const QWidget& window, const QList<QPair<QString, QString>>& allowed) {
    return overlaps(window, allowed) + clippedCaptions(window);
}

} // namespace window_checks
