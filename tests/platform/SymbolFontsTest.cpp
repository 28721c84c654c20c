#include "platform/Fonts.h"
#include "platform/TextFaces.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using tess::Fonts;
using tess::TextFaceWidth;
using tess::TextFaceWidthMeasured;

namespace {

struct SymbolFace {
    const char* name;      // the name the program uses
    const char* family;    // ours
    std::vector<int> codes;
};

// Every character code the program shows in each symbol font, under each name it uses.
const std::vector<SymbolFace> kFaces = {
    {"Icon-Works", Fonts::kIconFamily,
     {74, 106, 68, 69, 125, 64, 249, 75, 217, 66, 58, 110, 48, 80, 123, 70, 49, 121, 89, 153,
      236, 201, 232, 233, 204, 207, 228, 237}},
    {"Icon-works", Fonts::kIconFamily, {106, 236, 201, 232, 233, 204, 207, 228, 237}},
    {"Marlett", Fonts::kMarksFamily, {112, 51, 52}},
    {"Webdings", Fonts::kDingsFamily, {62, 55, 51, 52, 56}},
};

constexpr int kPointSize = 20;
const QColor kPaper(Qt::white);

QImage render(const QFont& font, const QString& text)
{
    QImage image(96, 64, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

int inkPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 160)
                ++count;
        }
    }
    return count;
}

// Total darkness of an image: one full pixel of ink is 255.
qint64 darkness(const QImage& image)
{
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            sum += 255 - qGray(image.pixel(x, y));
    }
    return sum;
}

int differingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 96)
                ++count;
        }
    }
    return count;
}

// Is a real font of this name installed? Then it wins over ours, and the test cannot
// expect our family.
bool installedItself(const char* name)
{
    static const QStringList before = QFontDatabase::families();
    return before.contains(QString::fromLatin1(name), Qt::CaseInsensitive);
}

class SymbolFonts : public ::testing::Test {
protected:
    void SetUp() override
    {
        installedItself("");   // note the installed families before we add ours
        ASSERT_TRUE(Fonts::registerApplicationFonts());
    }
};

}  // namespace

TEST(AnsiText, CodesGoThroughWindows1252)
{
    EXPECT_EQ(tess::ansiChar(153), QChar(0x2122));
    EXPECT_EQ(tess::ansiChar(249), QChar(0x00F9));
    EXPECT_EQ(tess::ansiChar(217), QChar(0x00D9));
    EXPECT_EQ(tess::ansiChar(201), QChar(0x00C9));
    EXPECT_EQ(tess::ansiChar(128), QChar(0x20AC));
    EXPECT_EQ(tess::ansiChar(159), QChar(0x0178));
    EXPECT_EQ(tess::ansiChar(129), QChar(0x0081));   // undefined: passed through
    EXPECT_EQ(tess::ansiChar(74), QChar('J'));
    EXPECT_EQ(tess::ansiChar(32), QChar(' '));
    EXPECT_EQ(tess::ansiChar(-1), QChar(0));
    EXPECT_EQ(tess::ansiChar(256), QChar(0));
    EXPECT_EQ(tess::ansiText("a\x99\xF9"), QString::fromUtf16(u"a\u2122\u00F9"));
    EXPECT_EQ(Fonts::symbolText(217), QString(QChar(0x00D9)));
    EXPECT_EQ(Fonts::symbolText({51, 51}), QStringLiteral("33"));
}

TEST_F(SymbolFonts, FontsAreCompiledInAndRegisteredOnce)
{
    for (const char* file : {":/fonts/TessarineIcons.ttf", ":/fonts/TessarineMarks.ttf", ":/fonts/TessarineDings.ttf"})
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(file))) << file;
    EXPECT_TRUE(Fonts::registerApplicationFonts());   // again: nothing changes
    const QStringList families = QFontDatabase::families();
    for (const char* family : {Fonts::kIconFamily, Fonts::kMarksFamily, Fonts::kDingsFamily})
        EXPECT_EQ(families.count(QString::fromLatin1(family)), 1) << family;
    EXPECT_EQ(QFont::substitutes("Marlett").size(), 1);
    EXPECT_EQ(QFont::substitutes("Icon-Works"), QFont::substitutes("icon-works"));
}

