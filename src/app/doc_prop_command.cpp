// Document Properties: built with its dialog.

#include "app/form1.h"

void Form1::mnu_doc_prop_Click() {}
