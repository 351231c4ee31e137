#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>

namespace orvalen::content {

// The built-in content: articles and pictures compiled into the program,
// named by their path under content/, e.g. "pac/Text16.txt".

QByteArray bytes(const QString &file);

// An article, decoded from Windows-1252.
QString article(const QString &file);

// A picture, decoded once and kept: content never changes.
const QPixmap &picture(const QString &file);

} // namespace orvalen::content
