#pragma once
// The Find and Replace windows of one main window: each is made on first use and kept while
// the main window lives, so its state (the last match found) outlives closing it. Also their
// messages, showing them, and handing the focus back.

#include <QString>
#include <memory>

struct EditorContext;
class frm_find;
class frm_replace;
class QLineEdit;
class QWidget;

class SearchWindows {
public:
    explicit SearchWindows(const EditorContext& editor);
    ~SearchWindows();

    frm_find& find();
    frm_replace& replace();
    // Shows the window, in front, with `what` in its search box: each window's button that
    // opens the other.
    void showFind(const QString& what);
    void showReplace(const QString& what);
    // The windows have no owner; they go with the document they work on.
    void closeAll();

private:
    const EditorContext& m_editor;
    std::unique_ptr<frm_find> m_find;
    std::unique_ptr<frm_replace> m_replace;
};

namespace search_windows {

inline const QString notFound = QStringLiteral("Searched Text Not found!!");
inline const QString completed = QStringLiteral("Completed Replacements!!!");

// Shows the window modeless, in front.
void present(QWidget& window);
// The same from the Edit menu: also when the window is already open, the focus goes to its
// search box with the text selected, so a new word typed replaces the old one.
void presentForSearch(QWidget& window, QLineEdit& searchBox);
// The main window becomes active with the keyboard focus in the document.
void focusDocument(const EditorContext& editor);
// An OK box titled with the application title; the focus goes to the document afterwards.
void tell(const EditorContext& editor, const QString& text);

} // namespace search_windows
