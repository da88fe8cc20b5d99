#pragma once
// The Script Debugger: a modal window where VBScript or JScript is written or loaded, run in
// the script host with its errors listed, saved to a file and sent to the end of the document.
// Closing it discards everything, the host and what it was given included. While a script runs,
// Escape and the close box stop it at once.

#include "document/text_model.h"
#include "scripthost/script_file.h"
#include "scripthost/scriptcontrol.h"
#include <QDialog>

struct EditorContext;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class TextBox;

namespace script_debugger {
inline const QString loadFilter =
    QStringLiteral("Java Script Files (*.js)|*.js|VBScript Files (*.vbs)|*.vbs|");
inline const QString saveFilter = QStringLiteral(
    "JavaScript Files (*.js)|*.js|VBScript Files (*.vbs)|*.vbs|All Files (*.*)|*.*|");

// The host language for the selected option button.
QString languageFor(bool jscriptSelected);
// The file extension of that language's scripts.
QString extensionFor(bool jscriptSelected);
// The question asked when a script runs longer than the time limit: Yes keeps waiting.
QString keepWaitingQuestion(int elapsedMs);
inline const QString keepWaitingTitle = QStringLiteral("Script still running");
// Yes and No with the question icon; No, which stops the script, is the default button.
constexpr int keepWaitingStyle = 0x4 | 0x20 | 0x100;
} // namespace script_debugger

class frm_script_debugger : public QDialog {
    Q_OBJECT
public:
    explicit frm_script_debugger(const EditorContext& editor);
    ~frm_script_debugger() override;

    TextBox* se = nullptr;
    // The script the box `se` shows.
    TextModel& script() { return m_script; }
    QGroupBox* Frame1 = nullptr;
    QRadioButton* jscript = nullptr;
    QRadioButton* vbscript = nullptr;
    QPushButton* cmd_run = nullptr;
    QGroupBox* Frame2 = nullptr;
    QPushButton* cmd_load_script = nullptr;
    QPushButton* cmd_save_script = nullptr;
    QPushButton* cmd_send_to_editor = nullptr;
    QListWidget* List1 = nullptr;
    ScriptControl sc;

    void jscript_Click();
    void vbscript_Click();
    void cmd_run_Click();
    void cmd_load_script_Click();
    void cmd_save_script_Click();
    void cmd_send_to_editor_Click();

    // The error list, oldest first.
    QStringList errors() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void buildControls();
    void languageRule();

    const EditorContext& m_editor;
    bool m_closeAfterRun = false;
    bool m_closing = false;
    // The encoding of the script loaded into the empty box, kept when it is saved.
    TextModel m_script;
    script_file::Encoding m_scriptEncoding = script_file::Encoding::Utf8;
};
