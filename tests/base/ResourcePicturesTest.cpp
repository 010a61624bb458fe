/*
 * Tests picture loading from the Resources folder. LoadResourcePicture with a PictureCache returns
 * null while a file is absent or undecodable, then keeps the first decoded picture no matter what
 * later happens to the file. The transparency flag makes white see-through only at that load. Each
 * named accessor returns one shared pixmap that matches its built file on disk. Most slots point
 * the folder at a temporary directory through SetResourcesFolderOverride, and cleanup resets the
 * override after every slot.
 */
#include "base/ResourcePictures.h"
#include "base/ResourcesFolder.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include "GuiTestMain.h"

#include <QtTest>

using namespace veltrona;

namespace {

using Accessor = const QPixmap *(*)();

// Ties an accessor to the file it must serve and to whether its load turns white transparent; the
// last test walks these entries one by one.
struct PictureEntry {
    Accessor accessor;
    const char *fileName;
    bool transparent;
};

// Six entries are flagged transparent: New16, Print16, Cancel3, Cut16, Copy16 and Paste16. Order
// does not matter, since each entry is checked on its own.
const PictureEntry kPictures[] = {
    {Clear32Picture, "Clear-32.png", false}, {Open32Picture, "Open-32.png", false},
    {Save32Picture, "save32.png", false}, {Copy32Picture, "copy32.png", false},
    {Paste32Picture, "paste32.png", false}, {Printer32Picture, "Printer32.png", false},
    {Glossary32Picture, "Glossary-32.png", false}, {StatInfoPicture, "StatInfo.png", false},
    {Help32Picture, "Help-32.png", false}, {Logo232Picture, "Logo2-32.png", false},
    {GlobePicture, "globe.png", false}, {Go32Picture, "Go-32.png", false},
    {New16Picture, "new16.png", true}, {Print16Picture, "Print-16.png", true},
    {Cancel3Picture, "Cancel3.png", true}, {Cut16Picture, "cut16.png", true},
    {Copy16Picture, "copy16.png", true}, {Paste16Picture, "paste16.png", true},
    {VeltronaAbout7Picture, "Veltrona About7.png", false}, {Updates13Picture, "Updates13.png", false},
    {BinaryTutor22Picture, "BinaryTutor22.png", false}, {BG4Picture, "BG4.png", false},
    {Space4Picture, "Space4.png", false}, {Output109Picture, "Output109.png", false},
    {Output110Picture, "Output110.png", false}, {Upload064Picture, "Upload064.png", false},
    {Upload164Picture, "Upload164.png", false}, {Upload264Picture, "Upload264.png", false},
    {Upload364Picture, "Upload364.png", false}, {SearchPicture, "Search.png", false},
    {SearchcPicture, "Searchc.png", false}, {SearchdPicture, "Searchd.png", false},
    {RefreshPicture, "Refresh.png", false}, {RefreshcPicture, "Refreshc.png", false},
    {RefreshdPicture, "Refreshd.png", false}, {Copy16cPicture, "copy16c.png", false},
    {Copy16dPicture, "copy16d.png", false}, {Printer16Picture, "Printer16.png", false},
    {Printer16cPicture, "Printer16c.png", false}, {Printer16dPicture, "Printer16d.png", false},
    {SB0aPicture, "SB0a.png", false}, {SB1Picture, "SB1.png", false}, {SB2Picture, "SB2.png", false},
    {SB3Picture, "SB3.png", false}, {SB4Picture, "SB4.png", false}, {SB5Picture, "SB5.png", false},
    {SB6Picture, "SB6.png", false}, {SB7Picture, "SB7.png", false}, {SB8Picture, "SB8.png", false},
    {SB9Picture, "SB9.png", false}, {SB10Picture, "SB10.png", false}, {SB11Picture, "SB11.png", false},
    {SB12Picture, "SB12.png", false}, {SB13Picture, "SB13.png", false}, {SB14Picture, "SB14.png", false},
    {SB15Picture, "SB15.png", false}, {SB16Picture, "SB16.png", false}, {SB17Picture, "SB17.png", false},
    {SB18Picture, "SB18.png", false}, {SB19Picture, "SB19.png", false}, {SB20Picture, "SB20.png", false},
    {SB22Picture, "SB22.png", false}, {SB21Picture, "SB21.png", false}, {DM1Picture, "DM1.png", false},
    {DM2Picture, "DM2.png", false}, {DM3Picture, "DM3.png", false}, {DM4Picture, "DM4.png", false},
};

// A 16 x 16 picture: white background with a red square in the middle.
QImage WhiteBackedIcon()
{
    // Format_RGB32 has no alpha channel, so every pixel starts opaque. The red block covers x and
    // y from 4 to 11, so (0,0) stays white and (8,8) is red, which the transparency test reads.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x)
            image.setPixelColor(x, y, Qt::red);
    return image;
}

// Converts the whole pixmap to an image to read a single pixel's alpha, from 0 (clear) to 255
// (opaque).
int AlphaAt(const QPixmap &picture, int x, int y)
{
    return picture.toImage().pixelColor(x, y).alpha();
}

}  // namespace

class ResourcePicturesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every slot, so a temporary folder that is already deleted is never
    // left as the Resources folder for the next slot.
    void cleanup() { SetResourcesFolderOverride(QString()); }

    void missingPictureLoadsOnceItAppearsAndIsThenKept();
    void undecodableFileIsTriedAgain();
    void transparencyIsAppliedAtTheLoadOnly();
    void everyAccessorServesItsBuiltPicture();
};

