#pragma once
// Finding and starting the system information program through the registry, as the About
// box's System Info button does.

#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/vbtypes.h"
#include <QString>

namespace sysinfo {

inline const QString unavailable = QStringLiteral("System Information Is Unavailable At This Time");
// The program that the second registry value's folder must hold.
inline const QString programName = QStringLiteral("MSINFO32.EXE");

// Raised by GetKeyValue for a value that reports no data at all; StartSysInfo turns it into
// its message.
struct RuntimeError {
    int number;
};

// Reads one value through a buffer of 1024 bytes. True (-1) when the value was read: a string
// becomes `value` without its terminating NUL, a 32-bit number becomes its decimal text, any
// other type leaves `value` as it was. False (0) with `value` emptied when the key or value is
// missing or longer than the buffer. The key is always closed.
VbBool GetKeyValue(Registry& registry, quint32 root, const QString& keyName,
                   const QString& valueName, QString& value);

struct Services {
    Registry& registry;
    Files& files;
    Shell& shell;
    MessageBox& messages;
    QString title; // the application title, for the message
};

// Starts the program named by the first registry value, or else MSINFO32.EXE in the folder
// named by the second; when neither can be started, says so in a message.
void StartSysInfo(const Services& services);

} // namespace sysinfo
