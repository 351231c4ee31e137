#include "mainwindow.h"

#include "controls.h"
#include "fonts.h"
#include "look.h"

namespace orvalen {

const char *const MainWindow::introduction =
    "  Click from one of the above drop down menus to begin.\r\n";

MainWindow::MainWindow() : MenuWindow(WindowKind::frmMain, 5085)
{
    auto *heading = new TextLabel(client(), QStringLiteral("Label1"), 2400, 240, 3615, 375,
                                  sansSerif(13.5, true), grey, false);
    heading->setText(QStringLiteral("The Second World War"));

    auto *picture = new PicturePane(client(), 1200, 720);
    picture->showPicture(QStringLiteral("main/Picture1.bmp"));

    // As tall as an area window's reading pane: its lower part lies below
    // the client area and shows only when the window is enlarged.
    auto *text = new ReadingPane(client(), 0, 3960, 8415, 1935, ReadingPane::NoScrollBar);
    text->setFocusPolicy(Qt::StrongFocus);
    text->showArticle(QString::fromLatin1(introduction));

    setTabOrder(picture, text);
    picture->setFocus();
}

} // namespace orvalen
