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
    // Beside the executable's folder in the build tree and in a bundle; an
    // installed program (PREFIX/bin) keeps its resources in
    // PREFIX/share/veltrona/Resources instead.
    const QString bundled = dir.filePath(QStringLiteral("Resources"));
    if (!QFileInfo(bundled).isDir()) {
        const QString installed = dir.filePath(QStringLiteral("share/veltrona/Resources"));
        if (QFileInfo(installed).isDir())
            return installed;
    }
    return bundled;
}

void SetResourcesFolderOverride(const QString &folder)
{
    Override() = folder;
}

}  // namespace veltrona
