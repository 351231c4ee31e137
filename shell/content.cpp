#include "content.h"

#include "windows1252.h"

#include <QFile>
#include <QHash>

namespace orvalen::content {

namespace {
QString resourcePath(const QString &file) { return QStringLiteral(":/content/") + file; }
} // namespace

QByteArray bytes(const QString &file)
{
    QFile resource(resourcePath(file));
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    return resource.readAll();
}

QString article(const QString &file) { return decodeWindows1252(bytes(file)); }

const QPixmap &picture(const QString &file)
{
    static QHash<QString, QPixmap> pictures;
    auto found = pictures.find(file);
    if (found == pictures.end())
        found = pictures.insert(file, QPixmap(resourcePath(file), "BMP"));
    return *found;
}

} // namespace orvalen::content
