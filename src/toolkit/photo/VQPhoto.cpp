/*
 * Keeps at most one load going for a photo and reports its course by notices. A load is marked
 * either by the loader's token or by the flag for a notice queued on the main thread, and
 * isLoading is true while one of them is set. Both ways end in loadingEnded, which clears the
 * flag, stores the result and posts the end notice. Cancelling clears both marks, so that a notice
 * still queued finds its flag down.
 */
#include "toolkit/photo/VQPhoto.h"

#include "platform/Dispatch.h"
#include "platform/NotificationCenter.h"
#include "toolkit/image/ImageLoader.h"

#include <QPointer>
#include <QVariant>

#include <algorithm>

VQPhoto::VQPhoto(QObject *parent)
    : QObject(parent)
{
}

VQPhoto::~VQPhoto()
{
    // The loader's callbacks hold a bare pointer to this photo, so a running load is cancelled
    // before the photo goes.
    cancelAnyLoading();
}

VQPhoto *VQPhoto::photoWithImage(const Image &image, QObject *parent)
{
    auto *photo = new VQPhoto(parent);
    photo->m_image = image;
    return photo;
}

VQPhoto *VQPhoto::photoWithURL(const QUrl &url, QObject *parent)
{
    auto *photo = new VQPhoto(parent);
    photo->m_url = url;
    return photo;
}

VQPhoto *VQPhoto::photoWithFile(const QString &path, QObject *parent)
{
    auto *photo = new VQPhoto(parent);
    photo->m_filePath = path;
    return photo;
}

VQPhoto *VQPhoto::photoWithoutSource(QObject *parent)
{
    return new VQPhoto(parent);
}

void VQPhoto::loadUnderlyingImageAndNotify()
{
    if (isLoading())
        return;
    if (!m_underlying.isNull() || !m_image.isNull()) {
        // Already at hand: the notice still comes on a later turn, as for every load.
        m_notifyPending = true;
        Dispatch::postToMain([guard = QPointer<VQPhoto>(this)] {
            if (guard && guard->m_notifyPending)
                guard->loadingEnded(guard->m_underlying.isNull() ? guard->m_image : guard->m_underlying);
        });
        return;
    }
    ImageLoader *loader = ImageLoader::shared();
    auto done = [this](const QImage &image) {
        // The token is cleared first, so that listeners to the end notice find isLoading false and
        // can start another load.
        m_loadToken = 0;
        loadingEnded(Image(image));
    };
    if (!m_filePath.isEmpty()) {
        m_loadToken = loader->loadFile(m_filePath, this, done);
    } else if (m_url.isValid()) {
        m_loadToken = loader->load(
            m_url, this,
            [this](qint64 received, qint64 expected) {
                // Without a known total there is no fraction to report; 50 of 200 bytes gives
                // 0.25.
                if (expected > 0)
                    postProgress(double(received) / double(expected));
            },
            done);
    } else {
        m_notifyPending = true;
        Dispatch::postToMain([guard = QPointer<VQPhoto>(this)] {
            if (guard && guard->m_notifyPending)
                guard->loadingEnded(Image());
        });
    }
}

void VQPhoto::loadingEnded(const Image &image)
{
    m_notifyPending = false;
    m_underlying = image;
    NotificationCenter::defaultCenter()->post(loadingDidEndNotification, this);
}

void VQPhoto::postProgress(double progress)
{
    QVariantMap info;
    info.insert(QStringLiteral("photo"), QVariant::fromValue<QObject *>(this));
    info.insert(QStringLiteral("progress"), float(progress));
    NotificationCenter::defaultCenter()->post(progressNotification, this, info);
}

void VQPhoto::unloadUnderlyingImage()
{
    cancelAnyLoading();
    // m_image is left alone, so a picture held from the start can be brought back without the
    // loader.
    m_underlying = Image();
}

void VQPhoto::cancelAnyLoading()
{
    m_notifyPending = false;
    if (m_loadToken != 0) {
        if (auto *loader = ImageLoader::shared())
            loader->cancel(m_loadToken);
        m_loadToken = 0;
    }
}
