/*
 * Composes a question from text, pictures and invited users, and passes the result to a delegate
 * that does the sending. The text and the pictures live in an embedded text controller, while the
 * invited users are kept here in m_staffs and mirrored into its user strip. Pictures, users and
 * sending each end by asking that controller to adjust its layout. Much of the work finishes in
 * later callbacks, so these hold the screen weakly and check it first. When the server refuses
 * certain words, maskRefusedWords finds the open compose screen and stars them out.
 */
#include "qa/screens/NewQAController.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/ControllerView.h"
#include "platform/controllers/ImagePicker.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Toolbar.h"
#include "player/screens/NewQAControllerDelegate.h"
#include "qa/screens/EditSelectUserController.h"
#include "qa/screens/NewQASelectedUsersController.h"
#include "qa/screens/NewQATextController.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/NavigationControllerTvk.h"
#include "toolkit/dialog/AvatarChooseView.h"
#include "toolkit/foundation/StringUtil.h"
#include "toolkit/picker/NewBlogPictureController.h"
#include "toolkit/picker/XPAssetsPickerController.h"

// The text controller is made here, with the screen as its parent, so that loadView can configure
// it before asking for its view.
NewQAController::NewQAController(QObject *parent)
    : ViewController(parent)
    , m_qaTextController(new NewQATextController(this))
{
}

NewQAController::~NewQAController()
{
    // Covers a screen destroyed while it is still showing, when viewWillDisappear has not removed
    // the keyboard observers.
    NotificationCenter::defaultCenter()->removeObserver(this);
}

NewQAController *NewQAController::loadFromSB()
{
    auto *screen = new NewQAController;
    screen->setTitle(QStringLiteral("发布问题"));
    return screen;
}

NewBlogPictureController *NewQAController::blogPictureController() const
{
    return m_qaTextController->blogPictureController();
}

NewQASelectedUsersController *NewQAController::selectUserController() const
{
    return m_qaTextController->selectUserController();
}

void NewQAController::loadView()
{
    auto *root = new ControllerView(QRectF(0, 0, 375, 603));
    root->setBackgroundColor(Qt::white);

    // The text part is set up before its view loads, as the embedding would.
    if (maxContentLength <= 0)
        maxContentLength = 1024;
    m_qaTextController->maxContentLength = maxContentLength;
    // An empty placeholder is not passed on, so the text controller keeps its own.
    if (!textFieldPlaceHolderString.isEmpty())
        m_qaTextController->placeHolderString = textFieldPlaceHolderString;
    m_qaTextController->isAddNewQuestion = !m_hideSelectStaffItem;
    m_qaTextController->setQaController(this);
    View *text = m_qaTextController->view();
    // The text fills what the bar leaves of the 603 points, and the bar's frame below starts
    // exactly where the text ends.
    text->setFrame(QRectF(0, 0, 375, 603 - toolBarHeight));
    addChildViewController(m_qaTextController);
    root->addSubview(text);

    m_toolBarView = new View(QRectF(0, 603 - toolBarHeight, 375, toolBarHeight));
    m_toolBar = new Toolbar(QRectF(0, 0, 375, toolBarHeight));
    m_toolBar->setBarTintColor(AppColor::colorWithHexString(QStringLiteral("#f4f4f4")));
    auto *invite = new BarButtonItem(Image::named(QStringLiteral("qa_invite")), BarButtonItem::Style::Plain, this,
                                     [this](BarButtonItem *) { actionSelectUser(); });
    invite->setTitle(QStringLiteral("邀请回答"));
    auto *picture = new BarButtonItem(Image::named(QStringLiteral("qa_picture")), BarButtonItem::Style::Plain, this,
                                      [this](BarButtonItem *) { actionSelectPhoto(); });
    picture->setTitle(QStringLiteral("图片"));
    // The order matters: viewDidLoad hides the invitation by removing the first item.
    m_toolBar->setItems({invite, picture});
    m_toolBarView->addSubview(m_toolBar);
    root->addSubview(m_toolBarView);
    setView(root);
}

void NewQAController::viewDidLoad()
{
    ViewController::viewDidLoad();
    navigationItem()->setRightBarButtonItem(new BarButtonItem(QStringLiteral("确定"), BarButtonItem::Style::Plain, this,
                                                              [this](BarButtonItem *) { actionSend(); }));
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    // Works on the bar that loadView built, so m_hideSelectStaffItem has to be set before the view
    // loads.
    if (m_hideSelectStaffItem && m_toolBar) {
        QList<BarButtonItem *> items = m_toolBar->items();
        if (!items.isEmpty())
            items.removeFirst();
        m_toolBar->setItems(items);
    }
    if (m_toolBarView)
        m_toolBarView->setHidden(m_hideToolBar);
}

void NewQAController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    NotificationCenter *center = NotificationCenter::defaultCenter();
    // Clearing first keeps one observer per notification even if the screen appears twice without
    // disappearing in between; otherwise the bar would be animated twice.
    center->removeObserver(this);
    center->observe(this, Keyboard::willShowNotification, [this](const Notification &notice) { keyboardChanged(notice); });
    center->observe(this, Keyboard::willHideNotification, [this](const Notification &notice) { keyboardChanged(notice); });
}

