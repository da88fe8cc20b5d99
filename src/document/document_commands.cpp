// Open, Save and Save As of the main window, and the procedures they share with the transfer
// commands.

#include "document_commands.h"

#include "app/form1.h"

namespace document {

FileServices servicesOf(Form1& form) {
    return {form.cmndlg, *form.platform().messages, *form.platform().files};
}

bool appendFileFromDialog(Form1& form, const QString& filter, QByteArrayView separator) {
    return appendThroughDialog(servicesOf(form), filter, *form.txtscript, separator);
}

bool saveTextThroughDialog(Form1& form, const QString& filter) {
    return saveThroughDialog(servicesOf(form), filter, [&form] { return form.txtscript->bytes(); });
}

} // namespace document

void Form1::mnuopen_Click() {
    // The file's text is added after the document's, as one insertion.
    document::appendFileFromDialog(*this, document::documentFilter);
}

void Form1::openFiles(const QStringList& paths) {
    const document::FileServices services = document::servicesOf(*this);
    for (const QString& path : paths) {
        cmndlg.Filter = document::documentFilter;
        cmndlg.FileName = path;
        document::appendFile(services, path, *txtscript);
    }
}

bool Form1::saveDocument() {
    return document::saveTextThroughDialog(*this, document::documentFilter);
}

void Form1::mnusave_Click() {
    saveDocument();
}

void Form1::mnu_save_as_Click() {
    saveDocument();
}
