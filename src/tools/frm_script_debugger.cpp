#include "frm_script_debugger.h"

#include "document/document.h"
#include "document/file_commands.h"
#include "platform/layout.h"
#include "platform/platform.h"
#include "platform/textbox.h"
#include "script_debugger_files.h"
#include "script_run_guard.h"
#include "send_text.h"
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace script_debugger {

QString languageFor(bool jscriptSelected) {
    return jscriptSelected ? QStringLiteral("Javascript") : QStringLiteral("VBScript");
}

QString extensionFor(bool jscriptSelected) {
    return jscriptSelected ? QStringLiteral("js") : QStringLiteral("vbs");
}

QString keepWaitingQuestion(int elapsedMs) {
    return QStringLiteral("The script has been running for %1 seconds.\n\n"
                          "Yes: keep waiting for it to finish.\nNo: stop the script.")
        .arg(QString::number(elapsedMs / 1000.0, 'f', 1));
}

} // namespace script_debugger

namespace {
template <typename W> W* place(W* widget, const char* name, const QRect& where) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(where);
    return widget;
}
} // namespace

frm_script_debugger::frm_script_debugger(const EditorContext& editor)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_editor(editor) {
    setObjectName(QStringLiteral("frm_script_debugger"));
    setWindowTitle(QStringLiteral("Script Debugger"));
    buildControls();
    Form_Load();
}

frm_script_debugger::~frm_script_debugger() = default;

void frm_script_debugger::buildControls() {
    setFont(layout::dialogFont());
    setFixedSize(layout::rect(0, 0, 7905, 5730).size());

    se = place(new TextBox(this), "se", layout::rect(0, 0, 5535, 5655));
    se->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    se->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    se->SendScintilla(TextBox::SCI_SETHSCROLLBAR, 0L);
    se->SendScintilla(TextBox::SCI_SETVSCROLLBAR, 0L);
    // A multi-line box without a horizontal scroll bar wraps its lines at its width; the caret
    // and the wheel still scroll it up and down.
    se->SendScintilla(TextBox::SCI_SETWRAPMODE, TextBox::SC_WRAP_WORD);
    se->setFontName(QStringLiteral("Consolas"));
    se->setFontSize(9.75);
    se->setFontWeight(700);
    se->setBackColor(0x00000000u);
    se->setForeColor(0x80000005u);
    // A plain text box of its own: the editing keys work here, and Tab moves to the next
    // control as in any dialog (Ctrl+Tab types a tab).
    se->setKeySet(textbox_keys::Set::WithEditing);
    se->installEventFilter(this);

    Frame1 = place(new QGroupBox(QStringLiteral("Script Type"), this), "Frame1",
                   layout::rect(5640, 120, 2175, 1335));
    jscript = place(new QRadioButton(QStringLiteral("Javascript"), Frame1), "jscript",
                    layout::rect(480, 360, 1455, 255));
    vbscript = place(new QRadioButton(QStringLiteral("VBScript"), Frame1), "vbscript",
                     layout::rect(480, 840, 975, 255));
    cmd_run = place(new QPushButton(QStringLiteral("Run"), this), "cmd_run",
                    layout::rect(5640, 1560, 2175, 375));
    Frame2 = place(new QGroupBox(QStringLiteral("Script"), this), "Frame2",
                   layout::rect(5640, 2040, 2175, 1935));
    cmd_load_script = place(new QPushButton(QStringLiteral("Load Script"), Frame2),
                            "cmd_load_script", layout::rect(120, 360, 1935, 375));
    cmd_save_script = place(new QPushButton(QStringLiteral("Save Script"), Frame2),
                            "cmd_save_script", layout::rect(120, 840, 1935, 375));
    cmd_send_to_editor = place(new QPushButton(QStringLiteral("Send to HTML Editor"), Frame2),
                               "cmd_send_to_editor", layout::rect(120, 1320, 1935, 375));
    List1 = place(new QListWidget(this), "List1", layout::rect(5640, 4080, 2175, 1620));
    List1->setSortingEnabled(false);

    for (QPushButton* button : {cmd_run, cmd_load_script, cmd_save_script, cmd_send_to_editor})
        button->setAutoDefault(false);
    QWidget::setTabOrder(se, jscript);
    QWidget::setTabOrder(jscript, vbscript);
    QWidget::setTabOrder(vbscript, cmd_run);
    QWidget::setTabOrder(cmd_run, cmd_load_script);
    QWidget::setTabOrder(cmd_load_script, cmd_save_script);
    QWidget::setTabOrder(cmd_save_script, cmd_send_to_editor);
    QWidget::setTabOrder(cmd_send_to_editor, List1);

    connect(jscript, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            jscript_Click();
    });
    connect(vbscript, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            vbscript_Click();
    });
    connect(cmd_run, &QPushButton::clicked, this, &frm_script_debugger::cmd_run_Click);
    connect(cmd_load_script, &QPushButton::clicked, this,
            &frm_script_debugger::cmd_load_script_Click);
    connect(cmd_save_script, &QPushButton::clicked, this,
            &frm_script_debugger::cmd_save_script_Click);
    connect(cmd_send_to_editor, &QPushButton::clicked, this,
            &frm_script_debugger::cmd_send_to_editor_Click);

    Platform& platform = m_editor.platform;
    document::showRefusals(*se, *platform.messages);
    ScriptUi ui;
    ui.msgBox = [&platform](const QString& prompt, int style, const QString& title) {
        BoxCursor cursor;
        return platform.messages->show(prompt, style, title);
    };
    ui.inputBox = [&platform](const QString& prompt, const QString& title,
                              const QString& defaultText) {
        BoxCursor cursor;
        return platform.inputs->show(prompt, title, defaultText);
    };
    ui.keepWaiting = [&platform](int elapsedMs) {
        BoxCursor cursor;
        return platform.messages->show(script_debugger::keepWaitingQuestion(elapsedMs),
                                       script_debugger::keepWaitingStyle,
                                       script_debugger::keepWaitingTitle) == msgbox::Yes;
    };
    sc.setUi(std::move(ui));
    sc.setLanguage(QStringLiteral("VBScript"));
    sc.setTimeout(10000);
}

