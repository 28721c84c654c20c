#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;

namespace tess {

struct MenuDesign;

// A menu or menu item of a window, found by name like a control. An item with items of
// its own opens a sub-menu (and raises Click just before it opens); a caption "-" makes
// a separator. Checking an item shows a mark; choosing an item never toggles it.
class Menu : public QObject {
    Q_OBJECT
    Q_PROPERTY(int index READ Index)

public:
    Menu(const MenuDesign& design, QObject* parent);
    ~Menu() override;

    QString Name() const { return objectName(); }
    int Index() const { return m_index; }

    QString Caption() const;
    void setCaption(const QString& caption);
    bool Checked() const { return m_checked; }
    void setChecked(bool on);
    bool Enabled() const;
    void setEnabled(bool on);
    bool Visible() const;
    void setVisible(bool on);

    // The action that stands for this item in its parent menu or the menu bar.
    QAction* action() const;
    // The pop-up of an item that has items; nullptr for a plain item.
    QMenu* menu() const { return m_menu; }

signals:
    void Click();

private:
    int m_index = -1;
    QString m_caption;
    bool m_checked = false;
    QMenu* m_menu = nullptr;     // owned
    QAction* m_action = nullptr; // owned, plain items only
};

}  // namespace tess
