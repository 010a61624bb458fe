/*
 * Builds the About box's version caption and puts a year into a notice's "%1" placeholders.
 */
#include "ui/about/AboutTexts.h"

namespace veltrona {

QString AboutVersionCaption(const AppVersion &version)
{
    return QStringLiteral("Version ") + VersionText(version);
}

QString NoticeWithYear(const QString &notice, int year)
{
    QString text = notice;
    return text.replace(QStringLiteral("%1"), QString::number(year));
}

}  // namespace veltrona
