#pragma once
// What the Find and Replace windows share: a modeless tool window of labels, text boxes and
// buttons placed in twips; Escape and the close box close it and empty its boxes; and the
// search that selects what it finds in the document.

#include <QWidget>

struct EditorContext;
class SearchWindows;
class QLabel;
class QLineEdit;
class QPushButton;

class SearchWindow : public QWidget {
    Q_OBJECT
public:
    // 1-based UTF-16 position of the last match this window found (Replace: replaced); 0
    // before the first. It outlives closing the window.
    qint64 LastFoundPos = 0;

protected:
    SearchWindow(const EditorContext& editor, SearchWindows& windows, const char* name,
                 const QString& caption, int widthTwips, int heightTwips);

    // Controls in the order the Tab key visits them, placed in twips. The first text box is the
    // search box: it has the caret when the window opens again.
    QLabel* addLabel(const char* name, const QString& text, int left, int top, int width,
                     int height);
    QLineEdit* addTextBox(const char* name, int left, int top, int width, int height);
    QPushButton* addButton(const char* name, const QString& caption, int left, int top, int width,
                           int height);

    // Finds `what` from the 1-based position `start` and selects it in the document, which
    // gets the focus; when it is not there, says so and returns false.
    bool findAndSelect(const QString& what, qint64 start);

    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window, as its close box does.
    void keyPressEvent(QKeyEvent* event) override;

    const EditorContext& m_editor;
    SearchWindows& m_windows;

private:
    QList<QLineEdit*> m_textBoxes;
};
