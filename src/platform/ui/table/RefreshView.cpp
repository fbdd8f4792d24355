#include "platform/ui/table/RefreshView.h"

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/PanGestureRecognizer.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/table/ScrollViewRefresh.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <utility>

RefreshView::RefreshView(ScrollView *scrollView, double height)
    : View(QRectF(0, 0, scrollView->bounds().width(), height))
    , m_scrollView(scrollView)
{
    setAutoresizingMask(FlexibleWidth);
    m_spinner = new ActivityIndicator(ActivityIndicator::Style::Gray);
    m_spinner->setAutoresizingMask(FlexibleLeftMargin | FlexibleRightMargin | FlexibleTopMargin | FlexibleBottomMargin);
    m_spinner->setCenter(bounds().center());
    addSubview(m_spinner);
    scrollView->panGestureRecognizer()->addTarget(this, [this](GestureRecognizer *) { panned(); });
    // Scroll views that report their content size changing keep the footer at the end.
    if (scrollView->metaObject()->indexOfSignal("contentSizeChanged()") >= 0)
        connect(scrollView, SIGNAL(contentSizeChanged()), this, SLOT(relocate()));
}

RefreshView::~RefreshView() = default;

void RefreshView::relocate()
{
    place();
}

void RefreshView::beginRefreshing()
{
    if (isHidden() || m_state == State::Refreshing || !m_scrollView)
        return;
    m_state = State::Refreshing;
    refreshingBegan();
    place();
    holdOpen(true);
    m_spinner->startAnimating();
    update();
    const Callback callback = m_callback;
    if (!callback)
        return;
    const QPointer<RefreshView> self(this);
    m_runningCallback = true;
    callback();
    if (self)
        m_runningCallback = false;
}

void RefreshView::endRefreshing()
{
    if (m_state != State::Refreshing)
        return;
    m_state = State::Idle;
    m_spinner->stopAnimating();
    holdOpen(false);
    update();
    refreshingEnded(m_runningCallback);
}

void RefreshView::trigger()
{
    beginRefreshing();
}

void RefreshView::setVisible(bool visible)
{
    if (!visible)
        endRefreshing();
    View::setVisible(visible);
}

void RefreshView::holdOpen(bool open)
{
    ScrollView *scroll = scrollView();
    if (!scroll)
        return;
    const QMarginsF change = open ? room() : -m_heldRoom;
    m_heldRoom = open ? room() : QMarginsF();
    scroll->setContentInset(scroll->contentInset() + change);
    if (!scroll->isDragging()) {
        m_settling = true;
        settle(scroll, open);
        m_settling = false;
    }
}

void RefreshView::panned()
{
    if (!m_scrollView || isHidden() || m_state == State::Refreshing)
        return;
    place();
    const GestureRecognizer::State gesture = m_scrollView->panGestureRecognizer()->state();
    const bool past = pulledDistance() >= bounds().height();
    if (gesture == GestureRecognizer::State::Ended || gesture == GestureRecognizer::State::Cancelled) {
        const bool fire = m_state == State::Pulling && past && gesture == GestureRecognizer::State::Ended;
        m_state = State::Idle;
        update();
        if (fire)
            beginRefreshing();
        return;
    }
    const State next = past ? State::Pulling : State::Idle;
    if (next != m_state) {
        m_state = next;
        update();
    }
}

