#include "frmsplash.h"

#include "version.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace {
constexpr int px(int twips) {
    return twips / 15;
}

QLabel* addLabel(QWidget* parent, const char* name, const QString& caption, int left, int top,
                 int width, int height, const QFont& font, Qt::Alignment align, bool autoSize) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    // A click on a label is not a click on the frame.
    label->setAttribute(Qt::WA_NoMousePropagation);
    label->setAlignment(align | Qt::AlignTop);
    label->setGeometry(px(left), px(top), px(width), px(height));
    if (autoSize) {
        // Sizes itself to its text; a right-aligned label keeps its right edge.
        const QSize hint = label->sizeHint();
        const int right = label->geometry().right();
        label->resize(hint);
        if (align & Qt::AlignRight)
            label->move(right - hint.width() + 1, label->y());
    }
    return label;
}

QFont face(const char* family, double points, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
// The version record's four numbers, as the splash shows them: 3.0.0.0.
QString versionRecordText() {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(HTML_EDITOR_VERSION_MAJOR)
        .arg(HTML_EDITOR_VERSION_MINOR)
        .arg(HTML_EDITOR_VERSION_PATCH)
        .arg(HTML_EDITOR_VERSION_BUILD);
}
} // namespace

bool producesCharacter(int key, const QString& text) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Space:
        return true;
    default:
        break;
    }
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    // Delete produces U+007F on some systems; it has no character code here.
    return first != QChar(0x7F) && (first.isPrint() || first.unicode() < 0x20);
}

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(px(7380), px(4245));
    setAutoFillBackground(true);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(0, 0, 64));
    setPalette(dark);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(px(150), px(60), px(7080), px(4050));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    Frame1->setAutoFillBackground(true);
    QPalette light = Frame1->palette();
    light.setColor(QPalette::Window, QColor(128, 128, 255));
    light.setColor(QPalette::WindowText, QColor(0, 0, 0));
    Frame1->setPalette(light);
    Frame1->installEventFilter(this);

    auto* imgLogo = new QLabel(Frame1);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(px(360), px(795), px(3015), px(2505));
    imgLogo->setScaledContents(true);
    imgLogo->setAttribute(Qt::WA_NoMousePropagation);
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/app/logo.jpg")));

    addLabel(Frame1, "lblCompanyProduct", QStringLiteral("Quorvel"), 3480, 705, 2355, 435,
             face("Arial", 18, true), Qt::AlignLeft, true);
    addLabel(Frame1, "lblProductName", QStringLiteral("Lumetta HTML Editor"), 3480, 1140, 2730, 345,
             face("Candara", 14.25, true), Qt::AlignLeft, true);
    addLabel(Frame1, "lblPlatform", QStringLiteral("Win 32"), 5820, 2340, 1035, 360,
             face("Arial", 15.75, true), Qt::AlignRight, true);
    addLabel(Frame1, "lblVersion", versionRecordText(), 6135, 2700, 720, 285,
             face("Arial", 12, true), Qt::AlignRight, true);
    addLabel(Frame1, "lblCompany", QStringLiteral("Quorvel Inc."), 4080, 3270, 2415, 255,
             face("Arial", 8.25, false), Qt::AlignLeft, false);
    addLabel(Frame1, "lblWarning",
             QStringLiteral("Microsoft(R) is a registered Trademark of its respective holders"),
             150, 3660, 6855, 195, face("Candara", 8.25, false), Qt::AlignLeft, false);

    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    setFocusPolicy(Qt::StrongFocus);
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    if (producesCharacter(event->key(), event->text()))
        Form_KeyPress(event->text().isEmpty() ? 0 : event->text().at(0).unicode());
    else
        QWidget::keyPressEvent(event);
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    // Only the frame itself: clicks on its labels and logo do nothing.
    if (watched == Frame1 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        Frame1->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        Frame1_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmSplash::Form_KeyPress(int) {
    emit openEditor();
    close();
}

void frmSplash::Frame1_Click() {
    close();
}
