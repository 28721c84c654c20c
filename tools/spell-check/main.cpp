// Runs the notes editor's spell checker (cls_SPL) over a text file and prints each
// unknown word, in the order the check meets them, one a line, with the suggestions the
// spell panel would list:
//
//   recieve: receive, recife
//
// Usage: spell-check [options] <text file>
//   -d, --dictionary <file>   the dictionary file (dictionary format)
//   --language <name>         "wordsus.dct" (default) or "wordsuk.dct", looked up in the
//                             program folder's "notes" folder, else in the build's
//   -l, --list                print the unknown words alone (as hunspell -l does)
//   --check-numbers           do not ignore words with digits
//   --check-capitals          do not ignore words in capitals
//   --check-characters        do not ignore words with special characters
// The text file is read as UTF-8. Exit status 0 when all words are known, 1 when some
// are unknown or the text file or the dictionary cannot be read (missing, no regular file
// of at most 128 MB, unreadable), 2 on a usage error.

#include "platform/InputFileRead.h"
#include "platform/ProgramFolder.h"
#include "printing/SpellDictionaryFile.h"
#include "printing/SpellPlainHost.h"
#include "printing/cls_SPL.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

#ifndef SPELL_BUILD_NOTES
#define SPELL_BUILD_NOTES ""
#endif

using namespace tess;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("spell-check"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Runs the notes spell checker over a text file."));
    parser.addHelpOption();
    const QCommandLineOption dictionaryOption({QStringLiteral("d"), QStringLiteral("dictionary")},
                                              QStringLiteral("Dictionary file."), QStringLiteral("file"));
    const QCommandLineOption languageOption(QStringLiteral("language"),
                                            QStringLiteral("wordsus.dct or wordsuk.dct."), QStringLiteral("name"),
                                            kSpellDefaultDictionary);
    const QCommandLineOption listOption({QStringLiteral("l"), QStringLiteral("list")},
                                        QStringLiteral("Print the unknown words alone."));
    const QCommandLineOption numbersOption(QStringLiteral("check-numbers"), QStringLiteral("Check words with digits."));
    const QCommandLineOption capitalsOption(QStringLiteral("check-capitals"), QStringLiteral("Check words in capitals."));
    const QCommandLineOption charactersOption(QStringLiteral("check-characters"),
                                              QStringLiteral("Check words with special characters."));
    parser.addOptions({dictionaryOption, languageOption, listOption, numbersOption, capitalsOption, charactersOption});
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The text file to check."));
    parser.process(app);

    QTextStream err(stderr);
    if (parser.positionalArguments().size() != 1) {
        err << parser.helpText();
        return 2;
    }

    QString dictionary = parser.value(dictionaryOption);
    if (dictionary.isEmpty()) {
        const QString name = SpellDictionaryFileName(parser.value(languageOption));
        dictionary = ProgramFolder::path() + QStringLiteral("/notes/") + name;
        const QString built = QStringLiteral(SPELL_BUILD_NOTES "/") + name;
        if (!QFileInfo::exists(dictionary) && QFileInfo::exists(built))
            dictionary = built;
    }
    if (!ToolInputLook("spell-check", dictionary).ok())
        return 1;

    const InputFileRead input = ToolInputRead("spell-check", parser.positionalArguments().constFirst());
    if (!input.ok())
        return 1;
    const QString text = QString::fromUtf8(input.bytes);

    SpellDocumentNote note(text);
    note.select(0, 0);
    SpellPlainHost host;
    host.note = &note;

    const bool checkNumbers = parser.isSet(numbersOption);
    const bool checkCapitals = parser.isSet(capitalsOption);
    const bool checkCharacters = parser.isSet(charactersOption);
    cls_SPL checker;
    checker.setHost(&host);
    checker.setInstalledFolders({});
    checker.setDictionaryFile(dictionary);
    checker.setSettingReader([=](const QString& name, const QString& defaultText) {
        if (name == QLatin1String("Spell Number Check"))
            return QString::fromLatin1(checkNumbers ? "0" : "1");
        if (name == QLatin1String("Spell Capitals Check"))
            return QString::fromLatin1(checkCapitals ? "0" : "1");
        if (name == QLatin1String("Spell Characters Check"))
            return QString::fromLatin1(checkCharacters ? "0" : "1");
        return defaultText;
    });
    bool ended = false;
    QObject::connect(&checker, &cls_SPL::CompleteSpellCheck, [&ended] { ended = true; });

    const bool listOnly = parser.isSet(listOption);
    QByteArray out;
    int unknown = 0;
    // A check shows one unknown word at a time; a text with no word to check (an empty
    // file) shows none and ends nothing.
    checker.SpellChecker();
    while (!ended && !host.unknownTag().isEmpty()) {
        ++unknown;
        out += host.unknownTag().toUtf8();
        if (!listOnly) {
            out += ": ";
            out += host.items.join(QStringLiteral(", ")).toUtf8();
        }
        out += '\n';
        if (out.size() > 65536) {
            std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
            out.clear();
        }
        checker.WordIgnore();
    }
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return unknown > 0 ? 1 : 0;
}
