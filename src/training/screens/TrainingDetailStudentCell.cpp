/*
 * Shows the sign-up count and a strip of participant badges, or a tip in the same place when
 * nobody has signed up. The constructor creates the fixed parts once; the badges are created,
 * refilled or removed by each update, so that the strip's subviews match the record's participants
 * one to one and in order. A tap on the button goes out through moreStudentBlock, which the screen
 * sets.
 */
#include "training/screens/TrainingDetailStudentCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "training/screens/StudentView.h"
#include "training/screens/TrainingCellParts.h"

TrainingDetailStudentCell::TrainingDetailStudentCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    using namespace TrainingCellParts;
    setFrame(QRectF(0, 0, 375, 138));
    setSelectionStyle(SelectionStyle::None);
    View *content = contentView();
    content->addSubview(whiteBackground(QRectF(0, 8, 375, 120)));
    auto *caption = label(QRectF(10, 16, 52, 20), 15, QColor(0x33, 0x33, 0x33));
    caption->setText(QStringLiteral("参与者"));
    content->addSubview(caption);
    m_lblApplyCount = label(QRectF(62, 16, 120, 20), 15, QColor(0x28, 0x9b, 0x62));
    content->addSubview(m_lblApplyCount);
    m_btnMoreStudent = new Button(QRectF(285, 12, 64, 28));
    m_btnMoreStudent->setAutoresizingMask(View::FlexibleLeftMargin);
    m_btnMoreStudent->setTitle(QStringLiteral("查看全部"));
    m_btnMoreStudent->setTitleColor(QColor(0x99, 0x99, 0x99));
    // The block is looked up at the tap, so it can be assigned after construction. The check is
    // needed because calling an empty std::function throws.
    m_btnMoreStudent->addTarget(this, Control::TouchUpInside, [this](Control *) {
        if (moreStudentBlock)
            moreStudentBlock();
    });
    content->addSubview(m_btnMoreStudent);
    m_ivPoint = new ImageView(QRectF(351, 20, 12, 12));
    m_ivPoint->setAutoresizingMask(View::FlexibleLeftMargin);
    m_ivPoint->setImage(Image::named(QStringLiteral("training_more_point")));
    content->addSubview(m_ivPoint);
    m_vLine = dottedLine(QRectF(10, 44, 355, 1));
    content->addSubview(m_vLine);
    m_vStudent = new View(QRectF(10, 50, 355, 78));
    m_vStudent->setAutoresizingMask(View::FlexibleWidth);
    m_vStudent->setClipsToBounds(true);
    content->addSubview(m_vStudent);
    m_lblNoStudentTips = label(QRectF(10, 50, 355, 78), 14, QColor(0x99, 0x99, 0x99));
    m_lblNoStudentTips->setTextAlignment(Qt::AlignCenter);
    m_lblNoStudentTips->setText(QStringLiteral("还没有人报名"));
    content->addSubview(m_lblNoStudentTips);
    storeSubViewFrame();
}

TrainingDetailStudentCell::~TrainingDetailStudentCell() = default;

void TrainingDetailStudentCell::updateCellWithObject(KWCellObject *object)
{
    const TrainingDetailModel::Ptr model = TrainingCellParts::detailOf(object);
    if (!model)
        return;
    m_vLine->setBackgroundPattern(Image::named(QStringLiteral("dot_line")));
    m_lblApplyCount->setText(QStringLiteral("(%1)").arg(model->apply_count));
    const double width = m_vStudent->frame().width();
    // The badges already there are filled again: a reload of the detail rebuilds no views
    // but those the participants outnumber.
    const QList<View *> shown = m_vStudent->subviews();
    const qsizetype count = model->apply_students.size();
    // Drops the badges beyond the new count: with 3 shown and 1 participant, indices 1 and 2 go.
    // The loop walks the local list, so removing views does not shift its indices.
    for (qsizetype i = count; i < shown.size(); ++i)
        shown.at(i)->removeFromSuperviewAndRelease();
    for (qsizetype i = 0; i < count; ++i) {
        auto *badge = i < shown.size() ? qobject_cast<StudentView *>(shown.at(i)) : nullptr;
        // Either there is no view at this position yet or it is not a badge. The new one goes in
        // at index i, which keeps subview order equal to participant order for the next update.
        if (!badge) {
            if (i < shown.size())
                shown.at(i)->removeFromSuperviewAndRelease();
            badge = StudentView::viewFromDefaultXib();
            m_vStudent->insertSubview(badge, int(i));
        }
        // Each badge takes a quarter of the strip. At a width of 355 that is 88.75, so the fifth
        // starts at 355, the strip's right edge, and is clipped.
        badge->setFrame(QRectF(double(i) * width / 4, 0, width / 4, 78));
        badge->fillContent(model->apply_students.at(i));
    }
    const bool none = model->apply_students.isEmpty();
    m_vStudent->setHidden(none);
    m_lblNoStudentTips->setHidden(!none);
}

double TrainingDetailStudentCell::calculatedContentHeightFromSubviewFrames()
{
    // Adds a 10-point margin below the measured content, as the initial frame does: the background
    // ends at 128 and the frame is 138 high.
    return double(minHeightFromSubViewFrames()) + 10;
}
