#include "form2.h"

#include "license_file.h"
#include "platform/layout.h"
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

Form2::Form2(Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      m_platform(platform) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("License"));
    setFixedSize(layout::px(6255), layout::px(5775));

    Label1 = new QLabel(QStringLiteral("Quorvel Lumetta HTML Editor License Agreement"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(layout::rect(600, 240, 4695, 255));
    Label1->setFont(layout::dialogFont(12));
    layout::fitLabelCaptionCentred(*Label1);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(layout::rect(0, 720, 6255, 5055));
    Text1->setFont(layout::dialogFont());
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setUndoRedoEnabled(false);
    connect(Text1, &QPlainTextEdit::textChanged, this, &Form2::Text1_Change);

    Form_Load();
}

void Form2::Form_Load() {
    LicenseText = license_file::read(*m_platform.files, *m_platform.messages,
                                     license_file::path(m_platform.app.Path));
    Text1->update();
    showLicenseText();
}

void Form2::showLicenseText() {
    m_setting = true;
    Text1->setPlainText(LicenseText);
    m_setting = false;
    m_shown = Text1->toPlainText();
}

// Any edit is taken back at once by putting the whole text back, where the caret and the view
// were.
void Form2::Text1_Change() {
    if (m_setting || Text1->toPlainText() == m_shown)
        return;
    const int caret = Text1->textCursor().position();
    const int top = Text1->verticalScrollBar()->value();
    const int left = Text1->horizontalScrollBar()->value();
    showLicenseText();
    QTextCursor cursor = Text1->textCursor();
    cursor.setPosition(std::min(caret, int(m_shown.size())));
    Text1->setTextCursor(cursor);
    Text1->verticalScrollBar()->setValue(top);
    Text1->horizontalScrollBar()->setValue(left);
}
