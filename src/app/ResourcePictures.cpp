/*
 * Answers every picture accessor of the program with nullptr, so each caller gets no picture and
 * must carry on without one. Each accessor takes no arguments, keeps no state and may be called
 * any number of times in any order; none depends on another.
 */
#include "app/ResourcePictures.h"

// Placeholder until the picture loader lands: every accessor answers "no picture".

namespace veltrona {

// A pointer to const lets an accessor answer no picture with null and bars a caller from changing
// a picture it is handed, so a caller must test the pointer before drawing.
const QPixmap *Clear32Picture() { return nullptr; }
const QPixmap *Open32Picture() { return nullptr; }
const QPixmap *Save32Picture() { return nullptr; }
const QPixmap *Copy32Picture() { return nullptr; }
const QPixmap *Paste32Picture() { return nullptr; }
const QPixmap *Printer32Picture() { return nullptr; }
const QPixmap *Glossary32Picture() { return nullptr; }
const QPixmap *StatInfoPicture() { return nullptr; }
const QPixmap *Help32Picture() { return nullptr; }
const QPixmap *Logo232Picture() { return nullptr; }
const QPixmap *GlobePicture() { return nullptr; }
const QPixmap *Go32Picture() { return nullptr; }
const QPixmap *New16Picture() { return nullptr; }
const QPixmap *Print16Picture() { return nullptr; }
const QPixmap *Cancel3Picture() { return nullptr; }
const QPixmap *Cut16Picture() { return nullptr; }
const QPixmap *Copy16Picture() { return nullptr; }
const QPixmap *Paste16Picture() { return nullptr; }
const QPixmap *VeltronaAbout7Picture() { return nullptr; }
const QPixmap *Updates13Picture() { return nullptr; }
const QPixmap *BinaryTutor22Picture() { return nullptr; }
const QPixmap *BG4Picture() { return nullptr; }
const QPixmap *Space4Picture() { return nullptr; }
const QPixmap *Output109Picture() { return nullptr; }
const QPixmap *Output110Picture() { return nullptr; }
const QPixmap *Upload064Picture() { return nullptr; }
const QPixmap *Upload164Picture() { return nullptr; }
const QPixmap *Upload264Picture() { return nullptr; }
const QPixmap *Upload364Picture() { return nullptr; }
// The Search, Refresh, Copy16 and Printer16 accessors come in plain, c and d forms; every form
// returns nullptr, so choosing among them never yields a picture.
const QPixmap *SearchPicture() { return nullptr; }
const QPixmap *SearchcPicture() { return nullptr; }
const QPixmap *SearchdPicture() { return nullptr; }
const QPixmap *RefreshPicture() { return nullptr; }
const QPixmap *RefreshcPicture() { return nullptr; }
const QPixmap *RefreshdPicture() { return nullptr; }
const QPixmap *Copy16cPicture() { return nullptr; }
const QPixmap *Copy16dPicture() { return nullptr; }
const QPixmap *Printer16Picture() { return nullptr; }
const QPixmap *Printer16cPicture() { return nullptr; }
const QPixmap *Printer16dPicture() { return nullptr; }
// All SB accessors return nullptr, and their order here, with SB22 before SB21, has no effect,
// since none calls another.
const QPixmap *SB0aPicture() { return nullptr; }
const QPixmap *SB1Picture() { return nullptr; }
const QPixmap *SB2Picture() { return nullptr; }
const QPixmap *SB3Picture() { return nullptr; }
const QPixmap *SB4Picture() { return nullptr; }
const QPixmap *SB5Picture() { return nullptr; }
const QPixmap *SB6Picture() { return nullptr; }
const QPixmap *SB7Picture() { return nullptr; }
const QPixmap *SB8Picture() { return nullptr; }
const QPixmap *SB9Picture() { return nullptr; }
const QPixmap *SB10Picture() { return nullptr; }
const QPixmap *SB11Picture() { return nullptr; }
const QPixmap *SB12Picture() { return nullptr; }
const QPixmap *SB13Picture() { return nullptr; }
const QPixmap *SB14Picture() { return nullptr; }
const QPixmap *SB15Picture() { return nullptr; }
const QPixmap *SB16Picture() { return nullptr; }
const QPixmap *SB17Picture() { return nullptr; }
const QPixmap *SB18Picture() { return nullptr; }
const QPixmap *SB19Picture() { return nullptr; }
const QPixmap *SB20Picture() { return nullptr; }
const QPixmap *SB22Picture() { return nullptr; }
const QPixmap *SB21Picture() { return nullptr; }
// The DM accessors likewise return nullptr on every call.
const QPixmap *DM1Picture() { return nullptr; }
const QPixmap *DM2Picture() { return nullptr; }
const QPixmap *DM3Picture() { return nullptr; }
const QPixmap *DM4Picture() { return nullptr; }

}  // namespace veltrona
