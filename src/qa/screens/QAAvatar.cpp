/*
 * Shows a remote photo on a button and gives the button its spoken name. load() puts up the
 * placeholder, then a cached picture or the result of a request whose number goes into the
 * caller's token; cancel() stops that request and zeroes the token. Pass the same token again when
 * a button is reused.
 */
#include "qa/screens/QAAvatar.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "toolkit/image/ImageLoader.h"
#include "toolkit/view/ViewMetrics.h"

#include <QPointer>
#include <QUrl>

namespace QAAvatar {

void nameAfter(Button *button, const QString &person, const QString &unnamed)
{
    if (button)
        button->setAccessibilityLabel(person.trimmed().isEmpty() ? unnamed : QStringLiteral("%1的头像").arg(person.trimmed()));
}

void cancel(quint64 &token)
{
    if (ImageLoader *loader = ImageLoader::shared(); loader && token)
        loader->cancel(token);
    token = 0;
}

void load(Button *button, const QUrl &url, const QString &placeholder, quint64 &token)
{
    // Runs before the null check and the cache lookup, so an earlier person's picture can't land
    // on the new one.
    cancel(token);
    if (!button)
        return;
    const Image waiting = Image::named(placeholder);
    if (!(button->image() == waiting))
        button->setImage(waiting);
    ImageLoader *loader = ImageLoader::shared();
    if (!loader || !url.isValid() || url.isEmpty())
        return;
    const QImage cached = loader->cachedImage(url);
    if (!cached.isNull()) {
        button->setImage(Image(cached));
        return;
    }
    QPointer<Button> target(button);
    token = loader->load(url, button, {}, [target](const QImage &image) {
        if (target && !image.isNull())
            target->setImage(Image(image));
    });
}

void makeRound(Button *button)
{
    // Reads the current width: 36 gives a radius of 18, a circle if the button is square.
    button->setCornerRadius(ViewMetrics::width(button) / 2);
    button->setClipsToBounds(true);
}

} // namespace QAAvatar
