#include "inputbox.h"

#include "line_box.h"
#include "messagebox.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

std::optional<QString> QtInputBox::show(const QString& prompt, const QString& title,
                                        const QString& defaultText) {
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? m_appTitle : title);
    box.setLabelText(plainBoxText(prompt));
    // The prompt is plain text, as in every box (the dialog's label would guess markup).
    if (auto* label = box.findChild<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    // A script's default text is kept whole, as what the user types or pastes is. The dialog
    // makes its box when it is first given a text.
    box.setTextValue(QString());
    if (auto* edit = box.findChild<QLineEdit*>())
        line_box::takeAnyLength(*edit);
    box.setTextValue(defaultText);
    // A fixed size tells the window manager it is a dialog that is not resized or maximised.
    // The dialog builds its layout when first asked for its size.
    box.sizeHint();
    if (QLayout* layout = box.layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}
