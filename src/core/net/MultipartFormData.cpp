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
    QByteArray body;
    for (const Part &part : m_parts) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + quoted(part.name) + '"';
        if (!part.fileName.isEmpty())
            body += "; filename=\"" + quoted(part.fileName) + '"';
        body += "\r\n";
        if (!part.mimeType.isEmpty())
            body += "Content-Type: " + part.mimeType.toUtf8() + "\r\n";
        body += "\r\n" + part.data + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return body;
}
