#include "ThemePresetList.h"

#include "ColorBlend.h"
#include "PictureScaling.h"
#include "ThemeColors.h"
#include "ThemePresetFile.h"
#include "core/mlib_FIL.h"
#include "forms/TextPlaces.h"
#include "platform/SystemColors.h"
#include "platform/Twips.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <utility>

namespace tess {
namespace {

// Entries looked at in one folder: enough for any real folder, and a bound for a folder
// that holds a flood of files.
constexpr int kScanMax = 20000;

void sortNames(QStringList& names)
{
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
}

// The names among the folder's first kScanMax entries that pass `filters` and `wanted`,
// sorted, and cut to `limit`.
template <typename Wanted>
QStringList folderNames(const QString& folder, QDir::Filters filters, int limit, Wanted wanted)
{
    QStringList names;
    if (!FolderExists(folder))
        return names;
    QDirIterator it(folder, filters);
    for (int seen = 0; seen < kScanMax && it.hasNext(); ++seen) {
        it.next();
        const QString name = it.fileName();
        if (wanted(name))
            names.append(name);
    }
    sortNames(names);
    if (names.size() > limit)
        names.resize(limit);
    return names;
}

// A preview colour: the preset's value, or the default when it is no valid colour. A
// missing or blank value is written back with the default while the build's budget of
// writes lasts.
qint32 previewColor(const char* section, const char* key, qint32 fallback, int& writeBudget)
{
    const QString sectionName = QString::fromLatin1(section);
    const QString keyName = QString::fromLatin1(key);
    QString text = ThemePresetStoredValue(sectionName, keyName);
    if (text.isEmpty() && writeBudget > 0) {
        --writeBudget;
        text = ThemePresetRead(sectionName, keyName, QString::number(fallback));
    }
    return ThemePresetColorRead(text).value_or(fallback);
}

// The two lines a preview prints: the preset's name, then the folder's name, each in its
// design size with its box's top at its design place.
struct PreviewLine {
    double points;
    double topTwips;
};
constexpr PreviewLine kNameLine{14, 200};
constexpr PreviewLine kFolderLine{12, 500};
constexpr int kLineFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

int marginX() { return Twips::toPixelsX(kThemePreviewMarginTwips); }
int marginY() { return Twips::toPixelsY(kThemePreviewMarginTwips); }

// A picture of the preview's height in `back`, whose point sizes follow the screen's
// resolution as they do in the windows.
QImage canvasOf(qint32 back, int width)
{
    QImage picture = CanvasCreate(back, width, Twips::toPixelsY(kThemePreviewHeightTwips));
    const double dotsPerMeter = 1440.0 / Twips::perPixelY() / 0.0254;
    picture.setDotsPerMeterX(qRound(dotsPerMeter));
    picture.setDotsPerMeterY(qRound(dotsPerMeter));
    return picture;
}

QFont lineFont(const QString& family, double points)
{
    QFont font(family);
    font.setPointSizeF(points);
    return font;
}

// Where a line prints on a picture of `size` at the resolution of `picture`, its box's top
// at `top`: from the left margin by its ink (a first letter that inks before the line's
// start, an "f" of some faces, starts the line further in), its room running to the
// picture's edges.
DrawnText linePlace(const QImage& picture, QSize size, const QString& text, const QFont& font, int top)
{
    const QFontMetrics fm(font, &picture);
    const auto at = [&](int left) {
        const QRect room(left, top, size.width() - left, size.height() - top);
        return DrawnText{text, TextInked(fm, room, kLineFlags, text), room};
    };
    const DrawnText place = at(marginX());
    return place.inked.left() >= marginX() ? place : at(2 * marginX() - place.inked.left());
}

// The width of the pictures of a folder: the design's, or wider where a name needs it (up
// to the widest), so that every name's ink ends the margin's width before the edge.
int previewWidth(const QStringList& pictureTexts, const QString& folderName, const QString& fontFamily)
{
    const int design = Twips::toPixelsX(kThemePreviewWidthTwips);
    // Measured as on a picture of the same resolution wide enough for any name.
    const QImage probe = canvasOf(0, 1);
    const QSize wide(1 << 16, Twips::toPixelsY(kThemePreviewHeightTwips));
    int width = design;
    const auto take = [&](const QString& text, const PreviewLine& line) {
        if (!text.isEmpty())
            width = std::max(width, linePlace(probe, wide, text, lineFont(fontFamily, line.points),
                                              Twips::toPixelsY(line.topTwips))
                                            .inked.right() + 1 + marginX());
    };
    for (const QString& text : pictureTexts)
        take(text, kNameLine);
    take(folderName, kFolderLine);
    return std::min(width, Twips::toPixelsX(kThemePreviewWidestTwips));
}

constexpr double kSizeStep = 0.5;
constexpr double kLeastPoints = 6;

// The rows (first and last) a line's ink keeps to.
using Rows = std::pair<int, int>;

// The top of a line's box at which the ink of `texts` together lies in `rows`: the design's
// top, moved up or down as far as the ink needs; none where they are inked higher than the
// rows.
std::optional<int> lineTop(const QImage& probe, const QStringList& texts, const QFont& font, int designTop, Rows rows)
{
    const QSize wide(1 << 16, probe.height());
    QRect ink;
    for (const QString& text : texts)
        if (!text.isEmpty())
            ink |= linePlace(probe, wide, text, font, designTop).inked;
    if (ink.isEmpty())
        return designTop;
    if (ink.height() > rows.second - rows.first + 1)
        return std::nullopt;
    if (ink.top() < rows.first)
        return designTop + rows.first - ink.top();
    if (ink.bottom() > rows.second)
        return designTop - (ink.bottom() - rows.second);
    return designTop;
}

// A line's font and its box's top on every picture of a folder, so that its texts stand
// alike on all of them: its design size and place, moved within `rows` where the ink of
// the folder's texts would leave them, and smaller (down to the least size) where they are
// inked higher than the rows; a face of tall letters keeps its texts inside the picture.
struct LineLook {
    QFont font;
    int top = 0;
};
LineLook lineLook(const QImage& probe, const QStringList& texts, const QString& fontFamily, const PreviewLine& line,
                  Rows rows)
{
    const int designTop = Twips::toPixelsY(line.topTwips);
    LineLook look{lineFont(fontFamily, line.points), designTop};
    for (;;) {
        if (const std::optional<int> top = lineTop(probe, texts, look.font, designTop, rows)) {
            look.top = *top;
            return look;
        }
        if (look.font.pointSizeF() - kSizeStep < kLeastPoints)
            return look;
        look.font.setPointSizeF(look.font.pointSizeF() - kSizeStep);
    }
}

// A line as `look` prints it on the picture, or, where its text would reach past the right
// margin (a name longer than the widest picture holds), smaller, down to the least size,
// and placed in `rows` for its own ink.
struct FittedLine {
    QFont font;
    DrawnText place;
};
FittedLine lineFit(const QImage& picture, const QString& text, const LineLook& look, const PreviewLine& line, Rows rows)
{
    const int right = picture.width() - 1 - marginX();
    FittedLine fitted{look.font, linePlace(picture, picture.size(), text, look.font, look.top)};
    while (fitted.place.inked.right() > right && fitted.font.pointSizeF() - kSizeStep >= kLeastPoints) {
        fitted.font.setPointSizeF(fitted.font.pointSizeF() - kSizeStep);
        const int top = lineTop(picture, {text}, fitted.font, Twips::toPixelsY(line.topTwips), rows).value_or(look.top);
        fitted.place = linePlace(picture, picture.size(), text, fitted.font, top);
    }
    return fitted;
}

// Prints a fitted line on the picture, and tells where it is inked.
DrawnText linePrint(QPainter& painter, const FittedLine& line, qint32 colour)
{
    painter.setFont(line.font);
    painter.setPen(SystemColors::toQColor(colour));
    painter.drawText(line.place.room, kLineFlags, line.place.text);
    return line.place;
}

// How the two lines print on every picture of a folder: the folder's name in the rows from
// its line's top to the bottom margin, the presets' names above it from the top margin, a
// pixel clear of the folder's ink.
struct PreviewLooks {
    LineLook name;
    Rows nameRows;
    LineLook folder;
    Rows folderRows;
};
PreviewLooks previewLooks(const QStringList& pictureTexts, const QString& folderName, const QString& fontFamily)
{
    const QImage probe = canvasOf(0, 1);
    PreviewLooks looks;
    const int bottom = Twips::toPixelsY(kThemePreviewHeightTwips) - 1 - marginY();
    looks.folderRows = {Twips::toPixelsY(kFolderLine.topTwips), bottom};
    looks.folder = lineLook(probe, {folderName}, fontFamily, kFolderLine, looks.folderRows);
    const QRect folderInk =
        linePlace(probe, QSize(1 << 16, probe.height()), folderName, looks.folder.font, looks.folder.top).inked;
    looks.nameRows = {marginY(), folderInk.isEmpty() ? bottom : folderInk.top() - 2};
    looks.name = lineLook(probe, pictureTexts, fontFamily, kNameLine, looks.nameRows);
    return looks;
}

ThemePresetPreview previewDraw(const QString& folder, const QString& fileName, const QString& folderName,
                               const PreviewLooks& looks, int width, int& writeBudget)
{
    const QString path = folder + fileName;
    ThemePresetPreview preview{fileName, ThemePresetItemText(fileName), {}, {}};
    qint32 main = kThemePreviewMainDefault;
    qint32 panel = kThemePreviewTextDefault;
    qint32 bar = kThemePreviewTextDefault;
    ThemePresetFileSet(path);
    if (QFileInfo(path).size() <= kThemePresetReadMaxBytes) {
        main = previewColor("main", "Main-Color", kThemePreviewMainDefault, writeBudget);
        panel = previewColor("text", "Panel-Color", kThemePreviewTextDefault, writeBudget);
        bar = previewColor("text", "Bar-Color", kThemePreviewTextDefault, writeBudget);
    }
    preview.picture = canvasOf(ColorBlend(main, kThemeDarkGrey, 250), width);
    if (preview.picture.isNull())
        return preview;
    const FittedLine nameLine =
        lineFit(preview.picture, ThemePresetPictureText(fileName), looks.name, kNameLine, looks.nameRows);
    const FittedLine folderLine = lineFit(preview.picture, folderName, looks.folder, kFolderLine, looks.folderRows);
    QPainter painter(&preview.picture);
    preview.texts = {linePrint(painter, nameLine, panel), linePrint(painter, folderLine, bar)};
    return preview;
}

}  // namespace

QStringList ThemeFoldersList(const QString& themesFolder)
{
    return folderNames(themesFolder, QDir::Dirs | QDir::NoDotAndDotDot, kThemeFolderListMax,
                       [](const QString&) { return true; });
}

QStringList ThemePresetFilesList(const QString& folderPath)
{
    const QString extension = QString::fromLatin1(kThemePresetExtension);
    return folderNames(folderPath, QDir::Files | QDir::Hidden, kThemePresetListMax,
                       [&](const QString& name) { return name.endsWith(extension, Qt::CaseInsensitive); });
}

QString ThemePresetItemText(const QString& fileName)
{
    return fileName.chopped(std::min<qsizetype>(4, fileName.size()));
}

QString ThemePresetPictureText(const QString& fileName)
{
    QString text = fileName;
    return text.remove(QString::fromLatin1(kThemePresetExtension), Qt::CaseSensitive);
}

std::vector<ThemePresetPreview> ThemePresetPreviewsBuild(const QString& folderPath, const QString& folderName,
                                                         const QString& fontFamily)
{
    std::vector<ThemePresetPreview> previews;
    const QString folder = PathSlashAdd(folderPath);
    const QStringList files = ThemePresetFilesList(folderPath);
    QStringList pictureTexts;
    for (const QString& fileName : files)
        pictureTexts.append(ThemePresetPictureText(fileName));
    const int width = previewWidth(pictureTexts, folderName, fontFamily);
    const PreviewLooks looks = previewLooks(pictureTexts, folderName, fontFamily);
    int writeBudget = kThemePresetCompleteMax;
    for (const QString& fileName : files)
        previews.push_back(previewDraw(folder, fileName, folderName, looks, width, writeBudget));
    return previews;
}

}  // namespace tess
