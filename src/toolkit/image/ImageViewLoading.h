#pragma once

class Image;
class ImageView;
class QString;
class QUrl;

// Pictures from the service in image views, through the image loader's caches.
namespace ImageViewLoading {

// Shows the named placeholder, then the picture once it arrives (the placeholder stays when
// it fails). A later call for the same view, or clear(), supersedes the load. While the view
// shows the picture, its accessible description is the picture's address, so that a screen
// reader (and the acceptance suite) can tell a loaded picture from its placeholder.
void setImageWithURL(ImageView *view, const QUrl &url, const QString &placeholderName);
void setImageWithURL(ImageView *view, const QUrl &url, const Image &placeholder);
// Drops the picture and stops a load under way.
void clear(ImageView *view);

} // namespace ImageViewLoading