void ResourcePicturesTest::missingPictureLoadsOnceItAppearsAndIsThenKept()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    SetResourcesFolderOverride(folder.path());
    PictureCache cache;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Go-32.png"));

    // Two misses in a row both give null, and neither may be remembered, because the file written
    // next must still load through the same cache.
    QCOMPARE(LoadResourcePicture(cache, QStringLiteral("Go-32.png"), false), nullptr);
    QCOMPARE(LoadResourcePicture(cache, QStringLiteral("Go-32.png"), false), nullptr);

    QImage first(32, 32, QImage::Format_RGB32);
    first.fill(Qt::blue);
    QVERIFY(first.save(path));
    // The first successful decode is stored in the cache, and this pointer is what every later
    // call must return.
    const QPixmap *loaded = LoadResourcePicture(cache, QStringLiteral("Go-32.png"), false);
    QVERIFY(loaded != nullptr);
    QCOMPARE(loaded->size(), QSize(32, 32));

    // Neither a changed file nor a removed one replaces the kept picture.
    QImage second(8, 8, QImage::Format_RGB32);
    second.fill(Qt::green);
    QVERIFY(second.save(path));
    // Comparing pointers shows that the cache hands back the same object. The size check after the
    // removal shows the object was not rebuilt from the 8 x 8 file.
    QCOMPARE(LoadResourcePicture(cache, QStringLiteral("Go-32.png"), false), loaded);
    QVERIFY(QFile::remove(path));
    QCOMPARE(LoadResourcePicture(cache, QStringLiteral("Go-32.png"), false), loaded);
    QCOMPARE(loaded->size(), QSize(32, 32));
}

void ResourcePicturesTest::undecodableFileIsTriedAgain()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    SetResourcesFolderOverride(folder.path());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("BG4.png"));
    QFile broken(path);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // Bytes that no image reader decodes, so the first load fails even though the file exists.
    broken.write("not a picture");
    broken.close();

    PictureCache cache;
    QCOMPARE(LoadResourcePicture(cache, QStringLiteral("BG4.png"), false), nullptr);
    QVERIFY(QFile::remove(path));
    QVERIFY(WhiteBackedIcon().save(path));
    // The same cache now loads the valid file, so a failed decode is not remembered as a permanent
    // miss.
    QVERIFY(LoadResourcePicture(cache, QStringLiteral("BG4.png"), false) != nullptr);

    // Points at a folder that is never created.
    SetResourcesFolderOverride(QDir(folder.path()).filePath(QStringLiteral("absent")));
    // A fresh cache is needed because the first one already holds BG4 and would return it without
    // reading the folder.
    PictureCache noFolder;
    QCOMPARE(LoadResourcePicture(noFolder, QStringLiteral("BG4.png"), false), nullptr);
}

void ResourcePicturesTest::transparencyIsAppliedAtTheLoadOnly()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    SetResourcesFolderOverride(folder.path());
    QVERIFY(WhiteBackedIcon().save(QDir(folder.path()).filePath(QStringLiteral("icon.png"))));

    PictureCache transparent;
    const QPixmap *menuIcon = LoadResourcePicture(transparent, QStringLiteral("icon.png"), true);
    QVERIFY(menuIcon != nullptr);
    // The white corner comes back with alpha 0, while the red centre keeps alpha 255 and its
    // colour.
    QCOMPARE(AlphaAt(*menuIcon, 0, 0), 0);      // white became see-through
    QCOMPARE(AlphaAt(*menuIcon, 8, 8), 255);    // the drawing stays
    QCOMPARE(menuIcon->toImage().pixelColor(8, 8), QColor(Qt::red));

    // A separate cache makes the opaque load read the file itself, rather than meet a picture the
    // first cache already holds.
    PictureCache opaque;
    const QPixmap *button = LoadResourcePicture(opaque, QStringLiteral("icon.png"), false);
    QVERIFY(button != nullptr);
    QCOMPARE(AlphaAt(*button, 0, 0), 255);
}

void ResourcePicturesTest::everyAccessorServesItsBuiltPicture()
{
    // The build draws every picture into the Resources folder beside bin/.
    const QDir resources(ResourcesFolder());
    // For each entry: the accessor's result is non-null, the same pointer comes back on a second
    // call, and its size and corner alpha agree with the file on disk.
    for (const PictureEntry &entry : kPictures) {
        const QString name = QString::fromUtf8(entry.fileName);
        const QPixmap *picture = entry.accessor();
        QVERIFY2(picture != nullptr, qPrintable(name));
        QCOMPARE(entry.accessor(), picture);  // one shared object
        const QImage onDisk(resources.filePath(name));
        QVERIFY2(!onDisk.isNull(), qPrintable(name));
        QCOMPARE(picture->size(), onDisk.size());
        // The six menu icons are drawn on white, which their load makes
        // see-through; every other picture keeps its corner as drawn.
        const int expectedCornerAlpha = entry.transparent ? 0 : onDisk.pixelColor(0, 0).alpha();
        QVERIFY2(AlphaAt(*picture, 0, 0) == expectedCornerAlpha, qPrintable(name));
    }
    // The loop only compares against the files, so these three checks pin absolute sizes.
    QCOMPARE(Copy32Picture()->size(), QSize(32, 32));
    QCOMPARE(Copy16Picture()->size(), QSize(16, 16));
    QCOMPARE(Upload064Picture()->size(), QSize(64, 64));
}

VELTRONA_GUI_TEST_MAIN(ResourcePicturesTest)
#include "ResourcePicturesTest.moc"
