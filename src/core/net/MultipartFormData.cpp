#include "core/net/MultipartFormData.h"

void MultipartFormData::appendPartWithFormData(const QByteArray &data, const QString &name)
{
    m_parts.append(Part{name, {}, {}, data});
}

void MultipartFormData::appendPartWithFileData(const QByteArray &data, const QString &name,
                                               const QString &fileName, const QString &mimeType)
{
    m_parts.append(Part{name, fileName, mimeType, data});
}

QByteArray MultipartFormData::encode(const QByteArray &boundary) const
{
    auto quoted = [](const QString &text) {
        QByteArray bytes = text.toUtf8();
        bytes.replace('"', "%22");
        bytes.replace('\r', "%0D");
        bytes.replace('\n', "%0A");
        return bytes;
    };
    // A part's head, then its data: a picture's data runs to a megabyte, and is copied once,
    // into a body sized beforehand. Grown as it is appended to, the body would be copied again
    // at each step on the main thread, in freshly mapped memory.
    QList<QByteArray> heads;
    heads.reserve(m_parts.size());
    const QByteArray last = "--" + boundary + "--\r\n";
    qsizetype size = last.size();
    for (const Part &part : m_parts) {
        QByteArray head = "--" + boundary + "\r\n";
        head += "Content-Disposition: form-data; name=\"" + quoted(part.name) + '"';
        if (!part.fileName.isEmpty())
            head += "; filename=\"" + quoted(part.fileName) + '"';
        head += "\r\n";
        if (!part.mimeType.isEmpty())
            head += "Content-Type: " + part.mimeType.toUtf8() + "\r\n";
        head += "\r\n";
        size += head.size() + part.data.size() + 2;
        heads.append(std::move(head));
    }
    QByteArray body;
    body.reserve(size);
    for (qsizetype i = 0; i < m_parts.size(); ++i) {
        body.append(heads.at(i));
        body.append(m_parts.at(i).data);
        body.append("\r\n", 2);
    }
    body.append(last);
    return body;
}
