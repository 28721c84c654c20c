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

// The two lines a preview prints: the preset's name, then the folder's name, from 20 twips
// in.
struct PreviewLine {
    double points;
    double topTwips;
};
constexpr PreviewLine kNameLine{14, 200};
constexpr PreviewLine kFolderLine{12, 500};
constexpr double kLineLeftTwips = 20;
constexpr int kLineFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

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

QFont lineFont(const QString& family, const PreviewLine& line)
{
    QFont font(family);
    font.setPointSizeF(line.points);
    return font;
}

// Where a line prints on a picture of `size` at the resolution of `picture`: its ink and
// the room from its start to the picture's edges.
DrawnText linePlace(const QImage& picture, QSize size, const QString& text, const QFont& font, const PreviewLine& line)
{
    const int x = Twips::toPixelsX(kLineLeftTwips);
    const int y = Twips::toPixelsY(line.topTwips);
    const QRect room(x, y, size.width() - x, size.height() - y);
    return {text, TextInked(QFontMetrics(font, &picture), room, kLineFlags, text), room};
}

// The width of the pictures of a folder: the design's, or wider where a name needs it (up
// to the widest), so that every name ends the left margin's width before the edge.
int previewWidth(const QStringList& pictureTexts, const QString& folderName, const QString& fontFamily)
{
    const int design = Twips::toPixelsX(kThemePreviewWidthTwips);
    // Measured as on a picture of the same resolution wide enough for any name.
    const QImage probe = canvasOf(0, 1);
    const QSize wide(1 << 16, Twips::toPixelsY(kThemePreviewHeightTwips));
    const int margin = Twips::toPixelsX(kLineLeftTwips);
    int width = design;
    const auto take = [&](const QString& text, const PreviewLine& line) {
        if (!text.isEmpty())
            width = std::max(width, linePlace(probe, wide, text, lineFont(fontFamily, line), line).inked.right() + 1 + margin);
    };
    for (const QString& text : pictureTexts)
        take(text, kNameLine);
    take(folderName, kFolderLine);
    return std::min(width, Twips::toPixelsX(kThemePreviewWidestTwips));
}

// The font a line prints `text` in on the picture: the line's, or a smaller one where the
// text would reach past the right margin (a name longer than the widest picture holds),
// down to the least size.
QFont lineFontFitted(const QImage& picture, const QString& text, const QString& fontFamily, const PreviewLine& line)
{
    constexpr double kStep = 0.5;
    constexpr double kLeastPoints = 6;
    const int end = picture.width() - Twips::toPixelsX(kLineLeftTwips);
    QFont font = lineFont(fontFamily, line);
    while (font.pointSizeF() - kStep >= kLeastPoints
           && linePlace(picture, picture.size(), text, font, line).inked.right() + 1 > end)
        font.setPointSizeF(font.pointSizeF() - kStep);
    return font;
}

// Prints a line on the picture, and tells where it is inked.
DrawnText linePrint(QPainter& painter, QImage& picture, const QString& text, qint32 colour, const QString& fontFamily,
                    const PreviewLine& line)
{
    const QFont font = lineFontFitted(picture, text, fontFamily, line);
    const DrawnText place = linePlace(picture, picture.size(), text, font, line);
    painter.setFont(font);
    painter.setPen(SystemColors::toQColor(colour));
    painter.drawText(place.room, kLineFlags, text);
    return place;
}

ThemePresetPreview previewDraw(const QString& folder, const QString& fileName, const QString& folderName,
                               const QString& fontFamily, int width, int& writeBudget)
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
    QPainter painter(&preview.picture);
    preview.texts = {
        linePrint(painter, preview.picture, ThemePresetPictureText(fileName), panel, fontFamily, kNameLine),
        linePrint(painter, preview.picture, folderName, bar, fontFamily, kFolderLine),
    };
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
    int writeBudget = kThemePresetCompleteMax;
    for (const QString& fileName : files)
        previews.push_back(previewDraw(folder, fileName, folderName, fontFamily, width, writeBudget));
    return previews;
}

}  // namespace tess
