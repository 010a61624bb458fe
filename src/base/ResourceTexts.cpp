#include "base/ResourceTexts.h"

#include "base/ResourcesFolder.h"
#include "base/ShellState.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace veltrona {

namespace {

// Read at most once per run: a file that is missing at the first call stays
// empty even if it appears later.
const QString &LoadText(ResourceTextCache &cache, const char *fileName)
{
    if (cache.attempted)
        return cache.text;
    cache.attempted = true;
    const QString folder = ResourcesFolder();
    if (folder.isEmpty())
        return cache.text;
    QFile file(QDir(folder).filePath(QString::fromLatin1(fileName)));
    if (!file.open(QIODevice::ReadOnly))
        return cache.text;
    cache.text = QString::fromUtf8(file.readAll());
    return cache.text;
}

ResourceTextCache &Cache(int which)
{
    return Shell().resourceTexts[which];
}
}  // namespace

constexpr const char *const kTextFiles[] = {"TcvTable.txt", "Help101kw.txt", "Statnotes.txt"};

const QString &TcvTableText() { return LoadText(Cache(0), kTextFiles[0]); }
const QString &HelpFileText() { return LoadText(Cache(1), kTextFiles[1]); }
const QString &GlossaryFileText() { return LoadText(Cache(2), kTextFiles[2]); }

QStringList ResourceTextFileNames()
{
    QStringList names;
    for (const char *name : kTextFiles)
        names.append(QString::fromLatin1(name));
    return names;
}

}  // namespace veltrona
