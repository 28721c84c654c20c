#include "forms/FileLists.h"

#include <QDir>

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

}  // namespace tess
