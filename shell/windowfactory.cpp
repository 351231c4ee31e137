#include "windowsystem.h"

#include "../areas/areawindow.h"
#include "../dialogs/infodialog.h"
#include "mainwindow.h"

namespace orvalen {

QWidget *createWindow(WindowKind kind, QWidget *parent)
{
    switch (kind) {
    case WindowKind::frmMain:
        return new MainWindow;
    case WindowKind::frmhel:
    case WindowKind::frmnot:
    case WindowKind::frmabo:
    case WindowKind::frmded:
        return new InfoDialog(dialogTable(kind), parent);
    default:
        return new AreaWindow(areaTable(kind));
    }
}

} // namespace orvalen
