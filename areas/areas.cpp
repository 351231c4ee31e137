#include "areas.h"

namespace orvalen {

const AreaTable &areaTable(WindowKind window)
{
    switch (window) {
    case WindowKind::frmpre: return preludeArea();
    case WindowKind::frmeur: return european1939Area();
    case WindowKind::frmeura: return european1943Area();
    case WindowKind::frmpac: return pacificArea();
    case WindowKind::frmaft: return aftermathArea();
    case WindowKind::frmnat: return nationsArea();
    case WindowKind::frmpera: return personalitiesAMArea();
    case WindowKind::frmperb: return personalitiesNZArea();
    default: break;
    }
    qFatal("%s is no area window", qPrintable(windowName(window)));
}

} // namespace orvalen
