/*
 * Keeps titles, colours and pictures per control state and shows those of the current state
 * through a picture view and a label, with a glow above them. State changes and the setters of
 * per-state values end in refresh(), which hands the current values to the children and asks for
 * layout and repainting; the inset setters ask for layout alone. layoutSubviews() centres picture
 * and title as one group, while drawRect() paints the background picture on the button itself.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace {

// The soft white light under a finger on a button that shows touches.
class TouchGlow final : public View
{
public:
    TouchGlow()
        : View(QRectF(0, 0, 40, 40))
    {
        // The glow lies over the middle of the button and must not take the touches meant for it.
        setUserInteractionEnabled(false);
    }

    void drawRect(QPainter &painter, const QRectF &rect) override
    {
        QRadialGradient gradient(rect.center(), rect.width() / 2);
        gradient.setColorAt(0, QColor(255, 255, 255, 230));
        gradient.setColorAt(1, QColor(255, 255, 255, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawEllipse(rect);
    }
};

// Moves the rectangle by half the difference of opposite insets and keeps its size: left 10 and
// right 0 move it 5 to the right, while equal insets cancel out.
QRectF shifted(const QRectF &rect, const QMarginsF &insets)
{
    return rect.translated((insets.left() - insets.right()) / 2, (insets.top() - insets.bottom()) / 2);
}

} // namespace

Button::Button(const QRectF &frame)
    : Control(frame)
{
    m_imageView = new ImageView;
    // A picture larger than the button is shrunk into it with its proportions kept; one that
    // fits keeps its own size.
    m_imageView->setContentMode(ContentMode::ScaleAspectFit);
    addSubview(m_imageView);
    m_titleLabel = new Label;
    m_titleLabel->setFont(Font::systemFont(15));
    m_titleLabel->setTextColor(Qt::white);
    m_titleLabel->setTextAlignment(Qt::AlignHCenter);
    m_titleLabel->setLineBreakMode(Label::LineBreakMode::TruncateMiddle);
    addSubview(m_titleLabel);
    // A change made directly on the label, such as its font, can alter the title's size, so the
    // button lays out again.
    connect(m_titleLabel, &Label::contentChanged, this, [this] { setNeedsLayout(); });
    m_glow = new TouchGlow;
    m_glow->setHidden(true);
    addSubview(m_glow);
    m_titleColors.insert(Normal, Qt::white);
    // Comes last because it uses all three children.
    refresh();
}

Button::~Button() = default;

// An exact match means the whole combination of state bits. When even Normal has no entry, the
// result is a default-constructed value: a null title, an invalid colour or a null picture.
template<class T>
T Button::lookup(const QMap<unsigned, T> &values, unsigned state)
{
    auto exact = values.constFind(state);
    if (exact != values.constEnd())
        return exact.value();
    if (state & Selected) {
        auto selected = values.constFind(Selected);
        if (selected != values.constEnd())
            return selected.value();
    }
    return values.value(Normal);
}

void Button::setTitle(const QString &title, unsigned state)
{
    // Null and empty differ: a null title removes the entry, so the state falls back to another's
    // title, while an empty one is stored and shows no text in that state.
    if (title.isNull())
        m_titles.remove(state);
    else
        m_titles.insert(state, title);
    refresh();
}

QString Button::title(unsigned state) const
{
    return lookup(m_titles, state);
}

QString Button::currentTitle() const
{
    return title(this->state());
}

void Button::setTitleColor(const QColor &color, unsigned state)
{
    if (color.isValid())
        m_titleColors.insert(state, color);
    else
        m_titleColors.remove(state);
    refresh();
}

QColor Button::titleColor(unsigned state) const
{
    return lookup(m_titleColors, state);
}

QColor Button::currentTitleColor() const
{
    return titleColor(this->state());
}

void Button::setImage(const Image &image, unsigned state)
{
    // A null picture removes the entry, so the state uses its fallback again.
    if (image.isNull())
        m_images.remove(state);
    else
        m_images.insert(state, image);
    refresh();
}

Image Button::image(unsigned state) const
{
    return lookup(m_images, state);
}

Image Button::currentImage() const
{
    return image(this->state());
}

void Button::setBackgroundImage(const Image &image, unsigned state)
{
    if (image.isNull())
        m_backgroundImages.remove(state);
    else
        m_backgroundImages.insert(state, image);
    refresh();
}

Image Button::backgroundImage(unsigned state) const
{
    return lookup(m_backgroundImages, state);
}

Image Button::currentBackgroundImage() const
{
    return backgroundImage(this->state());
}

void Button::setContentEdgeInsets(const QMarginsF &insets)
{
    m_contentInsets = insets;
    setNeedsLayout();
}

void Button::setTitleEdgeInsets(const QMarginsF &insets)
{
    m_titleInsets = insets;
    setNeedsLayout();
}

void Button::setImageEdgeInsets(const QMarginsF &insets)
{
    m_imageInsets = insets;
    setNeedsLayout();
}

void Button::setAdjustsImageWhenHighlighted(bool adjusts)
{
    m_adjustsImageWhenHighlighted = adjusts;
    refresh();
}

void Button::setShowsTouchWhenHighlighted(bool shows)
{
    m_showsTouchWhenHighlighted = shows;
    refresh();
}

bool Button::isShowingTouchGlow() const
{
    return !m_glow->isHidden();
}

bool Button::dimsNow(const QMap<unsigned, Image> &images) const
{
    // Looks for the exact state, without the fallback of lookup(): a selected button being pressed
    // is dimmed even if it has a picture for Selected, unless it also has one for the combination.
    return isHighlighted() && m_adjustsImageWhenHighlighted && !images.contains(state());
}

void Button::stateDidChange()
{
    refresh();
}

void Button::refresh()
{
    m_titleLabel->setText(currentTitle());
    m_titleLabel->setTextColor(currentTitleColor());
    m_imageView->setImage(currentImage());
    m_imageView->setDimmed(dimsNow(m_images));
    m_glow->setHidden(!(m_showsTouchWhenHighlighted && isHighlighted()));
    setNeedsLayout();
    // The background picture is painted by the button, not by a child, so the button itself needs
    // repainting.
    update();
}

QSizeF Button::titleSize() const
{
    // Without this an empty title could still claim a line's height.
    if (m_titleLabel->text().isEmpty())
        return QSizeF(0, 0);
    return m_titleLabel->sizeThatFits(QSizeF(0, 0));
}

// The offered size is ignored, and title and image insets do not count. A 20 × 20 picture, a 50 ×
// 18 title and content insets of 5 on each side give 80 × 30; a background 100 wide raises that to
// 100 × 30.
QSizeF Button::sizeThatFits(const QSizeF &) const
{
    const QSizeF imageSize = currentImage().size();
    const QSizeF title = titleSize();
    double width = imageSize.width() + title.width() + m_contentInsets.left() + m_contentInsets.right();
    double height = std::max(imageSize.height(), title.height()) + m_contentInsets.top() + m_contentInsets.bottom();
    const QSizeF background = currentBackgroundImage().size();
    width = std::max(width, background.width());
    height = std::max(height, background.height());
    return QSizeF(width, height);
}

void Button::layoutSubviews()
{
    // Insets larger than the button make this size negative; the lower bounds of zero below keep
    // the picture's size and the title's width from following it.
    const QRectF content = bounds().marginsRemoved(m_contentInsets);
    // The picture's frame never reaches past the content; the image view draws the picture
    // into it by its content mode.
    const QSizeF imageSize = currentImage().size().boundedTo(content.size().expandedTo(QSizeF(0, 0)));
    QSizeF title = titleSize();
    // The title gets what the picture leaves. In a content width of 100 with a picture of 20 and
    // no title insets, a title of 120 is cut to 80 and the group starts at 0; a title of 40 keeps
    // its width and the group starts at 20.
    const double room = content.width() - imageSize.width() - m_titleInsets.left() - m_titleInsets.right();
    title.setWidth(std::clamp(title.width(), 0.0, std::max(0.0, room)));
    const double left = content.left() + (content.width() - imageSize.width() - title.width()) / 2;
    const QRectF imageRect(left, content.top() + (content.height() - imageSize.height()) / 2, imageSize.width(),
                           imageSize.height());
    const QRectF titleRect(left + imageSize.width(), content.top() + (content.height() - title.height()) / 2,
                           title.width(), title.height());
    // The insets are applied after centring, so moving one piece leaves the other in place.
    m_imageView->setFrame(shifted(imageRect, m_imageInsets));
    m_titleLabel->setFrame(shifted(titleRect, m_titleInsets));
    m_glow->setCenter(bounds().center());
    // Repeated at each layout, since a subview added later would otherwise cover the glow.
    bringSubviewToFront(m_glow);
}

void Button::drawRect(QPainter &painter, const QRectF &rect)
{
    const Image background = currentBackgroundImage();
    if (background.isNull())
        return;
    background.draw(painter, rect, tintColor());
    if (dimsNow(m_backgroundImages)) {
        painter.save();
        // Source-atop weighs the black by the opacity of what is already painted, so fully
        // transparent pixels stay transparent.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(rect, QColor(0, 0, 0, 110));
        painter.restore();
    }
}
