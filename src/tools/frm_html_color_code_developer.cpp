#include "frm_html_color_code_developer.h"

#include "color_code.h"
#include "document/editor_context.h"
#include "platform/layout.h"
#include "platform/platform.h"
#include "send_text.h"
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {
// A substitute face can be wider than the one the layout was made for: condense the caption
// just enough to end before `limit`, the next control's left edge.
void keepCaptionClear(QLabel* label, int limit) {
    const int room = limit - label->x();
    QFont font = label->font();
    for (int stretch = 100; stretch >= 80; stretch -= 2) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(label->text()) < room)
            break;
    }
    if (font.stretch() != 100)
        label->setFont(font);
}
} // namespace

frm_html_color_code_developer::frm_html_color_code_developer(const EditorContext& editor)
    : QWidget(nullptr, Qt::Window), CommonDialog1(*editor.platform.dialogs), m_editor(editor) {
    setObjectName(QStringLiteral("frm_html_color_code_developer"));
    setWindowTitle(QStringLiteral("HTML Color Code Developer"));
    setFont(layout::dialogFont());
    resize(layout::px(4320), layout::px(1470));

    Label4 = new QLabel(QStringLiteral("HTML Color:"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label4->setGeometry(layout::rect(1200, 360, 1335, 255));

    Text4 = new QLineEdit(this);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->setGeometry(layout::rect(2160, 360, 1935, 285));
    keepCaptionClear(Label4, Text4->x());

    Command2 = new QPushButton(QStringLiteral("Send to HTML Editor"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);
    Command2->setGeometry(layout::rect(120, 960, 3975, 375));
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // A picture box with no picture: a sunken, empty area that only reacts to clicks.
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Picture1->setGeometry(layout::rect(120, 120, 975, 735));
    Picture1->setCursor(Qt::PointingHandCursor);
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture1->installEventFilter(this);

    setTabOrder(Text4, Command2);
    setTabOrder(Command2, Picture1);
    Form_Load();
}

bool frm_html_color_code_developer::eventFilter(QObject* watched, QEvent* event) {
    // A click is a left-button release over the picture that was pressed there.
    if (watched == Picture1 && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            Picture1->rect().contains(mouse->position().toPoint())) {
            Picture1_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frm_html_color_code_developer::Form_Load() {
    CommonDialog1.CancelError = VbTrue;
}

void frm_html_color_code_developer::Picture1_Click() {
    // Cancel ends the pick: the code stays as it was.
    if (!CommonDialog1.ShowColor())
        return;
    Text4->setText(color_code::htmlColorCode(qint32(CommonDialog1.Color)));
}

void frm_html_color_code_developer::Command2_Click() {
    tools::sendText(m_editor, Text4->text());
}
