// Import, Export and Append from Webpage: built with the transfer commands.

#include "app/form1.h"

void Form1::mnu_import_textfile_Click() {}
void Form1::mnu_import_java_script_Click() {}
void Form1::mnu_import_css_Click() {}
void Form1::mnu_import_vbscript_Click() {}
void Form1::mnu_export_textfile_Click() {}
void Form1::mnu_export_javascript_Click() {}
void Form1::mnu_export_css_Click() {}
void Form1::mnu_export_vbscript_Click() {}
void Form1::mnu_append_Click() {}
