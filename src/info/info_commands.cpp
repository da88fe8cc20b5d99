// Help menu: built with the help windows.

#include "app/form1.h"

void Form1::mnu_view_help_Click() {}
void Form1::mnuwebsite_Click() {}
void Form1::mnu_online_Click() {}
void Form1::mnulicense_Click() {}
void Form1::mnuabout_Click() {}
