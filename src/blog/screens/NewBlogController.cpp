#include "blog/screens/NewBlogController.h"

#include "blog/data/AddressBookManager.h"
#include "blog/screens/ChooseToAtController.h"
#include "blog/screens/NewBlogDelegate.h"
#include "blog/screens/NewBlogTextController.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/ControllerView.h"
#include "platform/controllers/ImagePicker.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/controller/NavigationControllerTvk.h"
#include "toolkit/dialog/ConfirmController.h"
#include "toolkit/foundation/StringContent.h"
#include "toolkit/photo/PhotoBrowserController.h"
#include "toolkit/picker/XPAssetsPickerController.h"
#include "toolkit/view/ComposerToolBar.h"

NewBlogController::NewBlogController(QObject *parent)
    : ViewController(parent)
    , m_blogTextController(new NewBlogTextController(this))
{
    m_blogTextController->setBlogcontroller(this);
}

NewBlogController::~NewBlogController() = default;

NewBlogPictureController *NewBlogController::blogPictureController() const
{
    return m_blogTextController->blogPictureController();
}

void NewBlogController::loadView()
{
    auto *root = new ControllerView(QRectF(0, 0, 375, 603));
    root->setBackgroundColor(Qt::white);
    View *text = m_blogTextController->view();
    text->setFrame(QRectF(0, 0, 375, 603 - toolBarHeight));
    addChildViewController(m_blogTextController);
    root->addSubview(text);
    m_toolBar = ComposerToolBar::make(QRectF(0, 603 - toolBarHeight, 375, toolBarHeight), this, {
        {QStringLiteral("拍照"), QStringLiteral("newblog_camera"), [this] { actionTakephotos(); }},
        {QStringLiteral("相册"), QStringLiteral("newblog_album"), [this] { actionPhotoAlbum(); }},
        {QStringLiteral("@"), QStringLiteral("newblog_at"), [this] { actionAtSomeone(); }},
    });
    root->addSubview(m_toolBar);
    setView(root);
}

void NewBlogController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setTitle(QStringLiteral("发微博"));
    blogPictureController()->setDelegate(this);
    auto *leave = new BarButtonItem(QStringLiteral("取消"), BarButtonItem::Style::Plain, this,
                                    [this](BarButtonItem *) { actionCancel(); });
    NavigationBar::markAsBack(leave);
    navigationItem()->setLeftBarButtonItem(leave);
    navigationItem()->setRightBarButtonItem(new BarButtonItem(QStringLiteral("发送"), BarButtonItem::Style::Done, this,
                                                              [this](BarButtonItem *) { actionSend(); }));
}

void NewBlogController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    NotificationCenter *center = NotificationCenter::defaultCenter();
    center->removeObserver(this);
    center->observe(this, Keyboard::willShowNotification, [this](const Notification &notice) { keyboardChanged(notice); });
    center->observe(this, Keyboard::willHideNotification, [this](const Notification &notice) { keyboardChanged(notice); });
}

void NewBlogController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    NotificationCenter::defaultCenter()->removeObserver(this);
}

void NewBlogController::keyboardChanged(const Notification &notice)
{
    View *root = viewIfLoaded();
    if (!root || !m_toolBar)
        return;
    const QRectF keyboard = notice.userInfo.value(Keyboard::frameEndKey).toRectF();
    const double keyboardTop = root->convertPointFrom(keyboard.topLeft(), nullptr).y();
    const double lowest = root->bounds().height() - toolBarHeight;
    const double top = std::min(keyboardTop - toolBarHeight, lowest);
    const double duration = notice.userInfo.value(Keyboard::animationDurationKey).toDouble();
    const Animator::Curve curve = Animator::curveFromNumber(notice.userInfo.value(Keyboard::animationCurveKey).toInt());
    QPointer<View> bar = m_toolBar;
    QPointer<View> text = m_blogTextController->viewIfLoaded();
    Animator::animate(
        duration,
        [bar, text, top] {
            if (bar)
                bar->setFrame(QRectF(0, top, bar->frame().width(), bar->frame().height()));
            if (text)
                text->setFrame(QRectF(0, 0, text->frame().width(), top));
        },
        {}, curve);
}

void NewBlogController::actionSend()
{
    const QString text = m_blogTextController->txBlogText()->text();
    m_blogTextController->adjustLayout();
    const auto pictures = blogPictureController()->arrayOfPictures();
    if (text.size() > maxLength) {
        auto *dialog = new ConfirmController;
        dialog->lblMessage()->setText(QStringLiteral("微博内容不能超过140字"));
        dialog->maskOnViewController(navigationController() ? static_cast<ViewController *>(navigationController()) : this);
        return;
    }
    if (StringContent::isEmpty(text) && pictures.isEmpty()) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("请输入内容或插入图片"));
        return;
    }
    if (pictures.size() > maxPictures) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("最多只能上传9张图片"));
        return;
    }
    QVariantList receivers;
    for (const Receiver::Ptr &receiver : m_blogTextController->receivers)
        receivers.append(QVariant::fromValue(ModelPtr(receiver)));
    QVariantList images;
    for (const Image &picture : pictures)
        images.append(picture.toImage());
    const QVariantMap handOver{{NewBlogDelegate::BlogContent, text},
                               {NewBlogDelegate::BlogReceivers, receivers},
                               {NewBlogDelegate::BlogImages, images}};
    if (NewBlogDelegate *target = delegate()) {
        if (BarButtonItem *send = navigationItem()->rightBarButtonItem())
            send->setEnabled(false);
        target->sendNewBlog(handOver);
    }
}

