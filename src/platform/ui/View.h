#pragma once

#include "platform/ui/Image.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QWidget>

#include <optional>

class GestureRecognizer;
class View;
class Window;

// One touch as views and gesture recognizers see it; a mouse button stands in for the finger.
struct Touch
{
    // Where the touch is, in top-level coordinates (see View::convertPointTo).
    QPointF windowPoint;
    QPointF previousWindowPoint;
    // 1 for a single tap, 2 for the second tap of a double tap, and so on.
    int tapCount = 1;
    // Clock seconds.
    double timestamp = 0;
    // The view the touch began on.
    QPointer<View> view;

    QPointF locationInView(const View *view) const;
    QPointF previousLocationInView(const View *view) const;
};

// The base of every view: a widget whose frame is kept in fractional points. The frame's
// getters return the doubles that were set; the widget itself sits on the rounded frame.
//
// A view starts without a superview and is shown once it is added to one. Adding a view to
// a superview makes the superview its owner; a view removed from its superview has no owner
// and is the caller's to keep or delete.
class View : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(View)

public:
    enum AutoresizingFlag : unsigned {
        FlexibleNone = 0,
        FlexibleLeftMargin = 1 << 0,
        FlexibleWidth = 1 << 1,
        FlexibleRightMargin = 1 << 2,
        FlexibleTopMargin = 1 << 3,
        FlexibleHeight = 1 << 4,
        FlexibleBottomMargin = 1 << 5,
    };
    Q_DECLARE_FLAGS(AutoresizingMask, AutoresizingFlag)

    // How a view's content fills its bounds.
    enum class ContentMode {
        ScaleToFill,
        ScaleAspectFit,
        ScaleAspectFill,
        Redraw,
        Center,
        Top,
        Bottom,
        Left,
        Right,
        TopLeft,
        TopRight,
        BottomLeft,
        BottomRight,
    };

    explicit View(const QRectF &frame = QRectF());
    ~View() override;

    // Geometry, in the superview's coordinates (frame, center) or the view's own (bounds).
    QRectF frame() const;
    void setFrame(const QRectF &frame);
    QRectF bounds() const;
    // The size part changes the frame around the centre; the origin part shifts the
    // coordinates of the subviews (a scroll view's offset).
    void setBounds(const QRectF &bounds);
    QPointF center() const;
    void setCenter(const QPointF &center);
    // Translation and uniform scale only; any other part is ignored.
    QTransform transform() const { return m_transform; }
    void setTransform(const QTransform &transform);
    // Where the view is drawn at this moment: the frame, moved by running animations.
    QRectF presentationFrame() const;
    double presentationAlpha() const;

    // The view tree. Subviews are in drawing order, back to front.
    View *superview() const;
    QList<View *> subviews() const;
    // Adds `view` on top of the subviews, taking it from its former superview.
    void addSubview(View *view);
    void insertSubview(View *view, int index);
    void insertSubviewBelow(View *view, View *sibling);
    void insertSubviewAbove(View *view, View *sibling);
    void bringSubviewToFront(View *view);
    void sendSubviewToBack(View *view);
    void removeFromSuperview();
    // Removes the view and deletes it at the event loop's next turn, unless it has been
    // added to a superview again by then: for views nothing else keeps.
    void removeFromSuperviewAndRelease();
    bool isDescendantOfView(const View *view) const;
    // The window the view is in, if any.
    Window *hostWindow() const;
    // This view or the first descendant (depth first) with the tag.
    View *viewWithTag(int tag) const;

    // Appearance.
    bool isHidden() const { return m_hidden; }
    void setVisible(bool visible) override;
    double alpha() const { return m_alpha; }
    void setAlpha(double alpha);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    // A picture repeated over the background in place of the colour; a null image removes it.
    Image backgroundPattern() const { return m_backgroundPattern; }
    void setBackgroundPattern(const Image &pattern);
    bool clipsToBounds() const { return m_clipsToBounds; }
    void setClipsToBounds(bool clips);
    bool isUserInteractionEnabled() const { return m_userInteractionEnabled; }
    void setUserInteractionEnabled(bool enabled);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    QString accessibilityLabel() const { return m_accessibilityLabel; }
    void setAccessibilityLabel(const QString &label);
    ContentMode contentMode() const { return m_contentMode; }
    void setContentMode(ContentMode mode);
    // The tint of the view, or of the nearest ancestor that has one; the platform blue at the top.
    QColor tintColor() const;
    void setTintColor(const QColor &color);

    // Layer.
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color);
    // A shape in the view's coordinates outside which nothing of the view shows.
    std::optional<QPainterPath> maskPath() const { return m_maskPath; }
    void setMaskPath(const std::optional<QPainterPath> &path);

    // Layout.
    AutoresizingMask autoresizingMask() const { return m_autoresizingMask; }
    void setAutoresizingMask(AutoresizingMask mask) { m_autoresizingMask = mask; }
    bool autoresizesSubviews() const { return m_autoresizesSubviews; }
    void setAutoresizesSubviews(bool autoresizes) { m_autoresizesSubviews = autoresizes; }
    // Asks for layoutSubviews at the event loop's next turn; many requests make one pass.
    void setNeedsLayout();
    bool needsLayout() const { return m_needsLayout; }
    // Runs a pending layout of this view now, then of its subviews.
    void layoutIfNeeded();
    virtual void layoutSubviews();
    // The size the view would like within `size`; a plain view keeps its own.
    virtual QSizeF sizeThatFits(const QSizeF &size) const;
    void sizeToFit();

    // Converts between this view's coordinates and another view's; a null view means the
    // top-level coordinates (the one window of the application).
    QPointF convertPointTo(const QPointF &point, const View *view) const;
    QPointF convertPointFrom(const QPointF &point, const View *view) const;
    QRectF convertRectTo(const QRectF &rect, const View *view) const;
    QRectF convertRectFrom(const QRectF &rect, const View *view) const;
    // Whether a point in the view's coordinates is inside its bounds.
    bool pointInside(const QPointF &point) const;

    // Drawing. drawRect paints the view's content in its own coordinates, over the
    // background and under the border and the subviews.
    void setNeedsDisplay();
    virtual void drawRect(QPainter &painter, const QRectF &rect);
    // The view and its subviews as a picture of the bounds' size, one pixel a point.
    QImage screenshot();

    // Called once a view built from a layout file is complete.
    virtual void awakeFromNib();
    // Called after the view moved to another superview (or none).
    virtual void didMoveToSuperview();

    // Raw touches. The default passes them on to the superview.
    virtual void touchesBegan(const Touch &touch);
    virtual void touchesMoved(const Touch &touch);
    virtual void touchesEnded(const Touch &touch);
    virtual void touchesCancelled(const Touch &touch);

    // Gesture recognizers: the view owns those added to it. A removed recognizer stops
    // receiving touches but stays owned by the view.
    void addGestureRecognizer(GestureRecognizer *recognizer);
    void removeGestureRecognizer(GestureRecognizer *recognizer);
    QList<GestureRecognizer *> gestureRecognizers() const;

    // First responder: the view that takes the keyboard. Views that cannot take it answer NO.
    virtual bool canBecomeFirstResponder() const;
    virtual bool becomeFirstResponder();
    virtual bool resignFirstResponder();
    bool isFirstResponder() const;
    // Whether taking first responder raises the keyboard.
    virtual bool usesKeyboard() const;

