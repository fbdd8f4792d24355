/*
 * Lays out the row of a class open for sign-up and fills it from a TrainingModel. The constructor
 * makes the views once, at fixed places in a 375 wide row; shouldUpdateCellWithObject then writes
 * each changing view from the model, so a reused cell needs no reset of its own. The two status
 * methods choose the marks from the same status number, one for the class and one for the user's
 * own sign-up.
 */
#include "training/screens/MoreTrainingCell.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/image/ImageViewLoading.h"
#include "training/screens/MoreTrainingCellObj.h"
#include "training/screens/TrainingCellParts.h"

#include <QUrl>

MoreTrainingCell::MoreTrainingCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    using namespace TrainingCellParts;
    setFrame(QRectF(0, 0, 375, rowHeight));
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(QColor(235, 235, 241));
    View *content = contentView();
    // The white area is 202 high in a row of 210, so 8 of the grey cell background show below it
    // and part the rows.
    content->addSubview(whiteBackground(QRectF(0, 0, 375, rowHeight - 8)));
    m_ivImg = new ImageView(QRectF(0, 0, 375, 120));
    m_ivImg->setAutoresizingMask(View::FlexibleWidth);
    m_ivImg->setContentMode(View::ContentMode::ScaleAspectFill);
    m_ivImg->setClipsToBounds(true);
    content->addSubview(m_ivImg);
    m_ivTrainingStatus = new ImageView(QRectF(317, 8, 48, 48));
    // The mark ends 10 before the right edge, at 365 of 375, and keeps that distance in a wider
    // row.
    m_ivTrainingStatus->setAutoresizingMask(View::FlexibleLeftMargin);
    content->addSubview(m_ivTrainingStatus);
    m_ivApplyStatus = new ImageView(QRectF(10, 90, 24, 24));
    content->addSubview(m_ivApplyStatus);
    auto *aboutTo = label(QRectF(10, 10, 72, 22), 12, Qt::white);
    aboutTo->setText(QStringLiteral("即将开课"));
    aboutTo->setTextAlignment(Qt::AlignCenter);
    aboutTo->setBackgroundColor(QColor(0xf5, 0xa6, 0x23));
    aboutTo->setCornerRadius(4);
    // Kept so that each row can show or hide the badge; its text and colours stay as set here.
    m_vIsAboutTo = aboutTo;
    content->addSubview(m_vIsAboutTo);
    m_lblTrainingName = label(QRectF(10, 128, 260, 22), 16, QColor(0x33, 0x33, 0x33));
    content->addSubview(m_lblTrainingName);
    m_lblTrainingType = label(QRectF(275, 128, 90, 22), 12, QColor(0x28, 0x9b, 0x62));
    m_lblTrainingType->setAutoresizingMask(View::FlexibleLeftMargin);
    m_lblTrainingType->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    content->addSubview(m_lblTrainingType);
    m_lblBeginTime = label(QRectF(10, 154, 150, 18), 12, QColor(0x99, 0x99, 0x99));
    content->addSubview(m_lblBeginTime);
    auto *to = label(QRectF(160, 154, 20, 18), 12, QColor(0x99, 0x99, 0x99));
    to->setText(QStringLiteral("至"));
    content->addSubview(to);
    m_lblEndTime = label(QRectF(180, 154, 150, 18), 12, QColor(0x99, 0x99, 0x99));
    content->addSubview(m_lblEndTime);
    m_ivApplyStudentIcon = new ImageView(QRectF(10, 178, 16, 16));
    m_ivApplyStudentIcon->setImage(Image::named(QStringLiteral("button_members_normal")));
    content->addSubview(m_ivApplyStudentIcon);
    m_lblApplyCount = label(QRectF(30, 176, 200, 20), 13, QColor(0x66, 0x66, 0x66));
    content->addSubview(m_lblApplyCount);
}

MoreTrainingCell::~MoreTrainingCell() = default;

bool MoreTrainingCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<MoreTrainingCellObj *>(object);
    const TrainingModel::Ptr model = row ? row->model() : nullptr;
    // A row object of another kind or without a model changes nothing, so the cell keeps what it
    // showed.
    if (!model)
        return true;
    ImageViewLoading::setImageWithURL(m_ivImg, QUrl(model->training_img_url), QStringLiteral("courses_pictures"));
    setTrainingStatus(model->training_status, model->is_apply);
    m_lblTrainingType->setText(model->training_type_name);
    m_vIsAboutTo->setHidden(!model->is_about_to);
    setApplyStatus(model->training_status, model->is_apply);
    m_lblTrainingName->setText(model->training_name);
    m_lblBeginTime->setText(TrainingCellParts::minuteText(model->begin_time));
    m_lblEndTime->setText(TrainingCellParts::minuteText(model->end_time));
    m_lblApplyCount->setText(QString::number(model->apply_count));
    setAccessibilityLabel(model->training_name);
    return true;
}

// Statuses 1 to 3 index the table from 0: status 2 reads entry 1, training_inApply. Other values
// set an empty image, which also removes the mark left by the row before. The flag plays no part
// here.
void MoreTrainingCell::setTrainingStatus(qint64 status, bool)
{
    static const char *const pictures[] = {"training_waitApply", "training_inApply", "training_end"};
    m_ivTrainingStatus->setImage(status >= 1 && status <= 3 ? Image::named(QLatin1String(pictures[status - 1])) : Image());
}

// Shows the mark just for a user who has signed up; statuses 3 and 6 get the disabled picture.
void MoreTrainingCell::setApplyStatus(qint64 status, bool isApply)
{
    // Hiding is enough when not signed up: the old picture may stay, because each path that shows
    // the mark again also sets its picture.
    m_ivApplyStatus->setHidden(!isApply);
    if (!isApply)
        return;
    if (status == 2)
        m_ivApplyStatus->setImage(Image::named(QStringLiteral("training_applyAlready")));
    else if (status == 3 || status == 6)
        m_ivApplyStatus->setImage(Image::named(QStringLiteral("training_applyAlready_disable")));
    else
        // The other statuses have no mark of their own; a reused row must not keep another's.
        m_ivApplyStatus->setImage(Image::named(QStringLiteral("training_applyAlready")));
}