void NewBlogController::actionCancel()
{
    if (NewBlogDelegate *target = delegate())
        target->cancelBlog();
}

bool NewBlogController::escapePressed()
{
    // Escape is pressed by accident far more often than "取消" is tapped: what was written is
    // asked about first, as the question composer asks on its way back.
    const bool entered = !m_blogTextController->txBlogText()->text().isEmpty()
                         || !blogPictureController()->arrayOfPictures().isEmpty();
    if (!entered)
        return false;
    QPointer<NewBlogController> self(this);
    AlertViewBlock::alertViewWithTitle(
        QString(), QStringLiteral("放弃编辑的内容？"), QStringLiteral("取消"), {QStringLiteral("放弃")},
        [self](int) {
            if (self)
                self->actionCancel();
        },
        {});
    return true;
}

void NewBlogController::resetSendButton()
{
    if (BarButtonItem *send = navigationItem()->rightBarButtonItem())
        send->setEnabled(true);
}

void NewBlogController::clearContentWithKeywordArray(const QStringList &keywords)
{
    if (keywords.isEmpty())
        return;
    TextView *textView = m_blogTextController->txBlogText();
    QString text = textView->text();
    for (const QString &keyword : keywords) {
        // An empty word would match between every two characters.
        if (!keyword.isEmpty())
            text.replace(keyword, QString(keyword.size(), QLatin1Char('*')), Qt::CaseInsensitive);
    }
    textView->setText(text);
    textView->becomeFirstResponder();
}

void NewBlogController::actionTakephotos()
{
    if (blogPictureController()->arrayOfPictures().size() >= maxPictures) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("最多只能上传9张图片"));
        return;
    }
    if (!ImagePicker::isSourceTypeAvailable(ImagePicker::SourceType::Camera))
        return;
    auto *picker = new ImagePicker;
    picker->setSourceType(ImagePicker::SourceType::Camera);
    picker->setAllowsEditing(true);
    ImagePicker::Delegate pickerDelegate;
    QPointer<NewBlogController> self(this);
    pickerDelegate.didFinishPickingMediaWithInfo = [self](ImagePicker *, const ImagePicker::MediaInfo &info) {
        if (!self)
            return;
        const Image photo = info.editedImage.toImage().isNull() ? info.originalImage : info.editedImage;
        self->dismissViewControllerAnimated(true, [self, photo] {
            if (self)
                self->blogPictureController()->addImage(photo, [self] {
                    if (self)
                        self->m_blogTextController->adjustLayout();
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

void NewBlogController::actionPhotoAlbum()
{
    const qint64 held = blogPictureController()->arrayOfPictures().size();
    auto *picker = new XPAssetsPickerController;
    picker->setMaximumNumberOfSelection(std::max<qint64>(0, maxPictures - held));
    picker->setAssetsFilter(XPAssetsFilter::AllAssets);
    XPAssetsPickerController::Delegate pickerDelegate;
    QPointer<NewBlogController> self(this);
    pickerDelegate.didFinishPickingAssets = [self](XPAssetsPickerController *, const QList<XPAssetPtr> &assets) {
        if (!self)
            return;
        self->blogPictureController()->loadAssets(assets, [self] {
            if (self)
                self->m_blogTextController->adjustLayout();
        });
    };
    picker->setPickerDelegate(this, pickerDelegate);
    presentViewController(picker, true);
}

void NewBlogController::actionAtSomeone()
{
    auto *picker = new ChooseToAtController;
    picker->setDelegate(this);
    presentViewController(embedInNavi(picker), true);
}

void NewBlogController::chooseToAtController(ViewController *, const ModelPtr &person)
{
    if (const auto staff = std::dynamic_pointer_cast<StaffModel>(person)) {
        AddressBookManager::defaultManager()->addNewlyStaffs(staff);
        m_blogTextController->atSomeOne(staff);
    }
    dismissViewControllerAnimated(true);
}

void NewBlogController::chooseToAtControllerDidCancel(ViewController *)
{
    dismissViewControllerAnimated(true);
}

void NewBlogController::newBlogPictureController(NewBlogPictureController *, qint64 index, const QList<Image> &pictures)
{
    if (!navigationController())
        return;
    QVariantList inputs;
    for (const Image &picture : pictures)
        inputs.append(picture.toImage());
    auto *browser = PhotoBrowserController::browserWithPhotos(inputs);
    browser->setCurrentPhotoIndex(int(index));
    navigationController()->pushViewController(browser, true);
}

View *NewBlogController::toolBar() const
{
    return m_toolBar;
}
