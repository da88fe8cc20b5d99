#pragma once
// The registry on this platform: it holds only the two values that lead the About box to the
// system information program, and holds them only when such a program is installed.
// The program used is HardInfo (`hardinfo`, Debian package "hardinfo").

#include "table_registry.h"

namespace sysinfo_keys {
inline const QString pathKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
inline const QString pathValue = QStringLiteral("PATH");
inline const QString locationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
inline const QString locationValue = QStringLiteral("MSINFO");
} // namespace sysinfo_keys

class SystemInfoRegistry : public TableRegistry {
public:
    // `program` is the full path of the system information program; empty when none is
    // installed, and then both keys are missing.
    explicit SystemInfoRegistry(const QString& program);
};

// The installed system information program's full path, or an empty text.
QString findSystemInfoProgram();
