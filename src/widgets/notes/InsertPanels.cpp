/*
 * Lays out and drives two insert panels, one for text files and one for pictures, which share one
 * design routine and a set of folder helpers keyed by a PanelNames record. Each panel chains a
 * drive list, a folder list and a file list into a preview and an Insert button. Changing the
 * drive or folder re-points the file list, clears a stale preview and stores the folder in the
 * settings store; FoldersLoad restores those folders at start. Clicking a file previews it. Insert
 * copies the text preview as RTF, or scales the chosen picture into the current note.
 */
#include "widgets/notes/InsertPanels.h"

#include "core/SettingsStore.h"
#include "core/mlib_FIL.h"
#include "forms/FileLists.h"
#include "forms/Graphics.h"
#include "forms/RichTextBox.h"
#include "platform/ProgramFolder.h"
#include "platform/Twips.h"
#include "platform/rtf/RtfReader.h"
#include "theme/PictureScaling.h"
#include "widgets/notes/NoteFile.h"
#include "widgets/notes/fnte_DOC.h"
#include "widgets/notes/fnte_IDX.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace tess {
namespace {

// The names of one panel's controls, its file pattern and its stored folder.
struct PanelNames {
    const char* panel;
    const char* drives;
    const char* folders;
    const char* files;
    const char* preview;
    const char* button;
    const char* pattern;
    const char* setting;
};
// The text panel lists .txt and .rtf files and previews them in a rich text box; the picture panel
// lists bmp, gif and jpg files and previews them in an Image.
constexpr PanelNames kText{"pfrTEXT",    "drvFOLDERS", "dirFOLDERS",  "flbLIST",
                           "rtbPREV",    "btnTXTINS",  "*.txt;*.rtf", "Text-Folder-Loc"};
constexpr PanelNames kPicture{"pfrPICTURE", "drvPICTURES",   "dirPICTURES",       "flbLISTPICS",
                              "imgPREVIEW", "btnINSPICTURE", "*.bmp;*.gif;*.jpg", "Picture-Folder-Loc"};

// The longer side of an inserted picture, in twips.
constexpr double kPictureSide = 990;  // twips
constexpr qint32 kWindowBackground = qint32(0x80000005);

QString details() { return RegistryBaseKey() + QStringLiteral("fnte_IDX\\Details"); }
QString name(const char* n) { return QString::fromLatin1(n); }

// The caller's preview row supplies its kind, font and factory; its name, container, position and
// size are filled in here so that both panels stack alike.
void panelDesign(std::vector<ControlDesign>& c, const PanelNames& p, ControlDesign preview)
{
    const QString in = name(p.panel);
    const FontDesign tahoma{"Tahoma", 8.25};
    c.push_back({.kind = Kind::Custom, .name = p.drives, .container = in, .left = 105, .top = 105, .width = 2955,
                 .height = 315, .font = tahoma, .create = DriveListBox::create});
    c.push_back({.kind = Kind::Custom, .name = p.folders, .container = in, .left = 105, .top = 420, .width = 2955,
                 .height = 1890, .font = tahoma, .create = DirListBox::create});
    c.push_back({.kind = Kind::Custom, .name = p.files, .container = in, .left = 105, .top = 2415, .width = 2955,
                 .height = 1650, .font = tahoma, .create = FileListBox::create});
    preview.name = p.preview;
    preview.container = in;
    preview.left = 105;
    preview.top = 4200;
    preview.width = 2955;
    preview.height = 2010;
    c.push_back(preview);
    c.push_back({.kind = Kind::CommandButton, .name = p.button, .container = in, .left = 105, .top = 6300,
                 .width = 1275, .height = 330, .caption = "&Insert", .font = tahoma});
}

// The full path of a panel's chosen file: its folder and the chosen name (the folder
// alone with none chosen).
QString chosenPath(fnte_IDX* frame, const PanelNames& p)
{
    auto* folders = frame->findControl<DirListBox>(name(p.folders));
    auto* files = frame->findControl<FileListBox>(name(p.files));
    if (!folders || !files)
        return {};
    return PathSlashAdd(folders->Path()) + files->FileName();
}

// Whether a file is chosen and is there still.
bool chosenFileExists(fnte_IDX* frame, const PanelNames& p)
{
    auto* files = frame->findControl<FileListBox>(name(p.files));
    // Needs both a selected entry and a regular file at that path, so a file deleted since the
    // list was filled counts as not chosen.
    return files && files->ListIndex() >= 0 && QFileInfo(chosenPath(frame, p)).isFile();
}

// Clears whichever kind of preview the panel has: the text for the text panel, the picture for the
// picture panel.
void previewClear(fnte_IDX* frame, const PanelNames& p)
{
    if (auto* text = frame->findControl<RichTextBox>(name(p.preview)))
        text->setText(QString());
    else if (auto* image = frame->findControl<Image>(name(p.preview)))
        image->setPicture(QPixmap());
}

// Re-points the file list at the folder and clears the preview unless the chosen file is still
// there. The folder is stored under the panel's setting name on every change.
void folderChange(fnte_IDX* frame, const PanelNames& p)
{
    auto* folders = frame->findControl<DirListBox>(name(p.folders));
    auto* files = frame->findControl<FileListBox>(name(p.files));
    if (!folders || !files)
        return;
    files->setPath(PathSlashAdd(folders->Path()));
    if (!chosenFileExists(frame, p))
        previewClear(frame, p);
    RegistryValueSet(Hive::CurrentUser, details(), name(p.setting), PathSlashAdd(folders->Path()));
}

// The folder list goes to the chosen drive; a drive that cannot be read leaves the folder
// as it was and the drive list back on its drive.
void driveChange(fnte_IDX* frame, const PanelNames& p)
{
    auto* drives = frame->findControl<DriveListBox>(name(p.drives));
    auto* folders = frame->findControl<DirListBox>(name(p.folders));
    if (!drives || !folders)
        return;
    // The result of setPath tells whether the drive's folder could be opened.
    if (folders->setPath(drives->Drive()))
        folderChange(frame, p);
    else
        drives->setDrive(folders->Path());
}

// What a text file shows in the preview: RTF when it begins so, whatever its extension;
// any other file as plain text decoded as notes are.
bool previewRead(const QString& path, NoteFileContent& content)
{
    // When NoteFileLoad fails, this returns false and leaves content untouched.
    const NoteFileRead read = NoteFileLoad(path);
    if (!read.ok)
        return false;
    content = read.content;
    // Skips a leading three-byte UTF-8 byte-order mark before testing for the RTF opening, so a
    // file that starts with that mark still counts as RTF.
    const QByteArrayView body = QByteArrayView(content.bytes).sliced(content.bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0);
    content.rtf = content.rtf || body.startsWith("{\\rtf");
    return true;
}

}  // namespace

