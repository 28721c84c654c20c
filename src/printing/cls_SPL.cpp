#include "printing/cls_SPL.h"

#include "core/MessageTable.h"
#include "core/SettingsStore.h"
#include "platform/ProgramFolder.h"
#include "platform/SaveFile.h"
#include "printing/SpellDictionaryFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace tess {
namespace {

const QString kLanguageValue = QStringLiteral("Spell Checker Language Version");
const QString kNumbersValue = QStringLiteral("Spell Number Check");
const QString kCapitalsValue = QStringLiteral("Spell Capitals Check");
const QString kCharactersValue = QStringLiteral("Spell Characters Check");
const QString kLoadOnFirstValue = QStringLiteral("Spell Check Load on First");

constexpr int kMessageCheckCompleted = 1;
constexpr int kMessageSaveProblem = 7;

}  // namespace

cls_SPL::cls_SPL(QObject* parent)
    : QObject(parent), m_reader(&cls_SPL::settingsStoreRead), m_installedFolders(SpellInstalledDictionaryFolders())
{
}

cls_SPL::~cls_SPL() = default;

QString cls_SPL::settingsStoreRead(const QString& valueName, const QString& defaultText)
{
    return RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + QStringLiteral("fnte_IDX\\Details"), valueName,
                            defaultText);
}

void cls_SPL::setSettingReader(SettingReader reader)
{
    m_reader = reader ? std::move(reader) : SettingReader(&cls_SPL::settingsStoreRead);
}

QString cls_SPL::setting(const QString& name, const QString& defaultText) const
{
    return m_reader(name, defaultText);
}

QString cls_SPL::programFolder() const
{
    return m_programFolder.isEmpty() ? ProgramFolder::path() : m_programFolder;
}

QString cls_SPL::notesFolder() const
{
    return programFolder() + QStringLiteral("/notes");
}

QString cls_SPL::dictionaryFileName() const
{
    return SpellDictionaryFileName(setting(kLanguageValue, kSpellDefaultDictionary));
}

QString cls_SPL::dictionaryPath() const
{
    if (!m_dictionaryFile.isEmpty())
        return m_dictionaryFile;
    return notesFolder() + u'/' + dictionaryFileName();
}

SpellOptions cls_SPL::options() const
{
    SpellOptions o;
    o.ignoreNumbers = SpellSettingReadsTrue(setting(kNumbersValue, QStringLiteral("1")));
    o.ignoreCapitals = SpellSettingReadsTrue(setting(kCapitalsValue, QStringLiteral("1")));
    o.ignoreSpecial = SpellSettingReadsTrue(setting(kCharactersValue, QStringLiteral("1")));
    return o;
}

bool cls_SPL::WordCheck(const QString& word) const
{
    return tess::WordCheck(m_dictionary, word, options());
}

// --- Dictionary ------------------------------------------------------------

void cls_SPL::DatabaseLoad(const QString& path)
{
    // An installed program brings its dictionaries in its data folder: the first use
    // copies the chosen one into the user's program folder.
    m_missingReason = SpellDictionaryInstall(path, m_installedFolders);
    m_missing = !m_missingReason.isEmpty();
    if (m_missing)
        return;
    // Read whole, in chunks of 65,536 bytes, without yielding to the window system: the
    // 104,000 words of a dictionary take a few tens of milliseconds.
    errno = 0;
    if (!m_dictionary.loadFile(path) && m_dictionary.wordCount() == 0) {
        m_missing = true;
        m_missingReason = SaveErrorText(errno ? errno : EIO);
    }
}

void cls_SPL::DatabaseLoadCheck()
{
    const QString path = dictionaryPath();
    // A dictionary that was missing is looked for again: it may have been put in place,
    // or the disk that could not take its copy may have room now.
    if (m_loaded && !m_missing)
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());   // the program folder and "notes"; failures are ignored
    DatabaseLoad(path);
    m_loaded = true;
}

void cls_SPL::WordAddUser(const QString& word)
{
    // No empty line, and no word with a line break or other control character (no token
    // of the scan holds one), is ever added to the dictionary.
    if (word.trimmed().isEmpty() || std::any_of(word.begin(), word.end(), [](QChar c) { return c.unicode() < 32; }))
        return;
    if (m_dictionary.holdsExactly(word))
        return;
    m_dictionary.add(word);
    m_added.append(word);
    m_changed = true;
}

