#include "window_checks.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextCursor>
#include <QWidget>
#include <cmath>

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

QStringList offScreen(const QWidget& window) {
    QStringList out;
    const QRect available = window.screen()->availableGeometry();
    const QRect outer = window.frameGeometry();
    if (!available.contains(outer)) {
        out << QStringLiteral("window %1x%2 at %3,%4 outside the free area %5x%6 at %7,%8")
                   .arg(outer.width())
                   .arg(outer.height())
                   .arg(outer.x())
                   .arg(outer.y())
                   .arg(available.width())
                   .arg(available.height())
                   .arg(available.x())
                   .arg(available.y());
    }
    for (const QWidget* w : controls(window)) {
        const QRect inWindow(w->mapTo(&window, QPoint(0, 0)), w->size());
        if (window.rect().contains(inWindow))
            continue;
        // Out of sight: reachable only by scrolling a view that holds it.
        const QAbstractScrollArea* area = nullptr;
        for (const QWidget* p = w->parentWidget(); p && p != &window; p = p->parentWidget()) {
            if (auto* a = qobject_cast<const QAbstractScrollArea*>(p))
                area = a;
        }
        bool reachable = false;
        if (area) {
            const QScrollBar* across = area->horizontalScrollBar();
            const QScrollBar* down = area->verticalScrollBar();
            const QRect inContent(w->mapTo(area->viewport(), QPoint(0, 0)) +
                                      QPoint(across->value(), down->value()),
                                  w->size());
            const QRect view(QPoint(0, 0), area->viewport()->size());
            const QRect scrolledTo = view.adjusted(0, 0, across->maximum(), down->maximum());
            const QRect areaInWindow(area->mapTo(&window, QPoint(0, 0)), area->size());
            reachable = window.rect().contains(areaInWindow) && scrolledTo.contains(inContent);
        }
        if (!reachable)
            out << QStringLiteral("%1 cannot be reached").arg(nameOf(w));
    }
    return out;
}

double contrastRatio(QColor a, QColor b) {
    auto luminance = [](QColor c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {
// The text a control shows, and the part of it where that text is drawn.
QPair<QString, QRect> textAndPlace(const QWidget* w) {
    QStyleOption base;
    base.initFrom(w);
    if (auto* label = qobject_cast<const QLabel*>(w))
        return {label->text(), label->contentsRect()};
    if (auto* button = qobject_cast<const QPushButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        return {button->text(), w->style()
                                    ->subElementRect(QStyle::SE_PushButtonContents, &opt, w)
                                    .adjusted(2, 2, -2, -2)};
    }
    if (auto* box = qobject_cast<const QCheckBox*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(box);
        opt.text = box->text();
        return {box->text(), w->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, w)};
    }
    if (auto* option = qobject_cast<const QRadioButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(option);
        opt.text = option->text();
        return {option->text(),
                w->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, w)};
    }
    if (auto* group = qobject_cast<const QGroupBox*>(w)) {
        QStyleOptionGroupBox opt;
        opt.initFrom(group);
        opt.text = group->title();
        opt.subControls = QStyle::SC_GroupBoxLabel;
        opt.textAlignment = group->alignment();
        return {group->title(),
                w->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, w)};
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        return {edit->text(), w->style()->subElementRect(QStyle::SE_LineEditContents, &opt, w)};
    }
    if (auto* list = qobject_cast<const QListWidget*>(w)) {
        QString text;
        for (int i = 0; i < list->count(); ++i)
            text += list->item(i)->text();
        return {text,
                QRect(list->viewport()->pos(), list->viewport()->size()).adjusted(1, 1, -1, -1)};
    }
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(w)) {
        return {plain->toPlainText(),
                QRect(plain->viewport()->pos(), plain->viewport()->size()).adjusted(1, 1, -1, -1)};
    }
    return {};
}
} // namespace

QStringList poorContrast(const QWidget& window, double minimum, const QStringList& designed) {
    QStringList out;
    // Drawn as the screen shows it: the window, or the scrolled view that holds its controls.
    const QWidget* surface = &window;
    if (auto* canvas = window.findChild<QWidget*>(QStringLiteral("qt_screen_fit_canvas")))
        surface = canvas;
    const QImage image = const_cast<QWidget*>(surface)->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    for (const QWidget* w : controls(window)) {
        const auto [text, place] = textAndPlace(w);
        if (text.trimmed().isEmpty() || designed.contains(nameOf(w)) || !w->isVisible())
            continue;
        const QRect area(w->mapTo(surface, place.topLeft()) * ratio, place.size() * ratio);
        const QRect inImage = area & image.rect();
        if (inImage.isEmpty())
            continue;
        // The ground is the colour most of the area has; the letters, the pixels furthest from
        // it.
        QHash<QRgb, int> counts;
        for (int y = inImage.top(); y <= inImage.bottom(); ++y) {
            for (int x = inImage.left(); x <= inImage.right(); ++x)
                ++counts[image.pixel(x, y) | 0xFF000000u];
        }
        QRgb ground = 0;
        int most = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > most) {
                most = it.value();
                ground = it.key();
            }
        }
        double best = 1;
        QRgb ink = ground;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            const double c = contrastRatio(QColor(it.key()), QColor(ground));
            if (c > best) {
                best = c;
                ink = it.key();
            }
        }
        if (best < minimum) {
            out << QStringLiteral("%1: letters %2 on %3, contrast %4")
                       .arg(nameOf(w), QColor(ink).name(), QColor(ground).name())
                       .arg(best, 0, 'f', 2);
        }
    }
    return out;
}

QStringList faults(const QWidget& window, const QList<QPair<QString, QString>>& allowed) {
    return overlaps(window, allowed) + clippedCaptions(window);
}

} // namespace window_checks
