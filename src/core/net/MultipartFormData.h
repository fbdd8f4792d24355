#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The body of a multipart POST, as a request's body-building callback fills it.
class MultipartFormData final
{
public:
    struct Part
    {
        QString name;
        QString fileName;
        QString mimeType;
        QByteArray data;
    };

    void appendPartWithFormData(const QByteArray &data, const QString &name);
    void appendPartWithFileData(const QByteArray &data, const QString &name, const QString &fileName,
                                const QString &mimeType);

    const QList<Part> &parts() const { return m_parts; }
    // The multipart/form-data body with the given boundary.
    QByteArray encode(const QByteArray &boundary) const;

private:
    QList<Part> m_parts;
};
