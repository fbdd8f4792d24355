#pragma once

#include "platform/ui/ScrollView.h"

#include <QPointer>

struct Notification;
class ImageView;
class VQPhoto;
class VQPhotoBrowser;
class VQTapDetectingImageView;
class VQTapDetectingView;
class WXCircularProgressView;

// One page of the photo viewers: shows one photo, zoomable, with a ring while it loads and a
// failure picture when it cannot be had. A single tap toggles the viewer's bars a moment
// later (so that a double tap can call it off); a double tap zooms in or back out. The page
// is also what the keyboard and assistive tools reach once the bars have faded: Tab comes to
// it, Return or Space brings the bars back, and a press from a screen reader acts as a tap.
class VQZoomingScrollView : public ScrollView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VQZoomingScrollView)

public:
    static constexpr int noIndex = -1;
    static constexpr double singleTapDelay = 0.2;
    static inline const QString failureImageName = QStringLiteral("VQPhotoBrowser.bundle/images/ImageError.png");

    explicit VQZoomingScrollView(VQPhotoBrowser *browser);
    ~VQZoomingScrollView() override;

    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    VQPhoto *photo() const { return m_photo; }
    // Shows the photo's picture when the viewer has it, else the ring (the viewer then loads it).
    void setPhoto(VQPhoto *photo);

    // Placed by the viewer; the page only drops them on reuse.
    View *captionView() const { return m_captionView; }
    void setCaptionView(View *view) { m_captionView = view; }
    View *selectedButton() const { return m_selectedButton; }
    void setSelectedButton(View *button) { m_selectedButton = button; }

    void prepareForReuse();
    void displayImage();
    void displayImageFailure();
    void hideImageFailure();
    void showLoadingIndicator();
    void hideLoadingIndicator();
    void setMaxMinZoomScalesForCurrentBounds();
    double initialZoomScaleWithMinScale() const;
    void setProgressFromNotification(const Notification &notification);

    // Points are in the picture's own coordinates.
    void handleSingleTap(const QPointF &touchPoint);
    void handleDoubleTap(const QPointF &touchPoint);

    ImageView *photoImageView() const;
    WXCircularProgressView *loadingIndicator() const { return m_loadingIndicator; }
    // None until the first failure; hidden while not failed.
    ImageView *failureView() const { return m_failureView; }
    bool isShowingFailure() const;

    void layoutSubviews() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // A tap on the black around the picture, mapped into the picture's coordinates.
    QPointF backgroundPointInImage(const QPointF &point) const;
    // Where a view of `size` sits centred in the page.
    QRectF centred(const QSizeF &size) const;

    QPointer<VQPhotoBrowser> m_browser;
    int m_index = noIndex;
    QPointer<VQPhoto> m_photo;
    QPointer<View> m_captionView;
    QPointer<View> m_selectedButton;
    VQTapDetectingView *m_tapView = nullptr;
    VQTapDetectingImageView *m_photoImageView = nullptr;
    WXCircularProgressView *m_loadingIndicator = nullptr;
    ImageView *m_failureView = nullptr;
};