TEST_F(SymbolFonts, ProgramNamesResolveExactlyToOurFonts)
{
    for (const SymbolFace& face : kFaces) {
        if (installedItself(face.name))
            continue;
        const QFont font(QString::fromLatin1(face.name), kPointSize);
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(face.family)) << face.name;
    }
}

TEST_F(SymbolFonts, EveryListedCharacterIsOurGlyphNotALetter)
{
    const QFont plain(QStringLiteral("DejaVu Sans"), kPointSize);
    for (const SymbolFace& face : kFaces) {
        QFont font(QString::fromLatin1(face.name), kPointSize);
        // The same font without falling back to other fonts for missing characters.
        QFont own(QString::fromLatin1(face.family), kPointSize);
        own.setStyleStrategy(QFont::NoFontMerging);
        const QFontMetrics ownMetrics(own);
        for (const int code : face.codes) {
            const QString text = Fonts::symbolText(code);
            SCOPED_TRACE(::testing::Message() << face.name << " code " << code);
            EXPECT_TRUE(ownMetrics.inFont(text.at(0)));
            const QImage glyph = render(font, text);
            EXPECT_GT(inkPixels(glyph), 40) << "blank";
            // Drawn from our font, not merged in from another one...
            EXPECT_EQ(differingPixels(glyph, render(own, text)), 0);
            // ... and not the text font's letter.
            EXPECT_GT(differingPixels(glyph, render(plain, text)), 40);
        }
    }
}

TEST_F(SymbolFonts, DoubledArrowheadsShowTwo)
{
    const QFont marlett(QStringLiteral("Marlett"), kPointSize);
    for (const int code : {51, 52}) {
        const qint64 one = darkness(render(marlett, Fonts::symbolText(code)));
        const qint64 two = darkness(render(marlett, Fonts::symbolText({code, code})));
        EXPECT_GT(one, 20 * 255) << code;
        EXPECT_NEAR(double(two), 2.0 * double(one), 0.1 * double(one)) << code;
    }
}

TEST_F(SymbolFonts, BlankAndUnlistedCharactersShowNoLetter)
{
    for (const char* name : {"Icon-Works", "Marlett", "Webdings"}) {
        const QFont font(QString::fromLatin1(name), kPointSize);
        EXPECT_EQ(inkPixels(render(font, QStringLiteral("    "))), 0) << name;
        EXPECT_EQ(inkPixels(render(font, QStringLiteral("aZ?"))), 0) << name;
    }
    // Four blanks in Icon-Works are as wide as two glyphs, as the weather label expects.
    const QFontMetrics metrics(QFont(QStringLiteral("Icon-Works"), 72));
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("    ")),
              2 * metrics.horizontalAdvance(Fonts::symbolText(236)));
}

TEST_F(SymbolFonts, GlyphsSitInTheLineLikeText)
{
    const QFontMetricsF metrics(QFont(QStringLiteral("Icon-Works"), 72));   // 96 px
    EXPECT_NEAR(metrics.ascent() + metrics.descent(), 98, 3);
    const QRectF sun = metrics.boundingRect(Fonts::symbolText(236));
    EXPECT_LT(sun.top(), -metrics.ascent() * 0.8);   // reaches high above the base line
    EXPECT_GT(sun.bottom(), 0);                      // and a little below it
    EXPECT_LE(sun.bottom(), metrics.descent());
}

