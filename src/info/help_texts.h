#pragma once
// The help window's fixed texts. Text boxes end in CR LF, and their line breaks are CR LF.

#include <QString>

namespace help_texts {

inline const QString caption = QStringLiteral("Quorvel HTML Editor 3.0 Help");
inline const QString label1 = QStringLiteral("Help");
inline const QString label2 = QStringLiteral("Quorvel HTML Vantry 3.0");
inline const QString contactAddress = QStringLiteral("suggestions@quorvel.example");
inline const QString label3 =
    QStringLiteral(
        "We are lookign foreward for your Suggetions and Experiences. Feel free to mail ") +
    contactAddress + QStringLiteral(" to presents us with you valuable suggetions!!");

// Text1 to Text8, in order.
inline const QString texts[8] = {
    QStringLiteral("Qorvel Presents you a Powerful HTML Editor, Quorvel HTML Editor and the "
                   "version is 3.0.\r\n"),
    QStringLiteral("The Interface is very simple. So simple that you wouldn't need much knowledge "
                   "on Tools, capabilities, that you can use. More like, you can choose all of "
                   "them from the menustrip.\r\n"),
    QStringLiteral("The Editing works are similar to Notepad. Ctrl+Z undoes a single time, Ctrl+Y "
                   "Redoes, Ctrl+X, Ctrl+C, Ctrl+V are used for Cut, Copy and Paste Repectively. "
                   "You can select all text in the Editor, Delete Selected and Delete All!\r\n"),
    QStringLiteral("We also provide you with the functions like-Find and Replace.\r\n"),
    QStringLiteral("We also empower you with another 3 Tools.\r\n"),
    QStringLiteral("->HTML Color Code Developer-for making \r\nHexadecimal Color Codes for HTML "
                   "Language \r\nrather that RGB Color.\r\n"),
    QStringLiteral("->Scripts Debugger-For debugging(Running) \r\nJavaScript and VBScript.\r\n"),
    QStringLiteral("->HTML Font Library-For Selecting the Available fonts from your system.\r\n"),
};

} // namespace help_texts
