// Tools menu: built with the tool windows.

#include "app/form1.h"
#include "frm_script_debugger.h"

void Form1::mnu_script_debugger_Click() {
    // A fresh window each time: closing it discards the script, the errors and the host.
    frm_script_debugger window(*this);
    window.exec();
}
