#pragma once

// The pictures of the application bundle, one accessor each. A picture is
// loaded on first use from the Resources folder and kept; a missing one is
// looked for again at the next call. nullptr means "no picture". Every
// caller of an accessor gets the same picture object.

#include <QStringList>

class QPixmap;

namespace veltrona {

// The file names of all the pictures, in accessor order.
QStringList ResourcePictureFileNames();

const QPixmap *Clear32Picture();  // "Clear-32.png"
const QPixmap *Open32Picture();  // "Open-32.png"
const QPixmap *Save32Picture();  // "save32.png"
const QPixmap *Copy32Picture();  // "copy32.png"
const QPixmap *Paste32Picture();  // "paste32.png"
const QPixmap *Printer32Picture();  // "Printer32.png"
const QPixmap *Glossary32Picture();  // "Glossary-32.png"
const QPixmap *StatInfoPicture();  // "StatInfo.png"
const QPixmap *Help32Picture();  // "Help-32.png"
const QPixmap *Logo232Picture();  // "Logo2-32.png"
const QPixmap *GlobePicture();  // "globe.png"
const QPixmap *Go32Picture();  // "Go-32.png"
const QPixmap *New16Picture();  // "new16.png" (transparent)
const QPixmap *Print16Picture();  // "Print-16.png" (transparent)
const QPixmap *Cancel3Picture();  // "Cancel3.png" (transparent)
const QPixmap *Cut16Picture();  // "cut16.png" (transparent)
const QPixmap *Copy16Picture();  // "copy16.png" (transparent)
const QPixmap *Paste16Picture();  // "paste16.png" (transparent)
const QPixmap *VeltronaAbout7Picture();  // "Veltrona About7.png"
const QPixmap *Updates13Picture();  // "Updates13.png"
const QPixmap *BinaryTutor22Picture();  // "BinaryTutor22.png"
const QPixmap *BG4Picture();  // "BG4.png"
const QPixmap *Space4Picture();  // "Space4.png"
const QPixmap *Output109Picture();  // "Output109.png"
const QPixmap *Output110Picture();  // "Output110.png"
const QPixmap *Upload064Picture();  // "Upload064.png"
const QPixmap *Upload164Picture();  // "Upload164.png"
const QPixmap *Upload264Picture();  // "Upload264.png"
const QPixmap *Upload364Picture();  // "Upload364.png"
const QPixmap *SearchPicture();  // "Search.png"
const QPixmap *SearchcPicture();  // "Searchc.png"
const QPixmap *SearchdPicture();  // "Searchd.png"
const QPixmap *RefreshPicture();  // "Refresh.png"
const QPixmap *RefreshcPicture();  // "Refreshc.png"
const QPixmap *RefreshdPicture();  // "Refreshd.png"
const QPixmap *Copy16cPicture();  // "copy16c.png"
const QPixmap *Copy16dPicture();  // "copy16d.png"
const QPixmap *Printer16Picture();  // "Printer16.png"
const QPixmap *Printer16cPicture();  // "Printer16c.png"
const QPixmap *Printer16dPicture();  // "Printer16d.png"
const QPixmap *SB0aPicture();  // "SB0a.png"
const QPixmap *SB1Picture();  // "SB1.png"
const QPixmap *SB2Picture();  // "SB2.png"
const QPixmap *SB3Picture();  // "SB3.png"
const QPixmap *SB4Picture();  // "SB4.png"
const QPixmap *SB5Picture();  // "SB5.png"
const QPixmap *SB6Picture();  // "SB6.png"
const QPixmap *SB7Picture();  // "SB7.png"
const QPixmap *SB8Picture();  // "SB8.png"
const QPixmap *SB9Picture();  // "SB9.png"
const QPixmap *SB10Picture();  // "SB10.png"
const QPixmap *SB11Picture();  // "SB11.png"
const QPixmap *SB12Picture();  // "SB12.png"
const QPixmap *SB13Picture();  // "SB13.png"
const QPixmap *SB14Picture();  // "SB14.png"
const QPixmap *SB15Picture();  // "SB15.png"
const QPixmap *SB16Picture();  // "SB16.png"
const QPixmap *SB17Picture();  // "SB17.png"
const QPixmap *SB18Picture();  // "SB18.png"
const QPixmap *SB19Picture();  // "SB19.png"
const QPixmap *SB20Picture();  // "SB20.png"
const QPixmap *SB22Picture();  // "SB22.png"
const QPixmap *SB21Picture();  // "SB21.png"
const QPixmap *DM1Picture();  // "DM1.png"
const QPixmap *DM2Picture();  // "DM2.png"
const QPixmap *DM3Picture();  // "DM3.png"
const QPixmap *DM4Picture();  // "DM4.png"

// The loading routine behind every accessor above. Returns the cached
// picture; otherwise looks for the file in ResourcesFolder() and, when it
// decodes, keeps it in the cache for the rest of the process. A transparent
// picture gets its white pixels made see-through once, at its load.
struct PictureCache {
    QPixmap *picture = nullptr;
};
const QPixmap *LoadResourcePicture(PictureCache &cache, const QString &fileName, bool transparent);

}  // namespace veltrona
