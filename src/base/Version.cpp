/*
 * Answers the application's version from the build's VELTRONA_VERSION macros, as three numbers or
 * as the short text, and formats a given version for the user.
 */
#include "base/Version.h"

namespace veltrona {

AppVersion ApplicationVersion()
{
    return {VELTRONA_VERSION_MAJOR, VELTRONA_VERSION_MINOR, VELTRONA_VERSION_PATCH};
}

QString ShortVersionText()
{
    return QStringLiteral(VELTRONA_VERSION);
}

QString VersionText(const AppVersion &version)
{
    QString text = QString::number(version.major) + u'.' + QString::number(version.minor);
    if (version.revision != 0)
        text += u'.' + QString::number(version.revision);
    return text;
}

}  // namespace veltrona
