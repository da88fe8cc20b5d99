// Edit menu commands of the main window: built with the Edit menu.

#include "app/form1.h"

void Form1::mnuundo_Click() {}
void Form1::mnuredo_Click() {}
void Form1::mnucut_Click() {}
void Form1::mnucopy_Click() {}
void Form1::mnupaste_Click() {}
void Form1::mnuselectall_Click() {}
void Form1::mnu_delete_all_Click() {}
void Form1::mnu_delete_selected_Click() {}
void Form1::mnufind_Click() {}
void Form1::mnu_replace_Click() {}
