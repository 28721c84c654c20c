#include "Fonts.h"

#include "platform/TextFaces.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QStringDecoder>

#include <algorithm>

namespace tess {
namespace {

Q_LOGGING_CATEGORY(lcFonts, "tess.fonts")

// Unicode of the Windows-1252 codes 128-159; 0 marks the five undefined codes.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

struct SymbolFont {
    const char* file;       // resource path of our font
    const char* family;     // its family name
    const char* names[2];   // the names the program uses for it
};

const SymbolFont kSymbolFonts[] = {
    {":/fonts/TessarineIcons.ttf", Fonts::kIconFamily, {"Icon-Works", "Icon-works"}},
    {":/fonts/TessarineMarks.ttf", Fonts::kMarksFamily, {"Marlett", nullptr}},
    {":/fonts/TessarineDings.ttf", Fonts::kDingsFamily, {"Webdings", nullptr}},
};

bool g_registered = false;
bool g_allLoaded = false;
// The installed family each mapped name resolves to, under its lower-case spelling.
QHash<QString, QString> g_installedFor;

bool familyInstalled(const QStringList& installed, const QString& family)
{
    return installed.contains(family, Qt::CaseInsensitive);
}

// Makes `name` resolve to `family` (Qt keeps substitutions under the lower-case name, so
// this covers every spelling); adds nothing twice.
void substitute(const QString& name, const QString& family)
{
    if (!QFont::substitutes(name).contains(family, Qt::CaseInsensitive))
        QFont::insertSubstitution(name, family);
    if (!g_installedFor.contains(name.toLower()))   // Qt takes the first mapping too
        g_installedFor.insert(name.toLower(), family);
}

// The family a font file provides when it is already registered, else registers it. The
// family is looked for among those registered by its name alone: asking the font database
// whether it has the family resolves the name through the system's font aliases first,
// a search of its own for each name.
QString addFont(const char* file, const char* family)
{
    if (familyInstalled(QFontDatabase::families(), QString::fromLatin1(family)))
        return QString::fromLatin1(family);
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    if (id < 0) {
        qCWarning(lcFonts) << "cannot load the symbol font" << file;
        return {};
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.contains(QString::fromLatin1(family))) {
        qCWarning(lcFonts) << "the symbol font" << file << "has the families" << families
                           << "instead of" << family;
        return families.value(0);
    }
    return QString::fromLatin1(family);
}

}  // namespace

QChar ansiChar(int code)
{
    if (code < 0 || code > 255)
        return QChar(0);
    if (code >= 0x80 && code < 0xA0 && kCp1252High[code - 0x80] != 0)
        return QChar(kCp1252High[code - 0x80]);
    return QChar(char16_t(code));
}

QString ansiText(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(ansiChar(static_cast<unsigned char>(byte)));
    return text;
}

QString utf8OrAnsiText(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? ansiText(bytes) : text;
}

bool Fonts::isSymbolFamily(const QString& family)
{
    return std::ranges::any_of(kSymbolFonts, [&family](const SymbolFont& font) {
        return family.compare(QLatin1String(font.family), Qt::CaseInsensitive) == 0;
    });
}

QString Fonts::symbolText(std::initializer_list<int> codes)
{
    QString text;
    text.reserve(qsizetype(codes.size()));
    for (const int code : codes)
        text.append(ansiChar(code));
    return text;
}

bool Fonts::registerApplicationFonts()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        qCWarning(lcFonts) << "fonts can only be registered once a QGuiApplication exists";
        return false;
    }
    if (g_registered)
        return g_allLoaded;

    bool all = true;
    for (const SymbolFont& font : kSymbolFonts) {
        const QString family = addFont(font.file, font.family);
        if (family.isEmpty()) {
            all = false;
            continue;
        }
        for (const char* name : font.names) {
            if (name)
                substitute(QString::fromLatin1(name), family);
        }
    }

    const QStringList installed = QFontDatabase::families();
    for (const QString& name : TextFontNames()) {
        if (familyInstalled(installed, name))
            continue;   // the real font is there: it wins
        for (const QString& candidate : TextFaceStandIns(name)) {
            if (familyInstalled(installed, candidate))
                substitute(name, candidate);
        }
    }

    g_registered = true;
    g_allLoaded = all;
    return all;
}

QStringList Fonts::textFamilyNames() { return TextFontNames(); }

QStringList Fonts::textCandidates(const QString& family) { return TextFaceStandIns(family); }

QString Fonts::familyWithoutFoundry(const QString& family)
{
    const qsizetype open = family.lastIndexOf(QLatin1String(" ["));
    return open > 0 && family.endsWith(u']') ? family.left(open) : family;
}

QString Fonts::installedFamily(const QString& family)
{
    return g_installedFor.value(family.toLower(), family);
}

QString Fonts::familyUsed(const QString& family)
{
    return familyWithoutFoundry(QFontInfo(QFont(family)).family());
}

}  // namespace tess