void InsertPanelsDesign(std::vector<ControlDesign>& c)
{
    // Both previews use Tahoma 9.75: the text preview is a rich text box built by its factory, and
    // the picture preview is an Image.
    const FontDesign preview{"Tahoma", 9.75};
    panelDesign(c, kText, {.kind = Kind::Custom, .font = preview, .create = RichTextBox::create});
    panelDesign(c, kPicture, {.kind = Kind::Image, .font = preview});
}

// Fits the picture into a kPictureSide square while keeping its proportions, and counts sides
// below 1 as 1. A 400 by 200 picture gives 990 by 495 twips, and 200 by 400 gives 495 by 990.
QSizeF InsertedPictureTwips(int width, int height)
{
    width = std::max(1, width);
    height = std::max(1, height);
    if (width > height)
        return {kPictureSide, kPictureSide * height / width};
    return {kPictureSide * width / height, kPictureSide};
}

// Compares the upper-cased extension, so "a.PNG" and "a.png" both pass; WMF and PNG are accepted
// although the picture list's pattern does not show them.
bool InsertablePicture(const QString& path)
{
    static const QStringList kinds{"BMP", "JPG", "GIF", "WMF", "PNG"};
    return kinds.contains(FileExtensionGet(path).toUpper());
}

// The panel records are namespace-scope constants with static storage, so the pointers captured by
// the lambdas outlive the connections.
InsertPanels::InsertPanels(fnte_IDX* frame) : QObject(frame), m_frame(frame)
{
    for (const PanelNames* p : {&kText, &kPicture}) {
        if (auto* drives = frame->findControl<DriveListBox>(name(p->drives)))
            connect(drives, &DriveListBox::Change, this, [this, p] { driveChange(m_frame, *p); });
        if (auto* folders = frame->findControl<DirListBox>(name(p->folders)))
            connect(folders, &DirListBox::Change, this, [this, p] { folderChange(m_frame, *p); });
        if (auto* files = frame->findControl<FileListBox>(name(p->files)))
            files->setPattern(name(p->pattern));
    }
    if (auto* files = frame->findControl<FileListBox>(name(kText.files)))
        connect(files, &Control::Click, this, &InsertPanels::flbLIST_Click);
    if (auto* files = frame->findControl<FileListBox>(name(kPicture.files)))
        connect(files, &Control::Click, this, &InsertPanels::flbLISTPICS_Click);
    if (auto* button = frame->findControl<CommandButton>(name(kText.button)))
        connect(button, &CommandButton::Click, this, &InsertPanels::btnTXTINS_Click);
    if (auto* button = frame->findControl<CommandButton>(name(kPicture.button)))
        connect(button, &CommandButton::Click, this, &InsertPanels::btnINSPICTURE_Click);
}

