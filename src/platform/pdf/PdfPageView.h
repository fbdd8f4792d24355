#pragma once

#include "platform/pdf/PdfFileDocument.h"
#include "platform/ui/ScrollView.h"

#include <QImage>
#include <QUrl>

#include <functional>
#include <optional>

// One page of a document, fitted into the view and zoomable in steps: it shows the page's
// thumbnail at once (from the thumbnail cache, or rendered small first), then the page
// rendered at the size it is shown. It tells its owner when touches begin on it.
class PdfPageView : public ScrollView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PdfPageView)

public:
    static constexpr double kMaximumZoom = 4.0;
    static constexpr int kZoomLevels = 4;

    // What lies under a tap: an address or a page of the document.
    struct Link
    {
        QUrl url;
        int page = 0;
    };

    PdfPageView(const QRectF &frame, const PdfFileDocument::Ptr &document, int page);
    ~PdfPageView() override;

    int page() const { return m_page; }
    // Where a page shorter than the view sits: centred, or at the top, where it reads on from
    // a bar above it.
    void setAlignsTop(bool top) { m_alignsTop = top; }
    PdfFileDocument::Ptr document() const { return m_document; }

    // Puts the page's thumbnail up while the page renders.
    void showPageThumb();
    // The link under the point. The PDF engine this build uses does not give the links of a
    // page, so a tap never lands on one.
    std::optional<Link> processSingleTap(const QPointF &point) const;

    // One zoom step in, or out; out from the smallest scale goes to the largest instead.
    void zoomIncrement(const QPointF &point);
    void zoomDecrement(const QPointF &point);
    void zoomResetAnimated(bool animated);
    double zoomStep() const { return (kMaximumZoom - 1.0) / (kZoomLevels - 1); }

    void setTouchesBeganHandler(std::function<void(PdfPageView *, const Touch &)> handler)
    {
        m_touchesBegan = std::move(handler);
    }

    bool isThumbShown() const { return m_thumbShown; }
    bool isPageRendered() const { return m_rendered; }
    // What the page shows now: the full page, the thumbnail, or nothing yet.
    QImage shownImage() const;
    View *contentPage() const { return m_content; }

    void touchesBegan(const Touch &touch) override;
    void layoutSubviews() override;

signals:
    void thumbShown();
    void pageRendered();

private:
    void zoomAround(const QPointF &point, double scale);
    // The page drawn at its size on screen; nothing when that size is already asked for.
    void requestRender(const QSizeF &pageSize);
    void setPicture(const QImage &image, bool full);

    PdfFileDocument::Ptr m_document;
    int m_page = 0;
    View *m_content = nullptr;
    QSize m_renderedSize;
    bool m_thumbShown = false;
    bool m_rendered = false;
    bool m_thumbAsked = false;
    bool m_alignsTop = false;
    std::function<void(PdfPageView *, const Touch &)> m_touchesBegan;
};
