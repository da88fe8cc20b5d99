#include "frm_doc_prop.h"

#include "form1.h"
#include "platform/layout.h"
#include "platform/line_box.h"
#include "window_rules.h"
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}
} // namespace

frm_doc_prop::frm_doc_prop(Form1& form)
    // A title and a close button only: no minimize or maximize button, no resizing.
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      m_form(form) {
    setObjectName(QStringLiteral("frm_doc_prop"));
    setWindowTitle(QStringLiteral("Document Properties"));
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFont(layout::dialogFont());
    setFixedSize(layout::px(5175), layout::px(1635));

    // Made in tab order, so each control also stacks above the one before it.
    Label1 = new QLabel(QStringLiteral("Document Name:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout::place(*Label1, 240, 240, 1575, 255);
    txtdocname = new QLineEdit(this);
    line_box::takeAnyLength(*txtdocname);
    txtdocname->setObjectName(QStringLiteral("txtdocname"));
    layout::place(*txtdocname, 1800, 240, 3255, 285);
    Label2 = new QLabel(QStringLiteral("Location:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    layout::place(*Label2, 240, 720, 1095, 255);
    txtdocloc = new QLineEdit(this);
    line_box::takeAnyLength(*txtdocloc);
    txtdocloc->setObjectName(QStringLiteral("txtdocloc"));
    txtdocloc->setEnabled(false);
    layout::place(*txtdocloc, 1080, 720, 3135, 285);
    Command1 = makeButton(this, QStringLiteral("Command1"), QStringLiteral("Browse"));
    layout::place(*Command1, 4320, 720, 735, 255);
    Command2 = makeButton(this, QStringLiteral("Command2"), QStringLiteral("OK"));
    layout::place(*Command2, 3960, 1200, 1095, 375);

    setTabOrder(txtdocname, Command1);
    setTabOrder(Command1, Command2);
    connect(Command1, &QPushButton::clicked, this, &frm_doc_prop::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_doc_prop::Command2_Click);

    Form_Load();
    txtdocname->setFocus();
}

void frm_doc_prop::Form_Load() {
    txtdocname->setText(m_form.document().docname());
    txtdocloc->setText(m_form.document().docloc());
}

void frm_doc_prop::Command1_Click() {
    m_form.mnusave_Click();
}

void frm_doc_prop::Command2_Click() {
    m_form.document().setDocname(txtdocname->text());
    m_form.document().setDocloc(txtdocloc->text());
    m_form.setTitle(window_rules::titlePrefix);
    accept();
}

void frm_doc_prop::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
