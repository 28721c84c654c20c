// Drives the calc-keys tool with random left-to-right sums of whole numbers and checks every
// display against an independent computation in fixed point (units of 0.0001).

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

const QString kCalcKeys = QStringLiteral(CALC_KEYS_PROGRAM);
const QString kDivide = QStringLiteral(u"\u00F7");

// A value of 0.0001 units as the calculator writes a result: "0.0###", no sign on zero.
QString resultText(std::int64_t units)
{
    const std::uint64_t magnitude = units < 0 ? std::uint64_t(-units) : std::uint64_t(units);
    QString fraction = QStringLiteral("%1").arg(magnitude % 10000, 4, 10, QChar(u'0'));
    while (fraction.size() > 1 && fraction.endsWith(u'0'))
        fraction.chop(1);
    return (units < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 10000) + u'.' + fraction;
}

// Quotient of units by a whole number, to the nearest unit, a half away from zero.
std::int64_t divideRounded(std::int64_t units, std::int64_t divisor)
{
    const std::int64_t magnitude = units < 0 ? -units : units;
    std::int64_t quotient = magnitude / divisor;
    if ((magnitude % divisor) * 2 >= divisor)
        ++quotient;
    return units < 0 ? -quotient : quotient;
}

struct Expected {
    QString display;
    QString function;
};

// One line of keys for calc-keys and what each key must show.
struct Line {
    QStringList keys;
    std::vector<Expected> shown;
};

Line randomLine(std::mt19937& random)
{
    constexpr std::int64_t kUnit = 10000;
    constexpr std::int64_t kLimit = std::int64_t(1e14);   // 1E10: well inside 15 digits
    const QString operators[] = {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("x"), kDivide};
    auto number = [&] { return random() % 10 == 0 ? 0 : std::int64_t(random() % 99 + 1); };

    Line line;
    const int chains = int(random() % 3) + 1;
    for (int chain = 0; chain < chains; ++chain) {
        std::int64_t value = 0;
        QString pending;   // the pending operator's caption
        const int operands = int(random() % 6) + 1;
        for (int k = 0; k < operands; ++k) {
            const std::int64_t typed = number();
            const QString digits = QString::number(typed);
            for (qsizetype i = 0; i < digits.size(); ++i) {
                line.keys << digits.mid(i, 1);
                line.shown.push_back({digits.left(i + 1), pending});
            }
            if (k == 0) {
                value = typed * kUnit;
            } else if (pending == u"+") {
                value += typed * kUnit;
            } else if (pending == u"-") {
                value -= typed * kUnit;
            } else if (pending == u"x") {
                value *= typed;
            } else {
                value = typed == 0 ? 0 : divideRounded(value, typed);   // ÷ 0 shows the 0
            }
            const bool last = k == operands - 1;
            QString key = last ? QStringLiteral("=") : operators[random() % 4];
            if (key == u"x" && (value > kLimit / 100 || value < -kLimit / 100))
                key = kDivide;
            line.keys << key;
            // The first operator of the first chain shows the entry as typed; every other
            // operator, and "=", shows the result so far.
            const QString display = k == 0 && chain == 0 && !last ? digits : resultText(value);
            pending = last ? QString() : key;
            line.shown.push_back({display, pending});
        }
    }
    return line;
}

struct Shown {
    QString key;
    QString display;
    QString function;
    QString memory;
};

// calc-keys output: one line per key, a blank line after each sequence.
std::vector<std::vector<Shown>> parse(const QString& output)
{
    std::vector<std::vector<Shown>> sequences(1);
    for (const QString& row : output.split(u'\n')) {
        if (row.isEmpty()) {
            sequences.emplace_back();
            continue;
        }
        const QStringList fields = row.split(u'\t');
        if (fields.size() != 4 || !fields[1].startsWith(u"display=") || !fields[2].startsWith(u"function=") ||
            !fields[3].startsWith(u"memory=")) {
            ADD_FAILURE() << "unexpected line: " << row.toStdString();
            continue;
        }
        sequences.back().push_back({fields[0], fields[1].mid(8), fields[2].mid(9), fields[3].mid(7)});
    }
    while (!sequences.empty() && sequences.back().empty())
        sequences.pop_back();
    return sequences;
}