void NewQAController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    NotificationCenter::defaultCenter()->removeObserver(this);
}

void NewQAController::keyboardChanged(const Notification &notice)
{
    View *root = viewIfLoaded();
    if (!root || !m_toolBarView)
        return;
    const QRectF keyboard = notice.userInfo.value(Keyboard::frameEndKey).toRectF();
    const double barHeight = m_toolBarView->frame().height();
    // The bar is placed in root's coordinates, so the keyboard's corner is converted to them
    // before the two are compared.
    const double keyboardTop = root->convertPointFrom(keyboard.topLeft(), nullptr).y();
    // The smaller value keeps the bar on the screen when the keyboard leaves. With a root 603 high
    // and a bar of 40, a keyboard top at 350 puts the bar at 310, while one at 667 gives 563
    // instead of 627.
    const double top = std::min(keyboardTop - barHeight, root->bounds().height() - barHeight);
    const double duration = notice.userInfo.value(Keyboard::animationDurationKey).toDouble();
    const Animator::Curve curve = Animator::curveFromNumber(notice.userInfo.value(Keyboard::animationCurveKey).toInt());
    // The animation block may outlive the view, so it holds the bar weakly.
    QPointer<View> bar = m_toolBarView;
    Animator::animate(
        duration,
        [bar, top] {
            if (bar)
                bar->setFrame(QRectF(bar->frame().x(), top, bar->frame().width(), bar->frame().height()));
        },
        {}, curve);
}

void NewQAController::actionSend()
{
    TextView *textView = m_qaTextController->txBlogText();
    const QString text = textView->text();
    // A minimum of 0 means unset and becomes 6.
    const qint64 minimum = minContnetLength == 0 ? 6 : minContnetLength;
    // Surrounding blanks do not count towards the minimum, so "  abc  " has length 3 and is
    // refused at 6. The text that goes out keeps its blanks.
    if (StringUtil::trim(text).size() < minimum) {
        VXProgressHUD::showErrorNowWithStatus(m_lengthLimitedTips.isEmpty() ? QStringLiteral("请输入内容")
                                                                             : m_lengthLimitedTips);
        return;
    }
    // The limit is kept while typing and pasting, but text can also arrive whole (a screen
    // reader's insert, a program setting it): what goes out is checked as it goes.
    if (m_qaTextController->maxContentLength > 0 && text.size() > m_qaTextController->maxContentLength) {
        m_qaTextController->showLimitMessage();
        return;
    }
    const QList<Image> pictures = blogPictureController()->arrayOfPictures();
    // Exactly maxPictures may be sent; one more stops here, before the delegate hears of it.
    if (pictures.size() > maxPictures) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("最多只能上传9张图片"));
        return;
    }
    QList<qint64> receivers;
    // Only the account ids go to the delegate. Null entries are skipped, and no invited users
    // gives an empty list.
    for (const StaffModel::Ptr &staff : std::as_const(m_staffs)) {
        if (staff)
            receivers.append(staff->account_id);
    }
    // The delegate may close the screen before it returns.
    QPointer<NewQAController> self(this);
    if (NewQAControllerDelegate *target = delegate())
        target->newQAController(this, text, false, pictures, receivers);
    if (self)
        m_qaTextController->adjustLayout();
}

void NewQAController::actionSelectPhoto()
{
    // Turns away at the limit itself, unlike actionSend, because another picture would go past it.
    if (blogPictureController()->arrayOfPictures().size() >= maxPictures) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("最多只能选择9张图片"));
        return;
    }
    // Ends editing before the sheet comes up, so the keyboard is asked to leave first.
    if (TextView *text = m_qaTextController->txBlogText())
        text->resignFirstResponder();
    AvatarChooseView *sheet = AvatarChooseView::showInView(view());
    sheet->setDelegate(this);
}

void NewQAController::avatarTakePicture(AvatarChooseView *)
{
    // On a device without a camera the choice does nothing.
    if (!ImagePicker::isSourceTypeAvailable(ImagePicker::SourceType::Camera))
        return;
    auto *picker = new ImagePicker;
    picker->setSourceType(ImagePicker::SourceType::Camera);
    picker->setAllowsEditing(true);
    ImagePicker::Delegate pickerDelegate;
    QPointer<NewQAController> self(this);
    pickerDelegate.didFinishPickingMediaWithInfo = [self](ImagePicker *, const ImagePicker::MediaInfo &info) {
        if (!self)
            return;
        // The edited picture wins; when the picker supplies none, the original is used.
        const Image photo = info.editedImage.toImage().isNull() ? info.originalImage : info.editedImage;
        // The steps run in turn: the picker closes, the photo is added, then the layout is
        // adjusted to it. The screen can go away between them, so each block checks again.
        self->dismissViewControllerAnimated(true, [self, photo] {
            if (self)
                self->blogPictureController()->addImage(photo, [self] {
                    if (self)
                        self->m_qaTextController->adjustLayout();
                });
        });
    };
    pickerDelegate.didCancel = [self](ImagePicker *) {
        if (self)
            self->dismissViewControllerAnimated(true);
    };
    picker->setDelegate(this, pickerDelegate);
    presentViewController(picker, true);
}

