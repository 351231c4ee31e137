#include "barewindow.h"

#include "shell/twips.h"

#include <QMainWindow>
#include <QMenuBar>

namespace bench {

QMainWindow *bareWindow()
{
    auto *window = new QMainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("floor"));
    window->menuBar()->addAction(QStringLiteral("&File"));
    window->setCentralWidget(new QWidget);
    // The main window's client area: 8460 x 5085 twips at 765, 630.
    using orvalen::px;
    const int menuHeight = window->menuBar()->sizeHint().height();
    window->setGeometry(px(765), px(630) - menuHeight, px(8460), px(5085) + menuHeight);
    return window;
}

} // namespace bench
