/*
 * Runs the sign-in calendar as a loop: taps and arrows go to the shared CalendarLogic, which
 * reports back through the delegate methods, and these move the selection or slide in a new
 * CalendarMonth. Two months exist during a slide, and a set m_calendarViewNew is what marks it.
 * finishSlide then makes the new month the current one and asks for its signed days. An answer
 * counts only while m_monthGeneration still has the value it had when the request was made.
 */
#include "mine/screens/CalendarViewController.h"

#include "mine/data/SiginModel.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/StringTable.h"

namespace {

constexpr double kCalendarWidth = 320;
constexpr double kCalendarHeight = 324;
// Holds the title, the weekday names and six rows of days, which end at 78 + 6 × 38 = 306.
constexpr double kCalendarMonthHeight = 308;

bool sameCalendarMonth(const QDate &a, const QDate &b)
{
    // An invalid date matches nothing, not even another invalid date.
    return a.isValid() && b.isValid() && a.year() == b.year() && a.month() == b.month();
}

} // namespace

CalendarViewController::CalendarViewController(QObject *parent)
    : ViewController(parent)
{
    setTitle(StringTable::localizedString(QStringLiteral("Calendar")));
}

CalendarViewController::~CalendarViewController()
{
    // The logic is shared with the months and the months hang in the view tree, so either may
    // outlive this controller; their pointers back to it are cleared first.
    if (m_calendarLogic)
        m_calendarLogic->setCalendarLogicDelegate(nullptr);
    for (CalendarMonth *month : {m_calendarView.data(), m_calendarViewNew.data()}) {
        if (month)
            month->setDelegate(nullptr);
    }
}

void CalendarViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    View *root = view();
    root->setBounds(QRectF(0, 0, kCalendarWidth, kCalendarHeight));
    root->setClipsToBounds(false);
    root->setBackgroundColor(QColor(0, 0, 0, 153));

    m_closeButton = new Button(QRectF((kCalendarWidth - 56) / 2, 30, 56, 56));
    m_closeButton->setImage(Image::named(QStringLiteral("calendar_close-icon")));
    m_closeButton->setAccessibilityLabel(QStringLiteral("关闭"));
    QPointer<CalendarViewController> self(this);
    m_closeButton->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->close();
    });
    root->addSubview(m_closeButton);

    m_contentView = new View(QRectF(0, 0, kCalendarWidth, 300));
    m_contentView->setCenter(QPointF(root->bounds().center().x(), root->bounds().center().y() - 10));
    m_contentView->setBackgroundColor(Qt::transparent);
    // A month sliding in or out shows only inside the grid's place.
    m_contentView->setClipsToBounds(true);
    root->addSubview(m_contentView);
    m_lblSiginDes = new Label(QRectF(m_contentView->frame().left(), m_contentView->frame().bottom() + 1, kCalendarWidth, 47));
    m_lblSiginDes->setBackgroundColor(QColor(0, 0, 0, 77));
    m_lblSiginDes->setTextColor(Qt::white);
    root->addSubview(m_lblSiginDes);

    // The logic must exist before the month, whose constructor reads the reference date from it.
    m_calendarLogic = std::make_shared<CalendarLogic>(this, CalendarLogic::dateForToday());
    m_calendarView = new CalendarMonth(QRectF(0, 0, kCalendarWidth, kCalendarMonthHeight), m_calendarLogic, this);
    m_contentView->addSubview(m_calendarView);
    m_calendarView->selectButtonForDate(QDate());

    m_leftButton = new Button(QRectF(0, 0, 48, 48));
    m_leftButton->setImage(Image::named(QStringLiteral("Calendar_arrow-left")));
    m_leftButton->setAccessibilityLabel(QStringLiteral("上个月"));
    m_rightButton = new Button(QRectF(272, 0, 48, 48));
    m_rightButton->setImage(Image::named(QStringLiteral("Calendar_arrow-right")));
    m_rightButton->setAccessibilityLabel(QStringLiteral("下个月"));
    // The arrows wait for a slide to end.
    m_leftButton->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self && !self->isSliding())
            self->m_calendarLogic->selectPreviousMonth();
    });
    m_rightButton->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self && !self->isSliding())
            self->m_calendarLogic->selectNextMonth();
    });
    // Added after the month, the arrows lie over its title bar. An incoming month is inserted
    // below the current one, so they stay on top.
    m_contentView->addSubview(m_leftButton);
    m_contentView->addSubview(m_rightButton);

    // Set before the request, which sends this date.
    m_selectedDate = CalendarLogic::dateForToday();
    loadSiginData();
}

