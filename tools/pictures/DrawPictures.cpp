// Draws the pictures of the Resources folder: toolbar icons (32 px), menu
// icons (16 px, on white, which the program makes see-through when it loads
// them), the help window's small buttons in their normal, hover and pressed
// states, the data-drop target's four states (64 px), list-row markers,
// window backdrops. The Stat Guide's pages are drawn from their own sources
// (tools/stat_guide).
//
// With --desktop-icons it draws instead the desktop icon at the sizes the
// installation puts beside its SVG.
//
// Usage: veltrona_draw_pictures <output folder>
//        veltrona_draw_pictures --desktop-icons <output folder>

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QTextStream>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Icons are drawn on a 32-unit grid and scaled to their pixel size.
using IconArt = std::function<void(QPainter &)>;

// White is used for menu icons and window backdrops, Clear for everything else.
enum class Backdrop { Clear, White };

// Button states of the help window's small icon buttons.
enum class ButtonState { Normal, Hover, Pressed };

// Shared palette for all icons, so the same roles keep one colour across every picture.
const QColor kInk(40, 52, 72);
const QColor kBlue(46, 110, 190);
const QColor kPaper(250, 250, 246);
const QColor kGreen(46, 150, 80);
const QColor kRed(200, 50, 45);
// Pure white is the see-through colour of the menu icons, so their artwork
// uses this instead wherever white must show.
const QColor kNearWhite(252, 252, 252);

// The width is in 32-unit grid units and scales with the icon. The default 1.6 becomes 0.8 px on a
// 16 px menu icon and 3.2 px on a 64 px one.
QPen Outline(qreal width = 1.6)
{
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The outline skips the top-right corner by fold on both edges, and the polyline then draws the
// crease. Example: width 18 gives fold 5.4, so the top edge stops 5.4 short of the right and the
// right edge starts 5.4 down.
void Sheet(QPainter &p, QRectF r)
{
    // A page with a folded top-right corner.
    const qreal fold = r.width() * 0.3;
    QPolygonF page;
    page << r.topLeft() << QPointF(r.right() - fold, r.top()) << QPointF(r.right(), r.top() + fold)
         << r.bottomRight() << r.bottomLeft();
    p.setPen(Outline());
    p.setBrush(kPaper);
    p.drawPolygon(page);
    p.drawPolyline(QPolygonF() << QPointF(r.right() - fold, r.top())
                               << QPointF(r.right() - fold, r.top() + fold)
                               << QPointF(r.right(), r.top() + fold));
}

// The lines divide the height into lines + 1 equal gaps, so none touches the top or bottom.
// Example: 3 lines in a rect with top 14 and height 14 sit at y 17.5, 21 and 24.5.
void TextLines(QPainter &p, QRectF r, int lines)
{
    p.setPen(QPen(QColor(120, 130, 150), 1.4));
    for (int i = 0; i < lines; ++i) {
        const qreal y = r.top() + (i + 1) * r.height() / (lines + 1);
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
}

void NewArt(QPainter &p)
{
    Sheet(p, QRectF(7, 3, 18, 26));
    // A plus centred at (22, 23) with arms of 5 units, drawn after the sheet so it lies over its
    // lower right.
    p.setPen(QPen(QColor(230, 170, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(22, 18), QPointF(22, 28));
    p.drawLine(QPointF(17, 23), QPointF(27, 23));
}

void ClearArt(QPainter &p)
{
    Sheet(p, QRectF(6, 3, 18, 26));
    // An eraser across the page.
    p.save();
    p.translate(20, 21);
    p.rotate(-35);
    p.setPen(Outline());
    p.setBrush(QColor(235, 120, 130));
    p.drawRoundedRect(QRectF(-9, -4, 12, 8), 1.5, 1.5);
    p.setBrush(QColor(200, 210, 230));
    p.drawRoundedRect(QRectF(3, -4, 7, 8), 1.5, 1.5);
    p.restore();
}

void OpenArt(QPainter &p)
{
    p.setPen(Outline());
    p.setBrush(QColor(230, 185, 80));
    QPolygonF back;
    back << QPointF(3, 8) << QPointF(12, 8) << QPointF(15, 11) << QPointF(27, 11) << QPointF(27, 26)
         << QPointF(3, 26);
    // The back panel with its tab is drawn first, and the front flap after it covers its lower
    // part.
    p.drawPolygon(back);
    p.setBrush(QColor(250, 210, 110));
    QPolygonF front;
    front << QPointF(3, 26) << QPointF(8, 15) << QPointF(30, 15) << QPointF(26, 26);
    p.drawPolygon(front);
}

// Each later rectangle is painted over the body: the label at the top, the shutter below, and the
// dark slot on the label.
void SaveArt(QPainter &p)
{
    p.setPen(Outline());
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    p.setBrush(QColor(235, 240, 248));
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(QColor(210, 220, 235));
    p.drawRect(QRectF(8, 18, 16, 10));
    p.setBrush(kInk);
    p.drawRect(QRectF(18, 6, 3, 5));
}

void CopyArt(QPainter &p)
{
    Sheet(p, QRectF(4, 3, 15, 20));
    // The second sheet is drawn after the first, so it lies in front. The text lines are then
    // fitted inside it.
    Sheet(p, QRectF(13, 10, 15, 20));
    TextLines(p, QRectF(16, 14, 9, 14), 3);
}

void PasteArt(QPainter &p)
{
    p.setPen(Outline());
    p.setBrush(QColor(190, 140, 80));
    p.drawRoundedRect(QRectF(5, 5, 20, 24), 2, 2);
    p.setBrush(QColor(170, 175, 185));
    p.drawRoundedRect(QRectF(10, 2, 10, 6), 1.5, 1.5);
    Sheet(p, QRectF(14, 12, 15, 18));
    TextLines(p, QRectF(17, 15, 9, 13), 3);
}

void PrinterArt(QPainter &p)
{
    p.setPen(Outline());
    p.setBrush(kPaper);
    // The back paper comes first, the body covers its lower edge, and the output sheet is drawn
    // over the body.
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(150, 160, 175));
    p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 19, 14, 10));
    TextLines(p, QRectF(11, 20, 10, 8), 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(25, 15.5), 1.5, 1.5);
}

void GlossaryArt(QPainter &p)
{
    p.setPen(Outline());
    p.setBrush(QColor(150, 40, 50));
    p.drawRoundedRect(QRectF(6, 3, 20, 26), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 25, 17, 3));
    p.setPen(QPen(QColor(240, 210, 120), 1.8));
    p.setFont(QFont(QStringLiteral("Sans Serif"), 11, QFont::Bold));
    // The letter is drawn in grid units, so it scales with the icon like the shapes.
    p.drawText(QRectF(8, 5, 18, 18), Qt::AlignCenter, QStringLiteral("A"));
}