void frm_script_debugger::Form_Load() {
    vbscript->setChecked(true);
    sc.setAllowUI(true);
    se->setFocus();
}

void frm_script_debugger::languageRule() {
    sc.setLanguage(script_debugger::languageFor(jscript->isChecked()));
    // The two option buttons are one tab stop, the selected one; arrows move between them.
    jscript->setFocusPolicy(jscript->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    vbscript->setFocusPolicy(vbscript->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void frm_script_debugger::jscript_Click() {
    languageRule();
}

void frm_script_debugger::vbscript_Click() {
    languageRule();
}

void frm_script_debugger::cmd_run_Click() {
    if (sc.isRunning())
        return;
    {
        ScriptRunGuard guard(*this, [this] { sc.stopNow(); });
        sc.AddCode(se->Text());
    }
    const QString description = sc.Error().Description;
    if (!description.isEmpty()) {
        List1->addItem(description);
        // The list is narrow: the whole description shows on hovering.
        List1->item(List1->count() - 1)->setToolTip(description);
        List1->scrollToBottom();
    }
    // The close box was used while the script ran: it stopped the script, now the window goes.
    if (m_closeAfterRun) {
        m_closeAfterRun = false;
        close();
    }
}

void frm_script_debugger::cmd_load_script_Click() {
    const auto file = document::readThroughDialog(m_editor, script_debugger::loadFilter);
    if (file)
        script_debugger::appendScript(*se, *file, m_scriptEncoding);
}

void frm_script_debugger::cmd_save_script_Click() {
    // A name carried over from another type of file is proposed with the selected language's
    // extension. The line end is part of the script's bytes: in UTF-16 it takes two bytes a
    // character.
    document::saveThroughDialog(
        m_editor, script_debugger::saveFilter,
        [this] { return script_debugger::scriptFileBytes(*se, m_scriptEncoding); }, {},
        script_debugger::extensionFor(jscript->isChecked()));
}

void frm_script_debugger::cmd_send_to_editor_Click() {
    // The script's characters, whatever the mode of either box.
    tools::sendText(m_editor, QString::fromLatin1(text_file::lineEnd) + se->Text());
}

QStringList frm_script_debugger::errors() const {
    QStringList items;
    for (int i = 0; i < List1->count(); ++i)
        items << List1->item(i)->text();
    return items;
}

void frm_script_debugger::closeEvent(QCloseEvent* event) {
    // The close box stops a running script at once; the window closes when its run has ended.
    if (sc.isRunning()) {
        sc.stopNow();
        m_closeAfterRun = !m_closing;
        event->ignore();
        return;
    }
    // Objects the scripts left alive end while the window still stands, so the boxes of their
    // Class_Terminate have a window and the time limit and its question apply to them.
    m_closing = true;
    {
        ScriptRunGuard guard(*this, [this] { sc.stopNow(); });
        sc.shutdown();
    }
    m_closing = false;
    QDialog::closeEvent(event);
}

void frm_script_debugger::keyPressEvent(QKeyEvent* event) {
    // Only the close box closes this window.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frm_script_debugger::eventFilter(QObject* watched, QEvent* event) {
    if (watched == se && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const auto mods = key->modifiers() & ~Qt::ShiftModifier;
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            mods == Qt::NoModifier) {
            focusNextPrevChild(key->key() == Qt::Key_Tab &&
                               !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