void CalendarViewController::viewDidLayoutSubviews()
{
    ViewController::viewDidLayoutSubviews();
    if (!m_contentView || !m_closeButton || !m_lblSiginDes)
        return;
    // The host gives the pop-up its whole screen: the grid stays in the middle, raised a
    // little, the close button above it and the caption below.
    const QRectF bounds = view()->bounds();
    // 150 is half the grid's height and 10 the lift. In a view of 375 × 667 the grid starts at
    // (27.5, 173.5), the close button at y 107.5 and the caption at y 474.5.
    m_contentView->setFrame(QRectF(bounds.center().x() - kCalendarWidth / 2, bounds.center().y() - 150 - 10,
                                   kCalendarWidth, 300));
    const QRectF content = m_contentView->frame();
    // In a view less than 452 high the grid starts above 66, and the button is held at the top
    // edge instead of leaving the view.
    m_closeButton->setFrame(QRectF(bounds.center().x() - 28, std::max(0.0, content.top() - 56 - 10), 56, 56));
    m_lblSiginDes->setFrame(QRectF(content.left(), content.bottom() + 1, kCalendarWidth, 47));
}

void CalendarViewController::setSelectedDate(const QDate &date)
{
    m_selectedDate = date;
    // Until the view is loaded there is no logic to move, so the date is only stored.
    if (!isViewLoaded())
        return;
    m_calendarLogic->setReferenceDate(date);
    if (m_calendarView)
        m_calendarView->selectButtonForDate(date);
}

void CalendarViewController::loadSiginData()
{
    // Taking a new number outdates every earlier request, so when two answers arrive only the one
    // asked last is shown.
    const quint64 generation = ++m_monthGeneration;
    QPointer<CalendarViewController> self(this);
    SiginModel::getSigninListWithUserID(QString(), m_selectedDate, [self, generation](const SigninListResInfo::Ptr &list) {
        if (!self || self->m_monthGeneration != generation || !self->m_calendarView)
            return;
        // Stored before reloadData, which builds the buttons again and so calls styleForButton,
        // where the list is read.
        self->m_siginList = list;
        self->m_lblSiginDes->setText(list->reward ? list->reward->rewardDescription() : SiginRewardModel().rewardDescription());
        self->m_calendarView->reloadData();
    }, nullptr);
}

// Puts a round disc behind the day's number, scaled to 0.8 of the button: 38 becomes 30.4. It
// takes no touches, so a tap still reaches the button.
void CalendarViewController::styleForButton(Button *button, const QDate &date, int)
{
    auto *disc = new View(button->bounds());
    disc->setUserInteractionEnabled(false);
    disc->setCornerRadius(button->bounds().height() / 2);
    disc->setTransform(QTransform::fromScale(0.8, 0.8));
    if (date == CalendarLogic::dateForToday()) {
        disc->setBorderColor(Qt::white);
        disc->setBorderWidth(2);
    }
    // Only the day number is compared, so the list must belong to the month being styled; the 5th
    // of any month would match otherwise.
    const bool signedIn = m_siginList && m_siginList->hasSignedDay(date.day());
    disc->setBackgroundColor(signedIn ? QColor(90, 173, 24) : QColor(Qt::transparent));
    disc->setAccessibilityLabel(signedIn ? QStringLiteral("已签到") : QString());
    button->insertSubview(disc, 0);
}

