#pragma once

#include <QString>

namespace veltrona {

// The application's version, taken from the CMake project version.
struct AppVersion {
    int major;
    int minor;
    int revision;
};

AppVersion ApplicationVersion();
QString ShortVersionText();

// The version as the program shows it to the user: major and minor joined
// by ".", then "." and the revision only when the revision is not 0
// ("6.1", "6.1.2", "10.0").
QString VersionText(const AppVersion &version);

}  // namespace veltrona