QString calcKeys(const QStringList& arguments, const QByteArray& input, int* exitCode = nullptr)
{
    QProcess process;
    process.start(kCalcKeys, arguments);
    EXPECT_TRUE(process.waitForStarted(10000)) << kCalcKeys.toStdString();
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

TEST(CalcKeys, PrintsDisplayFunctionAndMemoryAfterEachKey)
{
    int exitCode = -1;
    const QString output = calcKeys({"1", "+", "2", "=", "MS", "C", "MR"}, {}, &exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(output,
              "1\tdisplay=1\tfunction=\tmemory=\n"
              "+\tdisplay=1\tfunction=+\tmemory=\n"
              "2\tdisplay=2\tfunction=+\tmemory=\n"
              "=\tdisplay=3.0\tfunction=\tmemory=\n"
              "MS\tdisplay=3.0\tfunction=\tmemory=3\n"
              "C\tdisplay=0\tfunction=\tmemory=3\n"
              "MR\tdisplay=3\tfunction=\tmemory=3\n");
}

TEST(CalcKeys, OpensWithAStoredMemoryAndTakesShellFriendlyOperators)
{
    const QString output = calcKeys({"--memory", "12.5", "MR", "/", "5", "*", "2", "="}, {});
    const std::vector<std::vector<Shown>> sequences = parse(output);
    ASSERT_EQ(sequences.size(), 1u);
    ASSERT_EQ(sequences[0].size(), 6u);
    EXPECT_EQ(sequences[0][0].display, u"12.5");
    EXPECT_EQ(sequences[0][1].key, kDivide);
    EXPECT_EQ(sequences[0][3].display, u"2.5");
    EXPECT_EQ(sequences[0][5].display, u"5.0");
    EXPECT_EQ(sequences[0][5].memory, u"12.5");
}

TEST(CalcKeys, UnknownKeyStopsTheRun)
{
    int exitCode = -1;
    calcKeys({"1", "+", "sqrt"}, {}, &exitCode);
    EXPECT_EQ(exitCode, 2);
}

TEST(CalcKeys, RandomLeftToRightSumsMatchAnIndependentComputation)
{
    std::mt19937 random(20240601);
    std::vector<Line> lines;
    QByteArray input;
    for (int n = 0; n < 3000; ++n) {
        lines.push_back(randomLine(random));
        input += lines.back().keys.join(u' ').toUtf8() + '\n';
    }

    const std::vector<std::vector<Shown>> sequences = parse(calcKeys({"-"}, input));
    ASSERT_EQ(sequences.size(), lines.size());
    int failures = 0;
    for (std::size_t n = 0; n < lines.size() && failures < 10; ++n) {
        const Line& line = lines[n];
        ASSERT_EQ(sequences[n].size(), line.shown.size()) << line.keys.join(u' ').toStdString();
        for (std::size_t k = 0; k < line.shown.size(); ++k) {
            const Shown& shown = sequences[n][k];
            const Expected& expected = line.shown[k];
            if (shown.key != line.keys[qsizetype(k)] || shown.display != expected.display ||
                shown.function != expected.function || !shown.memory.isEmpty()) {
                ADD_FAILURE() << line.keys.join(u' ').toStdString() << "\n  at key " << k + 1 << " ("
                              << shown.key.toStdString() << "): shows \"" << shown.display.toStdString()
                              << "\" with \"" << shown.function.toStdString() << "\", expected \""
                              << expected.display.toStdString() << "\" with \"" << expected.function.toStdString()
                              << "\"";
                ++failures;
                break;
            }
        }
    }
}
