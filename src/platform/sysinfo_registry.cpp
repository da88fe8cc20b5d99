#include "sysinfo_registry.h"

#include <QFileInfo>
#include <QStandardPaths>

SystemInfoRegistry::SystemInfoRegistry(const QString& program) {
    if (program.isEmpty())
        return;
    setString(reg::HKEY_LOCAL_MACHINE, sysinfo_keys::pathKey, sysinfo_keys::pathValue, program);
    setString(reg::HKEY_LOCAL_MACHINE, sysinfo_keys::locationKey, sysinfo_keys::locationValue,
              QFileInfo(program).absolutePath());
}

QString findSystemInfoProgram() {
    return QStandardPaths::findExecutable(QStringLiteral("hardinfo"));
}
