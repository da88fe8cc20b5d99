// Help menu: the help window, the web pages, the licence agreement and the About box.

#include "app/form1.h"
#include "form2.h"
#include "frm_help.h"
#include "frmabout.h"
#include "web_links.h"
#include <QApplication>

namespace {
// The licence viewer this window opened, while it is open.
Form2* openLicenseViewer(const Form1* owner) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* viewer = qobject_cast<Form2*>(widget);
        if (viewer && viewer->isVisible() && viewer->property("opener").value<QObject*>() == owner)
            return viewer;
    }
    return nullptr;
}
} // namespace

void Form1::mnu_view_help_Click() {
    frm_help help;
    help.exec();
}

void Form1::mnuwebsite_Click() {
    web_links::openWebPage(*platform().shell, *platform().messages, *platform().inputs,
                           web_links::websitePage);
}

void Form1::mnu_online_Click() {
    web_links::openWebPage(*platform().shell, *platform().messages, *platform().inputs,
                           web_links::helpAndSupportPage);
}

void Form1::mnulicense_Click() {
    Form2* viewer = openLicenseViewer(this);
    if (!viewer) {
        // Loaded afresh after every close, so the file is read again.
        viewer = new Form2(platform());
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        viewer->setProperty("opener", QVariant::fromValue<QObject*>(this));
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

void Form1::mnuabout_Click() {
    frmAbout about(platform());
    about.exec();
}
