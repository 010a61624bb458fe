/*
 * Points the font-list provider at the installed font families, queried each time the provider is
 * called.
 */
#include "output/FontAvailableGui.h"

#include "output/ReportFormat.h"

#include <QFontDatabase>

namespace veltrona {

void UseInstalledFontList()
{
    SetFontListProvider([] { return QFontDatabase::families(); });
}

}  // namespace veltrona
