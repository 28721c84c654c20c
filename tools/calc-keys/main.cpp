// calc-keys: presses calculator keys and prints what the calculator shows after each.
//
//   calc-keys [--memory TEXT] KEY...   one sequence from the arguments
//   calc-keys [--memory TEXT] -        one sequence per line of standard input, each on a
//                                      newly opened calculator, a blank line after each
//
// KEY is a key's caption: 0-9 . +/- DEL C CE + - x ÷ = MC MR MS M+ M-; "/" and "*" stand
// for ÷ and x. TEXT is the stored memory the calculator opens with (default "0").
// Every key prints one line: the caption, then display=, function= and memory= texts,
// separated by tabs. An unknown key stops the run with exit status 2; standard input that
// cannot be read, or is larger than the tools read of an input (128 MB), with status 1.

#include "platform/InputFileRead.h"
#include "widgets/calculator/CalculatorEngine.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

namespace {

std::optional<tess::CalculatorKey> keyOf(const QString& word)
{
    if (word == u"/")
        return tess::CalculatorKey::Divide;
    if (word == u"*")
        return tess::CalculatorKey::Multiply;
    return tess::CalculatorKeyFind(word);
}

// Runs one sequence on a newly opened calculator; false at an unknown key.
bool run(const QStringList& words, const QString& storedMemory)
{
    tess::CalculatorEngine engine;
    engine.WindowOpen(storedMemory);
    for (const QString& word : words) {
        const std::optional<tess::CalculatorKey> key = keyOf(word);
        if (!key) {
            std::cerr << "calc-keys: unknown key \"" << tess::InputExcerpt(word).toStdString() << "\"\n";
            return false;
        }
        engine.KeyPress(*key);
        std::cout << tess::CalculatorKeyCaption(*key).toStdString() << "\tdisplay=" << engine.Display().toStdString()
                  << "\tfunction=" << engine.FunctionLabel().toStdString()
                  << "\tmemory=" << engine.MemoryLine().toStdString() << '\n';
    }
    return true;
}

int usage()
{
    std::cerr << "usage: calc-keys [--memory TEXT] KEY...\n"
                 "       calc-keys [--memory TEXT] -   (one key sequence per line of standard input)\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    QString storedMemory = QStringLiteral("0");
    int first = 1;
    if (first < argc && std::strcmp(argv[first], "--memory") == 0) {
        if (first + 1 >= argc)
            return usage();
        storedMemory = QString::fromLocal8Bit(argv[first + 1]);
        first += 2;
    }
    if (first >= argc)
        return usage();

    if (argc - first == 1 && std::strcmp(argv[first], "-") == 0) {
        const tess::InputFileRead input = tess::ToolStandardInputRead("calc-keys");
        if (!input.ok())
            return 1;
        for (const QString& line : tess::InputLines(input.bytes)) {
            const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
            if (!run(words, storedMemory))
                return 2;
            std::cout << '\n';
        }
        return 0;
    }

    QStringList words;
    for (int i = first; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    return run(words, storedMemory) ? 0 : 2;
}
