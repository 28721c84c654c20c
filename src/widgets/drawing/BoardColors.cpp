/*
 * Maps the whiteboard's colour names to colour values: a fixed table of names with red, green and
 * blue parts, plus "Window", whose value is a blend computed at each call. BoardColorValue writes
 * a table colour as "&H00" followed by blue, green and red, each as two hex digits, and
 * BoardColorNumber parses that text back into a number.
 */
#include "widgets/drawing/BoardColors.h"

#include "theme/ColorBlend.h"

namespace tess {
namespace {

struct NamedColour {
    const char* name;
    int red, green, blue;
};

// BoardColorNames returns the names in this table's order, with "Window" appended last.
constexpr NamedColour kColours[] = {
    {"White", 0xFF, 0xFF, 0xFF},     {"Purple", 0xA6, 0x8F, 0xC8}, {"Pink", 0xC7, 0x7C, 0xB8},
    {"Cherry", 0xD2, 0x64, 0x6D},    {"Red", 0xA7, 0x53, 0x6A},    {"Brown", 0x5C, 0x3E, 0x3E},
    {"Grey", 0x34, 0x34, 0x34},      {"Stone", 0x68, 0x66, 0x6C},  {"Slate", 0x94, 0xA2, 0xCA},
    {"Blue", 0x32, 0x54, 0x9B},      {"Turquoise", 0x54, 0x99, 0x9D}, {"Green", 0x2B, 0x45, 0x23},
    {"Lime", 0x9F, 0xBE, 0x7F},      {"Yellow", 0xCB, 0xD0, 0x6C},
};
const QString kWindow = QStringLiteral("Window");

}  // namespace

QStringList BoardColorNames()
{
    QStringList names;
    for (const NamedColour& c : kColours)
        names.append(QString::fromLatin1(c.name));
    names.append(kWindow);
    return names;
}

QString BoardColorValue(const QString& name)
{
    // The parts go blue, green, red, each padded to two hex digits; toUpper turns the hex letters
    // into capitals.
    for (const NamedColour& c : kColours)
        if (name == QLatin1String(c.name))
            return QStringLiteral("&H00%1%2%3")
                .arg(c.blue, 2, 16, QLatin1Char('0'))
                .arg(c.green, 2, 16, QLatin1Char('0'))
                .arg(c.red, 2, 16, QLatin1Char('0'))
                .toUpper();
    if (name == kWindow)
        return QString::number(ColorBlend(qint32(0x80000005u), 0xFFFFFF, 250));
    // Any unknown name falls back to "&H00", which BoardColorNumber reads as 0.
    return QStringLiteral("&H00");
}

qint32 BoardColorNumber(const QString& name)
{
    const QString text = BoardColorValue(name);
    // Text in the &H form is parsed as unsigned hex after the prefix; the decimal text for
    // "Window" goes through toInt.
    if (text.startsWith(QLatin1String("&H"), Qt::CaseInsensitive))
        return qint32(text.mid(2).toUInt(nullptr, 16));
    return text.toInt();
}

}  // namespace tess
