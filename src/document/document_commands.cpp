// Open, Save and Save As of the main window.

#include "app/form1.h"
#include "file_commands.h"

namespace {
document::FileServices servicesOf(Form1& form) {
    return {form.cmndlg, *form.platform().messages, *form.platform().files};
}
} // namespace

void Form1::mnuopen_Click() {
    // The file's text is added after the document's, as one insertion.
    const auto data = document::readThroughDialog(servicesOf(*this), document::documentFilter);
    if (!data)
        return;
    txtscript->appendBytes(*data);
    txtscript->Refresh();
}

bool Form1::saveDocument() {
    return document::saveThroughDialog(servicesOf(*this), document::documentFilter,
                                       [this] { return txtscript->bytes(); });
}

void Form1::mnusave_Click() {
    saveDocument();
}

void Form1::mnu_save_as_Click() {
    saveDocument();
}
