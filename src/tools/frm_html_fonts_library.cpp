#include "frm_html_fonts_library.h"

#include "document/editor_context.h"
#include "platform/layout.h"
#include "platform/platform.h"
#include "send_text.h"
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

const QString frm_html_fonts_library::sampleText = QStringLiteral("ABC 123 {} , \" '");

frm_html_fonts_library::frm_html_fonts_library(const EditorContext& editor)
    : QWidget(nullptr, Qt::Window), m_editor(editor) {
    setObjectName(QStringLiteral("frm_html_fonts_library"));
    setWindowTitle(QStringLiteral("HTML Fonts Library"));
    setFont(layout::dialogFont());
    resize(layout::px(5205), layout::px(3360));

    Label1 = new QLabel(QStringLiteral("Available Fonts:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(layout::rect(240, 240, 1935, 255));

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSortingEnabled(false);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setGeometry(layout::rect(240, 600, 2415, 2595));
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { List1_Click(); });

    Frame1 = new QGroupBox(QStringLiteral("Sample"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(layout::rect(2760, 2280, 2415, 855));

    Label2 = new QLabel(sampleText, Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setFont(layout::dialogFont(9));
    Label2->setGeometry(layout::rect(120, 240, 2055, 495));
    layout::keepInsideFrame(*Label2, *Frame1);

    Command1 = new QPushButton(QStringLiteral("Send to HTML Editor"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    Command1->setGeometry(layout::rect(2880, 600, 2175, 375));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    setTabOrder(List1, Command1);
    Form_Load();
}

void frm_html_fonts_library::Form_Load() {
    // In the platform's order, duplicates and all; nothing selected.
    for (const QString& name : m_editor.platform.screenFonts->families())
        List1->addItem(name);
}

QString frm_html_fonts_library::listText() const {
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    return selected.isEmpty() ? QString() : selected.constFirst()->text();
}

void frm_html_fonts_library::List1_Click() {
    const QString name = listText();
    if (name.isEmpty())
        return;
    // Only the face changes; size, weight and style stay.
    QFont sample = Label2->font();
    sample.setFamily(name);
    Label2->setFont(sample);
}

void frm_html_fonts_library::Command1_Click() {
    tools::sendText(m_editor, listText());
}
