/*
 * Builds a form in code and sends its text with the chosen kind to FeedbackManager. viewDidLoad
 * lays out the kind buttons, the text view and the submit button, whose taps come back through
 * actionSelectType and actionSubmit. The kind is held as a number in m_feedbackType, and a button
 * stands for it when its tag equals typeTagBase plus that number. actionSubmit checks the text and
 * hands over to submitFeedback, which lets one request run at a time by means of m_submitting.
 */
#include "home/screens/FeedbackController.h"

#include "core/net/CommonErrorResInfo.h"
#include "home/data/FeedbackManager.h"
#include "home/screens/FeedbackHisotryController.h"
#include "home/screens/PersonalParts.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/KvDrawerController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/controller/ViewControllerBackground.h"
#include "toolkit/controller/ViewControllerLeftDrawButton.h"
#include "toolkit/foundation/StringUtil.h"
#include "toolkit/view/KvAutoKeyboardView.h"
#include "toolkit/view/ViewBackground.h"

namespace {

const QColor kFeedbackGreen(0x28, 0x9b, 0x62);

} // namespace

FeedbackController::FeedbackController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("意见反馈"));
    setHidesBottomBarWhenPushed(true);
}

FeedbackController::~FeedbackController() = default;

KvAutoKeyboardView *FeedbackController::scrollview() const
{
    return m_scrollview;
}

TextView *FeedbackController::tvContent() const
{
    return m_tvContent;
}

Button *FeedbackController::btnSubmit() const
{
    return m_btnSubmit;
}

// Searches the buttons made in viewDidLoad, skipping those already destroyed; null before the view
// has loaded or for an unknown tag.
Button *FeedbackController::typeButton(int tag) const
{
    for (const QPointer<Button> &button : m_typeButtons) {
        if (button && button->tag() == tag)
            return button;
    }
    return nullptr;
}

void FeedbackController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // Must be set before the buttons are made, since the loop below compares each tag with it to
    // mark the selected one.
    m_feedbackType = 1;
    setEdgesForExtendedLayout(EdgeNone);
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    ViewBackground::setBackgroundImage(view(), ViewControllerBackground::backgroundImage(this));
    navigationItem()->setRightBarButtonItem(new BarButtonItem(QStringLiteral("反馈记录"), BarButtonItem::Style::Plain,
                                                              this, [this](BarButtonItem *) { actionHistory(); }));

    m_scrollview = new KvAutoKeyboardView(view()->bounds());
    m_scrollview->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_scrollview->setBackgroundColor(Qt::transparent);
    view()->addSubview(m_scrollview);

    Label *kindCaption = PersonalParts::label(QRectF(15, 15, 200, 20), 15, PersonalParts::darkText());
    kindCaption->setText(QStringLiteral("反馈类型"));
    m_scrollview->addSubview(kindCaption);
    const QStringList kinds{QStringLiteral("功能问题"), QStringLiteral("优化建议"), QStringLiteral("咨询投诉"),
                            QStringLiteral("其他")};
    for (int i = 0; i < kinds.size(); ++i) {
        // Each button is 80 wide with a gap of 8, so the four start at 15, 103, 191 and 279, and
        // the last ends at 359.
        auto *button = new Button(QRectF(15 + i * 88, 44, 80, 32));
        // Kinds count from 1: i = 0 gives tag 201 and i = 3 gives 204. actionSelectType subtracts
        // typeTagBase again, so the order of the titles decides which number is sent.
        button->setTag(typeTagBase + 1 + i);
        button->setTitle(kinds.at(i));
        button->titleLabel()->setFont(Font::systemFont(14));
        button->setTitleColor(PersonalParts::darkText());
        button->setTitleColor(kFeedbackGreen, Control::Selected);
        button->setBackgroundColor(Qt::white);
        button->setBorderColor(QColor(0xd5, 0xd5, 0xd5));
        button->setBorderWidth(1);
        button->setCornerRadius(4);
        button->setSelected(button->tag() == typeTagBase + m_feedbackType);
        if (button->isSelected())
            button->setBorderColor(kFeedbackGreen);
        button->addTarget(this, Control::TouchUpInside,
                          [this](Control *sender) { actionSelectType(static_cast<Button *>(sender)); });
        m_scrollview->addSubview(button);
        m_typeButtons.append(button);
    }

    m_tvContent = new TextView(QRectF(15, 92, 345, 200));
    m_tvContent->setFont(Font::systemFont(15));
    m_tvContent->setBackgroundColor(Qt::white);
    m_tvContent->setPlaceholder(QStringLiteral("请详细描述您的建议或问题(限1000字)"));
    m_tvContent->setAccessibilityLabel(QStringLiteral("反馈内容"));
    m_tvContent->setBorderColor(QColor(0xd5, 0xd5, 0xd5));
    m_tvContent->setBorderWidth(1);
    // A line break ends editing; the break itself stays in the text.
    auto lineBreakTyped = std::make_shared<bool>(false);
    TextView::Delegate textDelegate;
    // The flag is shared by both callbacks and outlives this method through the shared pointer
    // they capture. The test is for a replacement that is exactly one line break, so pasted text
    // with a break among other characters does not end editing.
    textDelegate.shouldChangeText = [lineBreakTyped](TextView *, const TextRange &, const QString &replacement) {
        *lineBreakTyped = replacement == QLatin1String("\n");
        return true;
    };
    // Editing ends here rather than in shouldChangeText, so the break has gone into the text
    // before the focus is given up. The flag is cleared first, so one break ends editing once.
    textDelegate.didChange = [lineBreakTyped](TextView *text) {
        if (*lineBreakTyped) {
            *lineBreakTyped = false;
            text->resignFirstResponder();
        }
    };
    m_tvContent->setDelegate(this, textDelegate);
    m_scrollview->addSubview(m_tvContent);

    m_btnSubmit = new Button(QRectF(15, 312, 345, 44));
    m_btnSubmit->setTitle(QStringLiteral("提交"));
    m_btnSubmit->setTitleColor(Qt::white);
    m_btnSubmit->setBackgroundColor(kFeedbackGreen);
    m_btnSubmit->setCornerRadius(4);
    m_btnSubmit->setEnabled(true);
    m_btnSubmit->addTarget(this, Control::TouchUpInside, [this](Control *) { actionSubmit(); });
    m_scrollview->addSubview(m_btnSubmit);
}

