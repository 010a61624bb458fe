#pragma once

namespace veltrona {

// Makes FontAvailable answer from the fonts installed on this machine, as the
// font database of the windowing system lists them. Call once at start-up,
// after the application object exists and before the first window asks for a
// font.
void UseInstalledFontList();

}  // namespace veltrona
