#include "web_links.h"

namespace web_links {

void openWebPage(Shell& shell, MessageBox& messages, InputBox& inputs, const QString& page) {
    const QString url = address(page);
    shell.openUrl(url, [&messages, &inputs, url](int error) {
        messages.show(QStringLiteral("Could not locate web site!  Error ") + QString::number(error),
                      msgbox::OkOnly, QString());
        inputs.show(addressPrompt, QString(), url);
    });
}

} // namespace web_links
