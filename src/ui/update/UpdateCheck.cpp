/*
 * Reads the newest version from the update page's title, compares it with the running version part
 * by part, and writes both, with the result, into the shared UpdateState from Updates().
 * RecordUpdateCheck always records the running version first. It writes the latest-version fields
 * only when the page has a title.
 */
#include "ui/update/UpdateCheck.h"

#include "base/NumberText.h"
#include "ui/update/UpdateState.h"

#include <QStringList>

namespace veltrona {

namespace {

const QString TitleOpen = QStringLiteral("<title>");
const QString TitleClose = QStringLiteral("</title>");

// Part i of a version split at ".", as a number; 0 when it has no part i.
double VersionPart(const QStringList &parts, int i)
{
    // With this fallback, "6.1" and "6.1.0" compare as equal.
    return i < parts.size() ? TextToNumber(parts[i]) : 0.0;
}

}  // namespace

std::optional<QString> PageTitle(const QString &page)
{
    const qsizetype open = page.indexOf(TitleOpen, 0, Qt::CaseInsensitive);
    if (open < 0)
        return std::nullopt;
    // The close tag is searched for only after the open tag, so a "</title>" earlier in the page
    // is skipped.
    const qsizetype start = open + TitleOpen.size();
    const qsizetype close = page.indexOf(TitleClose, start, Qt::CaseInsensitive);
    if (close < 0)
        return std::nullopt;
    // The title is returned untrimmed, and "<title></title>" gives an empty string, not nothing.
    return page.mid(start, close - start);
}

bool IsNewerVersion(const QString &running, const QString &latest)
{
    const QStringList ours = running.split(u'.');
    const QStringList theirs = latest.split(u'.');
    for (int i = 0; i < 3; ++i) {
        const double a = VersionPart(ours, i);
        const double b = VersionPart(theirs, i);
        // The first differing part decides: for running "6.1" and latest "6.2.1", part 1 is 1
        // against 2, so the latest version is newer.
        if (b != a)
            return b > a;
    }
    return false;
}

QString RecordRunningVersion(const AppVersion &running)
{
    Updates().AppVersionText = VersionText(running);
    return QStringLiteral("Current Version ") + Updates().AppVersionText;
}

UpdateCheckOutcome RecordUpdateCheck(const AppVersion &running, const QString &pageText)
{
    UpdateState &state = Updates();
    RecordRunningVersion(running);
    const std::optional<QString> title = PageTitle(pageText);
    if (!title)
        return UpdateCheckOutcome::Failed;
    state.LatestVersionText = *title;
    // Both part lists are split at "." as the texts stand, so blanks inside the title stay in the
    // parts.
    state.AppVersionParts = state.AppVersionText.split(u'.');
    state.LatestVersionParts = state.LatestVersionText.split(u'.');
    state.UpdateAvailable = IsNewerVersion(state.AppVersionText, state.LatestVersionText);
    return state.UpdateAvailable ? UpdateCheckOutcome::UpdateAvailable : UpdateCheckOutcome::NoUpdate;
}

QString UpdateCheckStatus(UpdateCheckOutcome outcome)
{
    switch (outcome) {
    case UpdateCheckOutcome::UpdateAvailable:
        return QStringLiteral("Update Available");
    case UpdateCheckOutcome::NoUpdate:
        return QStringLiteral("Update Not Available");
    case UpdateCheckOutcome::Failed:
        // Failed falls through to the shared return below, which also covers any value outside the
        // three enumerators.
        break;
    }
    return QStringLiteral("Update Check Failed");
}

}  // namespace veltrona
