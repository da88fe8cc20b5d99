#include "form1.h"

#include "document/file_commands.h"
#include "edit/search_windows.h"
#include "menu_table.h"
#include "platform/layout.h"
#include "window_rules.h"
#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

Form1::Form1(Platform& platform, QWidget* parent)
    : QMainWindow(parent), cmndlg(*platform.dialogs), m_platform(platform) {
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(QIcon(QStringLiteral(":/app/icon.png")));
    auto* client = new QWidget(this);
    setCentralWidget(client);
    txtscript = new TextBox(client);
    txtscript->setObjectName(QStringLiteral("txtscript"));
    txtscript->move(0, 0);
    connect(txtscript, &TextBox::changed, this, &Form1::txtscript_Change);
    document::showRefusals(*txtscript, *m_platform.messages);
    m_document = std::make_unique<Document>(*txtscript);
    m_context =
        std::make_unique<EditorContext>(EditorContext{*m_document, cmndlg, platform, *this});
    m_searchWindows = std::make_unique<SearchWindows>(*m_context);
    buildMenus();
    // Client area of 7950 by 8025 twips below the menu bar.
    resize(layout::px(7950), layout::px(8025) + menuBar()->sizeHint().height());
    setTitle(window_rules::titlePrefix);
    Form_Load();
    txtscript->setFocus();
}

Form1::~Form1() = default;

void Form1::buildMenus() {
    const QList<MenuItemDef>& table = menuTable();
    QList<QKeySequence> accelerators;
    QMenu* menu = nullptr;
    QMenu* submenu = nullptr;
    for (qsizetype i = 0; i < table.size(); ++i) {
        const MenuItemDef& item = table[i];
        const QString name = QString::fromLatin1(item.name);
        const QString caption = QString::fromLatin1(item.caption);
        const bool hasChildren = i + 1 < table.size() && table[i + 1].level > item.level;
        QAction* action = nullptr;
        if (item.level == 1) {
            menu = menuBar()->addMenu(caption);
            menu->setObjectName(name);
            action = menu->menuAction();
        } else {
            QMenu* parent = item.level == 2 ? menu : submenu;
            if (caption == QLatin1String("-")) {
                action = parent->addSeparator();
            } else if (hasChildren) {
                submenu = parent->addMenu(caption);
                submenu->setObjectName(name);
                action = submenu->menuAction();
            } else {
                action = parent->addAction(caption);
            }
        }
        action->setObjectName(name);
        if (!item.shortcut.isEmpty()) {
            action->setShortcut(item.shortcut);
            action->setShortcutContext(Qt::WindowShortcut);
            accelerators << item.shortcut;
        }
        if (item.handler) {
            const auto handler = item.handler;
            connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        }
    }
    txtscript->setReservedKeys(accelerators);
}

QAction* Form1::menuItem(const QString& name) const {
    return findChild<QAction*>(name);
}

void Form1::setTitle(const QString& prefix) {
    setWindowTitle(prefix + m_document->docname());
}

void Form1::Form_Load() {
    m_document->setDocmodified(VbFalse);
    m_document->setDocname(window_rules::untitled);
    setTitle(window_rules::titlePrefix);
}

void Form1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    Form_Resize();
}

// The window manager adds its frame after the first showing: the client area moves then, and
// the outer size the rule reads has grown.
void Form1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    Form_Resize();
}

void Form1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void Form1::Form_Resize() {
    const QSize outer = frameGeometry().size();
    const QSize box = window_rules::textBoxTwips(float(outer.width() * layout::twipsPerPixel),
                                                 float(outer.height() * layout::twipsPerPixel));
    txtscript->resize(layout::px(box.width()), layout::px(box.height()));
}

void Form1::txtscript_Change() {
    m_document->setDocmodified(VbTrue);
    m_closeSettled = false;
}

void Form1::closeEvent(QCloseEvent* event) {
    bool cancel = false;
    Form_QueryUnload(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    event->accept();
    m_searchWindows->closeAll();
}

void Form1::Form_QueryUnload(bool& cancel) {
    if (m_document->docmodified() != VbTrue || m_closeSettled)
        return;
    const int answer = m_platform.messages->show(
        QStringLiteral("The Document has been modified. Do you want to save the changes?"),
        msgbox::YesNoCancel, QStringLiteral("Save?"));
    if (answer == msgbox::Yes) {
        // Closing after a save that wrote nothing would lose the text: stay open then.
        if (!saveDocument())
            cancel = true;
    } else if (answer != msgbox::No) {
        cancel = true;
    }
}

bool Form1::commitData(bool mayAsk) {
    // Without leave to ask, the text is kept by the recovery copy when the session ends us.
    if (!mayAsk)
        return true;
    bool cancel = false;
    Form_QueryUnload(cancel);
    if (cancel)
        return false;
    // Saved, or given up by No: nothing is left to keep.
    m_document->setUnsavedText(false);
    m_closeSettled = true;
    return true;
}
