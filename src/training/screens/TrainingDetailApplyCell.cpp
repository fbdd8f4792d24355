/*
 * Shows the sign-up state of a class: picture, dates, head count and a button whose look follows
 * the status. The constructor builds the subviews at fixed frames for a 375-point row;
 * updateCellWithObject then fills them from the row's record, lines up the count labels from left
 * to right and hands over to setTrainingStatus for the button. A tap only runs applyBlock, so
 * signing up or cancelling is left to whoever sets it.
 */
#include "training/screens/TrainingDetailApplyCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/image/ImageViewLoading.h"
#include "training/screens/TrainingCellParts.h"

#include <QUrl>

namespace {

// The grey pair dresses every state of the button except the one that offers to sign up, which is
// green.
const QColor kApplyGreyText = QColor::fromRgbF(0.51f, 0.51f, 0.51f);
const QColor kApplyGreyBack = QColor::fromRgbF(0.95f, 0.95f, 0.95f);
const QColor kApplyGreen = QColor::fromRgbF(0.0f, 0.61f, 0.4f);
const QColor kApplyCaption = QColor(0x66, 0x66, 0x66);

} // namespace

TrainingDetailApplyCell::TrainingDetailApplyCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    using namespace TrainingCellParts;
    setFrame(QRectF(0, 0, 375, 280));
    setSelectionStyle(SelectionStyle::None);
    View *content = contentView();
    content->addSubview(whiteBackground(QRectF(0, 0, 375, 280)));
    m_ivPic = new ImageView(QRectF(0, 0, 375, 180));
    m_ivPic->setAutoresizingMask(View::FlexibleWidth);
    m_ivPic->setContentMode(View::ContentMode::ScaleAspectFill);
    m_ivPic->setClipsToBounds(true);
    content->addSubview(m_ivPic);
    // Added after the picture, so the badge lies on top of it.
    auto *aboutTo = label(QRectF(10, 10, 72, 22), 12, Qt::white);
    aboutTo->setText(QStringLiteral("即将开课"));
    aboutTo->setTextAlignment(Qt::AlignCenter);
    aboutTo->setBackgroundColor(QColor(0xf5, 0xa6, 0x23));
    aboutTo->setCornerRadius(4);
    m_vIsAboutTo = aboutTo;
    content->addSubview(m_vIsAboutTo);
    auto *beginCaption = label(QRectF(10, 192, 75, 20), 14, kApplyCaption);
    beginCaption->setText(QStringLiteral("报名开始："));
    content->addSubview(beginCaption);
    m_lblBeginTime = label(QRectF(85, 192, 170, 20), 14, kApplyCaption);
    content->addSubview(m_lblBeginTime);
    auto *endCaption = label(QRectF(10, 216, 75, 20), 14, kApplyCaption);
    endCaption->setText(QStringLiteral("报名截止："));
    content->addSubview(endCaption);
    m_lblEndTime = label(QRectF(85, 216, 170, 20), 14, kApplyCaption);
    content->addSubview(m_lblEndTime);
    auto *countCaption = label(QRectF(10, 244, 62, 20), 14, kApplyCaption);
    countCaption->setText(QStringLiteral("已报名："));
    content->addSubview(countCaption);
    m_lblApplyCount = label(QRectF(72, 244, 30, 20), 16, kApplyGreen);
    content->addSubview(m_lblApplyCount);
    m_lblStudentCount = label(QRectF(103, 244, 40, 20), 14, kApplyCaption);
    content->addSubview(m_lblStudentCount);
    m_lblFullTips = label(QRectF(150, 244, 70, 20), 12, QColor(0xd8, 0x26, 0x1c));
    m_lblFullTips->setText(QStringLiteral("名额已满"));
    content->addSubview(m_lblFullTips);
    m_btnApply = new Button(QRectF(265, 226, 100, 36));
    // The left margin gives way when the row widens, so the button keeps its 10 points from the
    // right edge (375 - 265 - 100).
    m_btnApply->setAutoresizingMask(View::FlexibleLeftMargin);
    m_btnApply->setCornerRadius(4);
    m_btnApply->titleLabel()->setFont(Font::systemFont(15));
    m_btnApply->addTarget(this, Control::TouchUpInside, [this](Control *) {
        // The block is read at the time of the tap, so it can be set or replaced after
        // construction; with none set a tap does nothing.
        if (applyBlock)
            applyBlock();
    });
    content->addSubview(m_btnApply);
    // Comes last, when all subviews have been added at their built frames.
    storeSubViewFrame();
}

