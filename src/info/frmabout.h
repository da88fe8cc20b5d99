#pragma once
// The About box: the application title, its version, a description and a button that starts
// the system information program.

#include "platform/platform.h"
#include "platform/vbtypes.h"
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(Platform& platform, QWidget* parent = nullptr);

    QLabel* Picture1 = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QFrame* Line1_0 = nullptr;
    QFrame* Line1_1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

    void StartSysInfo();
    VbBool GetKeyValue(quint32 keyRoot, const QString& keyName, const QString& subKeyRef,
                       QString& keyVal);

    void reject() override; // Esc presses OK

private:
    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();

    Platform& m_platform;
};
