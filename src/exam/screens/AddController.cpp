/*
 * Runs the screen that composes a record from a text and pictures. The content controller holds
 * the text view and the picture grid, while this class adds the tool bar, the camera and album
 * pickers, the keyboard layout and the navigation buttons. Sending checks the number of pictures
 * and passes text and images to the delegate, which does the rest; this class makes no request
 * itself. The delegate can then call resetSendButton to allow another try, or
 * clearContentWithKeywordArray to mask rejected words in the text.
 */
#include "exam/screens/AddController.h"

#include "exam/screens/ContentAddController.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/ControllerView.h"
#include "platform/controllers/ImagePicker.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TextView.h"
#include "toolkit/photo/PhotoBrowserController.h"
#include "toolkit/picker/XPAssetsPickerController.h"
#include "toolkit/view/ComposerToolBar.h"

#include <QTimer>

namespace {

const QString scenarioTooMany = QStringLiteral("最多只能上传9张图片");

} // namespace

AddController::AddController(QObject *parent)
    : ViewController(parent)
    , m_contentAddController(new ContentAddController(this))
{
    m_contentAddController->setAddController(this);
}

AddController::~AddController()
{
    // Covers a controller destroyed without viewWillDisappear having run.
    NotificationCenter::defaultCenter()->removeObserver(this);
}

ImageAddController *AddController::imageAddController() const
{
    return m_contentAddController->imageAddController();
}

View *AddController::toolBar() const
{
    return m_toolBar;
}

void AddController::loadView()
{
    auto *root = new ControllerView(QRectF(0, 0, 375, 603));
    root->setBackgroundColor(Qt::white);
    View *content = m_contentAddController->view();
    // Content and tool bar split the 603 points of height: the content ends exactly where the bar
    // begins. layoutForKeyboard keeps that rule when it moves them.
    content->setFrame(QRectF(0, 0, 375, 603 - toolBarHeight));
    addChildViewController(m_contentAddController);
    root->addSubview(content);
    m_toolBar = ComposerToolBar::make(QRectF(0, 603 - toolBarHeight, 375, toolBarHeight), this, {
        {QStringLiteral("拍照"), QStringLiteral("newblog_camera"), [this] { actionTakephotos(); }},
        {QStringLiteral("相册"), QStringLiteral("newblog_album"), [this] { actionPhotoAlbum(); }},
    });
    root->addSubview(m_toolBar);
    setView(root);
}

void AddController::viewDidLoad()
{
    ViewController::viewDidLoad();
    imageAddController()->setDelegate(this);
    setTitle(QStringLiteral("情景记录"));
    auto *leave = new BarButtonItem(QStringLiteral("取消"), BarButtonItem::Style::Plain, this,
                                    [this](BarButtonItem *) { actionCancel(); });
    NavigationBar::markAsBack(leave);
    navigationItem()->setLeftBarButtonItem(leave);
    navigationItem()->setRightBarButtonItem(new BarButtonItem(QStringLiteral("发送"), BarButtonItem::Style::Plain, this,
                                                              [this](BarButtonItem *) { actionSend(); }));
    QPointer<AddController> self(this);
    // Loading pictures may finish after the screen has gone, hence the guarded pointer.
    const auto relayout = [self] {
        if (self)
            self->adjustLayout();
    };
    // Pictures given beforehand are added once, and assets win over a single image. Each is taken
    // out of its member before loading, so the controller does not keep it any longer than needed.
    if (!m_withAssets.isEmpty()) {
        const QList<XPAssetPtr> assets = m_withAssets;
        m_withAssets.clear();
        imageAddController()->loadAssets(assets, relayout);
    } else if (!m_withImage.toImage().isNull()) {
        const Image image = m_withImage;
        m_withImage = Image();
        imageAddController()->addImage(image, relayout);
    }
    // Also drops an image that was passed over in favour of assets.
    m_withImage = Image();
}

