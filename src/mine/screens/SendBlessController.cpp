/*
 * A dialog for sending a birthday wish to one staff member. loadView builds the panel and its
 * controls, then viewDidLoad writes the addressee, puts a randomly drawn preset into the text view
 * and connects the editing events that slide the panel up and back. The user may draw again, edit,
 * cancel or send, and sending hands the text to the delegate. blessToStaff has to be set before
 * the view loads, because the addressee line is written only then.
 */
#include "mine/screens/SendBlessController.h"

#include "mine/data/BirthStaffModel.h"
#include "mine/screens/SendBlessControllerDelegate.h"
#include "platform/AttributedString.h"
#include "platform/controllers/ControllerView.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextView.h"
#include "toolkit/dialog/DialogParts.h"
#include "toolkit/view/ViewMetrics.h"

#include <QRandomGenerator>

namespace {

// The one random source shared by all these dialogs. It starts as an empty function, which
// getRandomBlessContent() takes as the sign to use Qt's global generator.
std::function<quint32()> &blessingDraw()
{
    static std::function<quint32()> draw;
    return draw;
}

// Kept apart because the preset list holds it twice, in sixth and fourteenth place.
const QString kSixthBlessing = QStringLiteral(
    "送你一个生日蛋糕，用快乐、平安、健康做原料，用我的关心、热心、痴心、做包装，委托幸运之神做邮递员送给你，愿你生日最快乐!");

} // namespace

SendBlessController::SendBlessController(QObject *parent)
    : MaskController(parent)
{
}

SendBlessController::~SendBlessController() = default;

const QStringList &SendBlessController::presetBlessings()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. Of the sixteen entries one text appears twice, which makes it twice as likely
    // to be drawn as another.
    static const QStringList presets{
        QStringLiteral("在这无比温馨的时刻，遥向你敬上一杯酒，连同我的衷心祝福，礼不贵，情珍贵。祝福你拥有一个甜蜜温馨、快快乐乐的生日，快乐永存在。"),
        QStringLiteral("看花的娇艳，思念着你的容颜，望流云飘逸，惦记着你的佳期，轻轻地屏住呼吸，距离太远还是无法感受到你，可祝福与你形影不离，愿生日快乐笑容美丽!"),
        QStringLiteral("只说：生日快乐，不能体现我的水平，经过我彻夜的思考，终于让我想到了一条独一无二，无与伦比，非你莫属的专用生日祝福语，那就是：某某，祝你生日快乐"),
        QStringLiteral("生日收到我信息，开心幸福数第一，看看信息变美丽，气死玫瑰无法比，青春脸庞放光辉，玛瑙光彩往后退，浓密头发落双肩，无比娇艳胜天仙。生日快乐哟!"),
        QStringLiteral("有句话一直没敢对你说，可是你生日的时候再不说就没机会了：你真的好讨厌……讨人喜欢，百看不厌!"),
        kSixthBlessing,
        QStringLiteral("做你想做的事，去你想去的地方，爱你想爱的人，追求你想追求的梦想，许下美好的愿望，拥抱美好的明天。愿你生日快乐，幸福一生!"),
        QStringLiteral("一生一世，时间和生命的精彩在轮回中相逢。这一刻，我虔诚的在佛前为你祈祷祝福：愿你的人生都像今天这般七彩斑斓，你的耳边永远充满甜蜜的喝彩，心里流淌着幸福的旖旎。"),
        QStringLiteral("虽然你不是天使，但却有着天使的美丽。虽然你不是公主，但却有着公主的气质。平凡而又不凡的你，散发着迷人的芳香。生日快乐!"),
        QStringLiteral("用时间的链串上健康的珠戴在手腕，你就会把幸福抓在手里面。用平安的诗谱写生活的歌，你就会让快乐长在心里头。祝你生日快乐!"),
        QStringLiteral("生日快乐，亲爱的，在今天我想告诉你我的心情，你的美丽改变了我对世界的审美，你的快乐改变了我的世界的认识，你的笑声改变了我疲惫的心灵。"),
        QStringLiteral("一年是诗句泼洒的画面，美丽的容颜，每一天是旋律书写的笑脸，开开心心的一天，祝你生日快乐，祝你分分秒秒都有平安幸福陪伴"),
        QStringLiteral("简单的一句话语，一个祝福，寄给一个远在他乡的你。虽然不常联系，但是不曾忘记。祝你生日快乐，更愿你天天都有个好心情!"),
        kSixthBlessing,
        QStringLiteral("点燃生日的烛光，点燃幸福的希望,品尝生日的蛋糕，品尝快乐的味道,接受生日的祝福，接受祝愿的美好，祝生日快乐，幸福围绕!"),
        QStringLiteral("点燃一只烛光，幸福万年长,点亮两只烛光，快乐无限亮,当所有的烛光都点亮，美好的明天充满无限希望，吉祥的光芒永远萦绕你身旁。祝生日快乐!"),
    };
    return presets;
}