void NewQAController::avatarChooseAlbum(AvatarChooseView *)
{
    const qint64 held = blogPictureController()->arrayOfPictures().size();
    auto *picker = new XPAssetsPickerController;
    // Offers what is left of the limit: with nine allowed and four held, five can be picked. The
    // floor of 0 keeps the number from going negative.
    picker->setMaximumNumberOfSelection(std::max<qint64>(0, maxPictures - held));
    picker->setAssetsFilter(XPAssetsFilter::AllAssets);
    XPAssetsPickerController::Delegate pickerDelegate;
    QPointer<NewQAController> self(this);
    pickerDelegate.didFinishPickingAssets = [self](XPAssetsPickerController *, const QList<XPAssetPtr> &assets) {
        if (!self)
            return;
        // The layout waits for the loading to report back, since the picture area has its new
        // content only then.
        self->blogPictureController()->loadAssets(assets, [self] {
            if (self)
                self->m_qaTextController->adjustLayout();
        });
    };
    picker->setPickerDelegate(this, pickerDelegate);
    presentViewController(picker, true);
}

void NewQAController::actionSelectUser()
{
    EditSelectUserController *chooser = EditSelectUserController::loadFromSB();
    chooser->setDelegate(this);
    // The chooser starts from the present selection, so reopening it does not lose earlier
    // invitations.
    chooser->setStaffs(m_staffs);
    presentViewController(embedInNavi(chooser), true);
}

void NewQAController::editSelectUserController(EditSelectUserController *, const QList<StaffModel::Ptr> &staffs)
{
    // The chosen list replaces the old one rather than adding to it, so users dropped in the
    // chooser are dropped here too. An empty list clears the invitations.
    m_staffs = staffs;
    dismissViewControllerAnimated(true);
    QPointer<NewQAController> self(this);
    selectUserController()->updateViewWithSelectStaffs(m_staffs, [self](bool) {
        if (self)
            self->m_qaTextController->adjustLayout();
    });
}

void NewQAController::editSelectUserControllerDidCancel(EditSelectUserController *)
{
    // m_staffs is left as it was, so cancelling keeps the earlier selection.
    dismissViewControllerAnimated(true);
}

// Each match becomes as many stars as the word has characters, whatever its case: "Bad day" with
// "bad" gives "*** day". The length therefore stays the same, and masking cannot push a text over
// the limit. The words are applied in turn to the result so far.
QString NewQAController::maskedText(QString text, const QStringList &keywords)
{
    for (const QString &keyword : keywords) {
        // An empty word would match between every two characters. The words are matched
        // literally: they come from the server and are never read as a pattern.
        if (!keyword.isEmpty())
            text.replace(keyword, QString(keyword.size(), QLatin1Char('*')), Qt::CaseInsensitive);
    }
    return text;
}

// Acts on the top screen of the stack and does nothing if that is not a compose screen, for
// example when the user has already moved on.
void NewQAController::maskRefusedWords(NavigationController *stack, const std::shared_ptr<CommonErrorResInfo> &error)
{
    if (!stack || !error || error->data.isEmpty())
        return;
    auto *compose = qobject_cast<NewQAController *>(stack->topViewController());
    if (!compose)
        return;
    QStringList words;
    for (const QVariant &word : error->data)
        words.append(word.toString());
    compose->clearContentWithKeywordArray(words);
}

void NewQAController::clearContentWithKeywordArray(const QStringList &keywords)
{
    TextView *textView = m_qaTextController->txBlogText();
    textView->setText(maskedText(textView->text(), keywords));
}

void NewQAController::actionAutoBack(QObject *sender)
{
    TextView *textView = m_qaTextController->txBlogText();
    // Typed blanks count as content here, although actionSend ignores them towards its minimum.
    // Pictures or invited users alone are enough to ask before leaving.
    const bool entered = !textView->text().isEmpty() || !blogPictureController()->arrayOfPictures().isEmpty()
                         || !m_staffs.isEmpty();
    if (!entered) {
        textView->resignFirstResponder();
        ViewControllerAutoBackBarItem::goBack(this, sender);
        return;
    }
    QPointer<NewQAController> self(this);
    // The alert waits for the user, and the screen or the sender may be gone by the time it is
    // answered, so both are held weakly.
    QPointer<QObject> from(sender);
    AlertViewBlock::alertViewWithTitle(
        QString(), QStringLiteral("放弃编辑的内容？"), QStringLiteral("取消"), {QStringLiteral("放弃")},
        [self, from](int) {
            if (!self)
                return;
            TextView *text = self->m_qaTextController->txBlogText();
            text->resignFirstResponder();
            // Nothing is discarded until the alert's block runs; the text is emptied just before
            // the screen goes back.
            text->setText(QString());
            ViewControllerAutoBackBarItem::goBack(self, from);
        },
        {});
}
