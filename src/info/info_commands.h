#pragma once
// The Help menu: the help window, the web pages, the licence agreement and the About box.

class QObject;
struct Platform;

namespace info {

void viewHelp();
void openWebsite(Platform& platform);
void openOnlineHelp(Platform& platform);
// Shows the licence viewer that `opener` opened, or a fresh one that reads the file again.
void showLicense(Platform& platform, const QObject* opener);
void showAbout(Platform& platform);

} // namespace info
