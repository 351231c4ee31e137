#include "windowkind.h"

namespace orvalen {

QString windowName(WindowKind kind)
{
    switch (kind) {
    case WindowKind::frmMain: return QStringLiteral("frmMain");
    case WindowKind::frmpre: return QStringLiteral("frmpre");
    case WindowKind::frmeur: return QStringLiteral("frmeur");
    case WindowKind::frmeura: return QStringLiteral("frmeura");
    case WindowKind::frmpac: return QStringLiteral("frmpac");
    case WindowKind::frmaft: return QStringLiteral("frmaft");
    case WindowKind::frmnat: return QStringLiteral("frmnat");
    case WindowKind::frmpera: return QStringLiteral("frmpera");
    case WindowKind::frmperb: return QStringLiteral("frmperb");
    case WindowKind::frmhel: return QStringLiteral("frmhel");
    case WindowKind::frmnot: return QStringLiteral("frmnot");
    case WindowKind::frmabo: return QStringLiteral("frmabo");
    case WindowKind::frmded: return QStringLiteral("frmded");
    }
    Q_UNREACHABLE();
}

} // namespace orvalen
