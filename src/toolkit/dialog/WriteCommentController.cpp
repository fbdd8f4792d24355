/*
 * Builds a comment panel over a host screen, checks what is typed and hands the text to a
 * delegate. loadView() makes the field and buttons, viewDidLoad() connects the field and the
 * keyboard notices, and viewDidAppear() starts editing; keyboardWillShow() then lifts or lowers
 * the panel onto the keyboard's top edge. Each reported edit passes through textViewDidChange(),
 * which cuts the text at the limit. Sending disables the button until resetSendButton() is called,
 * and does not close the dialog here.
 */
#include "toolkit/dialog/WriteCommentController.h"

#include "core/hooks/ScreenHooks.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/ControllerView.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/NavigationControllerTvk.h"
#include "toolkit/dialog/DialogParts.h"
#include "toolkit/foundation/StringContent.h"
#include "toolkit/view/ViewMetrics.h"
#include "toolkit/view/ViewResignResponder.h"

#include <limits>

namespace {

constexpr double commentPanelHeight = 150;
// How many characters before the end of a cut text are scrolled into view.
constexpr qsizetype visibleTail = 10;

} // namespace

WriteCommentController::WriteCommentController(QObject *parent)
    : MaskController(parent)
{
    setTapBackgroundToDismiss(true);
}

WriteCommentController::~WriteCommentController() = default;

qint64 WriteCommentController::maxContentLength()
{
    // Zero counts as no limit; the largest value is stored in its place, so later calls return it
    // directly.
    if (m_maxContentLength == 0)
        m_maxContentLength = std::numeric_limits<qint64>::max();
    return m_maxContentLength;
}

TextView *WriteCommentController::txtComment()
{
    // Loads the view if needed, because loadView() is what creates the field; the two button
    // getters below do the same.
    view();
    return m_txtComment;
}

Button *WriteCommentController::btnSend()
{
    view();
    return m_btnSend;
}

Button *WriteCommentController::btnAtSomeOne()
{
    view();
    return m_btnAtSomeOne;
}

void WriteCommentController::resetSendButton()
{
    // Reads the member and not btnSend(), so that a late answer does not load the view again just
    // to enable a button.
    if (m_btnSend)
        m_btnSend->setEnabled(true);
}

void WriteCommentController::clearContentWithKeywordArray(const QStringList &keywords)
{
    if (!m_txtComment)
        return;
    QString text = m_txtComment->text();
    for (const QString &keyword : keywords) {
        // An empty keyword would match between every two characters.
        if (keyword.isEmpty())
            continue;
        // One star per code unit keeps the length: "abc" turns "xABCy" into "x***y". Each keyword
        // works on the result of the one before.
        text.replace(keyword, QString(keyword.size(), QLatin1Char('*')), Qt::CaseInsensitive);
    }
    m_txtComment->setText(text);
}

void WriteCommentController::actionComment(Control *)
{
    const QString text = m_txtComment ? m_txtComment->text() : QString();
    if (StringContent::isEmpty(text)) {
        // Only a null message falls back to the default; an empty one is shown as it stands.
        VXProgressHUD::showErrorNowWithStatus(m_errorMessage.isNull() ? defaultErrorMessage : m_errorMessage);
        return;
    }
    if (WriteCommentDelegate *target = delegate()) {
        // Disabled before the delegate is called: a second tap cannot send again meanwhile, and a
        // delegate that calls resetSendButton() at once is not overruled afterwards.
        if (m_btnSend)
            m_btnSend->setEnabled(false);
        target->writeCommentController(this, text);
    }
}

void WriteCommentController::actionAt(Control *)
{
    const auto &makeChooser = ScreenHooks::shared().chooseToAt;
    // With no hook or no chooser nothing is presented, but the delegate below is still told.
    if (ViewController *chooser = makeChooser ? makeChooser(this) : nullptr)
        presentViewController(embedInNavi(chooser), true);
    if (WriteCommentDelegate *target = delegate())
        target->writeCommentControllerAtSomeone(this);
}

void WriteCommentController::chooseToAtController(ViewController *, const ModelPtr &)
{
    dismissViewControllerAnimated(true);
}

void WriteCommentController::chooseToAtControllerDidCancel(ViewController *)
{
    dismissViewControllerAnimated(true);
}