// Used only as a toolbar icon on a clear ground, so pure white is kept here and in the other
// toolbar-only icons.
void StatInfoArt(QPainter &p)
{
    p.setPen(Outline());
    const qreal heights[] = {8, 15, 21, 12};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(i == 2 ? kBlue : QColor(120, 165, 215));
        // Bars stand 6 units apart, 5 wide, all ending at y 28, so each one's top is 28 minus its
        // height. The third, at index 2, is the tallest and the only one in full blue.
        p.drawRect(QRectF(3 + i * 6, 28 - heights[i], 5, heights[i]));
    }
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(24, 8), 6.5, 6.5);
    p.setPen(QPen(kBlue, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 7.5), QPointF(24, 11.5));
    // A single point drawn with the 2.2 round-capped pen gives the dot of the i.
    p.drawPoint(QPointF(24, 4.5));
}

void HelpArt(QPainter &p)
{
    p.setPen(Outline());
    p.setBrush(kBlue);
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Sans Serif"), 14, QFont::Bold));
    p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
}

// Inner lines split the grid into three columns at about 11.67 and 20.33, and into four rows of
// 4.25 units under a 5-unit header. The green bars in the middle column grow by 1.5 per row, from
// 4 to 8.5 wide.
void ExampleArt(QPainter &p)
{
    // A small data grid with one filled column.
    p.setPen(Outline(1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 5, 26, 22));
    p.setBrush(QColor(200, 220, 245));
    p.drawRect(QRectF(3, 5, 26, 5));
    for (int c = 1; c < 3; ++c)
        p.drawLine(QPointF(3 + c * 26.0 / 3, 5), QPointF(3 + c * 26.0 / 3, 27));
    for (int r = 1; r < 4; ++r)
        p.drawLine(QPointF(3, 10 + r * 17.0 / 4), QPointF(29, 10 + r * 17.0 / 4));
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    for (int r = 0; r < 4; ++r)
        p.drawRect(QRectF(14, 11.5 + r * 17.0 / 4, 4 + r * 1.5, 2));
}