void SendBlessController::setRandomSource(std::function<quint32()> draw)
{
    // Passing an empty function goes back to the global generator.
    blessingDraw() = std::move(draw);
}

QString SendBlessController::getRandomBlessContent() const
{
    // The fallback to the presets covers a call made while the array is empty, and keeps the
    // modulus below from being zero.
    const QStringList &presets = m_blessContentArray.isEmpty() ? presetBlessings() : m_blessContentArray;
    const quint32 drawn = blessingDraw() ? blessingDraw()() : QRandomGenerator::global()->generate();
    // The unsigned remainder is always a valid index: with sixteen presets a draw of 37 gives 5,
    // the sixth text.
    return presets.at(qsizetype(drawn % quint32(presets.size())));
}

Label *SendBlessController::lblBlessTo()
{
    // Asking for the view first makes sure loadView() has created the controls; without it the
    // pointer could be returned before there is a label. The four accessors below do the same.
    view();
    return m_lblBlessTo;
}

TextView *SendBlessController::tvBlessContent()
{
    view();
    return m_tvBlessContent;
}

Button *SendBlessController::btnRandom()
{
    view();
    return m_btnRandom;
}

Button *SendBlessController::btnSend()
{
    view();
    return m_btnSend;
}

Button *SendBlessController::btnCancel()
{
    view();
    return m_btnCancel;
}

void SendBlessController::loadView()
{
    const QRectF screen = Device::screenBounds();
    auto *root = new ControllerView(screen);
    View *panel = DialogParts::panel(QRectF((screen.width() - kDialogWidth) / 2, (screen.height() - kDialogHeight) / 2,
                                            kDialogWidth, kDialogHeight));
    m_lblBlessTo = DialogParts::label(QRectF(15, 15, kDialogWidth - 30, 24), QString(), 15, false, false);
    m_tvBlessContent = new TextView(QRectF(15, 50, kDialogWidth - 30, 150));
    m_tvBlessContent->setPlaceholder(QStringLiteral("写下您的祝福"));
    m_tvBlessContent->setBorderColor(QColor(0xdd, 0xdd, 0xdd));
    m_tvBlessContent->setBorderWidth(1);
    m_tvBlessContent->setAccessibilityLabel(QStringLiteral("祝福语"));
    m_btnRandom = DialogParts::button(QRectF(15, 210, kDialogWidth - 30, 30), QStringLiteral("换一条"), false);
    // Cancel and send share the bottom 44 points, half the width each; the thin rule added further
    // down sits just above them.
    m_btnCancel = DialogParts::button(QRectF(0, kDialogHeight - 44, kDialogWidth / 2, 44), QStringLiteral("取消"), false);
    m_btnSend = DialogParts::button(QRectF(kDialogWidth / 2, kDialogHeight - 44, kDialogWidth / 2, 44),
                                    QStringLiteral("发送"), true);
    m_btnRandom->addTarget(this, Control::TouchUpInside, [this](Control *) { actionRandomBlessContent(); });
    m_btnCancel->addTarget(this, Control::TouchUpInside, [this](Control *) { actionCancel(); });
    m_btnSend->addTarget(this, Control::TouchUpInside, [this](Control *) { actionSendBless(); });
    // The casts give the braced list a single element type, which its deduction needs.
    for (View *view : {static_cast<View *>(m_lblBlessTo), static_cast<View *>(m_tvBlessContent),
                       static_cast<View *>(m_btnRandom), static_cast<View *>(m_btnCancel),
                       static_cast<View *>(m_btnSend)})
        panel->addSubview(view);
    panel->addSubview(DialogParts::rule(QRectF(0, kDialogHeight - 44.5, kDialogWidth, 0.5)));
    root->addSubview(panel);
    setView(root);
    // Registers the panel as the dialog view, which viewDidLoad() and slideDialogTo() fetch again
    // through dialogView().
    setDialogView(panel);
}

