#include "dialogtable.h"

namespace orvalen {

const DialogTable &dialogTable(WindowKind window)
{
    switch (window) {
    case WindowKind::frmhel: return helpDialog();
    case WindowKind::frmnot: return notesDialog();
    case WindowKind::frmabo: return aboutDialog();
    case WindowKind::frmded: return dedicationDialog();
    default: break;
    }
    qFatal("%s is no dialog", qPrintable(windowName(window)));
}

} // namespace orvalen