TEST_F(SymbolFonts, TextFontNamesResolveToInstalledFreeFonts)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& name : Fonts::textFamilyNames()) {
        const QString resolved = QFontInfo(QFont(name, 10)).family();
        EXPECT_TRUE(installed.contains(resolved)) << name.toStdString() << " -> " << resolved.toStdString();
        if (installedItself(name.toLatin1().constData()))
            continue;
        QString expected;
        for (const QString& candidate : Fonts::textCandidates(name)) {
            if (installed.contains(candidate)) {
                expected = candidate;
                break;
            }
        }
        ASSERT_FALSE(expected.isEmpty()) << "no free font installed for " << name.toStdString();
        EXPECT_EQ(resolved, expected) << name.toStdString();
    }
}

// A text font name maps to the installed free face of its kind whose letters run nearest
// its own in width: every face the choice knows runs as wide as it takes it (within a
// hundredth of an em) where installed, a missing name is drawn in the installed face of
// its kind nearest in width (Trebuchet MS, named by three presets, in one within a
// twentieth of its width), and a monospace name in a face of fixed pitch.
TEST_F(SymbolFonts, TextFontNamesMapToTheFaceOfTheirKindNearestInWidth)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& name : Fonts::textFamilyNames()) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(TextFaceWidth(name));
        double nearest = 1;
        for (const QString& face : Fonts::textCandidates(name)) {
            ASSERT_TRUE(TextFaceWidth(face)) << face.toStdString();
            if (!installed.contains(face))
                continue;
            const double measured = TextFaceWidthMeasured(QFont(face));
            EXPECT_NEAR(measured, *TextFaceWidth(face), 0.01) << face.toStdString();
            nearest = std::min(nearest, std::abs(measured - *TextFaceWidth(name)));
        }
        if (installedItself(name.toLatin1().constData()))
            continue;
        const QString used = Fonts::familyUsed(name);
        EXPECT_NEAR(std::abs(TextFaceWidthMeasured(QFont(used)) - *TextFaceWidth(name)), nearest, 0.01)
            << used.toStdString();
    }
    if (!installedItself("Trebuchet MS")) {
        EXPECT_NEAR(TextFaceWidthMeasured(QFont(Fonts::familyUsed(QStringLiteral("Trebuchet MS"))))
                        / *TextFaceWidth(QStringLiteral("Trebuchet MS")),
                    1.0, 0.05);
    }
    EXPECT_TRUE(QFontInfo(QFont(QStringLiteral("Courier New"))).fixedPitch());
}

// A font name the machine lacks is handed to Qt as the installed family it maps to: every
// program name, in every style the windows set, draws in the very face (family, weight,
// slant) the name itself is drawn in, and a name that maps to nothing is handed on as it is.
TEST_F(SymbolFonts, MappedNamesGoToQtAsTheFaceTheyAreDrawnIn)
{
    QStringList names = Fonts::textFamilyNames();
    names << QStringLiteral("Icon-Works") << QStringLiteral("icon-works") << QStringLiteral("Marlett")
          << QStringLiteral("Webdings");
    struct Style {
        bool bold;
        bool italic;
    };
    for (const QString& name : names) {
        for (const Style style : {Style{false, false}, Style{true, false}, Style{false, true}, Style{true, true}}) {
            SCOPED_TRACE(name.toStdString() + (style.bold ? " bold" : "") + (style.italic ? " italic" : ""));
            QFont byName(name, kPointSize);
            QFont byFamily(Fonts::installedFamily(name), kPointSize);
            for (QFont* font : {&byName, &byFamily}) {
                font->setBold(style.bold);
                font->setItalic(style.italic);
            }
            const QFontInfo drawn(byName);
            const QFontInfo handed(byFamily);
            EXPECT_EQ(handed.family(), drawn.family());
            EXPECT_EQ(handed.styleName(), drawn.styleName());
            EXPECT_EQ(handed.weight(), drawn.weight());
            EXPECT_EQ(handed.italic(), drawn.italic());
            if (!installedItself(name.toLatin1().constData()))
                EXPECT_TRUE(QFontDatabase::families().contains(Fonts::installedFamily(name)));
        }
    }
    EXPECT_EQ(Fonts::installedFamily(QStringLiteral("No Such Font Installed")), QStringLiteral("No Such Font Installed"));
}
