/*
 * Lays out a list row holding two course cards and fills it from a row object. The constructor
 * builds the white background, then a shadowed card under each course card, all at fixed
 * positions. Filling sets or empties each card, hides the second one together with its shadow, and
 * picks the background's corners. Since rows are reused, each fill sets all of these again rather
 * than relying on what the previous row left.
 */
#include "training/screens/RecommandCourseCell.h"

#include "platform/ui/ViewDropShadow.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/view/ViewRoundCorner.h"
#include "training/data/OpenCourseModel.h"
#include "training/screens/RecommandCourseCellObj.h"
#include "training/screens/ShadowCardView.h"
#include "training/screens/SubCourseCell.h"
#include "training/screens/TrainingCellParts.h"

#include <utility>

namespace {

constexpr double kRecommandRowSideMargin = 8;
constexpr double kRecommandRowCardGap = 8;
constexpr double kRecommandRowCornerRadius = 3;

} // namespace

RecommandCourseCell::RecommandCourseCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(QColor(235, 235, 241));
    m_vBackground = TrainingCellParts::whiteBackground(QRectF(kRecommandRowSideMargin, 0, 375 - 2 * kRecommandRowSideMargin, rowHeight));
    // Three gaps are taken off: left, middle and right. The background is 375 - 16 = 359 wide, so
    // a card is (359 - 24) / 2 = 167.5 wide, the first at x 8 and the second at 183.5. Cards are
    // 112 high, which leaves 8 free below them.
    const double cardWidth = (m_vBackground->frame().width() - 3 * kRecommandRowCardGap) / 2.0;
    const QRectF first(kRecommandRowCardGap, 0, cardWidth, rowHeight - kRecommandRowCardGap);
    const QRectF second(2 * kRecommandRowCardGap + cardWidth, 0, cardWidth, rowHeight - kRecommandRowCardGap);
    m_vCourseCell1 = new SubCourseCell(first);
    m_vCourseCell2 = new SubCourseCell(second);
    for (auto [card, frame] : {std::pair{m_vCourseCell1, first}, std::pair{m_vCourseCell2, second}}) {
        auto *under = new ShadowCardView(frame);
        // ShadowCardView gets its radius and shadow on waking, so this must come before its
        // cornerRadius is copied to the course card below.
        TableView::awakeTree(under);
        m_vBackground->addSubview(under);
        // The order matters: index 1 is the shadow of the second card, which filling hides by that
        // index.
        m_cardShadows.append(under);
        card->setCornerRadius(under->cornerRadius());
        card->setClipsToBounds(true);
        m_vBackground->addSubview(card);
    }
    contentView()->addSubview(m_vBackground);
    setEndOffSection(false);
}

RecommandCourseCell::~RecommandCourseCell() = default;

bool RecommandCourseCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<RecommandCourseCellObj *>(object);
    // An object of another kind leaves the row as it was and still answers true.
    if (!row)
        return true;
    // A row may be filled again without being reused first: each card shows its course or
    // goes back to the empty card.
    for (auto [card, course] : {std::pair{m_vCourseCell1, row->course1.get()}, std::pair{m_vCourseCell2, row->course2.get()}}) {
        if (course)
            card->configWithCourse(*course);
        else
            card->reset();
    }
    m_vCourseCell2->setHidden(!row->course2);
    if (m_cardShadows.size() > 1 && m_cardShadows.at(1))
        m_cardShadows.at(1)->setHidden(!row->course2);
    setEndOffSection(row->endOffSection);
    return true;
}

void RecommandCourseCell::prepareForReuse()
{
    TableViewCell::prepareForReuse();
    m_vCourseCell1->reset();
    m_vCourseCell2->reset();
}

void RecommandCourseCell::setEndOffSection(bool end)
{
    // The corner mask and the shadow are both replaced on each call. A row that does not close its
    // section gets a default ViewShadow, which takes away the dark one a reused cell may still
    // carry.
    m_endOffSection = end;
    const unsigned corners = end ? ViewRoundCorner::BottomLeft | ViewRoundCorner::BottomRight
                                 : ViewRoundCorner::TopLeft | ViewRoundCorner::TopRight;
    ViewRoundCorner::enableRoundCornerWithRectCorner(m_vBackground, corners, kRecommandRowCornerRadius);
    ViewShadow shadow;
    if (end) {
        shadow.color = Qt::darkGray;
        shadow.offset = QSizeF(0, 5);
        shadow.opacity = 0.8;
    }
    ViewDropShadow::setShadow(m_vBackground, shadow);
}
