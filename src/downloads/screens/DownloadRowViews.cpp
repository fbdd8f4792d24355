/*
 * Loads row covers and builds the coloured texts, buttons and labels that download rows use.
 * loadCover keeps its state as properties on the image view itself, so a reused view knows which
 * address it stands for and which load to cancel. The text helpers take byte counts, have them
 * formatted as megabytes, and colour the numbers by position.
 */
#include "downloads/screens/DownloadRowViews.h"

#include "downloads/data/DownloadRowRules.h"
#include "platform/AttributedString.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/image/ImageLoader.h"
#include "toolkit/photo/PhotoBrowserInputs.h"

#include <QColor>
#include <QFont>
#include <QUrl>
#include <QVariant>

namespace {

// The cover's load under way, kept on the view so that a reused row drops the old one.
constexpr const char *kCoverToken = "lumoraDownloadCoverToken";
constexpr const char *kCoverUrl = "lumoraDownloadCoverUrl";

AttributedString::Attributes downloadTextColour(const QColor &color)
{
    AttributedString::Attributes attributes;
    attributes.foregroundColor = color;
    return attributes;
}

} // namespace

namespace DownloadRowViews {

void loadCover(ImageView *view, const QString &coverUrl)
{
    if (!view)
        return;
    // Rows are rebuilt every second: the same address keeps what is shown or loading.
    if (view->property(kCoverUrl).toString() == coverUrl && !view->image().isNull())
        return;
    // The new address is recorded before the old load is cancelled, so the next call compares
    // against what the view now stands for.
    view->setProperty(kCoverUrl, coverUrl);
    // A property that was never set, or was cleared, reads as 0, which here means that no load is
    // under way.
    if (const quint64 token = view->property(kCoverToken).toULongLong())
        ImageLoader::shared()->cancel(token);
    view->setProperty(kCoverToken, QVariant());
    const QUrl url = coverUrl.isEmpty() ? QUrl() : PhotoBrowserInputs::thumb154(QUrl(coverUrl));
    const QImage cached = url.isValid() ? ImageLoader::shared()->cachedImage(url) : QImage();
    // A cached picture is set directly, so the row does not flash the placeholder.
    if (!cached.isNull()) {
        view->setImage(Image(cached));
        return;
    }
    view->setImage(Image::named(QStringLiteral("courses_pictures")));
    // An empty address ends here with the placeholder in place and no load started.
    if (!url.isValid() || url.isEmpty())
        return;
    const quint64 token = ImageLoader::shared()->load(url, view, nullptr, [view](const QImage &image) {
        // The load is over, so its token is dropped and a later call has nothing to cancel. A null
        // image leaves the placeholder showing.
        view->setProperty(kCoverToken, QVariant());
        if (!image.isNull())
            view->setImage(Image(image));
    });
    view->setProperty(kCoverToken, token);
}

AttributedString sizeText(qint64 bytes)
{
    const QString number = DownloadRowRules::megabytes(bytes);
    AttributedString text(number + QStringLiteral("M"));
    // For "12.5M" the colour covers the 4 characters of the number; the "M" is left out.
    text.addAttributes(0, number.size(), downloadTextColour(green()));
    return text;
}

AttributedString progressText(qint64 downloaded, qint64 total)
{
    const QString arrived = DownloadRowRules::megabytes(downloaded);
    const QString whole = DownloadRowRules::megabytes(total);
    AttributedString text(arrived + QStringLiteral(" / ") + whole + QStringLiteral("M"));
    text.addAttributes(0, arrived.size(), downloadTextColour(orange()));
    // The 3 is the length of " / ". In "5.0 / 10.0M" the first number covers 0 to 2 and the second
    // starts at 6 and runs for 4 characters.
    text.addAttributes(arrived.size() + 3, whole.size(), downloadTextColour(green()));
    return text;
}

void setActionEnabled(Button *button, bool enabled)
{
    if (!button)
        return;
    button->setEnabled(enabled);
    button->setBackgroundColor(AppColor::colorWithHexString(enabled ? QStringLiteral("289B62") : QStringLiteral("8d8d8c")));
}

QColor green()
{
    return AppColor::colorWithHexString(QStringLiteral("289b62"));
}

QColor orange()
{
    return AppColor::colorWithHexString(QStringLiteral("ff9800"));
}

// No frame is set here, so the caller has to place the label; with a null parent it must also add
// it to a view.
Label *makeLabel(View *parent, double fontSize, const QColor &color)
{
    auto *label = new Label;
    label->setFont(Font::systemFont(fontSize));
    label->setTextColor(color);
    if (parent)
        parent->addSubview(label);
    return label;
}

} // namespace DownloadRowViews
