#pragma once
// The licence agreement viewer: the licence file's text, which the user can select and copy
// but not change. Modeless; each opening after a close reads the file again.

#include "platform/platform.h"
#include <QWidget>

class QLabel;
class QPlainTextEdit;

class Form2 : public QWidget {
    Q_OBJECT
public:
    // Loads the window: reads the licence file from the program's folder.
    explicit Form2(Platform& platform, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    // The file's contents as read when the window was loaded.
    QString LicenseText;

private:
    void Form_Load();
    void Text1_Change();

    Platform& m_platform;
    // Puts LicenseText into the box; the change it makes is not an edit.
    void showLicenseText();

    QString m_shown; // LicenseText as the text box holds it (line ends made single)
    bool m_setting = false;
};
