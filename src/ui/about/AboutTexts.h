#pragma once

#include "base/Version.h"

#include <QString>

// The texts of the About box that are worked out when it opens.

namespace veltrona {

// The maker's notice as the About box is built with it.
inline const QString AboutNotice = QStringLiteral("Copyright \u00A9 2015 Veltrona Software");

// "Version " and the version as the user sees it ("Version 6.1").
QString AboutVersionCaption(const AppVersion &version);

// The notice with the year, in four digits, in place of every "%1"; a
// notice without "%1" comes back unchanged.
QString NoticeWithYear(const QString &notice, int year);

}  // namespace veltrona