void CalendarViewController::calendarLogic(CalendarLogic *, const QDate &dateSelected)
{
    m_selectedDate = dateSelected;
    // A date in another month is only stored here. If that month then slides in,
    // calendarLogicMonthChangeDirection selects the date there.
    if (m_calendarView && sameCalendarMonth(dateSelected, m_calendarView->shownMonth()))
        m_calendarView->selectButtonForDate(dateSelected);
}

void CalendarViewController::calendarLogicMonthChangeDirection(CalendarLogic *, qint64 direction)
{
    if (!m_contentView || !m_calendarView)
        return;
    // A month still sliding in comes to rest at once, so that a new slide starts from it.
    if (m_calendarViewNew)
        finishSlide();
    // Both months move by -x. Going forward, the new one travels from 320 to 0 and the old one
    // from 0 to -320; going back, the signs are reversed.
    const double x = direction >= 0 ? kMonthWidth : -kMonthWidth;
    m_leftButton->setUserInteractionEnabled(false);
    m_rightButton->setUserInteractionEnabled(false);
    m_calendarView->setUserInteractionEnabled(false);
    // Emptied before the new month is made, since its constructor already calls styleForButton and
    // would mark it with the old month's days.
    m_siginList = SigninListResInfo::create();
    // Drops an answer still on its way for the outgoing month, and gives this slide its own
    // number.
    ++m_monthGeneration;
    auto *incoming = new CalendarMonth(QRectF(x, 0, kMonthWidth, kCalendarMonthHeight), m_calendarLogic, this);
    incoming->setUserInteractionEnabled(false);
    // Must come before m_selectedDate is replaced below. A tapped day of the neighbouring month is
    // still in it and gets selected; after an arrow it usually holds a date of the old month, and
    // nothing is selected.
    if (sameCalendarMonth(m_selectedDate, incoming->shownMonth()))
        incoming->selectButtonForDate(m_selectedDate);
    m_selectedDate = m_calendarLogic->referenceDate();
    m_contentView->insertSubviewBelow(incoming, m_calendarView);
    m_calendarViewNew = incoming;
    QPointer<CalendarViewController> self(this);
    QPointer<CalendarMonth> outgoing = m_calendarView;
    auto move = [outgoing, incoming = QPointer<CalendarMonth>(incoming), x] {
        for (CalendarMonth *month : {outgoing.data(), incoming.data()}) {
            if (month)
                month->setFrame(month->frame().translated(-x, 0));
        }
    };
    if (!isViewLoaded()) {
        move();
        finishSlide();
        return;
    }
    // If a later slide ends this one early, finishSlide raises the number through loadSiginData,
    // and this animation's completion then does nothing.
    const quint64 slide = m_monthGeneration;
    Animator::animate(kSlideDuration, move, [self, slide](bool) {
        if (self && self->m_monthGeneration == slide && self->m_calendarViewNew)
            self->finishSlide();
    }, Animator::Curve::EaseInOut);
}

// Runs when the animation completes, or early when another slide begins, so the resting frame is
// set outright. The request comes last because it needs the new month in m_calendarView.
void CalendarViewController::finishSlide()
{
    if (m_calendarView) {
        m_calendarView->setDelegate(nullptr);
        m_calendarView->removeFromSuperviewAndRelease();
    }
    m_calendarView = m_calendarViewNew;
    m_calendarViewNew = nullptr;
    if (m_calendarView) {
        m_calendarView->setFrame(QRectF(0, 0, kMonthWidth, kCalendarMonthHeight));
        m_calendarView->setUserInteractionEnabled(true);
    }
    m_leftButton->setUserInteractionEnabled(true);
    m_rightButton->setUserInteractionEnabled(true);
    loadSiginData();
}

void CalendarViewController::close()
{
    if (isViewLoaded())
        view()->removeFromSuperview();
    // The delegate is called last because CalendarPopUp gives up this controller and schedules its
    // deletion in that call.
    if (m_delegate)
        m_delegate->calendarViewControllerWillDismiss();
}
