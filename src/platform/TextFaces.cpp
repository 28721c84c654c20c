#include "platform/TextFaces.h"

#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace tess {
namespace {

// What a text face is like: its kind of letters and how wide they run, the mean advance
// of the letters a to z and the digits, in ems.
enum class FaceKind { Sans, Serif, Mono };
struct FaceLooks {
    const char* family;
    FaceKind kind;
    double width;
};

// The text font names the program and its theme presets use, none of them free.
const FaceLooks kTextFonts[] = {
    {"Tahoma", FaceKind::Sans, 0.505},
    {"Trebuchet MS", FaceKind::Sans, 0.507},
    {"Times New Roman", FaceKind::Serif, 0.471},
    {"Courier New", FaceKind::Mono, 0.600},
    {"Georgia", FaceKind::Serif, 0.504},
    {"Impact", FaceKind::Sans, 0.480},
};

// The free faces a name maps to where it is not installed, measured as above
// (fonts-dejavu-core and fonts-liberation2 come with scripts/deps; the others with the
// desktop's ghostscript fonts where installed).
const FaceLooks kFreeFaces[] = {
    {"Liberation Sans", FaceKind::Sans, 0.508},
    {"Nimbus Sans", FaceKind::Sans, 0.508},
    {"DejaVu Sans", FaceKind::Sans, 0.584},
    {"DejaVu Sans Condensed", FaceKind::Sans, 0.525},
    {"Nimbus Sans Narrow", FaceKind::Sans, 0.417},
    {"Liberation Serif", FaceKind::Serif, 0.471},
    {"Nimbus Roman", FaceKind::Serif, 0.471},
    {"DejaVu Serif", FaceKind::Serif, 0.589},
    {"DejaVu Serif Condensed", FaceKind::Serif, 0.529},
    {"C059", FaceKind::Serif, 0.528},
    {"P052", FaceKind::Serif, 0.508},
    {"Liberation Mono", FaceKind::Mono, 0.600},
    {"Nimbus Mono PS", FaceKind::Mono, 0.600},
    {"DejaVu Sans Mono", FaceKind::Mono, 0.602},
};

// The free faces of `named`'s kind, nearest in width first (of two as near, the one listed
// first).
QStringList nearestFaces(const FaceLooks& named)
{
    std::vector<const FaceLooks*> faces;
    for (const FaceLooks& face : kFreeFaces)
        if (face.kind == named.kind)
            faces.push_back(&face);
    std::ranges::stable_sort(faces, {}, [&named](const FaceLooks* face) { return std::abs(face->width - named.width); });
    QStringList families;
    for (const FaceLooks* face : faces)
        families << QString::fromLatin1(face->family);
    return families;
}

}  // namespace

QStringList TextFontNames()
{
    QStringList names;
    for (const FaceLooks& font : kTextFonts)
        names << QString::fromLatin1(font.family);
    return names;
}

QStringList TextFaceStandIns(const QString& family)
{
    for (const FaceLooks& font : kTextFonts)
        if (family.compare(QLatin1String(font.family), Qt::CaseInsensitive) == 0)
            return nearestFaces(font);
    return {};
}

std::optional<double> TextFaceWidth(const QString& family)
{
    for (const std::span<const FaceLooks> table : {std::span<const FaceLooks>(kTextFonts), std::span<const FaceLooks>(kFreeFaces)})
        for (const FaceLooks& face : table)
            if (family.compare(QLatin1String(face.family), Qt::CaseInsensitive) == 0)
                return face.width;
    return std::nullopt;
}

double TextFaceWidthMeasured(const QFont& font)
{
    QFont large = font;
    large.setPixelSize(1000);
    const QString sample = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    return QFontMetricsF(large).horizontalAdvance(sample) / double(sample.size()) / 1000;
}

bool TextFaceDrawsLetters(const QString& family)
{
    const QFont font(family);
    const QString face = QFontInfo(font).family();
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(face);
    // A face whose pictures stand on the Latin codes answers for the Latin letters as well;
    // the font database tells it apart by its symbol map. Our own symbol fonts have none,
    // and are known by their names.
    if (!systems.contains(QFontDatabase::Latin) || systems.contains(QFontDatabase::Symbol)
        || Fonts::isSymbolFamily(face))
        return false;
    const QRawFont raw = QRawFont::fromFont(font);
    const QString letters = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return std::ranges::all_of(letters, [&raw](QChar c) { return raw.supportsCharacter(c); });
}

}  // namespace tess