void cls_SPL::DatabaseSave()
{
    if (m_changed)
        DatabaseWrite();
    emit BeforeSave();
}

void cls_SPL::DatabaseWrite()
{
    m_changed = false;
    const QString problems = WordsPendingWrite();
    if (!problems.isEmpty() && m_host)
        m_host->messageShow(kMessageSaveProblem, problems);
}

QString cls_SPL::WordsPendingWrite()
{
    // Only the words not yet written: each added word reaches the file once.
    const QStringList pending = m_added.mid(m_written);
    if (pending.isEmpty())
        return QString();
    const QString path = dictionaryPath();
    QString reason = SpellDictionaryInstall(path, m_installedFolders);
    if (reason.isEmpty())
        reason = SpellDictionaryAppend(path, pending);
    if (reason.isEmpty()) {
        m_written = int(m_added.size());
        m_changed = false;
        return QString();
    }
    // A missing, read-only or full dictionary: the words stay in the running dictionary
    // and pending, so the next save tries them again; meanwhile they go to the backup
    // file. The text says where and why each write failed.
    m_changed = true;
    QStringList problems{FileProblemDetail(path, reason)};
    const QString backup = QFileInfo(path).absolutePath() + u'/' + kSpellBackupFile;
    if (const QString backupReason = SpellBackupWrite(backup, pending); !backupReason.isEmpty())
        problems << FileProblemDetail(backup, backupReason);
    return problems.join(QStringLiteral("\r\n"));
}

void cls_SPL::WordsPendingDrop()
{
    m_written = int(m_added.size());
    m_changed = false;
}

// --- Commands ----------------------------------------------------------------

void cls_SPL::SpellChecker()
{
    m_panelReset = false;
    SpellNote* note = m_host ? m_host->activeNote() : nullptr;
    if (note && !note->text().isEmpty())
        CheckFile(note);
}

void cls_SPL::CheckFile(SpellNote* box)
{
    if (!box)
        return;
    if (SpellSettingReadsTrue(setting(kLoadOnFirstValue, QStringLiteral("True"))))
        DatabaseLoadCheck();
    const int length = int(box->text().size());
    if (length > 0)
        m_source = box;   // SourceBoxSet
    if (box->selectionStart() == length)
        box->select(0, 0);
    const int d = qMax(0, box->selectionStart() - box->selectionLength() - 1);
    ScanStartPrepare(d != 0);
}

void cls_SPL::ScanStartPrepare(bool notAtStart)
{
    if (!m_loaded) {
        DatabaseLoad(dictionaryPath());
        m_loaded = true;
    }
    // Without a dictionary every word would read as unknown: nothing is checked, and the
    // user reads which dictionary is missing and why.
    if (m_missing) {
        PanelReset();
        if (m_host)
            m_host->messageShow(kInformationDictionaryMissing, FileProblemDetail(dictionaryPath(), m_missingReason));
        return;
    }
    if (!notAtStart) {
        SpellNote* active = m_host ? m_host->activeNote() : nullptr;
        if (active && !active->text().isEmpty() && m_source)
            m_source->select(0, 0);
    }
    ScanStart(m_source);
}

void cls_SPL::ScanStart(SpellNote* box)
{
    if (m_scan != box) {
        if (m_scan)
            disconnect(m_scan, &QObject::destroyed, this, &cls_SPL::ScanNoteClosed);
        if (box)
            connect(box, &QObject::destroyed, this, &cls_SPL::ScanNoteClosed);
    }
    m_scan = box;
    m_wrap = box ? box->selectionStart() - 1 : -1;
    m_limit = -1;
    WordIgnore();
}

void cls_SPL::WordIgnore()
{
    m_shownWord.clear();
    m_shownNote = nullptr;
    SpellNote* box = m_scan;
    if (box && ScanNextWord(box->selectionStart() + box->selectionLength(), m_limit))
        return;
    if (!box || m_wrap == -1) {
        CheckEnd();
        return;
    }
    box->select(0, 0);
    m_limit = m_wrap;
    m_wrap = -1;
    if (ScanNextWord(0, m_limit))
        return;
    CheckEnd();
}

