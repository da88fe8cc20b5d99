// Import, Export and Append from Webpage: the document's own Open and Save procedures with
// other filters (and, for a web page, a line end in front of it).

#include "app/form1.h"
#include "document/document_commands.h"
#include "transfer_filters.h"

void Form1::mnu_import_textfile_Click() {
    document::appendFileFromDialog(*this, transfer::importTextFilter);
}

void Form1::mnu_import_java_script_Click() {
    document::appendFileFromDialog(*this, transfer::importJavaScriptFilter);
}

void Form1::mnu_import_css_Click() {
    document::appendFileFromDialog(*this, transfer::importCssFilter);
}

void Form1::mnu_import_vbscript_Click() {
    document::appendFileFromDialog(*this, transfer::importVbScriptFilter);
}

void Form1::mnu_export_textfile_Click() {
    document::saveTextThroughDialog(*this, transfer::exportTextFilter);
}

void Form1::mnu_export_javascript_Click() {
    document::saveTextThroughDialog(*this, transfer::exportJavaScriptFilter);
}

void Form1::mnu_export_css_Click() {
    document::saveTextThroughDialog(*this, transfer::exportCssFilter);
}

void Form1::mnu_export_vbscript_Click() {
    document::saveTextThroughDialog(*this, transfer::exportVbScriptFilter);
}

void Form1::mnu_append_Click() {
    document::appendFileFromDialog(*this, transfer::appendPageFilter,
                                   transfer::appendPageSeparator);
}
