#include "forms/Menu.h"

#include "forms/DesignTable.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace tess {

Menu::Menu(const MenuDesign& d, QObject* parent) : QObject(parent), m_index(d.index)
{
    setObjectName(d.name);
    if (!d.items.empty()) {
        m_menu = new QMenu;
        connect(m_menu, &QMenu::aboutToShow, this, &Menu::Click);
        for (const MenuDesign& item : d.items) {
            auto* child = new Menu(item, this);
            m_menu->addAction(child->action());
        }
    } else {
        m_action = new QAction;
        if (!d.shortcut.isEmpty())
            m_action->setShortcut(QKeySequence(d.shortcut));
        connect(m_action, &QAction::triggered, this, [this] {
            // Qt toggles a checkable action when chosen; the mark is the program's to set.
            m_action->setChecked(m_checked);
            emit Click();
        });
    }
    setCaption(d.caption);
    setChecked(d.checked);
    setEnabled(d.enabled);
    setVisible(d.visible);
}

Menu::~Menu()
{
    delete m_menu;
    delete m_action;
}

QAction* Menu::action() const { return m_menu ? m_menu->menuAction() : m_action; }

QString Menu::Caption() const { return m_caption; }

void Menu::setCaption(const QString& caption)
{
    m_caption = caption;
    // A separator is a line only: the menu would draw a separator's text beside it.
    const bool separator = m_action && caption == QLatin1String("-");
    if (m_action)
        m_action->setSeparator(separator);
    action()->setText(separator ? QString() : caption);
}

void Menu::setChecked(bool on)
{
    m_checked = on;
    // Only a checked item is checkable, so an unchecked one shows no empty box.
    action()->setCheckable(on);
    action()->setChecked(on);
}

bool Menu::Enabled() const { return action()->isEnabled(); }
void Menu::setEnabled(bool on) { action()->setEnabled(on); }
bool Menu::Visible() const { return action()->isVisible(); }
void Menu::setVisible(bool on) { action()->setVisible(on); }

}  // namespace tess
