#pragma once

#include "base/Version.h"

#include <QString>

#include <optional>

// What the update window knows without the network: where the update page
// and archive lie on the maker's server, how the page names the newest
// version, how two versions compare and what a check leaves in the update
// state.

namespace veltrona {

// Paths on the maker's server. The page's title is the newest version.
inline const QString UpdatePagePath = QStringLiteral("/veltronaupdateapp.htm");
inline const QString UpdateArchivePath = QStringLiteral("/Pub/Updates/Veltrona-UpdateApp.zip");
// The name the archive is saved under in the Desktop folder.
inline const QString UpdateArchiveFileName = QStringLiteral("Veltrona-UpdateApp.zip");

// The text between the first "<title>" of a page and the first "</title>"
// after it, both found in any letter case; nothing when either is missing.
std::optional<QString> PageTitle(const QString &page);

// Whether the version text latest names a newer version than running. Parts
// 0 to 2 (major, minor, revision) are compared as numbers, a missing part
// counting as 0; later parts are ignored.
bool IsNewerVersion(const QString &running, const QString &latest);

// Sets AppVersionText from the running version and returns the caption that
// shows it ("Current Version 6.1").
QString RecordRunningVersion(const AppVersion &running);

enum class UpdateCheckOutcome { Failed, UpdateAvailable, NoUpdate };

// Records a check of the update page in the update state. pageText is the
// page as fetched, empty when the request failed. A page without a title
// teaches nothing: the result of an earlier check stays as it was and the
// outcome is Failed.
UpdateCheckOutcome RecordUpdateCheck(const AppVersion &running, const QString &pageText);

// The status line of the update window after a check.
QString UpdateCheckStatus(UpdateCheckOutcome outcome);

}  // namespace veltrona
