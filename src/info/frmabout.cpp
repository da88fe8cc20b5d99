#include "frmabout.h"

#include "app/app_resources.h"
#include "platform/layout.h"
#include "sysinfo.h"
#include "twips.h"
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
QFont segoe() {
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSizeF(8.25);
    return font;
}

QLabel* addLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                 bool black) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(segoe());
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
    // The designed caption and labels; Form_Load replaces them before anyone sees them.
    setWindowTitle(QStringLiteral("About MyApp"));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twips::rect(240, 360, 495, 615));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(QPixmap(QStringLiteral(":/app/icon.png")).scaled(32, 32));

    lblTitle = addLabel(this, "lblTitle", QStringLiteral("Application Title"),
                        twips::rect(1050, 240, 3885, 480), true);
    lblVersion = addLabel(this, "lblVersion", QStringLiteral("Version"),
                          twips::rect(1050, 780, 3885, 225), false);
    lblDescription = addLabel(
        this, "lblDescription",
        QStringLiteral("Quorvel Lumetta HTML Editor Allows you to Create Stunning Webpages with "
                       "HTML Language with us providing help more that as an editor, empowering "
                       "you with powerful and helpful tools."),
        twips::rect(1050, 1125, 3885, 1170), true);
    lblDescription->setWordWrap(true);
    // Grey over white: an etched separator.
    Line1_1 = addLine(this, "Line1_1",
                      QRect(twips::px(90), twips::px(2445), twips::px(5654) - twips::px(90) + 1, 1),
                      QColor(0x80, 0x80, 0x80));
    Line1_0 = addLine(
        this, "Line1_0",
        QRect(twips::px(105), twips::px(2460), twips::px(5654) - twips::px(105) + 1, 2), Qt::white);
    lblDisclaimer =
        addLabel(this, "lblDisclaimer",
                 QStringLiteral(
                     "Warning: Microsoft(R) is a registered trademark of its respective holders."),
                 twips::rect(255, 2625, 3870, 825), true);
    lblDisclaimer->setWordWrap(true);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twips::rect(4245, 2625, 1260, 345));
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setGeometry(twips::rect(4260, 3075, 1245, 345));
    layout::fitButtonCaption(*cmdSysInfo);
    cmdSysInfo->setAutoDefault(false);
    setTabOrder(cmdOK, cmdSysInfo);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    // The client area's stored place on the screen, not centred.
    setGeometry(twips::rect(2340, 1935, 5670, 3600));
    setFixedSize(twips::px(5670), twips::px(3600));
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
