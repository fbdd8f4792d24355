/*
 * Shows where a class stands once its status is between 4 and 7, with its period or, for an ended
 * class the user joined, two buttons. One set of subviews serves all these states:
 * setTrainingStatus hides what a state does not use and moves the remaining labels down to fill
 * the space. Taps are passed on through commentBlock and selRankBlock.
 */
#include "training/screens/TrainingDetailAssignCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "training/screens/TrainingCellParts.h"

namespace {

const QColor kAssignGreen = QColor(0x28, 0x9b, 0x62);

Button *assignButton(const QRectF &frame, const QString &title)
{
    auto *button = new Button(frame);
    button->setTitle(title);
    button->setTitleColor(Qt::white);
    // Only the title has a colour of its own for the disabled state; the background has to be
    // changed by hand, as setTrainingStatus does.
    button->setTitleColor(QColor(0x99, 0x99, 0x99), Control::Disabled);
    button->setBackgroundColor(kAssignGreen);
    button->setCornerRadius(4);
    button->titleLabel()->setFont(Font::systemFont(14));
    return button;
}

// Moves from where the view stands now, not from its built place, so the labels must be back at
// their built frames before setTrainingStatus runs. The status label goes from 12 to 22 when moved
// by 10.
void assignMoveDown(View *view, double points)
{
    QRectF frame = view->frame();
    frame.moveTop(frame.top() + points);
    view->setFrame(frame);
}

} // namespace

TrainingDetailAssignCell::TrainingDetailAssignCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    using namespace TrainingCellParts;
    setFrame(QRectF(0, 0, 375, 112));
    setSelectionStyle(SelectionStyle::None);
    View *content = contentView();
    m_vBg = whiteBackground(QRectF(0, 0, 375, 112));
    content->addSubview(m_vBg);
    m_lblTrainingStatus = label(QRectF(10, 12, 300, 24), 18, kAssignGreen);
    m_lblTrainingStatus->setFont(Font::boldSystemFont(18));
    content->addSubview(m_lblTrainingStatus);
    m_lblTrainingTimeTab = label(QRectF(10, 42, 75, 20), 14, QColor(0x66, 0x66, 0x66));
    m_lblTrainingTimeTab->setText(QStringLiteral("培训时间："));
    content->addSubview(m_lblTrainingTimeTab);
    m_lblTrainingTimeValue = label(QRectF(85, 42, 280, 20), 14, QColor(0x33, 0x33, 0x33));
    content->addSubview(m_lblTrainingTimeValue);
    m_btnComment = assignButton(QRectF(10, 70, 110, 32), commentTitle);
    m_btnComment->addTarget(this, Control::TouchUpInside, [this](Control *) {
        if (commentBlock)
            commentBlock();
    });
    content->addSubview(m_btnComment);
    m_btnSelRank = assignButton(QRectF(130, 70, 110, 32), QStringLiteral("查看成绩"));
    m_btnSelRank->addTarget(this, Control::TouchUpInside, [this](Control *) {
        if (selRankBlock)
            selRankBlock();
    });
    content->addSubview(m_btnSelRank);
    storeSubViewFrame();
}

TrainingDetailAssignCell::~TrainingDetailAssignCell() = default;

void TrainingDetailAssignCell::updateCellWithObject(KWCellObject *object)
{
    // With no record the row keeps what it last showed.
    if (const TrainingDetailModel::Ptr model = TrainingCellParts::detailOf(object))
        setTrainingStatus(*model);
}

void TrainingDetailAssignCell::setTrainingStatus(const TrainingDetailModel &model)
{
    const qint64 status = model.training_status;
    // This range also guards the text lookup below; any other status leaves the row untouched.
    if (status < 4 || status > 7)
        return;
    m_lblTrainingTimeValue->setText(TrainingCellParts::dayPeriod(model.begin_training_time, model.end_training_time));
    m_lblTrainingTimeTab->setHidden(status == 7);
    m_lblTrainingTimeValue->setHidden(status == 7);
    // Status 6 alone is not enough: somebody who was not signed up has nothing to evaluate or look
    // up, and gets the layout without buttons.
    const bool buttons = status == 6 && model.is_apply;
    m_btnComment->setHidden(!buttons);
    m_btnSelRank->setHidden(!buttons);
    if (status == 7) {
        m_lblTrainingStatus->setText(QStringLiteral("该培训已取消"));
        // A cancelled class shows only this line, so it moves further, from 12 to 37, and the
        // method returns before the lookup that has no text for 7.
        assignMoveDown(m_lblTrainingStatus, 25);
        return;
    }
    static const QString texts[] = {QStringLiteral("待培训"), QStringLiteral("培训中"), QStringLiteral("已结束")};
    // Status 4 reads index 0, 5 reads index 1 and 6 reads index 2.
    m_lblTrainingStatus->setText(texts[status - 4]);
    if (buttons) {
        const bool open = model.is_allow_comment;
        // Once evaluation is no longer allowed the button stays visible, but disabled, grey and
        // retitled. All of this is set on both paths, so a reused cell gets its green button back.
        m_btnComment->setTitle(open ? commentTitle : QStringLiteral("已评价"));
        m_btnComment->setEnabled(open);
        m_btnComment->setBackgroundColor(open ? kAssignGreen : QColor(0xf2, 0xf2, 0xf2));
        m_btnComment->setAccessibilityLabel(m_btnComment->title());
        return;
    }
    // Without buttons the state and the period sit lower, in the middle of the row.
    assignMoveDown(m_lblTrainingStatus, 10);
    // The caption and its value move by the same amount, from 42 to 52, to stay on one line.
    assignMoveDown(m_lblTrainingTimeTab, 10);
    assignMoveDown(m_lblTrainingTimeValue, 10);
}

double TrainingDetailAssignCell::calculatedContentHeightFromSubviewFrames()
{
    return double(minHeightFromSubViewFrames());
}
