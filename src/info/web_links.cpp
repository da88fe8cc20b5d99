#include "web_links.h"

namespace web_links {

void openWebPage(Shell& shell, MessageBox& messages, const QString& page) {
    const int error = shell.openUrl(address(page));
    if (error != 0)
        messages.show(QStringLiteral("Could not locate web site!  Error ") + QString::number(error),
                      msgbox::OkOnly, QString());
}

} // namespace web_links