TrainingDetailApplyCell::~TrainingDetailApplyCell() = default;

void TrainingDetailApplyCell::updateCellWithObject(KWCellObject *object)
{
    const TrainingDetailModel::Ptr model = TrainingCellParts::detailOf(object);
    // An object that carries no record leaves the row showing what it had.
    if (!model)
        return;
    ImageViewLoading::setImageWithURL(m_ivPic, QUrl(model->training_img_url), QStringLiteral("courses_pictures"));
    m_vIsAboutTo->setHidden(!model->is_about_to);
    m_lblBeginTime->setText(TrainingCellParts::minuteText(model->begin_apply_time));
    m_lblEndTime->setText(TrainingCellParts::minuteText(model->end_apply_time));
    m_lblApplyCount->setText(QString::number(model->apply_count));
    // The width has to be fitted before the frame's right edge is used below to place the total.
    TrainingCellParts::fitWidth(m_lblApplyCount);
    // No places given means no total and no full notice. Without this branch the row would read
    // "/0", and with nobody signed up 0 == 0 would count as full.
    if (model->student_count == 0) {
        m_lblStudentCount->setHidden(true);
        m_lblFullTips->setHidden(true);
        QRectF count = m_lblApplyCount->frame();
        // Standing alone, the count moves 2 points down from its present top, from 244 to 246 when
        // it is at its built frame.
        count.moveTop(count.top() + 2);
        m_lblApplyCount->setFrame(count);
    } else {
        m_lblStudentCount->setHidden(false);
        m_lblStudentCount->setText(QStringLiteral("/%1").arg(model->student_count));
        TrainingCellParts::fitWidth(m_lblStudentCount);
        QRectF total = m_lblStudentCount->frame();
        // The total follows the count by 1 point and the notice follows the total by 5. If the
        // count fits in 18 points it ends at 72 + 18 = 90, so the total starts at 91; a total 30
        // wide ends at 121 and the notice starts at 126.
        total.moveLeft(m_lblApplyCount->frame().right() + 1);
        m_lblStudentCount->setFrame(total);
        const bool full = model->apply_count == model->student_count;
        m_lblFullTips->setHidden(!full);
        if (full) {
            QRectF tips = m_lblFullTips->frame();
            tips.moveLeft(total.right() + 5);
            m_lblFullTips->setFrame(tips);
        }
    }
    setTrainingStatus(*model);
}

// Picks title, colour and enabled state first and applies them together at the end, so a status
// outside 1 to 4 returns with the button unchanged. For example, status 2 gives a green sign-up
// button to someone not signed up and a grey, still enabled, cancel button to someone who is.
void TrainingDetailApplyCell::setTrainingStatus(const TrainingDetailModel &model)
{
    // The cases below fill this by position: title, green, enabled.
    struct Look
    {
        QString title;
        bool green = false;
        bool enabled = true;
    };
    Look look;
    switch (model.training_status) {
    case 1:
        // Grey but enabled, so a tap still reaches applyBlock.
        look = {QStringLiteral("即将开始"), false, true};
        break;
    case 2:
    case 4:
        // Status 4 of a sign-up class: once the window has closed nobody can cancel; before
        // that the button says what a tap does, as under status 2.
        if (model.training_status == 4 && model.is_apply_end)
            look = {QStringLiteral("报名结束"), false, false};
        else if (model.is_apply)
            look = {QStringLiteral("取消报名"), false, true};
        else
            look = {QStringLiteral("立即报名"), true, true};
        break;
    case 3:
        look = {QStringLiteral("报名结束"), false, false};
        break;
    default:
        return;
    }
    m_btnApply->setTitle(look.title);
    // Colour and enabled state are independent here: grey alone does not mean the button is off.
    m_btnApply->setTitleColor(look.green ? QColor(Qt::white) : kApplyGreyText);
    m_btnApply->setBackgroundColor(look.green ? kApplyGreen : kApplyGreyBack);
    m_btnApply->setEnabled(look.enabled);
    // Set with the title, so that the spoken name changes along with the visible one.
    m_btnApply->setAccessibilityLabel(look.title);
}

double TrainingDetailApplyCell::calculatedContentHeightFromSubviewFrames()
{
    return double(minHeightFromSubViewFrames());
}
