/*
 * Builds the page for a courseware that failed to load and sends its taps to a delegate.
 * viewDidLoad reads the out-of-space flag once, to pick the message and to hide the settings
 * button, so a later change of the flag does not reach the page. The frames are all computed in
 * viewDidLayoutSubviews, which viewDidLoad also calls itself. Refresh and a tap on the page do
 * nothing without a delegate, while settings answers with an alert of its own.
 */
#include "player/screens/EBDownloadErrorController.h"

#include "course/data/download/DownloadSpaceWatch.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/View.h"
#include "toolkit/alert/AlertViewTovak.h"

EBDownloadErrorController::EBDownloadErrorController(QObject *parent)
    : ViewController(parent)
{
}

EBDownloadErrorController::~EBDownloadErrorController() = default;

void EBDownloadErrorController::viewDidLoad()
{
    ViewController::viewDidLoad();
    View *root = view();
    root->setBackgroundColor(QColor(0x22, 0x22, 0x22));
    auto *picture = new ImageView(Image::named(QStringLiteral("eb_download_error")));
    // No field keeps the picture; viewDidLayoutSubviews finds it again by this tag.
    picture->setTag(1);
    auto *text = new Label;
    text->setTag(2);
    text->setText(m_outOfSpace ? DownloadSpaceWatch::outOfSpaceText() : QStringLiteral("课件加载失败"));
    text->setNumberOfLines(0);
    m_message = text;
    text->setTextColor(QColor(0xcc, 0xcc, 0xcc));
    text->setTextAlignment(Qt::AlignCenter);
    m_refresh = new Button;
    m_refresh->setTitle(QStringLiteral("刷新"));
    m_refresh->setTitleColor(Qt::white);
    m_refresh->setBackgroundColor(QColor(0x28, 0x9b, 0x62));
    m_refresh->setCornerRadius(4);
    m_setting = new Button;
    m_setting->setTitle(QStringLiteral("设置"));
    m_setting->setTitleColor(Qt::white);
    m_setting->setBorderColor(QColor(0x99, 0x99, 0x99));
    m_setting->setBorderWidth(1);
    m_setting->setCornerRadius(4);
    root->addSubview(picture);
    root->addSubview(text);
    root->addSubview(m_refresh);
    root->addSubview(m_setting);
    // Has to be settled before the layout call below, which centres the refresh button when this
    // one is hidden.
    m_setting->setHidden(m_outOfSpace);
    m_refresh->addTarget(this, Control::TouchUpInside, [this](Control *sender) { onRefresh(sender); });
    m_setting->addTarget(this, Control::TouchUpInside, [this](Control *sender) { onSetting(sender); });
    root->addGestureRecognizer(new TapGestureRecognizer(this, [this](GestureRecognizer *) {
        if (EBDownloadErrorControllerDelegate *host = m_delegate.get())
            host->singleTapInEBDownloadErrorController(this);
    }));
    viewDidLayoutSubviews();
}

void EBDownloadErrorController::viewDidLayoutSubviews()
{
    // viewIfLoaded keeps a layout pass from loading the view. A null m_refresh means viewDidLoad
    // has not built the controls yet.
    View *root = viewIfLoaded();
    if (!root || !m_refresh)
        return;
    const QRectF b = root->bounds();
    // Starts the block 110 above the middle but at least 20 from the top: a height of 600 gives
    // 190, a height of 200 would give -10 and is raised to 20.
    const double top = std::max(20.0, b.height() / 2 - 110);
    if (View *picture = root->viewWithTag(1))
        picture->setFrame(QRectF(b.center().x() - 40, top, 80, 80));
    // The longer message of a full disk may take a second line: the buttons go below it.
    const double textWidth = b.width() - 40;
    const double textHeight = m_message ? std::max(24.0, m_message->sizeThatFits(QSizeF(textWidth, 0)).height()) : 24.0;
    if (m_message)
        m_message->setFrame(QRectF(20, top + 90, textWidth, textHeight));
    // Leaves 16 below the message, which starts at top + 90. With top 190 and one line of 24 the
    // message ends at 304 and the buttons start at 320; a message 48 high moves them to 344.
    const double buttons = top + 106 + textHeight;
    // Alone, the refresh button stands in the middle.
    m_refresh->setFrame(QRectF(m_setting->isHidden() ? b.center().x() - 50 : b.center().x() - 110, buttons, 100, 36));
    // Together the two 100-wide buttons reach from 110 left of the centre to 110 right of it, with
    // a gap of 20.
    m_setting->setFrame(QRectF(b.center().x() + 10, buttons, 100, 36));
}

void EBDownloadErrorController::onRefresh(QObject *)
{
    if (EBDownloadErrorControllerDelegate *host = m_delegate.get())
        host->refreshInEBDownloadErrorController(this);
}

void EBDownloadErrorController::onSetting(QObject *)
{
    // No settings page of the system is reachable from here.
    AlertViewTovak::alert(QStringLiteral("请打开“设置”，检查您的网络设置"));
}
