#include "inputbox.h"

#include <QApplication>
#include <QInputDialog>

std::optional<QString> QtInputBox::show(const QString& prompt, const QString& title,
                                        const QString& defaultText) {
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? m_appTitle : title);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}
