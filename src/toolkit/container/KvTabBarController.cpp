/*
 * Hosts child screens as equal-width pages of one scroll strip and keeps the tab row above it in
 * step with m_selectedIndex. Children and an optional custom bar come first; loadView creates the
 * containers, viewDidLoad fills them, and layoutPages sets the frames again on each layout pass. A
 * tap arrives through the bar's delegate call, stores the index and scrolls after a pause, while a
 * finished swipe derives the index from the scroll offset. Both routes end in didSelectAtIndex,
 * the hook for subclasses.
 */
#include "toolkit/container/KvTabBarController.h"

#include "platform/controllers/ControllerView.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Device.h"
#include "platform/ui/ScrollView.h"
#include "toolkit/container/KvTabBarView.h"

#include <QStringList>

KvTabBarController::KvTabBarController(QObject *parent)
    : ViewController(parent)
{
    setEdgesForExtendedLayout(EdgeNone);
}

KvTabBarController::~KvTabBarController()
{
    // A bar given before the view ever loaded belongs to nothing else.
    if (m_barView && !m_barView->parent())
        delete m_barView.data();
}

void KvTabBarController::setHideBar(bool hide)
{
    if (!hide)
        return;
    // A height of 0 is what hides the bar: layoutPages then gives the strip the whole view. Before
    // the view loads, the stored height is enough, as viewDidLoad lays out later.
    m_topbarHeight = 0;
    m_hideBar = true;
    if (isViewLoaded())
        layoutPages();
}

void KvTabBarController::setBarView(KvTabBarView *bar)
{
    // The bar is part of the view: it can only be chosen before the view loads.
    if (isViewLoaded())
        return;
    m_barView = bar;
}

ViewController *KvTabBarController::selectedViewCroller() const
{
    if (m_selectedIndex < 0 || m_selectedIndex >= m_viewControllers.size())
        return nullptr;
    return m_viewControllers.at(m_selectedIndex);
}

QList<ViewController *> KvTabBarController::viewControllers() const
{
    QList<ViewController *> controllers;
    for (const QPointer<ViewController> &controller : m_viewControllers) {
        if (controller)
            controllers.append(controller);
    }
    return controllers;
}

void KvTabBarController::setViewControllers(const QList<ViewController *> &controllers)
{
    if (controllers.isEmpty())
        return;
    m_viewControllers.clear();
    for (ViewController *controller : controllers) {
        // Null entries are dropped here, so page numbers count only the screens kept.
        if (!controller)
            continue;
        addChildViewController(controller);
        m_viewControllers.append(controller);
    }
}

void KvTabBarController::showSubViewCtrlAtIndex(qint64 index, bool animated)
{
    if (m_barView)
        m_barView->setIndicatorIndex(index);
    // The page's offset is its index times the strip width: index 2 at width 320 scrolls to x 640.
    // Before the view loads there is no strip, and only the hook below runs.
    if (m_scrollView)
        m_scrollView->setContentOffset(QPointF(double(index) * m_scrollView->bounds().width(), 0), animated);
    didSelectAtIndex(index);
}

void KvTabBarController::setBadgeValue(qint64 value, qint64 index)
{
    if (m_barView)
        m_barView->setBadgeValue(value, index);
}

void KvTabBarController::KvTabBar(KvTabBarView *, qint64 index)
{
    // Tapping the current tab neither scrolls nor calls didSelectAtIndex.
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    if (m_barView)
        m_barView->setSelectedIndex(index);
    // The controller may be deleted during the pause, hence the guarded pointer. The index is read
    // when the pause ends, so after two quick taps both callbacks go to the tab tapped last.
    QPointer<KvTabBarController> self(this);
    Animator::animate(tapDelay, {}, [self](bool) {
        if (self)
            self->showSubViewCtrlAtIndex(self->m_selectedIndex, true);
    });
}

void KvTabBarController::didSelectAtIndex(qint64)
{
}

