#include "menubar.h"

#include "menuwindow.h"
#include "windowsystem.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>

#include <iterator>

namespace orvalen {

using WK = WindowKind;
using MA = MenuAction;

const MenuObject menuObjects[18] = {
    {"file", nullptr, "&File", MA::Submenu, WK::frmMain},
    {"begi", "file", nullptr, MA::Navigate, WK::frmMain},
    {"exit", "file", "E&xit Orvalen", MA::Exit, WK::frmMain},
    {"pers", nullptr, "&Personalities", MA::Submenu, WK::frmMain},
    {"pera", "pers", "Personalities A-M", MA::Navigate, WK::frmpera},
    {"perb", "pers", "Personalities N-Z", MA::Navigate, WK::frmperb},
    {"nations", nullptr, "&Nations", MA::Navigate, WK::frmnat},
    {"orvalen", nullptr, "&Orvalen", MA::Submenu, WK::frmMain},
    {"prelude", "orvalen", "Prelude to War", MA::Navigate, WK::frmpre},
    {"eur", "orvalen", "European Theater", MA::Submenu, WK::frmMain},
    {"e1", "eur", "1939-1943", MA::Navigate, WK::frmeur},
    {"e2", "eur", "1943-1945", MA::Navigate, WK::frmeura},
    {"pac", "orvalen", "Pacific Theater", MA::Navigate, WK::frmpac},
    {"aft", "orvalen", "Aftermath", MA::Navigate, WK::frmaft},
    {"help", nullptr, "&Help", MA::Submenu, WK::frmMain},
    {"hel", "help", "Help", MA::OpenDialog, WK::frmhel},
    {"not", "help", "Notes", MA::OpenDialog, WK::frmnot},
    {"abo", "help", nullptr, MA::OpenDialog, WK::frmabo},
};

namespace {

const MenuSettings settingsTable[] = {
    {WK::frmMain, "Begin", "About ", nullptr},
    {WK::frmpre, "Return to Main", "About", "prelude"},
    {WK::frmeur, "Begin", "About ", "e1"},
    {WK::frmeura, "Begin", "About ", "e2"},
    {WK::frmpac, "Begin", "About ", "pac"},
    {WK::frmaft, "Begin", "About ", "aft"},
    {WK::frmnat, "Return to Main", "About", "nations"},
    {WK::frmpera, "Begin", "About ", "pera"},
    {WK::frmperb, "Begin", "About ", "perb"},
};

void choose(MenuWindow *window, const MenuObject &object)
{
    WindowSystem &system = WindowSystem::instance();
    switch (object.action) {
    case MA::Submenu:
        break;
    case MA::Navigate:
        // Only "Begin" on the main window leads to its own window; it does
        // nothing. Every other own-area item stands disabled.
        if (object.target != window->kind())
            system.switchWindow(window, object.target);
        break;
    case MA::Exit:
        system.closeOwn(window);
        break;
    case MA::OpenDialog:
        system.openModal(object.target, window);
        break;
    }
}

} // namespace

const MenuSettings &menuSettings(WindowKind window)
{
    for (const MenuSettings &settings : settingsTable)
        if (settings.window == window)
            return settings;
    Q_UNREACHABLE();
}

QString menuCaption(const MenuObject &object, const MenuSettings &settings)
{
    if (object.caption)
        return QString::fromLatin1(object.caption);
    return QString::fromLatin1(qstrcmp(object.name, "begi") == 0 ? settings.begiCaption
                                                                 : settings.aboCaption);
}

void buildMenuBar(MenuWindow *window)
{
    const MenuSettings &settings = menuSettings(window->kind());
    QMenuBar *bar = window->menuBar();
    bar->setObjectName(QStringLiteral("menubar"));
    QHash<QString, QMenu *> submenus;

    for (const MenuObject &object : menuObjects) {
        const QString name = QString::fromLatin1(object.name);
        const QString caption = menuCaption(object, settings);
        QMenu *parentMenu = object.parent ? submenus.value(QString::fromLatin1(object.parent)) : nullptr;
        QAction *action = nullptr;
        if (object.action == MA::Submenu) {
            auto *menu = new QMenu(caption, parentMenu ? static_cast<QWidget *>(parentMenu) : bar);
            menu->setObjectName(name);
            submenus.insert(name, menu);
            action = menu->menuAction();
            if (parentMenu)
                parentMenu->addMenu(menu);
            else
                bar->addMenu(menu);
        } else {
            action = new QAction(caption, parentMenu ? static_cast<QObject *>(parentMenu) : bar);
            if (parentMenu)
                parentMenu->addAction(action);
            else
                bar->addAction(action);
            QObject::connect(action, &QAction::triggered, window,
                             [window, &object] { choose(window, object); });
        }
        action->setObjectName(name);
        action->setEnabled(!settings.disabledItem || qstrcmp(settings.disabledItem, object.name) != 0);
    }
}

} // namespace orvalen
