#include "forms/FileLists.h"

#include <QDir>
#include <QSignalBlocker>
#include <QStorageInfo>

#include <algorithm>

namespace tess {

FileListBox::FileListBox(QWidget* parent) : ListBox(parent) {}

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
    if (m_path.isEmpty())
        return;
    // Name filters of QDir match without regard to case unless asked otherwise.
    const QStringList names = QDir(m_path).entryList(patternFilters(m_pattern), QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        AddItem(name);
}

DriveListBox::DriveListBox(QWidget* parent) : ComboBox(parent, 2) {}

void DriveListBox::applyDesign(const ControlDesign& design)
{
    ComboBox::applyDesign(design);
    Refresh();
}

void DriveListBox::Refresh()
{
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    std::sort(roots.begin() + 1, roots.end());
    Clear();
    AddItems(roots);
    setListIndex(0);
}

DirListBox::DirListBox(QWidget* parent) : ListBox(parent)
{
    connect(this, &Control::DblClick, this, [this] { setPath(ItemData(ListIndex())); });
}

bool DirListBox::setPath(const QString& folder)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists() || !dir.isReadable())
        return false;
    QString path = dir.absolutePath();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    const QStringList children = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    Clear();
    // The path's own folders from the root down, indented by depth; the last is selected.
    QString above = QStringLiteral("/");
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    AddItem(above);
    setItemData(0, above);
    for (int i = 0; i < parts.size(); ++i) {
        above += parts[i] + QLatin1Char('/');
        const int at = AddItem(QString(2 * (i + 1), QLatin1Char(' ')) + parts[i]);
        setItemData(at, above);
    }
    const int current = ListCount() - 1;
    for (const QString& child : children) {
        const int at = AddItem(QString(2 * (parts.size() + 1), QLatin1Char(' ')) + child);
        setItemData(at, path + child + QLatin1Char('/'));
    }
    const bool changed = path != m_path;
    m_path = path;
    {
        const QSignalBlocker quiet(this);
        setListIndex(current);
    }
    if (changed)
        emit Change();
    return true;
}

}  // namespace tess
