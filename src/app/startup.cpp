#include "startup.h"

#include "form1.h"
#include <QDir>

namespace startup {

void openFiles(Form1& editor, const QStringList& files, const StartWindow& startWindow) {
    qsizetype next = 0;
    // A recovered text may already stand in the document: then every file goes elsewhere.
    if (!files.isEmpty() && editor.txtscript->bytes().isEmpty())
        editor.openFile(files[next++]);
    for (; next < files.size(); ++next) {
        const QString failure = startWindow(files[next]);
        if (failure.isEmpty())
            continue;
        editor.platform().messages->show(
            QStringLiteral("Could not open the file \"%1\" in a window of its own.\n%2")
                .arg(QDir::toNativeSeparators(files[next]), failure),
            msgbox::Critical, QString());
    }
}

} // namespace startup