void RefreshView::drawRect(QPainter &painter, const QRectF &rect)
{
    if (m_state == State::Refreshing || !showsArrow())
        return;
    // An arrow that turns round once letting go would refresh.
    const QPointF c = rect.center();
    const double direction = pointsDown() ? 1 : -1;
    painter.setPen(QPen(QColor(150, 150, 150), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(c.x(), c.y() - 9 * direction), QPointF(c.x(), c.y() + 9 * direction));
    QPainterPath head;
    head.moveTo(c.x() - 5, c.y() + 4 * direction);
    head.lineTo(c.x(), c.y() + 9 * direction);
    head.lineTo(c.x() + 5, c.y() + 4 * direction);
    painter.drawPath(head);
}

// ---- header ----

RefreshHeaderView::RefreshHeaderView(ScrollView *scrollView)
    : RefreshView(scrollView, height)
{
    scrollView->addSubview(this);
    place();
}

RefreshHeaderView::~RefreshHeaderView() = default;

void RefreshHeaderView::place()
{
    if (ScrollView *scroll = scrollView())
        setFrame(QRectF(0, -height, scroll->bounds().width(), height));
}

double RefreshHeaderView::pulledDistance() const
{
    const ScrollView *scroll = scrollView();
    if (!scroll)
        return 0;
    return -(scroll->contentOffset().y() + scroll->contentInset().top());
}

QMarginsF RefreshHeaderView::room() const
{
    return QMarginsF(0, height, 0, 0);
}

void RefreshHeaderView::settle(ScrollView *scroll, bool open)
{
    // Opening shows the view at once; closing takes back what is pulled beyond the top.
    const QPointF offset = scroll->contentOffset();
    const double top = -scroll->contentInset().top();
    if (open || offset.y() < top)
        scroll->setContentOffset(QPointF(offset.x(), top));
}

// ---- footer ----

RefreshFooterView::RefreshFooterView(ScrollView *scrollView)
    : RefreshView(scrollView, height)
{
    scrollView->addSubview(this);
    place();
    connect(scrollView, &ScrollView::contentOffsetChanged, this, &RefreshFooterView::offsetChanged);
    connect(scrollView, &ScrollView::userScrolled, this, &RefreshFooterView::userScrolled);
}

RefreshFooterView::~RefreshFooterView() = default;

void RefreshFooterView::place()
{
    if (ScrollView *scroll = scrollView())
        setFrame(QRectF(0, scroll->contentSize().height(), scroll->bounds().width(), height));
}

double RefreshFooterView::pulledDistance() const
{
    const ScrollView *scroll = scrollView();
    if (!scroll)
        return 0;
    return scroll->contentOffset().y() - scroll->maximumContentOffset().y();
}

QMarginsF RefreshFooterView::room() const
{
    return QMarginsF(0, 0, 0, height);
}

bool RefreshFooterView::showsArrow() const
{
    const ScrollView *scroll = scrollView();
    return scroll && scroll->contentSize().height() > 0;
}

void RefreshFooterView::settle(ScrollView *scroll, bool open)
{
    // Closing takes back what is pulled beyond the end.
    if (open)
        return;
    const QPointF offset = scroll->contentOffset();
    const double highest = scroll->maximumContentOffset().y();
    if (offset.y() > highest)
        scroll->setContentOffset(QPointF(offset.x(), highest));
}

void RefreshFooterView::refreshingBegan()
{
    m_armed = false;
}

void RefreshFooterView::refreshingEnded(bool byItsCallback)
{
    // A callback that ends the refreshing at once has only started its load, which is still
    // running: the footer waits for the list to change or for the user to leave the end.
    if (!byItsCallback)
        m_armed = true;
}

bool RefreshFooterView::isAtEnd() const
{
    const ScrollView *scroll = scrollView();
    // Half a point of slack for offsets that come from fractional row heights.
    return scroll && scroll->contentOffset().y() >= scroll->maximumContentOffset().y() - 0.5;
}

void RefreshFooterView::offsetChanged()
{
    // The footer's own making or giving back of room is no arrival.
    if (isSettling())
        return;
    if (!isAtEnd()) {
        m_armed = true;
        return;
    }
    considerSoon();
}

void RefreshFooterView::userScrolled(const QPointF &asked)
{
    if (asked.y() > 0 && isAtEnd()) {
        m_pushed = true;
        considerSoon();
    }
}

void RefreshFooterView::considerSoon()
{
    if (m_considering)
        return;
    m_considering = true;
    // Deferred so that the load starts outside the layout pass or the gesture that moved
    // the content; `this` as the context drops the call if the footer goes first.
    QMetaObject::invokeMethod(this, [this] { consider(); }, Qt::QueuedConnection);
}

void RefreshFooterView::consider()
{
    m_considering = false;
    const bool pushed = std::exchange(m_pushed, false);
    ScrollView *scroll = scrollView();
    if (!scroll || isHidden() || isRefreshing() || !m_armed || !isAtEnd())
        return;
    // One load at a time: the next page waits while the first one is asked for again.
    if (ScrollViewRefresh::isHeaderRefreshing(scroll))
        return;
    const QMarginsF inset = scroll->contentInset();
    const bool scrolls = scroll->contentSize().height() + inset.top() + inset.bottom() > scroll->bounds().height();
    if (!scrolls && !pushed)
        return;
    beginRefreshing();
}
