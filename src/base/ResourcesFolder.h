#pragma once

#include <QString>

namespace veltrona {

// The "Resources" child of the parent of the folder that holds the
// executable; where there is none but the installed folder
// "share/veltrona/Resources" is there, that one. Computed afresh on every
// call; empty when the executable's location is unknown.
QString ResourcesFolder();

// Test seam: when not empty, ResourcesFolder() answers this folder instead.
void SetResourcesFolderOverride(const QString &folder);

}  // namespace veltrona
