#pragma once
// The main window: one text box holding the whole document, the shared common dialog, the
// menu tree, the document state and the close question.

#include "document/document.h"
#include "document/editor_context.h"
#include "platform/commondialog.h"
#include "platform/platform.h"
#include "platform/textbox.h"
#include "platform/vbtypes.h"
#include <QMainWindow>
#include <memory>

class QAction;
class SearchWindows;
class frm_find;
class frm_replace;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(Platform& platform, QWidget* parent = nullptr);
    ~Form1() override;

    Platform& platform() { return m_platform; }
    QAction* menuItem(const QString& name) const;

    // The document: its text box, its name, location and modified state.
    TextBox* txtscript = nullptr;
    CommonDialog cmndlg;
    Document& document() { return *m_document; }
    const Document& document() const { return *m_document; }
    VbBool modified() const { return m_document->docmodified(); }
    void setTitle(const QString& prefix);
    // What the menus' commands and the tool windows may use of this window.
    const EditorContext& context() const { return *m_context; }

    // File menu.
    void mnunew_Click();
    void mnuopen_Click();
    void mnusave_Click();
    void mnu_save_as_Click();
    void mnu_import_textfile_Click();
    void mnu_import_java_script_Click();
    void mnu_import_css_Click();
    void mnu_import_vbscript_Click();
    void mnu_export_textfile_Click();
    void mnu_export_javascript_Click();
    void mnu_export_css_Click();
    void mnu_export_vbscript_Click();
    void mnu_append_Click();
    void mnu_doc_prop_Click();
    void mnuexit_Click();
    // Edit menu.
    void mnuundo_Click();
    void mnuredo_Click();
    void mnucut_Click();
    void mnucopy_Click();
    void mnupaste_Click();
    void mnuselectall_Click();
    void mnu_delete_all_Click();
    void mnu_delete_selected_Click();
    void mnufind_Click();
    void mnu_replace_Click();
    // Tools menu.
    void mnu_script_debugger_Click();
    void mnu_html_color_code_dev_Click();
    void mnu_html_font_lib_Click();
    // Customize menu.
    void mnu_html_editor_backcolor_Click();
    void mnu_html_editor_forecolor_Click();
    void mnu_html_editor_font_Click();
    // Help menu.
    void mnu_view_help_Click();
    void mnuwebsite_Click();
    void mnu_online_Click();
    void mnulicense_Click();
    void mnuabout_Click();

    // A file named on the command line: added to the document as Open adds the file it chose,
    // and the common dialog is left holding its name, so Save proposes it.
    void openFile(const QString& path);

    // The Save command; true when the document was written to a file.
    bool saveDocument();

    // The session is ending (logout, shutdown): the close question, asked while the session
    // manager waits when `mayAsk`. False when the user cancelled the session's end. An answer
    // given here is not asked again when the window then closes, unless the text changes.
    bool commitData(bool mayAsk);

    // The Find and Replace windows: made on first use and kept while the window lives.
    frm_find& findWindow();
    frm_replace& replaceWindow();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload(bool& cancel);
    void txtscript_Change();
    void buildMenus();

    Platform& m_platform;
    // The close question was answered for the session's end and the text has not changed since.
    bool m_closeSettled = false;
    std::unique_ptr<Document> m_document;
    std::unique_ptr<EditorContext> m_context;
    std::unique_ptr<SearchWindows> m_searchWindows;
};
