#pragma once
// The main window's menu tree, in order: level 1 items are the menu bar's titles, level 2
// items stand in their menu, level 3 items in the submenu of the level 2 item above them.

#include <QKeySequence>
#include <QList>

class Form1;

struct MenuItemDef {
    int level;
    const char* name;
    const char* caption; // "-" makes a separator
    QKeySequence shortcut;
    void (Form1::*handler)(); // null for titles, submenus and separators
};

const QList<MenuItemDef>& menuTable();
