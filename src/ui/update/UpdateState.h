#pragma once

#include <QString>
#include <QStringList>

// The update check's part of ProgramState: what the last check learned. It
// outlives the update window, so a window opened later still knows the
// result of an earlier check.

namespace veltrona {

struct UpdateState
{
    // The running version as the user sees it ("6.1"), and split at ".".
    QString AppVersionText;
    QStringList AppVersionParts;
    // The title of the update page at the last check that read one, and
    // split at ".".
    QString LatestVersionText;
    QStringList LatestVersionParts;
    // The last check that read a title found a newer version there.
    bool UpdateAvailable = false;
};

// The running program's update state.
UpdateState &Updates();

}  // namespace veltrona
