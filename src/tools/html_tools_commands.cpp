// The Tools menu's HTML tools and the Customize menu.

#include "app/form1.h"
#include "appearance.h"
#include "frm_html_color_code_developer.h"
#include "frm_html_fonts_library.h"
#include "tool_window.h"

void Form1::mnu_html_color_code_dev_Click() {
    // Each opening starts from the window's load state.
    frm_html_color_code_developer window(*this);
    runModal(window);
}

void Form1::mnu_html_font_lib_Click() {
    frm_html_fonts_library window(*this);
    runModal(window);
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