void WriteCommentController::loadView()
{
    const QRectF screen = Device::screenBounds();
    auto *root = new ControllerView(screen);
    // The panel waits in the middle; the keyboard carries it down to its own top edge.
    auto *panel = new View(QRectF(0, (screen.height() - commentPanelHeight) / 2, screen.width(), commentPanelHeight));
    panel->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f4f4f4")));
    // The field is 86 high and ends at 96; the buttons run from 104 to 140, which leaves 8 above
    // them and 10 below in the panel of 150.
    m_txtComment = new TextView(QRectF(10, 10, screen.width() - 20, commentPanelHeight - 64));
    m_txtComment->setBackgroundColor(Qt::white);
    m_txtComment->setBorderWidth(0.5);
    m_txtComment->setBorderColor(AppColor::colorWithHexString(QStringLiteral("#d9d9d9")));
    m_txtComment->setCornerRadius(4);
    m_txtComment->setFont(Font::systemFont(15));
    m_txtComment->setPlaceholder(QStringLiteral("写评论..."));
    m_txtComment->setAccessibilityLabel(QStringLiteral("评论内容"));
    m_btnAtSomeOne = DialogParts::button(QRectF(10, commentPanelHeight - 46, 44, 36), QStringLiteral("@"), false);
    m_btnAtSomeOne->titleLabel()->setFont(Font::boldSystemFont(20));
    m_btnSend =
        DialogParts::button(QRectF(screen.width() - 80, commentPanelHeight - 46, 70, 36), QStringLiteral("发送"), false);
    m_btnSend->setBackgroundColor(AppColor::navBgGreenColor());
    m_btnSend->setCornerRadius(4);
    m_btnSend->setTitleColor(Qt::white);
    m_btnSend->setTitleColor(Qt::lightGray, Control::Disabled);
    m_btnSend->addTarget(this, Control::TouchUpInside, [this](Control *sender) { actionComment(sender); });
    m_btnAtSomeOne->addTarget(this, Control::TouchUpInside, [this](Control *sender) { actionAt(sender); });
    panel->addSubview(m_txtComment);
    panel->addSubview(m_btnAtSomeOne);
    panel->addSubview(m_btnSend);
    root->addSubview(panel);
    setView(root);
    setDialogView(panel);
}

void WriteCommentController::viewDidLoad()
{
    MaskController::viewDidLoad();
    if (m_disableAtSomeOne)
        m_btnAtSomeOne->setHidden(true);
    TextView::Delegate textDelegate;
    textDelegate.didChange = [this](TextView *) { textViewDidChange(); };
    m_txtComment->setDelegate(this, textDelegate);
    NotificationCenter *center = NotificationCenter::defaultCenter();
    // The view loads afresh after each closing, so this runs again on the same object; without the
    // removal, one keyboard notice would be handled several times.
    center->removeObserver(this);
    center->observe(this, Keyboard::willShowNotification, [this](const Notification &notice) { keyboardWillShow(notice); });
    center->observe(this, Keyboard::willHideNotification, [this](const Notification &) { keyboardWillHide(); });
}

void WriteCommentController::viewWillAppear(bool animated)
{
    MaskController::viewWillAppear(animated);
    ViewResignResponder::hideKeyBoard(view());
}

void WriteCommentController::viewDidAppear(bool animated)
{
    MaskController::viewDidAppear(animated);
    if (m_txtComment)
        m_txtComment->becomeFirstResponder();
}

void WriteCommentController::textViewDidChange()
{
    const QString text = m_txtComment->text();
    const qint64 maximum = maxContentLength();
    // Compared without sign, as the limit always was: a negative one never cuts.
    if (quint64(text.size()) < quint64(maximum))
        return;
    VXProgressHUD::showErrorNowWithStatus(QStringLiteral("最大输入字符为%1个").arg(maximum));
    // One below the limit, so the cut text passes the size check should the field report this
    // change too: at a maximum of 100, a text of 100 is cut to 99.
    qsizetype keep = qsizetype(maximum - 1);
    // Never half a character that takes two code units.
    if (keep > 0 && keep < text.size() && text.at(keep - 1).isHighSurrogate() && text.at(keep).isLowSurrogate())
        --keep;
    const QString cut = text.left(keep);
    m_txtComment->setText(cut);
    // A cut text of 99 gives a start of 89 and a range of 10; one shorter than 10 starts at 0 and
    // is taken whole.
    const qsizetype start = std::max<qsizetype>(0, cut.size() - visibleTail);
    m_txtComment->scrollRangeToVisible(TextRange{start, cut.size() - start});
}

void WriteCommentController::keyboardWillShow(const Notification &notice)
{
    View *panel = dialogView();
    View *root = viewIfLoaded();
    if (!panel || !root)
        return;
    const QRectF keyboard = notice.userInfo.value(Keyboard::frameEndKey).toRectF();
    // The keyboard's frame is not in the view's coordinates, so the view's bottom is converted out
    // for the comparison, and the keyboard's top is converted in for the move.
    const double viewBottom = root->convertRectTo(root->bounds(), nullptr).bottom();
    // A keyboard that starts at or below the view's bottom covers nothing: with the bottom at 800,
    // a top of 800 returns and 500 goes on.
    if (!(float(keyboard.top()) < float(viewBottom)))
        return;
    const double top = root->convertPointFrom(QPointF(0, keyboard.top()), nullptr).y();
    const double duration = notice.userInfo.value(Keyboard::animationDurationKey).toDouble();
    const Animator::Curve curve = Animator::curveFromNumber(notice.userInfo.value(Keyboard::animationCurveKey).toInt());
    Animator::animate(duration, [panel, top] { ViewMetrics::setBottom(panel, top); }, {}, curve);
}

void WriteCommentController::keyboardWillHide()
{
    // Returns the panel to the middle of the screen, where loadView() first placed it.
    if (View *panel = dialogView())
        ViewMetrics::setCenterY(panel, Device::screenBounds().center().y());
}
