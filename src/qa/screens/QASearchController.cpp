/*
 * Builds the search page in code, with a keyword bar on top and a page area below that holds one
 * of two child controllers. Typed keywords pass through actionStartSearch(), which trims and
 * checks them, while the history page calls startSearchWithKeyword() directly; both end there,
 * where the keyword is recorded and handed to the results. m_showsResults decides whether a search
 * or a way back needs a page turn. The results controller is made by the first search and then
 * kept, so searchResultVC() is null until then.
 */
#include "qa/screens/QASearchController.h"

#include "platform/NotificationCenter.h"
#include "platform/controllers/ChildTransition.h"
#include "platform/controllers/ControllerView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextField.h"
#include "qa/screens/QASearchHistoryController.h"
#include "qa/screens/QASearchResultController.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/StringUtil.h"
#include "toolkit/hud/VXProgressHUDHook.h"

QASearchController::QASearchController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("搜索"));
    setHidesBottomBarWhenPushed(true);
}

QASearchController::~QASearchController()
{
    // Ends the registration made in viewDidLoad() for the keyboard notice.
    NotificationCenter::defaultCenter()->removeObserver(this);
}

QASearchController *QASearchController::loadFromSB()
{
    // Each call makes a new controller without a parent.
    return new QASearchController;
}

void QASearchController::loadView()
{
    auto *root = new ControllerView(Device::screenBounds());
    root->setBackgroundColor(Qt::white);
    const double width = root->bounds().width();
    auto *bar = new View(QRectF(0, 0, width, barHeight));
    bar->setBackgroundColor(QColor(0xf5, 0xf5, 0xf5));
    bar->setAutoresizingMask(View::FlexibleWidth);
    // On a page 375 wide the field runs from 10 to 300 and the button from 310 to 365, which
    // leaves a gap of 10 on both sides of the button. When the bar changes width the field
    // stretches and the button keeps its distance from the right edge.
    m_keywordsTextField = new TextField(QRectF(10, 7, width - 85, 30));
    m_keywordsTextField->setPlaceholder(QStringLiteral("搜索问题和答案"));
    m_keywordsTextField->setAccessibilityLabel(QStringLiteral("搜索关键字"));
    m_keywordsTextField->setBackgroundColor(Qt::white);
    m_keywordsTextField->setBorderColor(AppColor::colorWithHexString(QStringLiteral("#e1e0de")));
    m_keywordsTextField->setBorderWidth(0.5);
    m_keywordsTextField->setCornerRadius(4);
    m_keywordsTextField->setAutoresizingMask(View::FlexibleWidth);
    bar->addSubview(m_keywordsTextField);
    m_searchButton = new Button(QRectF(width - 65, 7, 55, 30));
    m_searchButton->setTitle(QStringLiteral("搜索"));
    m_searchButton->setAccessibilityLabel(QStringLiteral("搜索"));
    m_searchButton->setTitleColor(Qt::white);
    m_searchButton->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    m_searchButton->setCornerRadius(4);
    m_searchButton->setAutoresizingMask(View::FlexibleLeftMargin);
    bar->addSubview(m_searchButton);
    root->addSubview(bar);

    // Takes what the bar leaves: on a screen 667 high the area starts at 44 and is 623 high.
    // Clipping keeps the pages from drawing over the bar.
    m_pageArea = new View(QRectF(0, barHeight, width, root->bounds().height() - barHeight));
    m_pageArea->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_pageArea->setClipsToBounds(true);
    root->addSubview(m_pageArea);
    m_historyController = new QASearchHistoryController;
    // The history page finds this controller through parentViewController(), so without this step
    // its keyword taps would search nothing.
    addChildViewController(m_historyController);
    View *history = m_historyController->view();
    history->setFrame(m_pageArea->bounds());
    history->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_pageArea->addSubview(history);
    m_historyController->didMoveToParentViewController(this);
    setView(root);
}