protected:
    // The bounds changed; `old` is the former bounds.
    virtual void boundsDidChange(const QRectF &old);
    virtual void accessibilityLabelDidChange();
    // Puts the widget on the rounded frame as drawn now.
    void placeWidget();

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    // Product of the scales of this view and its ancestors: the scale it is drawn at.
    double cumulativeScale() const;

private:
    friend class Animator;
    friend struct ViewPresentation;
    friend class TouchRouter;

    Touch touchFromEvent(QMouseEvent *event) const;
    // The untransformed frame moved by the transform.
    QRectF transformedFrame(const QRectF &untransformed, const QTransform &transform) const;
    void placeSubviewWidgets();
    void applyAutoresizing(const QSizeF &oldSize, const QSizeF &newSize);
    void setUntransformedFrame(const QRectF &frame);
    // Tells every superview up the tree that something below it waits for layout.
    void markAncestorsForLayout();
    void updateMouseTransparency();
    void updateOpacity();
    void updateMask();
    void attachTo(View *superview);
    void setPresentationVisible(bool visible);
    QPointF pointToSuperview(const QPointF &point) const;
    QPointF pointFromSuperview(const QPointF &point) const;
    QPointF pointToTopLevel(const QPointF &point) const;
    QPointF pointFromTopLevel(const QPointF &point) const;

    // The frame the view has with an identity transform, and its bounds origin.
    QRectF m_frame;
    QPointF m_boundsOrigin;
    QTransform m_transform;

    // The look during animations (see Animator).
    std::optional<QRectF> m_presentationFrame;
    std::optional<double> m_presentationAlpha;
    std::optional<QTransform> m_presentationTransform;
    QPointF m_transitionOffset;
    bool m_transitionKeepsVisible = false;

    bool m_hidden = false;
    double m_alpha = 1.0;
    QColor m_backgroundColor;
    Image m_backgroundPattern;
    bool m_clipsToBounds = false;
    bool m_userInteractionEnabled = true;
    int m_tag = 0;
    QString m_accessibilityLabel;
    ContentMode m_contentMode = ContentMode::ScaleToFill;
    QColor m_tintColor;

    double m_cornerRadius = 0;
    double m_borderWidth = 0;
    QColor m_borderColor = Qt::black;
    std::optional<QPainterPath> m_maskPath;

    AutoresizingMask m_autoresizingMask = FlexibleNone;
    bool m_autoresizesSubviews = true;
    bool m_needsLayout = false;
    // A view below this one waits for layout.
    bool m_subtreeNeedsLayout = false;

    QList<QPointer<GestureRecognizer>> m_gestureRecognizers;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(View::AutoresizingMask)
