#include "app/ResourceTexts.h"

#include "app/ResourcesFolder.h"

#include <QDir>
#include <QFile>

namespace veltrona {

namespace {
struct TextCache {
    QString text;
    bool attempted = false;
};

// Read at most once per run: a file that is missing at the first call stays
// empty even if it appears later.
const QString &LoadText(TextCache &cache, const char *fileName)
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

TextCache &Cache(int which)
{
    static TextCache caches[3];
    return caches[which];
}
}  // namespace

const QString &TcvTableText() { return LoadText(Cache(0), "TcvTable.txt"); }
const QString &HelpFileText() { return LoadText(Cache(1), "Help101kw.txt"); }
const QString &GlossaryFileText() { return LoadText(Cache(2), "Statnotes.txt"); }

void ResetResourceTextCaches()
{
    for (int i = 0; i < 3; ++i)
        Cache(i) = TextCache{};
}

}  // namespace veltrona
