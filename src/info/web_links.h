#pragma once
// The product's web site and the Help menu commands that open its pages.

#include "platform/inputbox.h"
#include "platform/messagebox.h"
#include "platform/shell.h"
#include <QString>

namespace web_links {

// The product's site; every page address starts with it.
inline const QString site = QStringLiteral("http://www.quorvel.example");
inline const QString websitePage = QStringLiteral("/htmlvantry.html");
inline const QString helpAndSupportPage = QStringLiteral("/help_and_support.html");

inline QString address(const QString& page) {
    return site + page;
}

// Hands the page's address to the browser. When no browser could open it, the error number is
// reported (also when the opener gives up after the command has ended), and then the address
// is shown in a box that lets the user select and copy it, to open the page by hand.
void openWebPage(Shell& shell, MessageBox& messages, InputBox& inputs, const QString& page);

inline const QString addressPrompt =
    QStringLiteral("The page's address, to open in a web browser by hand:");

} // namespace web_links
