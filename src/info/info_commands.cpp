#include "info_commands.h"

#include "form2.h"
#include "frm_help.h"
#include "frmabout.h"
#include "platform/platform.h"
#include "web_links.h"
#include <QApplication>

namespace info {

namespace {
// The licence viewer `opener` opened, while it is open.
Form2* openLicenseViewer(const QObject* opener) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* viewer = qobject_cast<Form2*>(widget);
        if (viewer && viewer->isVisible() && viewer->property("opener").value<QObject*>() == opener)
            return viewer;
    }
    return nullptr;
}
} // namespace

void viewHelp() {
    frm_help help;
    help.exec();
}

void openWebsite(Platform& platform) {
    web_links::openWebPage(*platform.shell, *platform.messages, web_links::websitePage);
}

void openOnlineHelp(Platform& platform) {
    web_links::openWebPage(*platform.shell, *platform.messages, web_links::helpAndSupportPage);
}

void showLicense(Platform& platform, const QObject* opener) {
    Form2* viewer = openLicenseViewer(opener);
    if (!viewer) {
        // Loaded afresh after every close, so the file is read again.
        viewer = new Form2(platform);
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        viewer->setProperty("opener", QVariant::fromValue(const_cast<QObject*>(opener)));
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

void showAbout(Platform& platform) {
    frmAbout about(platform);
    about.exec();
}

} // namespace info
