/*
 * Puts a picture from memory into a view at once, or shows a placeholder while the loader fetches
 * it. The token of the running load is a dynamic property of the view, so the view itself carries
 * what is needed to cancel it. Each new request and each clear cancels that load first, which
 * keeps a late picture from replacing a newer one.
 */
#include "toolkit/image/ImageViewLoading.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "toolkit/image/ImageLoader.h"

#include <QHash>
#include <QUrl>
#include <QVariant>

namespace {

// The view's load under way, kept on the view itself.
constexpr const char *tokenKey = "lumoraImageLoadToken";

// Placeholders are asked for by every row; a name the bundle lacks would be searched for on
// disk each time.
Image placeholder(const QString &name)
{
    static QHash<QString, Image> looked;
    if (name.isEmpty())
        return {};
    auto it = looked.constFind(name);
    if (it == looked.constEnd())
        it = looked.insert(name, Image::named(name));
    return it.value();
}

void cancelPending(ImageView *view)
{
    // A view without the property reads as 0, which stands for no load; the loader's tokens start
    // at 1.
    const quint64 token = view->property(tokenKey).toULongLong();
    if (token)
        ImageLoader::shared()->cancel(token);
    view->setProperty(tokenKey, QVariant());
}

void showLoaded(ImageView *view, const QUrl &url, const QImage &image)
{
    view->setImage(Image(image));
    view->setAccessibleDescription(url.toString());
}

} // namespace

namespace ImageViewLoading {

void setImageWithURL(ImageView *view, const QUrl &url, const QString &placeholderName)
{
    setImageWithURL(view, url, placeholder(placeholderName));
}

void setImageWithURL(ImageView *view, const QUrl &url, const Image &placeholderImage)
{
    if (!view)
        return;
    // This comes before the memory lookup, since even a picture shown at once could otherwise be
    // overwritten by the older load.
    cancelPending(view);
    const QImage cached = url.isValid() ? ImageLoader::shared()->cachedImage(url) : QImage();
    if (!cached.isNull()) {
        showLoaded(view, url, cached);
        return;
    }
    view->setImage(placeholderImage);
    view->setAccessibleDescription(QString());
    if (!url.isValid() || url.isEmpty())
        return;
    // The view is also the load's context, so the callback cannot run with a dangling pointer.
    const quint64 token = ImageLoader::shared()->load(url, view, nullptr, [view, url](const QImage &image) {
        view->setProperty(tokenKey, QVariant());
        if (!image.isNull())
            showLoaded(view, url, image);
    });
    // The loader never calls back before load() returns, so this cannot put back a token the
    // callback has already removed.
    view->setProperty(tokenKey, token);
}

void clear(ImageView *view)
{
    if (!view)
        return;
    cancelPending(view);
    view->setImage(Image());
    view->setAccessibleDescription(QString());
}

} // namespace ImageViewLoading
