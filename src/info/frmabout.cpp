#include "frmabout.h"

#include "platform/app_resources.h"
#include "platform/colors.h"
#include "platform/layout.h"
#include "sysinfo.h"
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
const OleColor buttonFace = 0x8000000F;
const OleColor buttonText = 0x80000012;

QLabel* addLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                 bool black) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(layout::dialogFont());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (black) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
    return label;
}

QFrame* addLine(QWidget* parent, const char* name, QRect geometry, QColor color) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(geometry);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, color);
    line->setPalette(palette);
    return line;
}
} // namespace

frmAbout::frmAbout(Platform& platform, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_platform(platform) {
    initAppResources(); // the icon
    setObjectName(QStringLiteral("frmAbout"));
    // The labels' black is fixed, so the face behind them is too: the light button face they
    // were drawn on, whatever the desktop's colours. The buttons keep the desktop's.
    QPalette face = palette();
    face.setColor(QPalette::Window, colors::toQColor(buttonFace));
    face.setColor(QPalette::WindowText, colors::toQColor(buttonText));
    setPalette(face);
    setAutoFillBackground(true);
    // The designed caption and labels; Form_Load replaces them before anyone sees them.
    setWindowTitle(QStringLiteral("About MyApp"));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(layout::rect(240, 360, 495, 615));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(QPixmap(QStringLiteral(":/app/icon.png")).scaled(32, 32));

    lblTitle = addLabel(this, "lblTitle", QStringLiteral("Application Title"),
                        layout::rect(1050, 240, 3885, 480), true);
    lblVersion = addLabel(this, "lblVersion", QStringLiteral("Version"),
                          layout::rect(1050, 780, 3885, 225), false);
    lblDescription = addLabel(
        this, "lblDescription",
        QStringLiteral("Quorvel Lumetta HTML Editor Allows you to Create Stunning Webpages with "
                       "HTML Language with us providing help more that as an editor, empowering "
                       "you with powerful and helpful tools."),
        layout::rect(1050, 1125, 3885, 1170), true);
    lblDescription->setWordWrap(true);
    // Grey over white: an etched separator.
    Line1_1 =
        addLine(this, "Line1_1",
                QRect(layout::px(90), layout::px(2445), layout::px(5654) - layout::px(90) + 1, 1),
                QColor(0x80, 0x80, 0x80));
    Line1_0 =
        addLine(this, "Line1_0",
                QRect(layout::px(105), layout::px(2460), layout::px(5654) - layout::px(105) + 1, 2),
                Qt::white);
    lblDisclaimer =
        addLabel(this, "lblDisclaimer",
                 QStringLiteral(
                     "Warning: Microsoft(R) is a registered trademark of its respective holders."),
                 layout::rect(255, 2625, 3870, 825), true);
    lblDisclaimer->setWordWrap(true);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(layout::rect(4245, 2625, 1260, 345));
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setGeometry(layout::rect(4260, 3075, 1245, 345));
    layout::fitButtonCaption(*cmdSysInfo);
    cmdSysInfo->setAutoDefault(false);
    setTabOrder(cmdOK, cmdSysInfo);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    // The client area's stored place on the screen, not centred.
    setGeometry(layout::rect(2340, 1935, 5670, 3600));
    setFixedSize(layout::px(5670), layout::px(3600));
    Form_Load();
    cmdOK->setFocus();
}

void frmAbout::Form_Load() {
    const Application& app = m_platform.app;
    setWindowTitle(QStringLiteral("About ") + app.Title);
    lblVersion->setText(
        QStringLiteral("Version %1.%2.%3").arg(app.Major).arg(app.Minor).arg(app.Revision));
    lblTitle->setText(app.Title);
}

void frmAbout::cmdOK_Click() {
    accept();
}

void frmAbout::reject() {
    cmdOK_Click();
}

void frmAbout::cmdSysInfo_Click() {
    StartSysInfo();
}

void frmAbout::StartSysInfo() {
    sysinfo::StartSysInfo({*m_platform.registry, *m_platform.files, *m_platform.shell,
                           *m_platform.messages, m_platform.app.Title});
}

VbBool frmAbout::GetKeyValue(quint32 keyRoot, const QString& keyName, const QString& subKeyRef,
                             QString& keyVal) {
    return sysinfo::GetKeyValue(*m_platform.registry, keyRoot, keyName, subKeyRef, keyVal);
}
