/*
 * Shows child screens as pages of a scroll strip and ties them to a segmented control in both
 * directions. A chosen segment scrolls the strip through actionSegChange, and a swipe that comes
 * to rest sets the segment from the scroll offset. viewDidLoad creates the strip and the control
 * once; layoutPages then rebuilds the strip's contents from the current children on every layout
 * pass.
 */
#include "toolkit/container/TopSegController.h"

#include "platform/controllers/NavigationItem.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SegmentedControl.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

TopSegController::TopSegController(QObject *parent)
    : ViewController(parent)
{
}

TopSegController::~TopSegController() = default;

QList<ViewController *> TopSegController::subViewControllers() const
{
    QList<ViewController *> controllers;
    for (const QPointer<ViewController> &controller : m_subViewControllers) {
        if (controller)
            controllers.append(controller);
    }
    return controllers;
}

void TopSegController::setViewControllers(const QList<ViewController *> &controllers)
{
    // The comparison is with the children still alive, in order, so the same screens in a new
    // order count as a change.
    if (controllers.isEmpty() || controllers == subViewControllers())
        return;
    for (const QPointer<ViewController> &old : std::as_const(m_subViewControllers)) {
        if (!old)
            continue;
        // viewIfLoaded avoids loading the view of a screen that is only being taken out.
        if (View *page = old->viewIfLoaded())
            page->removeFromSuperview();
        old->removeFromParentViewController();
    }
    m_subViewControllers.clear();
    for (ViewController *controller : controllers) {
        if (!controller)
            continue;
        addChildViewController(controller);
        m_subViewControllers.append(controller);
    }
}

void TopSegController::actionSegChange(Control *)
{
    if (!m_sclContent || !m_sgmTab)
        return;
    // At width 320, segment 2 scrolls to x 640.
    const double x = m_sclContent->bounds().width() * m_sgmTab->selectedSegmentIndex();
    m_sclContent->setContentOffset(QPointF(x, 0), true);
}

void TopSegController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setEdgesForExtendedLayout(EdgeNone);
    m_sclContent = new ScrollView;
    view()->addSubview(m_sclContent);

    QStringList titles;
    // Each child adds a title even when it has none, so segment numbers match page numbers.
    for (ViewController *child : subViewControllers())
        titles.append(child->title().isNull() ? QStringLiteral("") : child->title());
    m_sgmTab = new SegmentedControl(titles);
    m_sgmTab->setSelectedSegmentIndex(0);
    // The segments take the title's place: the screen's title, where it has one, names them
    // for a screen reader, else what they switch between.
    QStringList named = titles;
    // In Qt a null string equals an empty one, so this drops both kinds from the spoken name while
    // the segments keep their places.
    named.removeAll(QString());
    m_sgmTab->setAccessibilityLabel(title().isEmpty() ? named.join(QStringLiteral("、")) : title());
    m_sgmTab->addTarget(this, Control::ValueChanged, [this](Control *sender) { actionSegChange(sender); });
    navigationItem()->setTitleView(m_sgmTab);
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    // The strip has to exist by now, as layoutPages returns early without it.
    layoutPages();
}

void TopSegController::viewDidLayoutSubviews()
{
    ViewController::viewDidLayoutSubviews();
    layoutPages();
}

void TopSegController::layoutPages()
{
    View *root = viewIfLoaded();
    if (!root || !m_sclContent)
        return;
    m_sclContent->setPagingEnabled(true);
    m_sclContent->setShowsHorizontalScrollIndicator(false);
    m_sclContent->setShowsVerticalScrollIndicator(false);
    ScrollView::Delegate delegate;
    delegate.didEndDecelerating = [this](ScrollView *strip) {
        const double width = strip->bounds().width();
        // The width check avoids dividing by zero, and the result is cut to a whole number: offset
        // 640 at width 320 selects segment 2.
        if (width > 0 && m_sgmTab)
            m_sgmTab->setSelectedSegmentIndex(int(strip->contentOffset().x() / width));
    };
    m_sclContent->setDelegate(this, delegate);
    m_sclContent->setBounces(false);
    m_sclContent->setClipsToBounds(true);
    m_sclContent->setScrollsToTop(false);
    m_sclContent->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_sclContent->setFrame(root->bounds());

    // Emptying the strip first also clears out the pages of children that have since been replaced
    // or deleted.
    for (View *page : m_sclContent->subviews())
        page->removeFromSuperview();
    const QList<ViewController *> children = subViewControllers();
    const double width = m_sclContent->bounds().width();
    const double height = m_sclContent->bounds().height();
    m_sclContent->setContentSize(QSizeF(double(children.size()) * width, height));
    for (qsizetype i = 0; i < children.size(); ++i) {
        // Calling view() loads each page not loaded yet, so the first pass loads all the children,
        // not just the visible one.
        View *page = children.at(i)->view();
        page->setFrame(QRectF(double(i) * width, 0, width, height));
        page->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
        m_sclContent->addSubview(page);
    }
}

ScrollView *TopSegController::sclContent() const
{
    return m_sclContent;
}

SegmentedControl *TopSegController::sgmTab() const
{
    return m_sgmTab;
}
