/*
 * Builds the search page by hand and moves between its two child pages. The button and the Return
 * key both end in search(), which trims the keyword, records it with the history page, creates the
 * result page on first use and then asks showPage to turn to it. Emptying the field goes the other
 * way through onContentChange. The flag m_showsResults says which page is current, and showPage
 * alone changes it. The views and the history page are made in loadView, so search() does nothing
 * before that has run.
 */
#include "home/screens/AnnouncementSearchController.h"

#include "home/screens/AnnouncementHistoryController.h"
#include "home/screens/AnnouncementResultController.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/ChildTransition.h"
#include "platform/controllers/ControllerView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextField.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/StringContent.h"
#include "toolkit/foundation/StringUtil.h"
#include "toolkit/view/ViewResignResponder.h"
#include "toolkit/view/ViewTap.h"

AnnouncementSearchController::AnnouncementSearchController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("搜索"));
    setHidesBottomBarWhenPushed(true);
}

// The keyboard observers were registered under this object in viewDidLoad, so they are withdrawn
// here before it goes.
AnnouncementSearchController::~AnnouncementSearchController()
{
    NotificationCenter::defaultCenter()->removeObserver(this);
}

AnnouncementSearchController *AnnouncementSearchController::loadFromSB()
{
    return new AnnouncementSearchController;
}

// Sets the field, the button, the content area and the history page that the other methods use
// without creating them. The result page is left to the first search.
void AnnouncementSearchController::loadView()
{
    auto *root = new ControllerView(Device::screenBounds());
    root->setBackgroundColor(Qt::white);
    const double width = root->bounds().width();
    auto *bar = new View(QRectF(0, 0, width, kBarHeight));
    bar->setBackgroundColor(QColor(0xf5, 0xf5, 0xf5));
    bar->setAutoresizingMask(View::FlexibleWidth);
    // The field and button share the bar with 10 points between them and at either side. On a 375
    // wide screen the field runs from 10 to 300 and the button from 310 to 365.
    m_txtSearch = new TextField(QRectF(10, 7, width - 85, 30));
    m_txtSearch->setPlaceholder(QStringLiteral("搜索公告"));
    m_txtSearch->setAccessibilityLabel(QStringLiteral("搜索关键字"));
    m_txtSearch->setBackgroundColor(Qt::white);
    m_txtSearch->setBorderColor(AppColor::colorWithHexString(QStringLiteral("#e1e0de")));
    m_txtSearch->setBorderWidth(0.5);
    m_txtSearch->setCornerRadius(4);
    m_txtSearch->setAutoresizingMask(View::FlexibleWidth);
    bar->addSubview(m_txtSearch);
    m_btnSearch = new Button(QRectF(width - 65, 7, 55, 30));
    m_btnSearch->setTitle(QStringLiteral("搜索"));
    m_btnSearch->setAccessibilityLabel(QStringLiteral("搜索"));
    m_btnSearch->setTitleColor(Qt::white);
    m_btnSearch->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    m_btnSearch->setCornerRadius(4);
    // When the bar widens, the field takes up the extra width and the button keeps its distance
    // from the right edge.
    m_btnSearch->setAutoresizingMask(View::FlexibleLeftMargin);
    bar->addSubview(m_btnSearch);
    root->addSubview(bar);

    m_contentView = new View(QRectF(0, kBarHeight, width, root->bounds().height() - kBarHeight));
    m_contentView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    // Clipping keeps the child pages from drawing over the search bar above.
    m_contentView->setClipsToBounds(true);
    root->addSubview(m_contentView);
    m_historyVC = AnnouncementHistoryController::loadFromSB();
    // Containment goes in this order: register the child, place its view, then tell it that the
    // move is done.
    addChildViewController(m_historyVC);
    View *history = m_historyVC->view();
    history->setFrame(m_contentView->bounds());
    history->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_contentView->addSubview(history);
    m_historyVC->didMoveToParentViewController(this);
    setView(root);
}

