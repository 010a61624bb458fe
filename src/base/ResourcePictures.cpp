/*
 * Finds, decodes and keeps the bundle's pictures, one accessor per picture file. Each accessor
 * passes a Picture enumerator to Load, which uses it as the index into both kPictureFiles (for the
 * file name and whether white becomes see-through) and the per-picture caches in
 * ShellWindows().pictures. LoadResourcePicture then returns the cached QPixmap or tries to load it
 * from ResourcesFolder(). A picture that loads is kept for the rest of the process, while a
 * failure leaves its cache empty so the next call tries again.
 */
#include "base/ResourcePictures.h"

#include "base/ShellWindows.h"

#include "base/ResourcesFolder.h"

#include <QBitmap>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QStringList>

namespace veltrona {

const QPixmap *LoadResourcePicture(PictureCache &cache, const QString &fileName, bool transparent)
{
    // A cache that already holds a picture answers at once without touching the disk, so later
    // changes to the file or to the folder override are not seen.
    if (cache.picture)
        return cache.picture;
    // Each nullptr return below leaves cache.picture null, so a missing folder, a missing file or
    // a failed decode is retried in full on the next call.
    const QString folder = ResourcesFolder();
    if (folder.isEmpty())
        return nullptr;
    const QString path = QDir(folder).filePath(fileName);
    // isFile rejects both a missing path and a folder of that name before QPixmap is asked to
    // decode it.
    if (!QFileInfo(path).isFile())
        return nullptr;
    QPixmap picture(path);
    // A file that exists but does not decode gives a null pixmap and counts as no picture.
    if (picture.isNull())
        return nullptr;
    // The mask makes every pixel that is exactly white see-through; it is built once here, so the
    // cached copy carries it and callers never repeat the work.
    if (transparent)
        picture.setMask(picture.createMaskFromColor(Qt::white, Qt::MaskInColor));
    // Kept until the process ends and never freed, so that no picture is
    // destroyed after the application object in static destruction.
    cache.picture = new QPixmap(picture);
    return cache.picture;
}

namespace {

// Each value picks the same row of kPictureFiles and the same entry of the cache vector, so both
// must list the pictures in this one order; PictureCount is the number of pictures and sizes both.
enum Picture : int {
    PicClear32,
    PicOpen32,
    PicSave32,
    PicCopy32,
    PicPaste32,
    PicPrinter32,
    PicGlossary32,
    PicStatInfo,
    PicHelp32,
    PicLogo232,
    PicGlobe,
    PicGo32,
    PicNew16,
    PicPrint16,
    PicCancel3,
    PicCut16,
    PicCopy16,
    PicPaste16,
    PicVeltronaAbout7,
    PicUpdates13,
    PicBinaryTutor22,
    PicBG4,
    PicSpace4,
    PicOutput109,
    PicOutput110,
    PicUpload064,
    PicUpload164,
    PicUpload264,
    PicUpload364,
    PicSearch,
    PicSearchc,
    PicSearchd,
    PicRefresh,
    PicRefreshc,
    PicRefreshd,
    PicCopy16c,
    PicCopy16d,
    PicPrinter16,
    PicPrinter16c,
    PicPrinter16d,
    PicSB0a,
    PicSB1,
    PicSB2,
    PicSB3,
    PicSB4,
    PicSB5,
    PicSB6,
    PicSB7,
    PicSB8,
    PicSB9,
    PicSB10,
    PicSB11,
    PicSB12,
    PicSB13,
    PicSB14,
    PicSB15,
    PicSB16,
    PicSB17,
    PicSB18,
    PicSB19,
    PicSB20,
    // SB22 comes before SB21 here and in kPictureFiles alike; the position, not the number in the
    // name, ties an accessor to its file.
    PicSB22,
    PicSB21,
    PicDM1,
    PicDM2,
    PicDM3,
    PicDM4,
    PictureCount
};

// One picture's file name, relative to the Resources folder, and whether its white pixels become
// see-through at load.
struct PictureFile {
    const char *name;
    bool transparent;
};

// Row k is the file of enumerator k, so adding a picture means adding its enumerator and its row
// at the same position.
constexpr PictureFile kPictureFiles[PictureCount] = {
    {"Clear-32.png", false},
    {"Open-32.png", false},
    {"save32.png", false},
    {"copy32.png", false},
    {"paste32.png", false},
    {"Printer32.png", false},
    {"Glossary-32.png", false},
    {"StatInfo.png", false},
    {"Help-32.png", false},
    {"Logo2-32.png", false},
    {"globe.png", false},
    {"Go-32.png", false},
    {"new16.png", true},
    {"Print-16.png", true},
    {"Cancel3.png", true},
    {"cut16.png", true},
    {"copy16.png", true},
    {"paste16.png", true},
    {"Veltrona About7.png", false},
    {"Updates13.png", false},
    {"BinaryTutor22.png", false},
    {"BG4.png", false},
    {"Space4.png", false},
    {"Output109.png", false},
    {"Output110.png", false},
    {"Upload064.png", false},
    {"Upload164.png", false},
    {"Upload264.png", false},
    {"Upload364.png", false},
    {"Search.png", false},
    {"Searchc.png", false},
    {"Searchd.png", false},
    {"Refresh.png", false},
    {"Refreshc.png", false},
    {"Refreshd.png", false},
    {"copy16c.png", false},
    {"copy16d.png", false},
    {"Printer16.png", false},
    {"Printer16c.png", false},
    {"Printer16d.png", false},
    {"SB0a.png", false},
    {"SB1.png", false},
    {"SB2.png", false},
    {"SB3.png", false},
    {"SB4.png", false},
    {"SB5.png", false},
    {"SB6.png", false},
    {"SB7.png", false},
    {"SB8.png", false},
    {"SB9.png", false},
    {"SB10.png", false},
    {"SB11.png", false},
    {"SB12.png", false},
    {"SB13.png", false},
    {"SB14.png", false},
    {"SB15.png", false},
    {"SB16.png", false},
    {"SB17.png", false},
    {"SB18.png", false},
    {"SB19.png", false},
    {"SB20.png", false},
    {"SB22.png", false},
    {"SB21.png", false},
    {"DM1.png", false},
    {"DM2.png", false},
    {"DM3.png", false},
    {"DM4.png", false},
};

// Returns the picture for one enumerator, or nullptr while it cannot be loaded.
const QPixmap *Load(Picture which)
{
    std::vector<PictureCache> &caches = ShellWindows().pictures;
    // The cache vector starts empty and gets PictureCount entries on the first request; nothing
    // here shrinks it, so later requests find it sized, and returned pointers point at heap copies
    // rather than into the vector.
    if (caches.empty())
        caches.resize(PictureCount);
    const PictureFile &file = kPictureFiles[which];
    // The name is converted from UTF-8 on every call, even when the picture is already cached.
    return LoadResourcePicture(caches[size_t(which)], QString::fromUtf8(file.name), file.transparent);
}

}  // namespace

// Lists every file name in table order, which is enum and accessor order, without loading
// anything.
QStringList ResourcePictureFileNames()
{
    QStringList names;
    for (const PictureFile &file : kPictureFiles)
        names.append(QString::fromUtf8(file.name));
    return names;
}

// Each accessor is a single Load call with its own enumerator; the header names the file each one
// reads.
const QPixmap *Clear32Picture() { return Load(PicClear32); }
const QPixmap *Open32Picture() { return Load(PicOpen32); }
const QPixmap *Save32Picture() { return Load(PicSave32); }
const QPixmap *Copy32Picture() { return Load(PicCopy32); }
const QPixmap *Paste32Picture() { return Load(PicPaste32); }
const QPixmap *Printer32Picture() { return Load(PicPrinter32); }
const QPixmap *Glossary32Picture() { return Load(PicGlossary32); }
const QPixmap *StatInfoPicture() { return Load(PicStatInfo); }
const QPixmap *Help32Picture() { return Load(PicHelp32); }
const QPixmap *Logo232Picture() { return Load(PicLogo232); }
const QPixmap *GlobePicture() { return Load(PicGlobe); }
const QPixmap *Go32Picture() { return Load(PicGo32); }
const QPixmap *New16Picture() { return Load(PicNew16); }
const QPixmap *Print16Picture() { return Load(PicPrint16); }
const QPixmap *Cancel3Picture() { return Load(PicCancel3); }
const QPixmap *Cut16Picture() { return Load(PicCut16); }
const QPixmap *Copy16Picture() { return Load(PicCopy16); }
const QPixmap *Paste16Picture() { return Load(PicPaste16); }
const QPixmap *VeltronaAbout7Picture() { return Load(PicVeltronaAbout7); }
const QPixmap *Updates13Picture() { return Load(PicUpdates13); }
const QPixmap *BinaryTutor22Picture() { return Load(PicBinaryTutor22); }
const QPixmap *BG4Picture() { return Load(PicBG4); }
const QPixmap *Space4Picture() { return Load(PicSpace4); }
const QPixmap *Output109Picture() { return Load(PicOutput109); }
const QPixmap *Output110Picture() { return Load(PicOutput110); }
const QPixmap *Upload064Picture() { return Load(PicUpload064); }
const QPixmap *Upload164Picture() { return Load(PicUpload164); }
const QPixmap *Upload264Picture() { return Load(PicUpload264); }
const QPixmap *Upload364Picture() { return Load(PicUpload364); }
const QPixmap *SearchPicture() { return Load(PicSearch); }
const QPixmap *SearchcPicture() { return Load(PicSearchc); }
const QPixmap *SearchdPicture() { return Load(PicSearchd); }
const QPixmap *RefreshPicture() { return Load(PicRefresh); }
const QPixmap *RefreshcPicture() { return Load(PicRefreshc); }
const QPixmap *RefreshdPicture() { return Load(PicRefreshd); }
const QPixmap *Copy16cPicture() { return Load(PicCopy16c); }
const QPixmap *Copy16dPicture() { return Load(PicCopy16d); }
const QPixmap *Printer16Picture() { return Load(PicPrinter16); }
const QPixmap *Printer16cPicture() { return Load(PicPrinter16c); }
const QPixmap *Printer16dPicture() { return Load(PicPrinter16d); }
const QPixmap *SB0aPicture() { return Load(PicSB0a); }
const QPixmap *SB1Picture() { return Load(PicSB1); }
const QPixmap *SB2Picture() { return Load(PicSB2); }
const QPixmap *SB3Picture() { return Load(PicSB3); }
const QPixmap *SB4Picture() { return Load(PicSB4); }
const QPixmap *SB5Picture() { return Load(PicSB5); }
const QPixmap *SB6Picture() { return Load(PicSB6); }
const QPixmap *SB7Picture() { return Load(PicSB7); }
const QPixmap *SB8Picture() { return Load(PicSB8); }
const QPixmap *SB9Picture() { return Load(PicSB9); }
const QPixmap *SB10Picture() { return Load(PicSB10); }
const QPixmap *SB11Picture() { return Load(PicSB11); }
const QPixmap *SB12Picture() { return Load(PicSB12); }
const QPixmap *SB13Picture() { return Load(PicSB13); }
const QPixmap *SB14Picture() { return Load(PicSB14); }
const QPixmap *SB15Picture() { return Load(PicSB15); }
const QPixmap *SB16Picture() { return Load(PicSB16); }
const QPixmap *SB17Picture() { return Load(PicSB17); }
const QPixmap *SB18Picture() { return Load(PicSB18); }
const QPixmap *SB19Picture() { return Load(PicSB19); }
const QPixmap *SB20Picture() { return Load(PicSB20); }
const QPixmap *SB22Picture() { return Load(PicSB22); }
const QPixmap *SB21Picture() { return Load(PicSB21); }
const QPixmap *DM1Picture() { return Load(PicDM1); }
const QPixmap *DM2Picture() { return Load(PicDM2); }
const QPixmap *DM3Picture() { return Load(PicDM3); }
const QPixmap *DM4Picture() { return Load(PicDM4); }

}  // namespace veltrona