void GlobeArt(QPainter &p)
{
    p.setPen(Outline());
    p.setBrush(QColor(110, 170, 225));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setBrush(Qt::NoBrush);
    // A narrower ellipse inside the circle gives the meridians. It uses no brush, so the blue fill
    // stays visible.
    p.drawEllipse(QRectF(10, 3, 12, 26));
    p.drawLine(QPointF(16, 3), QPointF(16, 29));
    p.drawLine(QPointF(3, 16), QPointF(29, 16));
    p.drawLine(QPointF(6, 9), QPointF(26, 9));
    p.drawLine(QPointF(6, 23), QPointF(26, 23));
}

void GoArt(QPainter &p)
{
    p.setPen(Outline());
    p.setBrush(kGreen);
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF() << QPointF(12, 9) << QPointF(23, 16) << QPointF(12, 23));
}

void CancelArt(QPainter &p)
{
    p.setPen(Outline());
    p.setBrush(kRed);
    p.drawEllipse(QRectF(3, 3, 26, 26));
    // Drawn in kNearWhite because Cancel3.png is made as a menu icon on white.
    p.setPen(QPen(kNearWhite, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 11), QPointF(21, 21));
    p.drawLine(QPointF(21, 11), QPointF(11, 21));
}

void CutArt(QPainter &p)
{
    // The blades are drawn first, and the red rings at their lower ends are drawn over them.
    p.setPen(QPen(QColor(120, 130, 145), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 3), QPointF(20, 21));
    p.drawLine(QPointF(22, 3), QPointF(12, 21));
    p.setPen(QPen(kRed, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10, 25), 4.5, 4.5);
    p.drawEllipse(QPointF(22, 25), 4.5, 4.5);
}

void SearchArt(QPainter &p)
{
    p.setPen(QPen(kInk, 3));
    p.setBrush(QColor(220, 235, 250));
    p.drawEllipse(QPointF(13, 13), 8, 8);
    p.setPen(QPen(kInk, 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 19), QPointF(27, 27));
}

void RefreshArt(QPainter &p)
{
    p.setPen(QPen(kGreen, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: the arc starts at 60° and sweeps 280°, leaving an 80°
    // gap. The arrowhead is drawn at the top, at the arc's start.
    p.drawArc(QRectF(6, 6, 20, 20), 60 * 16, 280 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawPolygon(QPolygonF() << QPointF(17, 2) << QPointF(25, 7) << QPointF(17, 12));
}

void MarkerArt(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPolygon(QPolygonF() << QPointF(8, 6) << QPointF(26, 16) << QPointF(8, 26));
}

// The caller picks the mark colour. The green and red versions become two separate pictures.
void LogEntryArt(QPainter &p, QColor mark)
{
    Sheet(p, QRectF(5, 2, 20, 27));
    TextLines(p, QRectF(9, 8, 12, 16), 4);
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    p.drawEllipse(QPointF(23, 24), 6, 6);
}

void UploadArt(QPainter &p, int state)
{
    // The data-drop target: a tray with an arrow into it. States: 0 ready,
    // 1 not available, 2 under the mouse or a drag, 3 data waiting.
    const bool off = state == 1;
    const QColor tray = off ? QColor(175, 175, 175) : state == 2 ? QColor(70, 140, 220) : kBlue;
    const QColor arrow = off ? QColor(200, 200, 200) : state == 3 ? kGreen : QColor(240, 160, 30);
    if (state == 2) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 235, 252));
        p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 4, 4);
    }
    p.setPen(QPen(off ? QColor(140, 140, 140) : kInk, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(tray);
    QPolygonF box;
    box << QPointF(3, 18) << QPointF(9, 18) << QPointF(11, 22) << QPointF(21, 22) << QPointF(23, 18)
        << QPointF(29, 18) << QPointF(29, 29) << QPointF(3, 29);
    p.drawPolygon(box);
    if (state == 3) {
        p.setBrush(kPaper);
        // The three sheets step 1 right and 3 up each, and each later one covers part of the one
        // before, so they read as a stack.
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(8 + i, 11 - i * 3, 16, 5));
        p.setPen(QPen(kGreen, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF() << QPointF(12, 24.5) << QPointF(15, 27) << QPointF(21, 23.5));
        // Returns early so that no arrow is drawn over the waiting data.
        return;
    }
    p.setBrush(arrow);
    p.drawPolygon(QPolygonF() << QPointF(16, 2) << QPointF(24, 10) << QPointF(19, 10) << QPointF(19, 19)
                              << QPointF(13, 19) << QPointF(13, 10) << QPointF(8, 10));
}

void ButtonFace(QPainter &p, QSize size, ButtonState state)
{
    // A normal button has no face, only the glyph on a clear ground.
    if (state == ButtonState::Normal)
        return;
    p.setPen(QPen(QColor(120, 140, 170), 1));
    p.setBrush(state == ButtonState::Hover ? QColor(225, 236, 250) : QColor(180, 195, 215));
    // The half-pixel offset puts the 1 px pen on whole pixels, and the size less 1 keeps the right
    // and bottom edges inside the image.
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 3, 3);
}

