/*
 * Runs a staff search from a text field and shows the answer in a child list below it. viewDidLoad
 * builds both, and the accessors therefore load the view before they return them. The return key,
 * searchButtonClicked and a name preset before loading all lead to search(), where a running
 * number lets only the newest request fill the list.
 */
#include "report/screens/StudentSearchController.h"

#include "platform/NotificationCenter.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "report/data/ReportManager.h"
#include "report/screens/StudentSearchResultController.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/view/ViewResignResponder.h"
#include "toolkit/view/ViewTap.h"

namespace {

constexpr double searchBarHeight = 44;

} // namespace

StudentSearchController::StudentSearchController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("搜索学员"));
    setHidesBottomBarWhenPushed(true);
}

StudentSearchController::~StudentSearchController()
{
    // The notification callbacks capture a plain this, so they must not outlive the screen.
    NotificationCenter::defaultCenter()->removeObserver(this);
}

StudentSearchController *StudentSearchController::loadFromSB()
{
    return new StudentSearchController;
}

TextField *StudentSearchController::sbName()
{
    // Asking for the view makes it load, and viewDidLoad creates the field; without this call the
    // pointer could still be null.
    view();
    return m_sbName;
}

StudentSearchResultController *StudentSearchController::resultController()
{
    // Loads the view first, for the same reason as in sbName().
    view();
    return m_result;
}

void StudentSearchController::viewDidLoad()
{
    ViewController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    View *root = view();
    const QRectF bounds = root->bounds();

    auto *bar = new View(QRectF(0, 0, bounds.width(), searchBarHeight));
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

    m_result = new StudentSearchResultController;
    // The child is added first, then its view is placed, and only then is it told that the move is
    // complete.
    addChildViewController(m_result);
    View *list = m_result->view();
    // The list takes the height the bar leaves: a root 600 high gives it 556, starting at y = 44.
    list->setFrame(QRectF(0, searchBarHeight, bounds.width(), bounds.height() - searchBarHeight));
    list->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    root->addSubview(list);
    m_result->didMoveToParentViewController(this);

    TextField::Delegate fieldDelegate;
    fieldDelegate.shouldReturn = [this](TextField *) {
        searchButtonClicked();
        return true;
    };
    m_sbName->setDelegate(this, fieldDelegate);

    // Both observers are set up before m_tap is created, so the callbacks test it before use.
    NotificationCenter *center = NotificationCenter::defaultCenter();
    center->observe(this, Keyboard::willShowNotification, [this](const Notification &) {
        if (m_tap && isViewLoaded())
            view()->addGestureRecognizer(m_tap);
    });
    center->observe(this, Keyboard::willHideNotification, [this](const Notification &) {
        if (m_tap && isViewLoaded())
            view()->removeGestureRecognizer(m_tap);
    });
    // While the recognizer is attached, a tap on the root takes the focus from the field, which
    // puts the keyboard away.
    m_tap = ViewTap::addTapGesWithTarget(root, this, [this](GestureRecognizer *) {
        if (m_sbName)
            m_sbName->resignFirstResponder();
    });
    // Only while the keyboard shows.
    root->removeGestureRecognizer(m_tap);

    // A preset of blanks alone starts no search, while a name with blanks around it is searched as
    // it stands. This is read once: calling setStaffName later neither fills the field nor
    // searches.
    if (!m_staffName.trimmed().isEmpty()) {
        m_sbName->setText(m_staffName);
        search(m_sbName->text());
    }
}

void StudentSearchController::viewDidDisappear(bool animated)
{
    ViewController::viewDidDisappear(animated);
    // The screen can go while the keyboard still shows, so the recognizer comes off here without
    // waiting for the hide notification.
    if (m_tap && isViewLoaded())
        view()->removeGestureRecognizer(m_tap);
}

void StudentSearchController::searchButtonClicked()
{
    if (m_sbName)
        m_sbName->resignFirstResponder();
    search(m_sbName ? m_sbName->text() : QString());
}

void StudentSearchController::search(const QString &name)
{
    // If searches 1 and 2 are both running and the answer to 1 comes last, its number 1 no longer
    // equals m_generation, now 2, and the answer is dropped.
    const quint64 generation = ++m_generation;
    QPointer<StudentSearchController> self(this);
    ReportManager::shareReport()->searchStaffByName(
        name,
        [self, generation](RequestOperation *, const QList<StaffLoginModel::Ptr> &staffs) {
            // The screen or its list may be gone when the answer arrives, so self is tested before
            // its members are read.
            if (!self || generation != self->m_generation || !self->m_result)
                return;
            self->m_result->setStaffs(staffs);
        },
        [](RequestOperation *, const ErrorInfoPtr &) {});
}
