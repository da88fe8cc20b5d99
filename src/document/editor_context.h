#pragma once
// What the menus' commands and the tool windows may use of the editor: the document, the
// shared common dialog, the platform's services, and the main window to hand the focus back to.

class CommonDialog;
class Document;
class QWidget;
struct Platform;

struct EditorContext {
    Document& document;
    CommonDialog& cmndlg;
    Platform& platform;
    QWidget& window;
};