void AddController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    NotificationCenter *center = NotificationCenter::defaultCenter();
    // Appearing twice without a disappearance between would otherwise register the observers
    // twice, and each notice would be handled twice.
    center->removeObserver(this);
    center->observe(this, Keyboard::willShowNotification, [this](const Notification &notice) { keyboardChanged(notice); });
    center->observe(this, Keyboard::willHideNotification, [this](const Notification &notice) { keyboardChanged(notice); });
}

void AddController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    NotificationCenter::defaultCenter()->removeObserver(this);
}

void AddController::keyboardChanged(const Notification &notice)
{
    // The text view gives the keyboard up also while the page's views are being torn down:
    // the layout waits for the next turn, when views that went are gone.
    const QVariantMap info = notice.userInfo;
    // With this object as the timer's context, the call is dropped if the controller is destroyed
    // first.
    QTimer::singleShot(0, this, [this, info] { layoutForKeyboard(info); });
}

void AddController::layoutForKeyboard(const QVariantMap &info)
{
    View *root = viewIfLoaded();
    if (!root || !m_toolBar)
        return;
    const QRectF keyboard = info.value(Keyboard::frameEndKey).toRectF();
    // The bar is placed in the root view's coordinates, so the keyboard's top edge is converted to
    // them first.
    const double keyboardTop = root->convertPointFrom(keyboard.topLeft(), nullptr).y();
    const double lowest = root->bounds().height() - toolBarHeight;
    // The bar sits on the keyboard but never below its resting place. In a root 603 high, a
    // keyboard top of 350 puts the bar at 350 - toolBarHeight; a hidden keyboard at 603 or lower
    // leaves it at 603 - toolBarHeight.
    const double top = std::min(keyboardTop - toolBarHeight, lowest);
    const double duration = info.value(Keyboard::animationDurationKey).toDouble();
    const Animator::Curve curve = Animator::curveFromNumber(info.value(Keyboard::animationCurveKey).toInt());
    // Guarded, as either view may be deleted before the animation step runs.
    QPointer<View> bar = m_toolBar;
    QPointer<View> content = m_contentAddController->viewIfLoaded();
    Animator::animate(
        duration,
        [bar, content, top] {
            if (bar)
                bar->setFrame(QRectF(0, top, bar->frame().width(), bar->frame().height()));
            // The content's height is the bar's top, so the two neither overlap nor leave a gap.
            if (content)
                content->setFrame(QRectF(0, 0, content->frame().width(), top));
        },
        {}, curve);
}

void AddController::adjustLayout()
{
    m_contentAddController->adjustLayout();
}

void AddController::actionSend()
{
    const QString text = m_contentAddController->txContent()->text();
    adjustLayout();
    const QList<Image> pictures = imageAddController()->arrayOfPictures();
    // Only pictures are required; an empty text is passed on.
    if (pictures.isEmpty()) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("至少需要提交一张图片"));
        return;
    }
    // Exactly maxPictures is still accepted. The check is needed here even though the pickers
    // limit their own additions, since pictures also come in through viewDidLoad.
    if (pictures.size() > maxPictures) {
        VXProgressHUD::showErrorNowWithStatus(scenarioTooMany);
        return;
    }
    QVariantList images;
    for (const Image &picture : pictures)
        images.append(picture.toImage());
    const QVariantMap add{{AddContent, text}, {AddImages, images}};
    if (AddControllerDelegate *target = delegate()) {
        // Disabled before the delegate is called, so a second tap cannot send twice and a delegate
        // that calls resetSendButton at once has the last word. Without a delegate the button
        // stays enabled.
        if (BarButtonItem *send = navigationItem()->rightBarButtonItem())
            send->setEnabled(false);
        target->addController(this, add);
    }
}

void AddController::actionCancel()
{
    if (AddControllerDelegate *target = delegate())
        target->addControllerCancel(this);
}

void AddController::resetSendButton()
{
    if (BarButtonItem *send = navigationItem()->rightBarButtonItem())
        send->setEnabled(true);
}

