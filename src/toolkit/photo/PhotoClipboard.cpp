/*
 * Encodes the picture or checks the text before touching the clipboard, so a false result leaves
 * the clipboard as it was.
 */
#include "toolkit/photo/PhotoClipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace PhotoClipboard {

bool copyImage(const QImage &image, const QString &text)
{
    if (image.isNull())
        return false;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return false;
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("image/png"), png);
    // Trimming serves only the blank test; the text is stored with its own spaces.
    if (!text.trimmed().isEmpty())
        mime->setText(text);
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);
    return true;
}

bool copyText(const QString &text)
{
    if (text.trimmed().isEmpty())
        return false;
    QGuiApplication::clipboard()->setText(text);
    return true;
}

} // namespace PhotoClipboard