void QASearchController::viewDidLoad()
{
    ViewController::viewDidLoad();
    m_searchHisotryMgr = SearchHistoryManager::shareSearchHistoryManager();
    m_searchHisotryMgr->deleteOverDueSearchHisotry();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    // The callbacks below may outlive the page, so they hold a QPointer and do nothing once it is
    // gone.
    const QPointer<QASearchController> self(this);
    m_searchButton->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->actionStartSearch();
    });
    TextField::Delegate field;
    field.shouldReturn = [self](TextField *) {
        if (self)
            self->actionStartSearch();
        // The return key only starts the search; the field gets no further handling of it. The
        // keyboard goes down in startSearchWithKeyword(), so a blank keyword leaves it up for
        // another try.
        return false;
    };
    m_keywordsTextField->setDelegate(this, field);
    m_keywordsTextField->becomeFirstResponder();
    NotificationCenter::defaultCenter()->observe(this, kHiddenKeyBoardNotification, [self](const Notification &) {
        if (self)
            self->hiddenKeyBoardCallBack();
    });
}

void QASearchController::actionStartSearch()
{
    const QString keyword = StringUtil::trim(m_keywordsTextField->text());
    if (keyword.isEmpty()) {
        VXProgressHUDHook::showErrorNowWithStatus(QStringLiteral("请输入搜索关键字"));
        return;
    }
    startSearchWithKeyword(keyword);
}

void QASearchController::startSearchWithKeyword(const QString &keyword)
{
    // The steps below use the field and page area made in loadView() and the history manager set
    // in viewDidLoad(), so the view has to be there first.
    if (keyword.isEmpty() || !view())
        return;
    // A keyword tapped on the history page did not come from the field, so it is written there to
    // match the results.
    m_keywordsTextField->setText(keyword);
    m_searchHisotryMgr->updateSearchHistoryWithKeyword(keyword);
    m_keywordsTextField->resignFirstResponder();
    // Later searches reuse this controller and only change its keyword.
    if (!m_searchResultVC) {
        m_searchResultVC = new QASearchResultController(keyword);
        addChildViewController(m_searchResultVC);
        m_searchResultVC->didMoveToParentViewController(this);
    }
    // Lists not loaded yet search when they load.
    m_searchResultVC->setKeyword(keyword);
    m_searchResultVC->searchWithKeyword(keyword);
    View *results = m_searchResultVC->view();
    results->setFrame(m_pageArea->bounds());
    results->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    // The results are already in front, so a repeated search refreshes them in place without
    // another flip.
    if (m_showsResults)
        return;
    // Set before the flip starts, so a second search during the 0.65 seconds does not start
    // another one, and transitionToSearchHistoryViewController() can already turn back.
    m_showsResults = true;
    ChildTransition::transition(this, m_historyController, m_searchResultVC, transitionDuration,
                                ChildTransition::FlipFromLeft, {}, {});
}

void QASearchController::transitionToSearchHistoryViewController()
{
    // Before the first search, or with the history already in front, there is nothing to turn back
    // from.
    if (!m_searchResultVC || !m_showsResults)
        return;
    // The page may have changed size while the results were in front, so the history takes over
    // their present frame.
    m_historyController->view()->setFrame(m_searchResultVC->view()->frame());
    m_showsResults = false;
    const QPointer<QASearchController> self(this);
    ChildTransition::transition(this, m_searchResultVC, m_historyController, transitionDuration,
                                ChildTransition::FlipFromLeft, {}, [self](bool) {
                                    // A new search can begin while the page is still turning; it
                                    // sets m_showsResults again, and the keyboard then must not
                                    // come up over the results.
                                    if (self && !self->m_showsResults)
                                        self->m_keywordsTextField->becomeFirstResponder();
                                });
}

void QASearchController::hiddenKeyBoardCallBack()
{
    if (m_keywordsTextField)
        m_keywordsTextField->resignFirstResponder();
}

void QASearchController::actionAutoBack(QObject *)
{
    // Asks the application for the focused view instead of assuming the keyword field, so focus
    // held elsewhere is given up too before the page leaves.
    if (View *responder = Application::shared()->firstResponder())
        responder->resignFirstResponder();
    if (NavigationController *stack = navigationController())
        stack->popViewControllerAnimated(true);
}

TextField *QASearchController::keywordsTextField() const
{
    return m_keywordsTextField;
}

Button *QASearchController::searchButton() const
{
    return m_searchButton;
}

QASearchHistoryController *QASearchController::historyController() const
{
    return m_historyController;
}

QASearchResultController *QASearchController::searchResultVC() const
{
    return m_searchResultVC;
}
