#pragma once
// The main window's menu bar: every item with its name, caption and shortcut. The owners of
// the commands connect the items' triggered signals.
#include <QHash>
#include <QString>

class QAction;
class QMainWindow;
class QMenu;

namespace vlt::mainmenu {

struct Menu {
    QHash<QString, QAction*> items; // by object name (M_Save, M_K, ...)
    QHash<QString, QMenu*> menus;
    QAction* operator[](const QString& name) const { return items.value(name); }
};

// A document of the help menu: the file in the program folder and the message when missing.
struct Document {
    QString item;
    QString file;
    QString missing;
};
const QList<Document>& documents();
// Context help topics by the main window's tab.
QString helpTopicOfTab(int tab);

Menu build(QMainWindow* window);

} // namespace vlt::mainmenu