void KvTabBarController::loadView()
{
    auto *root = new ControllerView(Device::screenBounds());
    root->setBackgroundColor(Qt::white);
    root->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    root->setClipsToBounds(true);
    setView(root);

    if (!m_barView)
        m_barView = new KvTabBarView;
    m_barView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_barView->setDelegate(this);
    // The bar has no buttons from this controller's items yet; it keeps the number and applies it
    // when it builds them.
    m_barView->setSelectedIndex(m_selectedIndex);
    root->addSubview(m_barView);

    m_scrollView = new ScrollView;
    m_scrollView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    root->addSubview(m_scrollView);
}

void KvTabBarController::viewDidLoad()
{
    ViewController::viewDidLoad();
    for (const QPointer<ViewController> &child : std::as_const(m_viewControllers)) {
        if (!child)
            continue;
        View *page = child->view();
        page->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
        const QString itemTitle = child->tabBarItem() ? child->tabBarItem()->title() : QString();
        // The tab bar item's title wins over the controller's own, which is used when there is no
        // item or its title is empty.
        m_tabitems.append(KvTabBarItem{itemTitle.isEmpty() ? child->title() : itemTitle, QColor()});
        m_scrollView->addSubview(page);
    }
    // The items must reach the bar before its first layout pass, the one time it makes buttons
    // from them.
    m_barView->setTabItems(m_tabitems);
    layoutPages();
}

void KvTabBarController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    // The tabs are named for a screen reader by the screen's title, settled by now, else by
    // what they switch between.
    if (m_barView) {
        QStringList titles;
        for (const KvTabBarItem &item : std::as_const(m_tabitems)) {
            if (!item.title.isEmpty())
                titles.append(item.title);
        }
        m_barView->setAccessibilityLabel(title().isEmpty() ? titles.join(QStringLiteral("、")) : title());
    }
    // Puts the strip and indicator back on the selected page at every appearance, so
    // didSelectAtIndex runs each time too.
    showSubViewCtrlAtIndex(m_selectedIndex, false);
}

void KvTabBarController::viewDidLayoutSubviews()
{
    ViewController::viewDidLayoutSubviews();
    layoutPages();
}

void KvTabBarController::layoutPages()
{
    View *root = viewIfLoaded();
    if (!root || !m_scrollView)
        return;
    const double width = root->bounds().width();
    const double height = root->bounds().height();
    if (m_barView)
        m_barView->setFrame(QRectF(0, 0, width, m_topbarHeight));
    // In a view 320 by 480 with a bar of 45, the strip starts at y 45 and is 435 high; three pages
    // make its content 960 wide.
    m_scrollView->setFrame(QRectF(0, m_topbarHeight, width, height - m_topbarHeight));

    const double pageWidth = m_scrollView->bounds().width();
    const double pageHeight = m_scrollView->bounds().height();
    qsizetype pages = 0;
    for (const QPointer<ViewController> &child : std::as_const(m_viewControllers)) {
        if (View *page = child ? child->viewIfLoaded() : nullptr)
            page->setFrame(QRectF(double(pages) * pageWidth, 0, pageWidth, pageHeight));
        // A child that has been deleted still takes up a page, so those after it keep the offsets
        // that match their index.
        ++pages;
    }
    m_scrollView->setPagingEnabled(true);
    m_scrollView->setBounces(false);
    m_scrollView->setClipsToBounds(false);
    m_scrollView->setContentSize(QSizeF(double(pages) * pageWidth, pageHeight));
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setScrollsToTop(false);
    ScrollView::Delegate delegate;
    delegate.didEndDecelerating = [this](ScrollView *) { scrollDidEndDecelerating(); };
    m_scrollView->setDelegate(this, delegate);
}

void KvTabBarController::scrollDidEndDecelerating()
{
    const double width = m_scrollView->bounds().width();
    // A strip not yet laid out has no width to divide by.
    if (width <= 0)
        return;
    // The division is cut to a whole number: at width 320, offset 640 gives page 2 and offset 500
    // gives page 1.
    m_selectedIndex = qint64(m_scrollView->contentOffset().x() / width);
    if (m_barView) {
        m_barView->setIndicatorIndex(m_selectedIndex);
        m_barView->setSelectedIndex(m_selectedIndex);
    }
    didSelectAtIndex(m_selectedIndex);
}

KvTabBarView *KvTabBarController::barView() const
{
    return m_barView;
}

ScrollView *KvTabBarController::pageContainer() const
{
    return m_scrollView;
}