QImage NewImage(QSize size, Backdrop backdrop)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Menu icons get a white ground that the program later makes see-through, while other icons
    // start transparent.
    image.fill(backdrop == Backdrop::White ? Qt::white : Qt::transparent);
    return image;
}

QImage Icon(int pixels, Backdrop backdrop, const IconArt &art)
{
    QImage image = NewImage(QSize(pixels, pixels), backdrop);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Art is drawn in 32 units: a factor of 0.5 for 16 px, 1 for 32 px and 2 for 64 px.
    p.scale(pixels / 32.0, pixels / 32.0);
    art(p);
    return image;
}

// The help window's buttons are 21 x 17; the glyph sits square in the middle.
QImage SmallButton(const IconArt &art, ButtonState state)
{
    const QSize size(21, 17);
    QImage image = NewImage(size, Backdrop::Clear);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    ButtonFace(p, size, state);
    const qreal glyph = 14;
    // The 14-unit glyph is centred in 21 x 17, an offset of (3.5, 1.5). A pressed button shifts it
    // by a further 0.5 each way to (4, 2), so it looks pushed in. The glyph is then scaled by
    // 14/32, which is 0.4375.
    p.translate((size.width() - glyph) / 2 + (state == ButtonState::Pressed ? 0.5 : 0),
                (size.height() - glyph) / 2 + (state == ButtonState::Pressed ? 0.5 : 0));
    p.scale(glyph / 32.0, glyph / 32.0);
    art(p);
    return image;
}

