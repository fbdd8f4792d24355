/*
 * Shows the two action buttons of a post side by side and passes taps to blocks set from outside.
 * setCellFooterModel fills both buttons from a model; setPraiseCount and setCommentCount later
 * update the buttons directly and leave the stored model as it was. Layout gives each button half
 * the width below a strip one unit high, and drawRect paints a dotted line in that strip and a
 * divider in the middle.
 */
#include "blog/screens/CellFooter.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

#include <QPainter>

namespace {

// Gives both buttons the same look; the caller still has to add the target and put the button into
// the view.
Button *makeButton(const QString &accessibleName, const QString &image)
{
    auto *button = new Button;
    button->setAccessibilityLabel(accessibleName);
    button->setImage(Image::named(image));
    button->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#8d8d8c")));
    button->setTitleEdgeInsets(QMarginsF(6, 0, 0, 0));
    button->titleLabel()->setFont(Font::systemFont(13));
    return button;
}

} // namespace

CellFooter::CellFooter(const QRectF &frame)
    : View(frame.isEmpty() ? QRectF(0, 0, 375, height) : frame)
{
    setAutoresizingMask(FlexibleWidth | FlexibleTopMargin);
    m_btnPraise = makeButton(QStringLiteral("赞"), QStringLiteral("colleague_praise"));
    m_btnPraise->setImage(Image::named(QStringLiteral("colleague_praise_selected")), Control::Selected);
    m_btnPraise->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#e8543b")), Control::Selected);
    // The block is looked up at tap time, so one set or replaced after construction takes effect,
    // and an empty one is skipped.
    m_btnPraise->addTarget(this, Control::TouchUpInside, [this](Control *) {
        if (m_doPraise)
            m_doPraise(m_btnPraise);
    });
    addSubview(m_btnPraise);
    m_btnComment = makeButton(QStringLiteral("评论"), QStringLiteral("colleague_comment"));
    m_btnComment->addTarget(this, Control::TouchUpInside, [this](Control *) {
        if (m_doComment)
            m_doComment(m_btnComment);
    });
    addSubview(m_btnComment);
}

CellFooter::~CellFooter() = default;

void CellFooter::setCellFooterModel(const CellFooterModel::Ptr &model)
{
    m_cellFooterModel = model;
    // A null model is stored, but the buttons keep their last titles and selection.
    if (!model)
        return;
    // setInDetail just stores its flag, so it has to be called before the model is set.
    if (m_inDetail) {
        m_btnComment->setTitle(QStringLiteral("评论"));
        m_btnPraise->setTitle(QStringLiteral("赞"));
    } else {
        m_btnComment->setTitle(QString::number(model->commentCount));
        m_btnPraise->setTitle(QString::number(model->praiseCount));
    }
    m_btnPraise->setSelected(model->isPraise);
}

void CellFooter::setPraiseCount(qint64 count, bool isPraise)
{
    m_btnPraise->setSelected(isPraise);
    m_btnPraise->setTitle(QString::number(count));
}

void CellFooter::setCommentCount(qint64 count)
{
    m_btnComment->setTitle(QString::number(count));
}

void CellFooter::layoutSubviews()
{
    View::layoutSubviews();
    const QRectF bounds = this->bounds();
    const double half = bounds.width() / 2;
    m_btnPraise->setFrame(QRectF(0, 1, half, bounds.height() - 1));
    m_btnComment->setFrame(QRectF(half, 1, bounds.width() - half, bounds.height() - 1));
}

void CellFooter::drawRect(QPainter &painter, const QRectF &rect)
{
    View::drawRect(painter, rect);
    const QRectF bounds = this->bounds();
    const Image dotted = Image::named(QStringLiteral("line_dotted"));
    if (!dotted.isNull())
        painter.fillRect(QRectF(0, 0, bounds.width(), 1), dotted.patternBrush());
    const Image vertical = Image::named(QStringLiteral("verticalLine01"));
    // Keeps 8 free above and below; at a height of 16 or less nothing would be left to draw. At
    // 375 by 36 the divider stands at x 187, since 187.5 is rounded down to a whole unit, and runs
    // from y 8 to 28.
    if (!vertical.isNull() && bounds.height() > 16)
        painter.fillRect(QRectF(std::floor(bounds.width() / 2), 8, 1, bounds.height() - 16), vertical.patternBrush());
}
