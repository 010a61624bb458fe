#include "base/ResourcesFolder.h"

#include "base/ShellState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace veltrona {

namespace {
QString &Override()
{
    return Shell().resourcesFolderOverride;
}

QString ExecutableFilePath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    // Without an application object (core tests) ask the kernel.
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}
}  // namespace

QString ResourcesFolder()
{
    if (!Override().isEmpty())
        return Override();
    const QString exe = ExecutableFilePath();
    if (exe.isEmpty())
        return {};
    QDir dir = QFileInfo(exe).absoluteDir();
    if (!dir.cdUp())
        return {};
    return dir.filePath(QStringLiteral("Resources"));
}

void SetResourcesFolderOverride(const QString &folder)
{
    Override() = folder;
}

}  // namespace veltrona
