/*
 * Base of the Find and Replace windows: a parentless tool window whose controls are placed in
 * twips, whose text boxes are kept in creation order, and whose search maps a 1-based UTF-16 match
 * from search::findInText onto the document's 0-based TextBox selection. Closing empties every
 * text box and returns the caret to the first.
 */
#include "search_window.h"

#include "document/document.h"
#include "document/editor_context.h"
#include "platform/layout.h"
#include "platform/line_box.h"
#include "platform/textbox.h"
#include "search_rule.h"
#include "search_windows.h"
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SearchWindow::SearchWindow(const EditorContext& editor, SearchWindows& windows, const char* name,
                           const QString& caption, int widthTwips, int heightTwips)
    : QWidget(nullptr), m_editor(editor), m_windows(windows) {
    setObjectName(QLatin1String(name));
    layout::setUpToolWindow(*this, caption, widthTwips, heightTwips);
}

QLabel* SearchWindow::addLabel(const char* name, const QString& text, int left, int top, int width,
                               int height) {
    auto* label = new QLabel(text, this);
    layout::placeLabel(*label, left, top, width, height);
    label->setObjectName(QLatin1String(name));
    return label;
}

QLineEdit* SearchWindow::addTextBox(const char* name, int left, int top, int width, int height) {
    auto* box = new QLineEdit(this);
    line_box::takeAnyLength(*box);
    layout::place(*box, left, top, width, height);
    box->setObjectName(QLatin1String(name));
    // The first box added is the one closeEvent gives the caret to.
    m_textBoxes << box;
    return box;
}

QPushButton* SearchWindow::addButton(const char* name, const QString& caption, int left, int top,
                                     int width, int height) {
    auto* button = new QPushButton(caption, this);
    layout::place(*button, left, top, width, height);
    button->setObjectName(QLatin1String(name));
    return button;
}

bool SearchWindow::findAndSelect(const QString& what, qint64 start) {
    const qint64 at = search::findInText(m_editor.document.text(), what, start);
    // findInText returns 0 for no match, for an empty document and for a start past the end.
    if (at < 1) {
        search_windows::tell(m_editor, search_windows::notFound);
        return false;
    }
    // Set only on success, so after a miss Find Next still starts just after the previous match.
    LastFoundPos = at;
    TextBox& box = m_editor.document.txtscript();
    // A match at position 5 selects from offset 4, for as many UTF-16 units as the search text
    // has, since matches are exact.
    box.setSelStart(at - 1);
    box.setSelLength(what.size());
    search_windows::focusDocument(m_editor);
    return true;
}

void SearchWindow::closeEvent(QCloseEvent* event) {
    // Opened again, the window starts with its texts empty; LastFoundPos stays.
    for (QLineEdit* box : m_textBoxes)
        box->clear();
    // ... and with the caret in the search box, whichever button had the focus.
    if (!m_textBoxes.isEmpty())
        m_textBoxes.first()->setFocus();
    QWidget::closeEvent(event);
}

void SearchWindow::keyPressEvent(QKeyEvent* event) {
    // Escape with any modifier goes on to the normal handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
