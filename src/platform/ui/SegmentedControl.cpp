#include "platform/ui/SegmentedControl.h"

#include "platform/AccessibleViews.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/ui/Font.h"

#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Relative luminance of a colour, as contrast ratios for legible text are reckoned.
double luminance(const QColor &color)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The one opaque colour a view covers its bounds with, when it does; invalid when it is
// see-through or patterned. A bar paints its own background, sampled here.
QColor solidFillOf(const View *view)
{
    QColor color;
    if (const auto *bar = qobject_cast<const NavigationBar *>(view)) {
        QImage sample(1, 1, QImage::Format_ARGB32);
        sample.fill(Qt::transparent);
        QPainter painter(&sample);
        bar->drawBackground(painter, QRectF(0, 0, 1, 1));
        painter.end();
        color = sample.pixelColor(0, 0);
    } else if (view->backgroundPattern().isNull()) {
        color = view->backgroundColor();
    }
    return color.isValid() && color.alpha() == 255 ? color : QColor();
}

// Large-text legibility: what a 13-point title on a filled segment needs at least.
constexpr double kLegibleContrast = 3.0;

} // namespace

SegmentedControl::SegmentedControl(const QStringList &titles)
    : Control(QRectF())
    , m_titles(titles)
    , m_font(Font::systemFont(13))
{
    setFrame(QRectF(QPointF(0, 0), sizeThatFits(QSizeF())));
}

SegmentedControl::~SegmentedControl() = default;

void SegmentedControl::setTitle(const QString &title, int index)
{
    if (index < 0 || index >= m_titles.size())
        return;
    m_titles[index] = title;
    update();
}

void SegmentedControl::insertSegment(const QString &title, int index)
{
    index = std::clamp(index, 0, int(m_titles.size()));
    m_titles.insert(index, title);
    if (m_selected >= index)
        ++m_selected;
    update();
}

void SegmentedControl::removeSegment(int index)
{
    if (index < 0 || index >= m_titles.size())
        return;
    m_titles.removeAt(index);
    if (m_selected == index)
        m_selected = noSegment;
    else if (m_selected > index)
        --m_selected;
    update();
}

void SegmentedControl::removeAllSegments()
{
    m_titles.clear();
    m_selected = noSegment;
    update();
}

void SegmentedControl::setSelectedSegmentIndex(int index)
{
    select((index >= 0 && index < m_titles.size()) ? index : noSegment);
}

void SegmentedControl::select(int index)
{
    const int before = m_selected;
    m_selected = index;
    update();
    // A swipe that moves the choice is as much a switch as a tap, for those who hear it.
    AccessibleViews::tabSelectionMoved(this, before, m_selected);
}

int SegmentedControl::segmentAt(const QPointF &point) const
{
    if (m_titles.isEmpty() || !pointInside(point))
        return noSegment;
    const double width = bounds().width() / m_titles.size();
    return std::clamp(int(std::floor((point.x() - bounds().left()) / width)), 0, int(m_titles.size()) - 1);
}

QRectF SegmentedControl::segmentRect(int index) const
{
    if (index < 0 || index >= m_titles.size())
        return {};
    const double width = bounds().width() / m_titles.size();
    return QRectF(bounds().left() + index * width, bounds().top(), width, bounds().height());
}

void SegmentedControl::chooseSegment(int index)
{
    if (index < 0 || index >= m_titles.size() || index == m_selected || !isActionable())
        return;
    select(index);
    sendActionsForControlEvents(ValueChanged);
}

void SegmentedControl::setFont(const QFont &font)
{
    m_font = font;
    update();
}

QSizeF SegmentedControl::sizeThatFits(const QSizeF &) const
{
    const QFontMetricsF metrics(m_font);
    double widest = 0;
    for (const QString &title : m_titles)
        widest = std::max(widest, metrics.horizontalAdvance(title));
    return QSizeF(std::ceil((widest + 20) * std::max<qsizetype>(1, m_titles.size())), 29);
}

void SegmentedControl::touchesEnded(const Touch &touch)
{
    const int index = segmentAt(touch.locationInView(this));
    const bool changes = index != noSegment && index != m_selected;
    const int before = m_selected;
    if (changes)
        m_selected = index;
    Control::touchesEnded(touch);
    if (changes) {
        update();
        AccessibleViews::tabSelectionMoved(this, before, m_selected);
        sendActionsForControlEvents(ValueChanged);
    }
}

void SegmentedControl::keyPressEvent(QKeyEvent *event)
{
    const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    if (step == 0 || event->modifiers() != Qt::NoModifier) {
        Control::keyPressEvent(event);
        return;
    }
    event->accept();
    if (m_titles.isEmpty() || !isActionable())
        return;
    const int from = m_selected == noSegment ? (step > 0 ? -1 : int(m_titles.size())) : m_selected;
    chooseSegment(std::clamp(from + step, 0, int(m_titles.size()) - 1));
}

QColor SegmentedControl::selectedTitleColor() const
{
    // The chosen segment is filled with the tint, so its title is cut out of the fill in the
    // colour the control sits on, as the segments of a bar read: a white tint on a green bar
    // writes the chosen title green. Where that colour is unknown or too close to the tint, the
    // title takes black or white, whichever stands out more.
    const QColor tint = tintColor();
    for (const View *view = this; view; view = view->superview()) {
        const QColor behind = solidFillOf(view);
        if (!behind.isValid())
            continue;
        if (contrast(behind, tint) >= kLegibleContrast)
            return behind;
        break;
    }
    return contrast(Qt::black, tint) >= contrast(Qt::white, tint) ? QColor(Qt::black) : QColor(Qt::white);
}

void SegmentedControl::drawRect(QPainter &painter, const QRectF &rect)
{
    const QColor tint = tintColor();
    const QColor selectedTitle = selectedTitleColor();
    const QRectF edge = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(edge, 4, 4);
    painter.setPen(QPen(tint, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    if (m_titles.isEmpty())
        return;
    const double width = rect.width() / m_titles.size();
    painter.setFont(m_font);
    for (int i = 0; i < m_titles.size(); ++i) {
        const QRectF segment(rect.left() + i * width, rect.top(), width, rect.height());
        if (i == m_selected) {
            painter.save();
            painter.setClipPath(outline);
            painter.fillRect(segment, tint);
            painter.restore();
        }
        if (i > 0)
            painter.drawLine(QPointF(segment.left(), rect.top()), QPointF(segment.left(), rect.bottom()));
        painter.setPen(i == m_selected ? selectedTitle : tint);
        painter.drawText(segment, Qt::AlignCenter, m_titles.at(i));
        painter.setPen(QPen(tint, 1));
    }
}
