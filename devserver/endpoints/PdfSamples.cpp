/*
 * Builds small documents in memory for trying out a PDF viewer, from a readable lecture to files
 * that should fail to open or show nothing. The lecture and the links page are laid out from HTML
 * by writePages on first use and kept in static variables, while the others are cut from the
 * lecture or spelled out as literal bytes. named maps a file name to its builder.
 */
#include "endpoints/PdfSamples.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

// One page of rich text a page of the writer.
QByteArray writePages(const QStringList &pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A5));
    // At 72 dots per inch one unit is one point, so the text is laid out and drawn at the same
    // scale.
    writer.setResolution(72);
    writer.setTitle(QStringLiteral("课程讲义"));
    QPainter painter(&writer);
    for (int i = 0; i < pages.size(); ++i) {
        // The writer opens with a page ready, so a new one is begun only between pages.
        if (i > 0)
            writer.newPage();
        QTextDocument document;
        document.setPageSize(QSizeF(writer.width(), writer.height()));
        document.setHtml(pages.at(i));
        document.drawContents(&painter);
    }
    // Ending the painter completes the PDF; the buffer read before this would lack its closing
    // part.
    painter.end();
    return buffer.data();
}

} // namespace

namespace PdfSamples {

QByteArray lecture()
{
    static const QByteArray bytes = [] {
        QStringList pages;
        for (int page = 1; page <= kLecturePages; ++page) {
            pages.append(QStringLiteral("<h2>第%1页 高效沟通的要点</h2>"
                                        "<p>沟通是把信息、想法和情感在个人或群体之间传递的过程。</p>"
                                        "<p>倾听比表达更重要：先理解对方，再让对方理解自己。</p>"
                                        "<p>本页小结：明确目标，选择合适的渠道，及时确认反馈。</p>")
                             .arg(page));
        }
        return writePages(pages);
    }();
    return bytes;
}

QByteArray links()
{
    static const QByteArray bytes = writePages({
        QStringLiteral("<h2>参考链接</h2>"
                       "<p><a href=\"http://127.0.0.1:18082/training/pages/welcome.html\">课程主页</a></p>"
                       "<p><a href=\"mailto:training@lumora.example.com\">联系培训中心</a></p>"
                       "<p><a href=\"file:///etc/hosts\">本地文件</a></p>"),
        QStringLiteral("<h2>第二页</h2><p>链接之后的一页。</p>"),
    });
    return bytes;
}

QByteArray damaged()
{
    // The head of a real file: it starts like a PDF and breaks off.
    const QByteArray whole = lecture();
    // A 9,000-byte lecture gives its first 3,000 bytes, losing the cross-reference data at the end
    // that readers start from.
    return whole.left(whole.size() / 3);
}

QByteArray empty()
{
    return QByteArrayLiteral("%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"
                             "2 0 obj\n<< /Type /Pages /Kids [] /Count 0 >>\nendobj\n"
                             "trailer\n<< /Root 1 0 R >>\n%%EOF\n");
}

QByteArray html()
{
    return QStringLiteral("<html><head><title>登录</title></head><body><p>会话已过期，请重新登录。</p></body></html>").toUtf8();
}

QByteArray named(const QString &name)
{
    if (name == kLecture)
        return lecture();
    if (name == kLinks)
        return links();
    if (name == kDamaged)
        return damaged();
    if (name == kEmpty)
        return empty();
    if (name == kHtml)
        return html();
    // kMissing has no branch and lands here too, so its empty result stands for a file that isn't
    // there.
    return {};
}

} // namespace PdfSamples