void SendBlessController::viewDidLoad()
{
    MaskController::viewDidLoad();
    m_blessContentArray = presetBlessings();
    // Without a staff member the name is empty and the sentence is still shown, with nothing
    // coloured.
    const QString name = blessToStaff ? blessToStaff->staff_name : QString();
    AttributedString addressee(QStringLiteral("给 %1 送上一句祝福语吧~").arg(name));
    AttributedString::Attributes nameColour;
    nameColour.foregroundColor = QColor(57, 57, 57);
    // The name starts at index 2, after "给" and a space. A name of three characters is coloured
    // from index 2 to 4, so a change to the words before it must change this offset too.
    addressee.addAttributes(2, name.size(), nameColour);
    m_lblBlessTo->setAttributedText(addressee);
    m_tvBlessContent->setText(getRandomBlessContent());
    QPointer<SendBlessController> self(this);
    TextView::Delegate editing;
    editing.didBeginEditing = [self](TextView *) {
        if (self)
            self->slideDialogTo(kEditingTop);
    };
    editing.didEndEditing = [self](TextView *) {
        // Puts the panel back in the middle once editing ends. The viewIfLoaded() test comes first
        // so that a late event does not build the view just to move it.
        if (self && self->viewIfLoaded())
            self->slideDialogTo((self->view()->bounds().height() - kDialogHeight) / 2);
    };
    m_tvBlessContent->setDelegate(this, editing);
    // A touch outside the text ends editing.
    dialogView()->addGestureRecognizer(new TapGestureRecognizer(this, [self](GestureRecognizer *) {
        // Giving up the focus also ends editing, so didEndEditing then slides the panel back.
        if (self && self->m_tvBlessContent)
            self->m_tvBlessContent->resignFirstResponder();
    }));
    // loadView() centred the panel on the screen; this centres it on the view's own height, which
    // may differ.
    ViewMetrics::setCenterY(dialogView(), view()->bounds().height() / 2);
}

void SendBlessController::slideDialogTo(double top)
{
    View *panel = dialogView();
    if (!panel)
        return;
    Animator::animate(kSlideDuration, [panel, top] { ViewMetrics::setTop(panel, top); });
}

void SendBlessController::actionRandomBlessContent()
{
    // Replaces whatever is in the box, including the user's own edits. The draw does not exclude
    // the current text, so the same wish can come up again.
    m_tvBlessContent->setText(getRandomBlessContent());
}

// Without a living delegate that implements the interface nothing is sent. This method does not
// close the dialog itself.
void SendBlessController::actionSendBless()
{
    // The text goes as it stands, edited or not, also when empty.
    if (auto *delegate = dynamic_cast<SendBlessControllerDelegate *>(m_delegate.data()))
        delegate->sendBlessController(this, blessToStaff, m_tvBlessContent->text());
}

void SendBlessController::actionCancel()
{
    // Closes without telling the delegate, so the text typed so far is not sent.
    closeMaskAnimate(true);
}