void cls_SPL::WordChng()
{
    emit BeforeChange(false);
    SpellNote* box = m_scan;
    // Only while the note's selection still holds the word that was shown.
    if (box && m_host && box == m_shownNote && !m_shownWord.isEmpty() && box->selectionStart() == m_shownStart
        && box->selectionLength() == m_shownWord.size() && box->selectedText() == m_shownWord)
        box->replaceSelection(m_host->replacementText());
    WordIgnore();
}

void cls_SPL::WordAdd()
{
    // Only a word the panel shows goes into the user's dictionary.
    if (!m_host || m_host->unknownTag().isEmpty())
        return;
    emit BeforeAdd(false);
    WordAddUser(m_host->unknownTag());
    // The word reaches the dictionary file at once, so a run that ends unexpectedly keeps
    // it; one that cannot be written is tried again at the next save.
    if (m_changed)
        DatabaseWrite();
    WordIgnore();
}

// --- Scan ----------------------------------------------------------------------

bool cls_SPL::ScanNextWord(int start, int limit)
{
    SpellNote* box = m_scan;
    if (!box)
        return false;
    const QString text = box->text();
    // The options are read once per step: nothing can change them while the step runs.
    const SpellHit hit = SpellScanNext(text, start, limit, m_dictionary, options());
    if (!hit.found)
        return false;
    box->select(hit.start, hit.length);
    m_shownNote = box;
    m_shownStart = hit.start;
    m_shownWord = hit.word;
    CurrentWordShow(hit.word);
    // A word is shown: it can be added, passed or replaced (by what the replacement box
    // holds: a suggestion, or the word itself from the word box).
    if (m_host) {
        m_host->setIncludeEnabled(true);
        m_host->setIgnoreEnabled(true);
        m_host->setChangeEnabled(true);
    }
    return true;
}

void cls_SPL::CurrentWordShow(const QString& word)
{
    if (!m_host)
        return;
    SpellHost& host = *m_host;
    host.suggestionsSetVisible(false);

    // The excerpt comes from the note the word was selected in.
    SpellNote* note = m_scan ? m_scan.data() : host.activeNote();
    if (note) {
        const SpellExcerpt excerpt =
            SpellExcerptAround(note->text(), note->selectionStart(), note->selectionLength(), word);
        host.unknownShow(excerpt.text, excerpt.redStart, excerpt.redLength);
    }
    host.setUnknownTag(word);

    const SpellSuggestions suggestions = SpellSuggest(m_dictionary, word);
    host.suggestionsClear();
    for (const QString& item : suggestions.items)
        host.suggestionsAdd(item);
    if (suggestions.bestReplacement)
        host.setReplacementText(*suggestions.bestReplacement);
    if (suggestions.selectIndex >= 0)
        host.suggestionsSelect(suggestions.selectIndex);
    host.suggestionsSetEnabled(suggestions.listEnabled);
    host.suggestionsSetVisible(true);
}

void cls_SPL::ResetAfterCheck()
{
    emit CompleteSpellCheck();
    if (!m_host)
        return;
    SpellNote* note = m_scan ? m_scan.data() : m_host->activeNote();
    if (note)
        note->select(int(note->text().size()), 0);
    PanelReset();
}

void cls_SPL::PanelReset()
{
    if (!m_host || m_panelReset)
        return;
    m_host->suggestionsClear();
    m_host->unknownClear();
    // The panel holds no word now: nothing it could add, pass or replace.
    m_host->setUnknownTag(QString());
    m_host->setIncludeEnabled(false);
    m_host->setChangeEnabled(false);
    m_host->setIgnoreEnabled(false);
    m_panelReset = true;
}

// The panel is left as at the end of a check, without the message: the note was not
// checked to its end. (Its QPointer is already empty here.)
void cls_SPL::ScanNoteClosed()
{
    m_shownWord.clear();
    m_shownNote = nullptr;
    PanelReset();
    if (m_host)
        m_host->setReplacementText(QString());
}

void cls_SPL::CheckEnd()
{
    ResetAfterCheck();
    if (!m_host)
        return;
    m_host->setReplacementText(QString());
    if (m_host->spellRequested())
        m_host->messageShow(kMessageCheckCompleted, QString());
}

}  // namespace tess
