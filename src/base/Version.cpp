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

}  // namespace veltrona
