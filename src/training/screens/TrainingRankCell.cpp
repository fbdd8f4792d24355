/*
 * Shows one participant of a ranking in a row whose subviews are built once, in the constructor.
 * Handing in a row only stores it and asks for a layout; the next layout fills the subviews and
 * remembers which row it drew. Content therefore changes only when a different row object arrives.
 * The test for the user's own staff id is static, so the ranking screen shares it with the tint
 * here.
 */
#include "training/screens/TrainingRankCell.h"

#include "core/session/UserModel.h"
#include "exam/data/MyExamRankModel.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/image/ImageViewLoading.h"
#include "toolkit/view/ViewRoundCorner.h"
#include "training/screens/TrainingCellParts.h"

#include <QFont>
#include <QUrl>

TrainingRankCell::TrainingRankCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    using namespace TrainingCellParts;
    setFrame(QRectF(0, 0, 375, rowHeight));
    setSelectionStyle(SelectionStyle::None);
    View *content = contentView();
    m_ivRankIcon = new ImageView(QRectF(14, 15, 30, 30));
    content->addSubview(m_ivRankIcon);
    // Lies over the medal's place; a layout with a new row shows one of the two and hides the
    // other.
    m_lblRank = label(QRectF(8, 15, 42, 30), 20, QColor(0x8d, 0x8d, 0x8d));
    QFont italic = Font::systemFont(20);
    italic.setItalic(true);
    m_lblRank->setFont(italic);
    m_lblRank->setTextAlignment(Qt::AlignHCenter);
    content->addSubview(m_lblRank);
    m_ivPhoto = new ImageView(QRectF(58, 10, 40, 40));
    m_ivPhoto->setContentMode(View::ContentMode::ScaleAspectFill);
    content->addSubview(m_ivPhoto);
    m_lblName = label(QRectF(110, 20, 160, 20), 15, QColor(0x33, 0x33, 0x33));
    content->addSubview(m_lblName);
    m_lblScore = label(QRectF(270, 20, 93, 20), 16, QColor(0x3b, 0x3b, 0x3b));
    // Keeps the score at the right edge when the row is wider than the 375 it is laid out for.
    m_lblScore->setAutoresizingMask(View::FlexibleLeftMargin);
    m_lblScore->setTextAlignment(Qt::AlignRight);
    content->addSubview(m_lblScore);
    auto *line = new View(QRectF(0, rowHeight - 0.5, 375, 0.5));
    line->setAutoresizingMask(View::FlexibleWidth | View::FlexibleTopMargin);
    line->setBackgroundColor(QColor(0xe7, 0xe8, 0xe7));
    content->addSubview(line);
}

TrainingRankCell::~TrainingRankCell() = default;

// Rows are told apart by pointer, so changing the fields of a row already drawn and passing it
// again redraws nothing; a new object is needed. A null row leaves the last drawn content in
// place.
void TrainingRankCell::setModel(const std::shared_ptr<MyExamRankModel> &model)
{
    m_model = model;
    setNeedsLayout();
}

// Ids may arrive as numbers or as text, so both are tried as integers first: 42 matches "42" and
// "042". If either is not an integer, the texts must be equal. A missing id matches nothing, not
// even another missing one, so no row counts as the user's own when nobody is logged in.
bool TrainingRankCell::isSameStaff(const QVariant &a, const QVariant &b)
{
    if (!a.isValid() || a.isNull() || !b.isValid() || b.isNull())
        return false;
    bool numberA = false;
    bool numberB = false;
    const qint64 first = a.toLongLong(&numberA);
    const qint64 second = b.toLongLong(&numberB);
    return numberA && numberB ? first == second : a.toString() == b.toString();
}

void TrainingRankCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    // Drawn once per row handed in; later layouts keep it (and the photo's load) as it is.
    if (!m_model || m_model == m_drawn)
        return;
    // Holding the drawn row keeps it alive, so a new row can't reuse its address and be taken for
    // the one already shown.
    m_drawn = m_model;
    const MyExamRankModel &row = *m_model;
    static const QStringList medals{QStringLiteral("courses_no1"), QStringLiteral("courses_no2"),
                                    QStringLiteral("courses_no3")};
    // The range also guards the list lookup below: places 1 to 3 become indexes 0 to 2, and any
    // other place is written as a number.
    const bool medal = row.rank >= 1 && row.rank <= 3;
    m_ivRankIcon->setHidden(!medal);
    m_lblRank->setHidden(medal);
    if (medal)
        m_ivRankIcon->setImage(Image::named(medals.at(row.rank - 1)));
    else
        m_lblRank->setText(QString::number(row.rank));
    ViewRoundCorner::enableRoundCornerWithBorderColor(m_ivPhoto, QStringLiteral("#E7E8E7"), 1);
    ImageViewLoading::setImageWithURL(m_ivPhoto, QUrl(row.header), QStringLiteral("user_default_avatar2"));
    m_lblName->setText(row.name);
    // One decimal in each case: 90 shows as "90.0", and a score that doesn't convert to a number
    // shows as "0.0".
    m_lblScore->setText(QString::asprintf("%0.1f", row.score.toDouble()));
    m_lblScore->setTextColor(AppColor::colorWithHexString(row.rank < 4 ? QStringLiteral("#fe420f")
                                                                       : QStringLiteral("#3b3b3b")));
    const UserModel::Ptr user = UserModel::currentUser();
    const bool own = user && isSameStaff(row.staffId, user->staff_id);
    // Both colours are set explicitly, because a reused cell may still carry the tint of the row
    // it showed before.
    contentView()->setBackgroundColor(own ? QColor::fromRgbF(0.96, 0.96, 0.96) : QColor(Qt::white));
    // Name and score go in with one call, so a "%3" inside a name stays plain text instead of
    // being replaced by the score.
    setAccessibilityLabel(QStringLiteral("%1 %2 %3").arg(row.rank).arg(row.name, m_lblScore->text()));
}
