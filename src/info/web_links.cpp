#include "web_links.h"

namespace web_links {

void openWebPage(Shell& shell, MessageBox& messages, InputBox& inputs, const QString& page) {
    const int error = shell.openUrl(address(page));
    if (error == 0)
        return;
    messages.show(QStringLiteral("Could not locate web site!  Error ") + QString::number(error),
                  msgbox::OkOnly, QString());
    inputs.show(addressPrompt, QString(), address(page));
}

} // namespace web_links
