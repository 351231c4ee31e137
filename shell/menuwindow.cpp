#include "menuwindow.h"

#include "look.h"
#include "menubar.h"
#include "twips.h"
#include "windowsystem.h"

#include <QCloseEvent>
#include <QMenuBar>

namespace orvalen {

namespace {
constexpr int windowLeft = 765;
constexpr int windowTop = 630;
constexpr int clientWidth = 8460;
} // namespace

MenuWindow::MenuWindow(WindowKind kind, int clientHeightTwips)
    : m_kind(kind), m_client(new Ground(grey, this))
{
    setObjectName(windowName(kind));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Orvalen"));
    setWindowIcon(programIcon());
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);
    buildMenuBar(this);

    // Every window's menu bar has the same items in the same font.
    static const int menuHeight = menuBar()->sizeHint().height();
    setGeometry(px(windowLeft), px(windowTop) - menuHeight, px(clientWidth),
                px(clientHeightTwips) + menuHeight);
}

void MenuWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    WindowSystem::instance().windowClosed(this);
}

} // namespace orvalen
