// Tools menu: built with the tool windows.

#include "app/form1.h"

void Form1::mnu_script_debugger_Click() {}
