#include "ThemePresetList.h"

#include "ColorBlend.h"
#include "PictureScaling.h"
#include "ThemeColors.h"
#include "ThemePresetFile.h"
#include "core/mlib_FIL.h"
#include "platform/SystemColors.h"
#include "platform/Twips.h"

#include <QDirIterator>
#include <QFileInfo>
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

void printText(QPainter& painter, const QString& text, qint32 colour, double points, double leftTwips, double topTwips)
{
    QFont font = painter.font();
    font.setPointSizeF(points);
    painter.setFont(font);
    painter.setPen(SystemColors::toQColor(colour));
    const int x = Twips::toPixelsX(leftTwips);
    const int y = Twips::toPixelsY(topTwips);
    const QRect area(x, y, painter.device()->width() - x, painter.device()->height() - y);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

QImage pictureDraw(const QString& path, const QString& pictureText, const QString& folderName, const QString& fontFamily,
                   int& writeBudget)
{
    qint32 main = kThemePreviewMainDefault;
    qint32 panel = kThemePreviewTextDefault;
    qint32 bar = kThemePreviewTextDefault;
    ThemePresetFileSet(path);
    if (QFileInfo(path).size() <= kThemePresetReadMaxBytes) {
        main = previewColor("main", "Main-Color", kThemePreviewMainDefault, writeBudget);
        panel = previewColor("text", "Panel-Color", kThemePreviewTextDefault, writeBudget);
        bar = previewColor("text", "Bar-Color", kThemePreviewTextDefault, writeBudget);
    }
    QImage picture = CanvasCreate(ColorBlend(main, kThemeDarkGrey, 250), Twips::toPixelsX(kThemePreviewWidthTwips),
                                  Twips::toPixelsY(kThemePreviewHeightTwips));
    if (picture.isNull())
        return picture;
    // Point sizes follow the screen's resolution, as they do in the windows.
    const double dotsPerMeter = 1440.0 / Twips::perPixelY() / 0.0254;
    picture.setDotsPerMeterX(qRound(dotsPerMeter));
    picture.setDotsPerMeterY(qRound(dotsPerMeter));
    QPainter painter(&picture);
    painter.setFont(QFont(fontFamily));
    printText(painter, pictureText, panel, 14, 20, 200);
    printText(painter, folderName, bar, 12, 20, 500);
    return picture;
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
    int writeBudget = kThemePresetCompleteMax;
    for (const QString& fileName : ThemePresetFilesList(folderPath)) {
        previews.push_back({fileName, ThemePresetItemText(fileName),
                            pictureDraw(folder + fileName, ThemePresetPictureText(fileName), folderName, fontFamily,
                                        writeBudget)});
    }
    return previews;
}

}  // namespace tess
