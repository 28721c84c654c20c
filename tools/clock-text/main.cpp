// clock-text: the texts the clock widget shows at given moments.
//
//   clock-text [--locale NAME] [--value NAME=TEXT]... DATETIME...
//   clock-text [--locale NAME] [--value NAME=TEXT]... -     one DATETIME per line of standard input
//
// DATETIME is local wall time, YYYY-MM-DDTHH:MM:SS. --value sets one of the clock's six
// style values ("Style-modern", "Style-24Hour", "Style-secs-show", "Style-ampm-show",
// "date-default", "date-default-custom"; split at the first "="), read as the clock reads
// the stored value; the others take their defaults. --locale names the locale of the
// names and designators (en_US, de_DE; default: the user's).
// Per DATETIME one line: the time, seconds, AM/PM and date texts, separated by tabs, as the
// clock shows them (the classic style's final blank kept). Exit status 0; 2 with a message
// on standard error for a bad option, value name or DATETIME; 1 when standard input cannot
// be read or is larger than the tools read of an input (128 MB).

#include "core/ClockText.h"
#include "core/DateTimeFormat.h"
#include "platform/InputFileRead.h"

#include <QDateTime>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QString>

#include <cstring>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

namespace {

int fail(const std::string& message)
{
    std::cerr << "clock-text: " << message << '\n'
              << "usage: clock-text [--locale NAME] [--value NAME=TEXT]... DATETIME... | -\n";
    return 2;
}

bool knownValue(const QString& name)
{
    for (const char* known : tess::kClockStyleValueNames)
        if (name == QLatin1String(known))
            return true;
    return false;
}

std::optional<QDateTime> wallTime(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}$"));
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    const QDateTime when = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    if (!when.isValid())
        return std::nullopt;
    return when;
}

void print(const tess::ClockTexts& t)
{
    std::cout << t.time.toStdString() << '\t' << t.seconds.toStdString() << '\t' << t.designator.toStdString() << '\t'
              << t.date.toStdString() << '\n';
}

}  // namespace

int main(int argc, char** argv)
{
    QLocale locale;
    QMap<QString, QString> values;
    int i = 1;
    for (; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--locale") == 0 || std::strcmp(arg, "--value") == 0) {
            if (i + 1 >= argc)
                return fail(std::string(arg) + " needs an argument");
            const QString next = QString::fromLocal8Bit(argv[++i]);
            if (arg[2] == 'l') {
                locale = QLocale(next);
                if (locale == QLocale::c() && next != u"C" && next != u"POSIX")
                    return fail("unknown locale \"" + tess::InputExcerpt(next).toStdString() + "\"");
                continue;
            }
            const qsizetype equals = next.indexOf(u'=');
            const QString name = equals < 0 ? next : next.left(equals);
            if (equals < 0 || !knownValue(name))
                return fail("bad value \"" + tess::InputExcerpt(next).toStdString() + "\": NAME=TEXT, NAME one of the six clock values");
            values[name] = next.mid(equals + 1);
            continue;
        }
        if (std::strncmp(arg, "--", 2) == 0)
            return fail("unknown option " + tess::InputExcerpt(QString::fromLocal8Bit(arg)).toStdString());
        break;
    }
    if (i >= argc)
        return fail("no date-time given");

    // A value given is read as the store hands it back: trimmed, and missing when it is
    // longer than the store reads (254 bytes).
    const tess::ClockStyle style = tess::ClockStyleFrom([&values](const QString& name, const QString& missing) {
        const auto found = values.constFind(name);
        if (found == values.constEnd() || found->toUtf8().size() > 254)
            return missing;
        return found->trimmed();
    });
    const tess::DateTimeFormat format(locale);

    QStringList moments;
    if (argc - i == 1 && std::strcmp(argv[i], "-") == 0) {
        const tess::InputFileRead input = tess::ToolStandardInputRead("clock-text");
        if (!input.ok())
            return 1;
        for (const QString& line : tess::InputLines(input.bytes))
            moments << line.trimmed();
    } else {
        for (; i < argc; ++i)
            moments << QString::fromLocal8Bit(argv[i]);
    }
    for (const QString& text : moments) {
        const std::optional<QDateTime> when = wallTime(text);
        if (!when)
            return fail("bad date-time \"" + tess::InputExcerpt(text).toStdString() + "\": YYYY-MM-DDTHH:MM:SS");
        print(tess::ClockTextsGet(*when, style, format));
    }
    return 0;
}
