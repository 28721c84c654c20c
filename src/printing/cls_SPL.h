#pragma once

#include "printing/SpellDictionary.h"
#include "printing/SpellHost.h"
#include "printing/SpellScan.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

namespace tess {

// The notes editor's spell checker: one object for the
// whole run. It loads the chosen dictionary once into sound-code groups, checks the
// active note from its caret with one wrap-around, selects each unknown word, fills the
// spell panel's excerpt and suggestions, and takes Replace, Ignore and Add; the words the
// user added are appended to the dictionary file at Add and when the editor closes.
//
// It works through a SpellHost (the editor: its active note, its panel's controls, its
// message box). Settings come from a reader (by default the settings store, values under
// RegistryBaseKey() + "fnte_IDX\Details"); the dictionaries lie in "notes" inside the
// program folder (by default ProgramFolder::path()).
//
// Mended faults: each added word is appended to the dictionary once, at Add and again at
// each save while it could not be written (it stays in the running dictionary, and the
// user reads where and why the write failed); the dictionary name from the settings must
// be a plain ".dct" file name; lines end at LF with or without CR; Replace replaces only
// while the note's selection still holds the word shown, else it moves on as Ignore does;
// without a dictionary a check checks nothing and says why it is missing.
class cls_SPL : public QObject {
    Q_OBJECT
public:
    explicit cls_SPL(QObject* parent = nullptr);
    ~cls_SPL() override;

    // --- Wiring -----------------------------------------------------------------------
    void setHost(SpellHost* host) { m_host = host; }
    SpellHost* host() const { return m_host; }

    // Reads a value of the editor's settings ("fnte_IDX\Details"): value name, default.
    using SettingReader = std::function<QString(const QString& valueName, const QString& defaultText)>;
    void setSettingReader(SettingReader reader);
    // The settings store's reader (the default).
    static QString settingsStoreRead(const QString& valueName, const QString& defaultText);

    // The program folder; empty (the default) follows ProgramFolder::path().
    void setProgramFolder(const QString& folder) { m_programFolder = folder; }
    QString programFolder() const;
    // Where the installed program keeps its dictionaries (copied on first use).
    void setInstalledFolders(const QStringList& folders) { m_installedFolders = folders; }
    QStringList installedFolders() const { return m_installedFolders; }

    // The dictionary file named by the settings at this moment: <program folder>/notes/<name>;
    // or the file set here (the spell-check tool), when one is.
    QString dictionaryPath() const;
    void setDictionaryFile(const QString& path) { m_dictionaryFile = path; }
    QString dictionaryFileName() const;

    // --- State, for the editor and tests -----------------------------------------------
    const SpellDictionary& dictionary() const { return m_dictionary; }
    bool loaded() const { return m_loaded; }
    bool changed() const { return m_changed; }
    // The dictionary file could not be read at the last load: a check then checks
    // nothing and says why (dictionaryMissingReason, in the system's words).
    bool dictionaryMissing() const { return m_missing; }
    QString dictionaryMissingReason() const { return m_missingReason; }
    QStringList addedWords() const { return m_added; }
    // How many of the added words have reached the dictionary file.
    int addedWordsWritten() const { return m_written; }
    // Added words that could not be written yet: each save tries them again.
    bool wordsPending() const { return m_written < m_added.size(); }
    // Writes the added words not yet in the dictionary file, telling nothing: empty when
    // they are written (or none wait), else where and why each write failed, one file and
    // its reason after the other (the backup file's too, when it also failed).
    QString WordsPendingWrite();
    // The words not yet written are given up: no save tries them again. They stay in the
    // running dictionary.
    void WordsPendingDrop();
    SpellNote* scanBox() const { return m_scan; }
    int scanLimit() const { return m_limit; }
    int wrapPosition() const { return m_wrap; }

    // The options as the settings hold them now.
    SpellOptions options() const;
    // WordCheck with the options read now.
    bool WordCheck(const QString& word) const;
    static QString WordSoundCode(QStringView word) { return tess::WordSoundCode(word); }
    // WordAddUser: adds a word chosen by the user to its group and to the added words,
    // unless its group holds it already (same case).
    void WordAddUser(const QString& word);

public slots:
    // Public operations, in slot order.
    void CheckFile(tess::SpellNote* box);
    void DatabaseLoadCheck();
    void DatabaseSave();
    void SpellChecker();
    void WordAdd();
    void WordChng();
    void WordIgnore();

signals:
    void BeforeAdd(bool cancel);
    void BeforeChange(bool cancel);
    void BeforeSave();
    void CompleteSpellCheck();

private:
    QString setting(const QString& name, const QString& defaultText) const;
    QString notesFolder() const;
    void DatabaseLoad(const QString& path);
    void DatabaseWrite();
    void ScanStartPrepare(bool notAtStart);
    void ScanStart(SpellNote* box);
    bool ScanNextWord(int start, int limit);
    void CurrentWordShow(const QString& word);
    void ResetAfterCheck();
    // Empties the word box and the suggestions and disables Replace and Ignore, once per
    // check.
    void PanelReset();
    void CheckEnd();
    // The note being checked was closed: the check ends there.
    void ScanNoteClosed();

    SpellHost* m_host = nullptr;
    SettingReader m_reader;
    QString m_programFolder;
    QString m_dictionaryFile;
    QStringList m_installedFolders;

    // Dictionary.
    SpellDictionary m_dictionary;
    QStringList m_added;
    int m_written = 0;
    bool m_loaded = false;
    bool m_changed = false;
    bool m_missing = false;
    QString m_missingReason;

    // Scan and start.
    QPointer<SpellNote> m_source;
    QPointer<SpellNote> m_scan;
    int m_limit = -1;
    int m_wrap = -1;
    bool m_panelReset = false;

    // The unknown word shown last and where it was selected, for Replace.
    QPointer<SpellNote> m_shownNote;
    int m_shownStart = -1;
    QString m_shownWord;
};

}  // namespace tess
