#pragma once
// The HTML Fonts Library: lists the screen fonts, shows a sample in the font clicked, and
// appends the selected font's bare name to the end of the document.

#include <QWidget>

struct EditorContext;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

class frm_html_fonts_library : public QWidget {
    Q_OBJECT
public:
    explicit frm_html_fonts_library(const EditorContext& editor);

    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;

    // The sample text: 16 characters, quotation mark and apostrophe included.
    static const QString sampleText;

private:
    void Form_Load();
    void List1_Click();
    void Command1_Click();
    // The selected item's text; empty when nothing is selected.
    QString listText() const;

    const EditorContext& m_editor;
};