void FeedbackController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    if (m_scrollview)
        m_scrollview->setDefaultContentSize();
}

void FeedbackController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    // Any movement of the drawer puts the keyboard away; one observer for the screen's life,
    // as the drawer keeps every observer it is given.
    auto *drawer = qobject_cast<KvDrawerController *>(DrawerController::drawerOf(this));
    // With no drawer found the flag stays false, and the next appearance tries again.
    if (!drawer || m_observingDrawer)
        return;
    m_observingDrawer = true;
    // The drawer may hold the observer longer than this screen lives, so the callback goes through
    // a QPointer instead of a bare this.
    QPointer<FeedbackController> self(this);
    drawer->addOpenSideObserve([self](DrawerController::Side, KvDrawerController *) {
        if (self)
            self->endEditing();
    });
}

void FeedbackController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    endEditing();
}

void FeedbackController::endEditing()
{
    if (m_tvContent)
        m_tvContent->resignFirstResponder();
}

// Moves the selection from the old button to the tapped one. With kind 1 chosen, a tap on tag 203
// clears 201, marks 203 and stores 203 - 200 = 3. A tap on the button already chosen changes
// nothing.
void FeedbackController::actionSelectType(Button *sender)
{
    if (!sender || sender->tag() == typeTagBase + m_feedbackType)
        return;
    // The old button is found through m_feedbackType, so that field may change only after this
    // lookup.
    if (Button *previous = typeButton(int(typeTagBase + m_feedbackType))) {
        previous->setSelected(false);
        previous->setBorderColor(QColor(0xd5, 0xd5, 0xd5));
    }
    sender->setSelected(true);
    sender->setBorderColor(kFeedbackGreen);
    m_feedbackType = sender->tag() - typeTagBase;
}

// Gives up the text focus before the drawer is asked to open.
void FeedbackController::actionLeftDrawer(QObject *sender)
{
    endEditing();
    ViewControllerLeftDrawButton::actionLeftDrawer(this, sender);
}

void FeedbackController::actionSubmit()
{
    // Outer blanks count for neither check; the text goes as typed.
    const qsizetype length = StringUtil::trim(m_tvContent->text()).size();
    // Exactly 1000 passes and 1001 is refused. Both checks return before any request, leaving the
    // text as it was for correction.
    if (length > maxLength) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("文字不能超出1000字"));
        return;
    }
    if (length == 0) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("输入内容不可为空"));
        return;
    }
    submitFeedback();
}

// Sends the text as it stands; the length checks are in actionSubmit, so a direct caller has to
// make them itself.
void FeedbackController::submitFeedback()
{
    // Blocks a second tap while a request is running. Both callbacks have to clear the flag, or
    // the form could not be sent again.
    if (m_submitting)
        return;
    m_submitting = true;
    VXProgressHUD::show();
    // The answer may come after the page is closed; the QPointer is null by then and the callbacks
    // leave the form alone.
    QPointer<FeedbackController> self(this);
    FeedbackManager::addFeedbackWithContent(
        m_tvContent->text(), m_feedbackType,
        [self](RequestOperation *, const ResponseObject &) {
            // Shown before the check on self, so the user learns of the success even after leaving
            // the page.
            VXProgressHUD::showSuccessWithStatus(QStringLiteral("提交成功!您的意见是我们前进的动力"));
            if (!self)
                return;
            self->m_submitting = false;
            // Emptied on success alone: after a failure the text stays for another try. The chosen
            // kind is kept in either case.
            self->m_tvContent->setText(QString());
            self->endEditing();
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            if (self)
                self->m_submitting = false;
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}

void FeedbackController::actionHistory()
{
    endEditing();
    // The history page is created once a navigation controller is found, so no page is left behind
    // without one to take it.
    if (NavigationController *navigation = navigationController())
        navigation->pushViewController(new FeedbackHisotryController, true);
}