void AnnouncementSearchController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // The handlers below hold a guarded pointer, so one that runs after this page is gone does
    // nothing.
    const QPointer<AnnouncementSearchController> self(this);
    m_btnSearch->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->doSearch();
    });
    TextField::Delegate field;
    // Return on an empty field is refused silently, while the button shows a message for it in
    // doSearch.
    field.shouldReturn = [self](TextField *text) {
        if (!self || StringContent::isEmpty(text->text()))
            return false;
        self->search(text->text());
        return true;
    };
    m_txtSearch->setDelegate(this, field);
    m_txtSearch->addTarget(this, Control::EditingChanged, [self](Control *) {
        if (self)
            self->onContentChange();
    });
    // Focus is requested before the keyboard observers below exist, so the state of the tap
    // recognizer cannot rest on their notification for this first showing.
    m_txtSearch->becomeFirstResponder();
    ViewControllerAutoBackBarItem::enableAutoBack(this);

    // The tap that hides the keyboard is on the page only while the keyboard shows, so that
    // rows take their taps otherwise.
    m_tap = ViewTap::addTapGesWithTarget(view(), this, [self](GestureRecognizer *) {
        if (self)
            self->viewTapped();
    });
    // The recognizer was just added to the view. It stays if the field already has the focus, and
    // otherwise comes off until the keyboard is about to show.
    if (!m_txtSearch->isFirstResponder())
        view()->removeGestureRecognizer(m_tap);
    NotificationCenter *center = NotificationCenter::defaultCenter();
    center->observe(this, Keyboard::willShowNotification, [self](const Notification &) {
        if (self && self->m_tap)
            self->view()->addGestureRecognizer(self->m_tap);
    });
    center->observe(this, Keyboard::willHideNotification, [self](const Notification &) {
        if (self && self->m_tap)
            self->view()->removeGestureRecognizer(self->m_tap);
    });
}

// Takes the tap recognizer off while the page leaves. It is not put back on return as such, but by
// the next notification that the keyboard will show.
void AnnouncementSearchController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    if (m_tap)
        view()->removeGestureRecognizer(m_tap);
}

void AnnouncementSearchController::viewTapped()
{
    ViewResignResponder::hideKeyBoard(view());
}

void AnnouncementSearchController::doSearch()
{
    if (StringContent::isEmpty(m_txtSearch->text())) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("请输入搜索关键字"));
        return;
    }
    search(m_txtSearch->text());
}

// Can also be called directly with a keyword. One that is empty after trimming is dropped without
// a message, and so is a call before the view is loaded, when the field and history page do not
// exist yet.
void AnnouncementSearchController::search(const QString &keyword)
{
    const QString trimmed = StringUtil::trim(keyword);
    if (trimmed.isEmpty() || !isViewLoaded())
        return;
    // The field then shows exactly what is searched: "  abc " becomes "abc" here, in the history
    // and in the results.
    m_txtSearch->setText(trimmed);
    ViewResignResponder::hideKeyBoard(view());
    m_historyVC->addKeyword(trimmed);
    // Created once and kept for later searches, even while the history shows. Its view is not
    // added to the content area here; showPage hands it to the transition.
    if (!m_resultVC) {
        m_resultVC = AnnouncementResultController::loadFromSB();
        m_resultVC->view()->setFrame(m_contentView->bounds());
        m_resultVC->view()->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
        addChildViewController(m_resultVC);
        m_resultVC->didMoveToParentViewController(this);
    }
    // For a second search in a row this returns at once, and just the keyword of the result page
    // changes.
    showPage(true);
    m_resultVC->search(trimmed);
}

// Before the first search there is no result page and the history already shows, so there is
// nothing to turn back.
void AnnouncementSearchController::onContentChange()
{
    // Only no text at all: a blank left in the field keeps the results.
    if (m_resultVC && m_txtSearch->text().isEmpty())
        showPage(false);
}

// Does nothing if the wanted page is already current or no result page exists.
void AnnouncementSearchController::showPage(bool results)
{
    if (results == m_showsResults || !m_resultVC)
        return;
    // Set before the transition starts, so a repeated request for the same page during its 0.65
    // seconds is ignored.
    m_showsResults = results;
    // The cast gives both branches one common pointer type, as the two pages are of different
    // classes.
    ViewController *from = results ? static_cast<ViewController *>(m_historyVC) : m_resultVC;
    ViewController *to = results ? static_cast<ViewController *>(m_resultVC) : m_historyVC;
    // The content area may have been resized while this page was out of it, so its frame is taken
    // afresh.
    to->view()->setFrame(m_contentView->bounds());
    ChildTransition::transition(this, from, to, kTransitionDuration, ChildTransition::FlipFromLeft, {}, {});
}

TextField *AnnouncementSearchController::txtSearch() const
{
    return m_txtSearch;
}

Button *AnnouncementSearchController::btnSearch() const
{
    return m_btnSearch;
}

View *AnnouncementSearchController::contentView() const
{
    return m_contentView;
}

AnnouncementHistoryController *AnnouncementSearchController::historyVC() const
{
    return m_historyVC;
}

// Null until the first search that passes the checks in search().
AnnouncementResultController *AnnouncementSearchController::resultVC() const
{
    return m_resultVC;
}