void Sparkline(QPainter &p, QRectF r, QColor colour)
{
    // A faint bell curve as decoration of the backdrops.
    QPainterPath path;
    // 61 points with x from -3 to 3 trace exp(-x²/2). The ends are about 0.011 of the height above
    // the bottom, and the middle point reaches the top of r.
    for (int i = 0; i <= 60; ++i) {
        const qreal x = -3.0 + 6.0 * i / 60;
        const QPointF point(r.left() + r.width() * i / 60, r.bottom() - r.height() * std::exp(-x * x / 2));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    p.setPen(QPen(colour, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// curve: where the decorative line goes, clear of every text and button the
// window lays over the picture.
QImage WindowBackdrop(QSize size, const QRectF &curve, const QString &caption)
{
    QImage image = NewImage(size, Backdrop::White);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The vertical gradient runs from red 236 down to 205. The curve and caption, with red 150,
    // are the only darker parts.
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, QColor(236, 243, 252));
    fill.setColorAt(1, QColor(205, 222, 244));
    p.fillRect(image.rect(), fill);
    Sparkline(p, curve, QColor(150, 180, 220));
    if (!caption.isEmpty()) {
        p.setPen(QColor(150, 170, 200));
        p.setFont(QFont(QStringLiteral("Sans Serif"), 9));
        // The caption is right-aligned 10 px from the right edge, in a strip 22 px above the
        // bottom. No caller here passes a caption.
        p.drawText(QRectF(0, size.height() - 22, size.width() - 10, 18), Qt::AlignRight | Qt::AlignVCenter,
                   caption);
    }
    return image;
}

QImage Banner()
{
    const QSize size(760, 42);
    QImage image = NewImage(size, Backdrop::White);
    QPainter p(&image);
    // The gradient is horizontal, across the banner's full 760 px width.
    QLinearGradient fill(0, 0, size.width(), 0);
    fill.setColorAt(0, QColor(34, 70, 125));
    fill.setColorAt(1, QColor(92, 145, 210));
    p.fillRect(image.rect(), fill);
    // Faint binary digits along the banner.
    p.setPen(QColor(255, 255, 255, 40));
    p.setFont(QFont(QStringLiteral("Monospace"), 8));
    QString digits;
    // Each of the 140 digits comes from its index: i = 0 gives 0 % 5 = 0, a '1', and i = 1 gives 7
    // % 5 = 2, a '0'. Drawn white at alpha 40, they stay faint over the gradient.
    for (int i = 0; i < 140; ++i)
        digits += QLatin1Char(((i * 7 + i / 3) % 5) < 2 ? '1' : '0');
    p.drawText(QRectF(4, 2, size.width(), 14), Qt::AlignLeft | Qt::AlignVCenter, digits);
    return image;
}

// The desktop icon, resources/desktop/io.veltrona.Veltrona.svg drawn on its
// own 256-unit grid: a data sheet with a bar chart and a fitted line.
QImage DesktopIcon(int pixels)
{
    QImage image = NewImage(QSize(pixels, pixels), Backdrop::Clear);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The icon uses a 256-unit grid, so the same drawing serves every size in DesktopIcons.
    p.scale(pixels / 256.0, pixels / 256.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2f, 0x6f, 0xb2));
    p.drawRoundedRect(QRectF(20, 20, 216, 216), 28, 28);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(44, 44, 168, 168), 10, 10);
    p.setPen(QPen(QColor(0xc8, 0xd8, 0xec), 3, Qt::SolidLine, Qt::FlatCap));
    for (const qreal y : {82, 118, 154})
        p.drawLine(QPointF(60, y), QPointF(196, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3c, 0x9a, 0x4a));
    p.drawRect(QRectF(68, 140, 24, 50));
    p.drawRect(QRectF(104, 112, 24, 78));
    p.drawRect(QRectF(140, 92, 24, 98));
    p.setPen(QPen(QColor(0x1d, 0x3f, 0x66), 5, Qt::SolidLine, Qt::FlatCap));
    // The baseline at y 190 is drawn after the bars, whose bottoms all end at 190, so it covers
    // their lower edge.
    p.drawLine(QPointF(60, 190), QPointF(196, 190));
    p.setPen(QPen(QColor(0xd9, 0x53, 0x4f), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(62, 168), QPointF(196, 70));
    return image;
}

// Pairs a file name with a deferred draw function. No image is made until main calls draw.
struct Picture {
    QString fileName;
    std::function<QImage()> draw;
};

std::vector<Picture> DesktopIcons()
{
    std::vector<Picture> icons;
    for (const int size : {48, 128, 256})
        icons.push_back({QStringLiteral("io.veltrona.Veltrona-%1.png").arg(size), [size] { return DesktopIcon(size); }});
    return icons;
}

std::vector<Picture> AllPictures()
{
    std::vector<Picture> pictures;
    // The helpers capture pictures by reference and are only used inside this function. The draw
    // lambdas they store copy art and state, because they run later, in main.
    auto add = [&pictures](const char *name, std::function<QImage()> draw) {
        pictures.push_back({QString::fromUtf8(name), std::move(draw)});
    };
    auto toolbar = [&add](const char *name, IconArt art) {
        add(name, [art] { return Icon(32, Backdrop::Clear, art); });
    };
    auto menu = [&add](const char *name, IconArt art) {
        add(name, [art] { return Icon(16, Backdrop::White, art); });
    };
    auto button = [&add](const char *name, IconArt art, ButtonState state) {
        add(name, [art, state] { return SmallButton(art, state); });
    };

    toolbar("Clear-32.png", ClearArt);
    toolbar("Open-32.png", OpenArt);
    toolbar("save32.png", SaveArt);
    toolbar("copy32.png", CopyArt);
    toolbar("paste32.png", PasteArt);
    toolbar("Printer32.png", PrinterArt);
    toolbar("Glossary-32.png", GlossaryArt);
    toolbar("StatInfo.png", StatInfoArt);
    toolbar("Help-32.png", HelpArt);
    toolbar("Logo2-32.png", ExampleArt);
    toolbar("globe.png", GlobeArt);
    toolbar("Go-32.png", GoArt);

    // Menu icons go through Icon on a white ground at 16 px, and some reuse the same art as a
    // toolbar icon.
    menu("new16.png", NewArt);
    menu("Print-16.png", PrinterArt);
    menu("Cancel3.png", CancelArt);
    menu("cut16.png", CutArt);
    menu("copy16.png", CopyArt);
    menu("paste16.png", PasteArt);

    // Left of the About box's texts, which start at x 109.
    add("Veltrona About7.png", [] { return WindowBackdrop(QSize(355, 200), QRectF(12, 96, 88, 80), QString()); });
    // Above the update window's buttons and right of its heading.
    add("Updates13.png", [] { return WindowBackdrop(QSize(377, 178), QRectF(226, 14, 136, 52), QString()); });
    add("BinaryTutor22.png", Banner);

    // BG4 is the list-row marker, and Space4 an all-transparent 16 px image.
    add("BG4.png", [] { return Icon(16, Backdrop::Clear, MarkerArt); });
    add("Space4.png", [] { return NewImage(QSize(16, 16), Backdrop::Clear); });
    add("Output109.png", [] { return Icon(16, Backdrop::Clear, [](QPainter &p) { LogEntryArt(p, kGreen); }); });
    add("Output110.png", [] { return Icon(16, Backdrop::Clear, [](QPainter &p) { LogEntryArt(p, kRed); }); });

    for (int state = 0; state < 4; ++state) {
        // States 0 to 3 give Upload064.png to Upload364.png. The name is copied into a QString
        // inside add before this QByteArray goes away.
        const QByteArray name = "Upload" + QByteArray::number(state) + "64.png";
        add(name.constData(), [state] { return Icon(64, Backdrop::Clear, [state](QPainter &p) { UploadArt(p, state); }); });
    }

    button("Search.png", SearchArt, ButtonState::Normal);
    button("Searchc.png", SearchArt, ButtonState::Hover);
    button("Searchd.png", SearchArt, ButtonState::Pressed);
    button("Refresh.png", RefreshArt, ButtonState::Normal);
    button("Refreshc.png", RefreshArt, ButtonState::Hover);
    button("Refreshd.png", RefreshArt, ButtonState::Pressed);
    // copy16 has only hover and pressed faces here, because its normal form, copy16.png, is made
    // above as a menu icon.
    button("copy16c.png", CopyArt, ButtonState::Hover);
    button("copy16d.png", CopyArt, ButtonState::Pressed);
    button("Printer16.png", PrinterArt, ButtonState::Normal);
    button("Printer16c.png", PrinterArt, ButtonState::Hover);
    button("Printer16d.png", PrinterArt, ButtonState::Pressed);

    return pictures;
}

}  // namespace

int main(int argc, char *argv[])
{
    // A GUI application object is created before any painting or font use.
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    // Exactly one argument names the folder. Exactly two name it after --desktop-icons. Any other
    // form prints usage and exits with 2.
    const bool desktopIcons = argc == 3 && QByteArray(argv[1]) == "--desktop-icons";
    if (argc != 2 && !desktopIcons) {
        err << "usage: veltrona_draw_pictures [--desktop-icons] <output folder>\n";
        return 2;
    }
    // The folder is always the last argument, in either form.
    const QDir folder(QString::fromLocal8Bit(argv[argc - 1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        err << "cannot create " << folder.path() << "\n";
        return 1;
    }
    // Pictures are drawn and saved one at a time. The first write that fails ends the run with 1,
    // and files already written stay in the folder.
    for (const Picture &picture : desktopIcons ? DesktopIcons() : AllPictures()) {
        const QString path = folder.filePath(picture.fileName);
        if (!picture.draw().save(path, "PNG")) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
