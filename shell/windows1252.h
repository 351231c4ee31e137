#pragma once

#include <QByteArrayView>
#include <QString>

namespace orvalen {

// Windows-1252 is Latin-1 but for 0x80-0x9F, where it has the curly quotes,
// dashes, the euro sign and a few letters. Qt has no codec for it of its own.
QString decodeWindows1252(QByteArrayView bytes);

} // namespace orvalen