// Replaces each keyword with stars, ignoring case: "ABab" with the keyword "ab" becomes "****".
// Keywords are applied in turn to the text already masked, so with "ab" then "bc", "abc" becomes
// "**c" and the second finds nothing.
QString AddController::maskedContent(const QString &text, const QVariantList &keywords)
{
    QString masked = text;
    for (const QVariant &entry : keywords) {
        // A number or other value is no word of the text; an empty word would match
        // between every two characters.
        if (entry.metaType().id() != QMetaType::QString)
            continue;
        const QString word = entry.toString();
        if (word.isEmpty())
            continue;
        qsizetype from = 0;
        while (from < masked.size()) {
            const qsizetype at = masked.indexOf(word, from, Qt::CaseInsensitive);
            if (at < 0)
                break;
            const qsizetype length = word.size();
            // One star per code point, not per QChar: an emoji stored as a surrogate pair has
            // length 2 but gives one star.
            const QString stars(masked.mid(at, length).toUcs4().size(), QLatin1Char('*'));
            masked.replace(at, length, stars);
            // Moves on by the stars written, not by the word's length, as the text may have
            // shrunk. Searching past them also ends the loop for a keyword of "*", which would
            // otherwise match its own replacement forever.
            from = at + stars.size();
        }
    }
    return masked;
}

void AddController::clearContentWithKeywordArray(const QVariantList &keywords)
{
    // With nothing to mask, neither the text nor the keyboard focus is touched.
    if (keywords.isEmpty())
        return;
    TextView *textView = m_contentAddController->txContent();
    textView->setText(maskedContent(textView->text(), keywords));
    textView->becomeFirstResponder();
}

void AddController::actionTakephotos()
{
    // Unlike the check in actionSend this refuses at the limit itself, because a photo would add
    // one more.
    if (imageAddController()->arrayOfPictures().size() >= maxPictures) {
        VXProgressHUD::showErrorNowWithStatus(scenarioTooMany);
        return;
    }
    if (!ImagePicker::isSourceTypeAvailable(ImagePicker::SourceType::Camera))
        return;
    auto *picker = new ImagePicker;
    picker->setSourceType(ImagePicker::SourceType::Camera);
    picker->setAllowsEditing(true);
    ImagePicker::Delegate pickerDelegate;
    QPointer<AddController> self(this);
    pickerDelegate.didFinishPickingMediaWithInfo = [self](ImagePicker *, const ImagePicker::MediaInfo &info) {
        if (!self)
            return;
        // The edited picture is preferred; the original stands in when there is none.
        const Image photo = info.editedImage.toImage().isNull() ? info.originalImage : info.editedImage;
        // The photo is added only once the picker has been dismissed, and the guarded pointer is
        // checked again at each later step because the controller may go in between.
        self->dismissViewControllerAnimated(true, [self, photo] {
            if (self)
                self->imageAddController()->addImage(photo, [self] {
                    if (self)
                        self->adjustLayout();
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

void AddController::actionPhotoAlbum()
{
    const qint64 held = imageAddController()->arrayOfPictures().size();
    auto *picker = new XPAssetsPickerController;
    // Only the free places are offered: with two pictures held, maxPictures - 2. The lower bound
    // keeps the number from going negative when more than the limit are held.
    picker->setMaximumNumberOfSelection(std::max<qint64>(0, maxPictures - held));
    picker->setAssetsFilter(XPAssetsFilter::AllAssets);
    XPAssetsPickerController::Delegate pickerDelegate;
    QPointer<AddController> self(this);
    pickerDelegate.didFinishPickingAssets = [self](XPAssetsPickerController *, const QList<XPAssetPtr> &assets) {
        if (!self)
            return;
        self->imageAddController()->loadAssets(assets, [self] {
            if (self)
                self->adjustLayout();
        });
    };
    picker->setPickerDelegate(this, pickerDelegate);
    presentViewController(picker, true);
}

// Opens the tapped picture in a full browser. The inputs keep the order of the pictures, so the
// index fits both lists; without a navigation controller there is nowhere to push and the tap does
// nothing.
void AddController::imageAddController(ImageAddController *, qint64 index, const QList<Image> &pictures)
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