// For each panel, the folder list is first set to the program folder and then to the stored
// folder, which defaults to the program folder. folderChange then fills the file list and writes
// the folder back, and the drive list is set to the root path last.
void InsertPanels::FoldersLoad()
{
    const QString home = PathSlashAdd(ProgramFolder::path());
    for (const PanelNames* p : {&kPicture, &kText}) {
        auto* folders = m_frame->findControl<DirListBox>(name(p->folders));
        if (!folders)
            continue;
        // A stored folder that is gone leaves the list on the program folder.
        folders->setPath(home);
        folders->setPath(RegistryValueGet(Hive::CurrentUser, details(), name(p->setting), home));
        folderChange(m_frame, *p);
        if (auto* drives = m_frame->findControl<DriveListBox>(name(p->drives)))
            drives->setDrive(QDir::rootPath());
    }
}

// Any failure, whether no file, a vanished file or an unreadable one, blanks the preview. The font
// is the file list's font at 10 points without bold. The text is cleared before the default font
// is set so that NoteDocumentFill builds on an empty document in that font.
void InsertPanels::flbLIST_Click()
{
    auto* preview = m_frame->findControl<RichTextBox>(name(kText.preview));
    if (!preview)
        return;
    NoteFileContent content;
    if (!chosenFileExists(m_frame, kText) || !previewRead(chosenPath(m_frame, kText), content)) {
        preview->setText(QString());
        return;
    }
    QFont font = m_frame->findControl<FileListBox>(name(kText.files))->font();
    font.setPointSizeF(10);
    font.setBold(false);
    preview->setText(QString());
    preview->document()->setDefaultFont(font);
    NoteDocumentFill(preview->document(), content);
}

// Inserts the preview's content as RTF at the note's selection; an empty preview or no open note
// does nothing.
void InsertPanels::btnTXTINS_Click()
{
    auto* preview = m_frame->findControl<RichTextBox>(name(kText.preview));
    fnte_DOC* note = m_frame->currentNote();
    if (!preview || !note || preview->document()->isEmpty())
        return;
    note->rtbPAGEBOX()->setSelRTF(preview->TextRTF());
}

// A missing or vanished file clears the preview, but a file that fails to load leaves the previous
// picture in place.
void InsertPanels::flbLISTPICS_Click()
{
    auto* preview = m_frame->findControl<Image>(name(kPicture.preview));
    if (!preview)
        return;
    if (!chosenFileExists(m_frame, kPicture)) {
        preview->setPicture(QPixmap());
        return;
    }
    int width = 0, height = 0;
    const QImage picture = PictureFileLoad(chosenPath(m_frame, kPicture), width, height, kWindowBackground, true);
    if (picture.isNull())
        return;
    // The whole picture, in its proportions, fits the preview's box.
    const int boxWidth = std::max(1, preview->width()), boxHeight = std::max(1, preview->height());
    // A picture that already fits the box is shown at full size; a larger one is drawn scaled onto
    // a canvas of the fitted size, filled with kWindowBackground.
    const QRect fit = ImageDrawRect(width, height, boxWidth, boxHeight, true);
    if (width <= boxWidth && height <= boxHeight) {
        preview->setPicture(QPixmap::fromImage(picture));
        return;
    }
    QImage shown = CanvasCreate(kWindowBackground, fit.width(), fit.height());
    ImageDrawScaled(picture, shown, fit.width(), fit.height(), false);
    preview->setPicture(QPixmap::fromImage(shown));
}

// Insert goes through ImageFileCheck, so only the listed extensions reach the note.
void InsertPanels::btnINSPICTURE_Click() { ImageFileCheck(chosenPath(m_frame, kPicture)); }

void InsertPanels::ImageFileCheck(const QString& path)
{
    if (InsertablePicture(path))
        LoadedImageInsert(path);
}

// Does nothing for a text-type note or a picture that fails to load. The picture is loaded between
// GdiPlusStart and GdiPlusStop, sized by InsertedPictureTwips, converted to at least one pixel per
// side, drawn onto a canvas of that size and inserted at the caret. On success, the one position
// just before the caret is selected.
void InsertPanels::LoadedImageInsert(const QString& path)
{
    fnte_DOC* note = m_frame->currentNote();
    if (!note || note->DocumentType() == kNoteTypeText)
        return;
    const quint32 token = GdiPlusStart();
    int width = 0, height = 0;
    const QImage loaded = PictureFileLoad(path, width, height, kWindowBackground, true);
    GdiPlusStop(token);
    if (loaded.isNull())
        return;
    const QSizeF twips = InsertedPictureTwips(width, height);
    const int w = std::max(1, Twips::toPixelsX(twips.width()));
    const int h = std::max(1, Twips::toPixelsY(twips.height()));
    QImage bitmap = CanvasCreate(kWindowBackground, w, h);
    ImageDrawScaled(loaded, bitmap, w, h, false);
    RichTextBox* page = note->rtbPAGEBOX();
    if (page->insertPicture(bitmap))
        page->select(page->SelStart() - 1, 1);
}

}  // namespace tess
