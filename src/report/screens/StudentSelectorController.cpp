/*
 * Puts a name field above an embedded department tree and coordinates the two with the keyboard.
 * viewDidLoad builds the field, the child tree controller and the mask; viewWillAppear starts
 * listening for the keyboard, whose appearance lays the mask over the tree. A tap on the mask
 * gives up the field's focus, while the return key goes through searchButtonClicked, which clears
 * keyboard and mask and pushes the search screen.
 */
#include "report/screens/StudentSelectorController.h"

#include "platform/NotificationCenter.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "report/screens/StudentSearchController.h"
#include "report/screens/StudentTreeController.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/dialog/MaskController.h"

namespace {

constexpr double studentSearchBarHeight = 44;

} // namespace

StudentSelectorController::StudentSelectorController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("学员学习情况"));
    setHidesBottomBarWhenPushed(true);
}

StudentSelectorController::~StudentSelectorController()
{
    NotificationCenter::defaultCenter()->removeObserver(this);
}

StudentSelectorController *StudentSelectorController::loadFromSB()
{
    return new StudentSelectorController;
}

TextField *StudentSelectorController::sbName()
{
    // Asking for the view first lets viewDidLoad create the field, which is null until then.
    // treeController relies on the same step.
    view();
    return m_sbName;
}

StudentTreeController *StudentSelectorController::treeController()
{
    view();
    return m_tree;
}

MaskController *StudentSelectorController::maskController() const
{
    // Unlike the two accessors above, this does not load the view, so it returns null before
    // viewDidLoad has run.
    return m_mask;
}

void StudentSelectorController::viewDidLoad()
{
    ViewController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    View *root = view();
    const QRectF bounds = root->bounds();

    auto *bar = new View(QRectF(0, 0, bounds.width(), studentSearchBarHeight));
    bar->setBackgroundColor(QColor(235, 235, 241));
    bar->setAutoresizingMask(View::FlexibleWidth);
    m_sbName = new TextField(QRectF(10, 7, bounds.width() - 20, 30));
    m_sbName->setPlaceholder(QStringLiteral("搜索学员"));
    m_sbName->setAccessibilityLabel(QStringLiteral("搜索学员"));
    m_sbName->setBackgroundColor(Qt::white);
    m_sbName->setBorderColor(AppColor::colorWithHexString(QStringLiteral("#e1e0de")));
    m_sbName->setBorderWidth(0.5);
    m_sbName->setCornerRadius(4);
    m_sbName->setAutoresizingMask(View::FlexibleWidth);
    bar->addSubview(m_sbName);
    root->addSubview(bar);

    m_tree = new StudentTreeController;
    // Child containment goes in this order: add the controller, place its view, then report the
    // move as done.
    addChildViewController(m_tree);
    View *treeView = m_tree->view();
    // The tree takes what the bar leaves: with bounds 600 high it starts at 44 and is 556 high.
    treeView->setFrame(QRectF(0, studentSearchBarHeight, bounds.width(), bounds.height() - studentSearchBarHeight));
    treeView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    root->addSubview(treeView);
    m_tree->didMoveToParentViewController(this);

    m_mask = new MaskController(this);
    m_mask->setTapBackgroundToDismiss(true);
    m_mask->setCloseDelegate(this);

    TextField::Delegate fieldDelegate;
    fieldDelegate.shouldReturn = [this](TextField *) {
        searchButtonClicked();
        return true;
    };
    m_sbName->setDelegate(this, fieldDelegate);
    // Focus is taken before viewWillAppear registers the keyboard observer. Taking it after that
    // registration could lay the mask as the screen opens.
    m_sbName->becomeFirstResponder();
}

void StudentSelectorController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    NotificationCenter *center = NotificationCenter::defaultCenter();
    center->observe(this, Keyboard::willShowNotification, [this](const Notification &) { showMask(); });
    center->observe(this, Keyboard::willHideNotification, [](const Notification &) {});
    // The keyboard the search bar takes as the screen opens lays no mask: no keyboard covers
    // the tree here, and a person who has not started typing would lose his first tap on a
    // row. The mask comes when the person brings the keyboard up himself.
}

void StudentSelectorController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    // Pairs with the registration in viewWillAppear, so a keyboard raised on a screen pushed over
    // this one does not lay the mask here.
    NotificationCenter::defaultCenter()->removeObserver(this);
}

void StudentSelectorController::showMask()
{
    // The keyboard can announce itself again while the mask is already up, and a second mask must
    // not be laid.
    if (!m_mask || !m_tree || m_mask->underController())
        return;
    m_mask->maskOnViewController(m_tree);
}

void StudentSelectorController::closeMaskController(MaskController *)
{
    if (m_sbName)
        m_sbName->resignFirstResponder();
}

void StudentSelectorController::searchButtonClicked()
{
    if (m_sbName)
        m_sbName->resignFirstResponder();
    // The mask is closed explicitly, because the handler for the hiding keyboard does nothing.
    if (m_mask && m_mask->underController())
        m_mask->closeMask();
    auto *search = StudentSearchController::loadFromSB();
    // An empty field still opens the search, with an empty name.
    search->setStaffName(m_sbName ? m_sbName->text() : QString());
    // Without a navigation stack nothing would take over the new screen, so it is deleted instead.
    if (NavigationController *navigation = navigationController())
        navigation->pushViewController(search, true);
    else
        search->deleteLater();
}
