#pragma once

// The peer of a send of several pictures: the same pictures encoded each on the shared thread
// pool and posted all at once with a bare QNetworkAccessManager, to the same address of the
// same back end with the same ticket, done when every answer is in. A send of nine can be no
// faster than this: Qt opens at most six connections to one host, so with a slow upload answer
// nine uploads take two rounds whoever sends them. Header only, like the other bench helpers.

#include "core/net/HttpManager.h"
#include "core/session/UserModel.h"
#include "exam/data/requests/UploadImageReqInfo.h"

#include <QByteArray>
#include <QBuffer>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QHttpPart>
#include <QImage>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <benchmark/benchmark.h>

#include <memory>

namespace BenchPlainUploads {

struct Upload
{
    QUrl address;
    QByteArray format; // "PNG" or "JPEG"
    int quality = -1;
    QString fileName;  // "%1" is the picture's number
    QString contentType;
};

inline QByteArray encoded(const QImage &image, const Upload &upload)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, upload.format.constData(), upload.quality);
    return data;
}

inline void post(QNetworkAccessManager &network, const Upload &upload, int number, const QByteArray &data,
                 const std::function<void(bool)> &answered)
{
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart file;
    file.setHeader(QNetworkRequest::ContentTypeHeader, upload.contentType);
    file.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"file\"; filename=\"%1\"").arg(upload.fileName.arg(number)));
    file.setBody(data);
    form->append(file);
    QNetworkRequest request(upload.address);
    const UserModel::Ptr user = UserModel::currentUser();
    if (user)
        request.setRawHeader("ticket", user->ticket().toUtf8());
    QNetworkReply *reply = network.post(request, form);
    form->setParent(reply);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, answered] {
        answered(reply->error() == QNetworkReply::NoError
                 && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200);
        reply->deleteLater();
    });
}

// One send of `pictures`, all at once: whether every upload was answered well within 20 s.
inline bool sendOnce(QNetworkAccessManager &network, const QList<QImage> &pictures, const Upload &upload)
{
    QEventLoop loop;
    int answers = 0;
    bool failed = false;
    const auto answered = [&](bool ok) {
        failed = failed || !ok;
        if (++answers == pictures.size())
            loop.quit();
    };
    for (int i = 0; i < pictures.size(); ++i) {
        const QImage picture = pictures.at(i);
        QtConcurrent::run([picture, upload] { return encoded(picture, upload); })
            .then(&network, [&network, &upload, i, answered](const QByteArray &data) {
                post(network, upload, i, data, answered);
            });
    }
    QTimer::singleShot(20000, &loop, [&] {
        failed = true;
        loop.quit();
    });
    loop.exec();
    return !failed;
}

// Times the nine (or however many) uploads of `pictures`, one iteration each.
inline void allAtOnce(benchmark::State &state, const QList<QImage> &pictures, const Upload &upload)
{
    QNetworkAccessManager network;
    for (auto _ : state) {
        if (!sendOnce(network, pictures, upload)) {
            state.SkipWithError("a plain upload failed");
            return;
        }
    }
}

// The same, for pictures the app sends as JPEG of quality 80 to its picture upload address.
inline void allAtOnceAsPostPictures(benchmark::State &state, const QList<QImage> &pictures)
{
    const auto request = UploadImageReqInfo::create();
    allAtOnce(state, pictures,
              {request->httpManager()->URLForPath(request->requestPath()), "JPEG", 80, QStringLiteral("%1.jpg"),
               QStringLiteral("image/jpg")});
}

} // namespace BenchPlainUploads
