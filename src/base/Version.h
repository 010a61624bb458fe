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

}  // namespace veltrona
