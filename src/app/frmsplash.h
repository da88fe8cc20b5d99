#pragma once
// The splash window shown at start: a key that types a character opens the editor, a click
// on the frame ends the program.

#include <QWidget>

class QFrame;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    QFrame* Frame1 = nullptr;

signals:
    void openEditor();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_KeyPress(int keyAscii);
    void Frame1_Click();
};

// True for a key press that produces a character code: letters, digits, punctuation, Space,
// Enter, Escape, Backspace. Arrows, function keys and modifiers alone produce none.
bool producesCharacter(int key, const QString& text);
