/*
 * Fills three list controls from the file system: the files of one folder that match name
 * patterns, the root folders of the mounted volumes, and a folder's chain of parents followed by
 * its subfolders. Each refill clears the control first, and selections the code makes itself
 * happen under a signal blocker, so only the user's choices raise Change.
 */
#include "forms/FileLists.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace tess {

FileListBox::FileListBox(QWidget* parent) : ListBox(parent) {}

// Splits on ";", skips empty parts and trims spaces; "*.*" becomes "*" so that names without a dot
// match too. For example, "*.bmp; *.jpg" gives {"*.bmp", "*.jpg"}, and "" gives {"*"}.
QStringList FileListBox::patternFilters(const QString& pattern)
{
    QStringList filters;
    for (const QString& part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        filters << (trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
    }
    return filters.isEmpty() ? QStringList{QStringLiteral("*")} : filters;
}

void FileListBox::setPath(const QString& folder)
{
    m_path = folder;
    Refresh();
}

void FileListBox::setPattern(const QString& pattern)
{
    m_pattern = pattern;
    Refresh();
}

void FileListBox::Refresh()
{
    Clear();
    // With no folder set the list stays empty; QDir would otherwise list the current directory.
    if (m_path.isEmpty())
        return;
    // Name filters of QDir match without regard to case unless asked otherwise.
    const QStringList names = QDir(m_path).entryList(patternFilters(m_pattern), QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        AddItem(name);
}

DriveListBox::DriveListBox(QWidget* parent) : ComboBox(parent, 2)
{
    if (auto* box = qobject_cast<QComboBox*>(hosted()))
        connect(box, &QComboBox::activated, this, [this] { emit Change(); });
    Refresh();
}

void DriveListBox::Refresh()
{
    // The choice is read before clearing, so a refresh selects it again if its root is still
    // listed.
    const QString selected = Drive();
    Clear();
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            roots << volume.rootPath();
    // Sorting puts the roots in path order; a root mounted twice is listed once.
    roots.sort();
    roots.removeDuplicates();
    AddItems(roots);
    // With nothing selected before, the file system that holds the root folder is chosen.
    setDrive(selected.isEmpty() ? QDir::rootPath() : selected);
}

void DriveListBox::setDrive(const QString& folder)
{
    // Any folder maps to the root of its file system; if no listed root matches, the selection is
    // left as it was.
    const QString root = QStorageInfo(folder).rootPath();
    for (int i = 0; i < ListCount(); ++i)
        if (List(i) == root) {
            const QSignalBlocker quiet(this);
            setListIndex(i);
            return;
        }
}

DirListBox::DirListBox(QWidget* parent) : ListBox(parent)
{
    connect(this, &Control::DblClick, this, [this] { open(ListIndex()); });
    connect(this, &Control::KeyDown, this, [this](int& key, int) {
        // Key code 13 (carriage return) opens the selected item, as a double click does.
        if (key == 13)
            open(ListIndex());
    });
}

bool DirListBox::setPath(const QString& folder)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isReadable())
        return false;
    m_path = QDir::cleanPath(info.absoluteFilePath());
    Clear();
    QStringList chain;
    // cdUp fails only at the root, and prepending puts the root first: "/home/a" gives "/",
    // "/home", "/home/a".
    for (QDir up(m_path);; ) {
        chain.prepend(up.absolutePath());
        if (!up.cdUp())
            break;
    }
    const QString indentStep = QStringLiteral("  ");
    int depth = 0;
    for (const QString& path : chain) {
        // The root keeps its full path as its name, because its file name is empty.
        const QString name = QDir(path).isRoot() ? path : QFileInfo(path).fileName();
        const int at = AddItem(indentStep.repeated(depth++) + name);
        setItemData(at, path);
    }
    // Path is the last item of the chain; it is selected once its subfolders follow.
    const int current = ListCount() - 1;
    const QDir here(m_path);
    // After the loop, depth is one step deeper than Path, so the subfolders are indented under it.
    for (const QString& name : here.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        const int at = AddItem(indentStep.repeated(depth) + name);
        setItemData(at, here.filePath(name));
    }
    const QSignalBlocker quiet(this);
    setListIndex(current);
    return true;
}

void DirListBox::open(int index)
{
    // An index out of range, or an item that is no longer a readable folder, changes nothing and
    // raises no Change.
    if (index < 0 || index >= ListCount() || !setPath(ItemData(index)))
        return;
    emit Change();
}

}  // namespace tess
