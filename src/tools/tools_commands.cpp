// Tools and Customize menus: built with the tool windows.

#include "app/form1.h"

void Form1::mnu_script_debugger_Click() {}
void Form1::mnu_html_color_code_dev_Click() {}
void Form1::mnu_html_font_lib_Click() {}
void Form1::mnu_html_editor_backcolor_Click() {}
void Form1::mnu_html_editor_forecolor_Click() {}
void Form1::mnu_html_editor_font_Click() {}
