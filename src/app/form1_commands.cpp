// The main window's menu handlers: each runs the command its feature exports, with the part of
// the editor that command needs.

#include "document/file_commands.h"
#include "edit/edit_commands.h"
#include "edit/frm_find.h"
#include "edit/frm_replace.h"
#include "edit/search_windows.h"
#include "form1.h"
#include "frm_doc_prop.h"
#include "info/info_commands.h"
#include "tools/appearance.h"
#include "tools/tools_commands.h"
#include "transfer/transfer_commands.h"
#include "transfer/transfer_filters.h"
#include "window_rules.h"

// ---- File

void Form1::mnunew_Click() {
    txtscript->setText(QString());
    m_document->setDocname(window_rules::untitled);
    setTitle(window_rules::newTitlePrefix);
}

void Form1::mnuopen_Click() {
    // The file's text is added after the document's, as one insertion.
    document::appendFileFromDialog(context(), document::documentFilter);
}

void Form1::openFile(const QString& path) {
    document::appendNamedFile(context(), document::documentFilter, path);
}

bool Form1::saveDocument() {
    if (!document::saveTextThroughDialog(context(), document::documentFilter))
        return false;
    m_document->setUnsavedText(false);
    return true;
}

void Form1::mnusave_Click() {
    saveDocument();
}

void Form1::mnu_save_as_Click() {
    saveDocument();
}

void Form1::mnu_import_textfile_Click() {
    transfer::importFragment(context(), transfer::importTextFilter);
}

void Form1::mnu_import_java_script_Click() {
    transfer::importFragment(context(), transfer::importJavaScriptFilter);
}

void Form1::mnu_import_css_Click() {
    transfer::importFragment(context(), transfer::importCssFilter);
}

void Form1::mnu_import_vbscript_Click() {
    transfer::importFragment(context(), transfer::importVbScriptFilter);
}

void Form1::mnu_export_textfile_Click() {
    transfer::exportDocument(context(), transfer::exportTextFilter);
}

void Form1::mnu_export_javascript_Click() {
    transfer::exportDocument(context(), transfer::exportJavaScriptFilter);
}

void Form1::mnu_export_css_Click() {
    transfer::exportDocument(context(), transfer::exportCssFilter);
}

void Form1::mnu_export_vbscript_Click() {
    transfer::exportDocument(context(), transfer::exportVbScriptFilter);
}

void Form1::mnu_append_Click() {
    transfer::appendWebPage(context());
}

void Form1::mnu_doc_prop_Click() {
    // A fresh dialog each time, shown modally.
    frm_doc_prop dialog(*this);
    dialog.exec();
}

void Form1::mnuexit_Click() {
    close();
}

// ---- Edit

void Form1::mnuundo_Click() {
    edit::undo(*txtscript);
}

void Form1::mnuredo_Click() {
    edit::redo(*txtscript);
}

void Form1::mnucut_Click() {
    edit::cut(*txtscript, *m_platform.clipboard);
}

void Form1::mnucopy_Click() {
    edit::copy(*txtscript, *m_platform.clipboard);
}

void Form1::mnupaste_Click() {
    edit::paste(*txtscript, *m_platform.clipboard);
}

void Form1::mnuselectall_Click() {
    edit::selectAll(*txtscript);
}

void Form1::mnu_delete_all_Click() {
    edit::deleteAll(*txtscript);
}

void Form1::mnu_delete_selected_Click() {
    edit::deleteSelected(*txtscript);
}

frm_find& Form1::findWindow() {
    return m_searchWindows->find();
}

frm_replace& Form1::replaceWindow() {
    return m_searchWindows->replace();
}

void Form1::mnufind_Click() {
    search_windows::presentForSearch(findWindow(), *findWindow().txtfindstr);
}

void Form1::mnu_replace_Click() {
    search_windows::presentForSearch(replaceWindow(), *replaceWindow().txt_find_str);
}

// ---- Tools and Customize

void Form1::mnu_script_debugger_Click() {
    tools::runScriptDebugger(context());
}

void Form1::mnu_html_color_code_dev_Click() {
    tools::runColorCodeDeveloper(context());
}

void Form1::mnu_html_font_lib_Click() {
    tools::runFontsLibrary(context());
}

void Form1::mnu_html_editor_backcolor_Click() {
    appearance::chooseBackColor(cmndlg, *txtscript);
}

void Form1::mnu_html_editor_forecolor_Click() {
    appearance::chooseForeColor(cmndlg, *txtscript);
}

void Form1::mnu_html_editor_font_Click() {
    appearance::chooseFontFace(cmndlg, *txtscript);
}

// ---- Help

void Form1::mnu_view_help_Click() {
    info::viewHelp();
}

void Form1::mnuwebsite_Click() {
    info::openWebsite(m_platform);
}

void Form1::mnu_online_Click() {
    info::openOnlineHelp(m_platform);
}

void Form1::mnulicense_Click() {
    info::showLicense(m_platform, this);
}

void Form1::mnuabout_Click() {
    info::showAbout(m_platform);
}
