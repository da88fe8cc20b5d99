// Document Properties: a fresh dialog each time, shown modally.

#include "form1.h"
#include "frm_doc_prop.h"

void Form1::mnu_doc_prop_Click() {
    frm_doc_prop dialog(*this);
    dialog.exec();
}
