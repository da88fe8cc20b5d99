#pragma once
// The help window: fixed texts about the program and pictures of its windows. Nothing in it
// takes input; it closes with its close box.

#include <QDialog>

class QFrame;
class QLabel;
class QPlainTextEdit;

class frm_help : public QDialog {
    Q_OBJECT
public:
    explicit frm_help(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QFrame* Shape1 = nullptr;
    QPlainTextEdit* Text[8] = {}; // Text1 to Text8
    QLabel* Picture[7] = {};      // Picture1 to Picture7
    QFrame* Shape2 = nullptr;     // over Picture1
    QFrame* Shape3 = nullptr;     // over Picture7
    QFrame* Shape4 = nullptr;     // over Picture5

    // The picture files, ":/help/picture1.jpg" to ":/help/picture7.jpg".
    static QString pictureResource(int number);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
