/*
 * Builds and fills a row whose parts are laid out by hand. The constructor creates the views and
 * wires the two buttons; updateCellWithObject then fills them from a TrackCellObject. A fill also
 * lays the row out again, because the width of the name moves the action text and the height of
 * the quote sets the height of the box around it. Taps leave the cell through callbacks that the
 * owner sets.
 */
#include "qa/screens/MessageCommonCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/LinkLabel.h"
#include "qa/data/PersonalTrackModel.h"
#include "qa/screens/QATopicLink.h"
#include "qa/screens/TrackCellObject.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/view/ViewMetrics.h"

#include <algorithm>

namespace {

QColor qaTrackColor(const char *hex)
{
    return AppColor::colorWithHexString(QString::fromLatin1(hex));
}

} // namespace

MessageCommonCell::MessageCommonCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    View *content = contentView();
    content->setBackgroundColor(Qt::white);

    m_vLine = new View(QRectF(0, 0, 375, 0.5));
    m_vLine->setBackgroundColor(qaTrackColor("#e5e5e5"));
    m_nameLabel = new Label(QRectF(12, 16, nameMaxWidth, 18));
    m_nameLabel->setFont(Font::systemFont(14));
    m_nameLabel->setTextColor(qaTrackColor("#3a8c50"));
    m_nameLabel->setLineBreakMode(Label::LineBreakMode::TruncateTail);
    // The name's control lies under the name, which lets touches through.
    m_btnName = new Button(QRectF(12, 12, nameMaxWidth, 26));
    m_countLabel = new Label(QRectF(147, 16, 150, 18));
    m_countLabel->setFont(Font::systemFont(14));
    m_countLabel->setTextColor(qaTrackColor("#666666"));
    m_timeLabel = new Label(QRectF(290, 16, 73, 18));
    m_timeLabel->setFont(Font::systemFont(12));
    m_timeLabel->setTextColor(qaTrackColor("#999999"));
    m_vQuestion = new View(QRectF(8, 51, 359, 46));
    m_vQuestion->setBackgroundColor(qaTrackColor("#f6f7f9"));
    m_btnQuestion = new Button(QRectF(0, 0, 359, 46));
    m_btnQuestion->setAccessibilityLabel(QStringLiteral("查看详情"));
    m_contentLabel = new LinkLabel(QRectF(8, 5, quoteWidth, quoteMaxHeight));
    // Two lines of this size fit under the cap.
    m_contentLabel->setFont(Font::systemFont(12));
    m_contentLabel->setTextColor(qaTrackColor("#333333"));
    m_contentLabel->setNumberOfLines(0);
    m_contentLabel->setLineBreakMode(Label::LineBreakMode::TruncateTail);
    m_contentLabel->setVerticalAlignment(LinkLabel::VerticalAlignment::Top);
    m_vQuestion->addSubview(m_btnQuestion);
    m_vQuestion->addSubview(m_contentLabel);
    // The casts give the braced list a single element type, without which the loop would not
    // compile. The order is also the stacking order: m_btnName has to come before m_nameLabel to
    // lie under it.
    for (View *part : {m_vLine, static_cast<View *>(m_btnName), static_cast<View *>(m_nameLabel),
                       static_cast<View *>(m_countLabel), static_cast<View *>(m_timeLabel), m_vQuestion})
        content->addSubview(part);

    m_btnName->addTarget(this, Control::TouchUpInside, [this](Control *) { actionShowUsersList(); });
    m_btnQuestion->addTarget(this, Control::TouchUpInside, [this](Control *) { actionShowAnswerDetail(); });
}

MessageCommonCell::~MessageCommonCell() = default;

// An object of another type, or a row without a track, changes nothing: the cell keeps the texts
// and frames of its last fill.
void MessageCommonCell::updateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<TrackCellObject *>(object);
    if (row && row->track)
        updateInofWithTrack(*row->track);
}

void MessageCommonCell::updateInofWithTrack(const PersonalTrackModel &track)
{
    m_nameLabel->setText(track.staff_name);
    // The button has no title of its own, so a screen reader gets the name from here.
    m_btnName->setAccessibilityLabel(track.staff_name);
    QString action;
    QString quote;
    switch (track.type) {
    case PersonalTrackModel::Answered:
        action = QStringLiteral("回答了该问题");
        quote = track.question_content;
        break;
    case PersonalTrackModel::Agreed:
        action = QStringLiteral("赞同了该答案");
        quote = track.answer_content;
        break;
    case PersonalTrackModel::Followed:
        action = QStringLiteral("关注了该问题");
        quote = track.question_content;
        break;
    default:
        // A kind this client does not know: neither an action nor a quote (a reused row
        // keeps nothing of the one before).
        break;
    }
    m_countLabel->setText(action);
    // The block looks at showTopicList when a link is tapped, not during the fill, so the owner
    // may set the callback later.
    QATopicLink::showText(m_contentLabel, quote, this, [this](const QATopicLink &link) {
        if (showTopicList)
            showTopicList(link.topic, link.index);
    });

    const double nameHeight = ViewMetrics::height(m_nameLabel);
    // The huge width lets the name report its full length on one line, which is then capped. A
    // name that needs 80 gets 80, and the action text starts at 12 + 80 + 5 = 97; one that needs
    // 200 is cut to 130, and the action text starts at 147.
    const double nameWidth = track.staff_name.isEmpty() ? 0 : m_nameLabel->sizeThatFits(QSizeF(1e6, nameHeight)).width();
    ViewMetrics::setWidth(m_nameLabel, std::min(nameWidth, nameMaxWidth));
    ViewMetrics::setWidth(m_btnName, ViewMetrics::width(m_nameLabel));
    ViewMetrics::setLeft(m_countLabel, ViewMetrics::right(m_nameLabel) + 5);
    // After a name of full width the action label reaches 147 + 150 = 297, past the left edge of
    // the time at 290, so showing the time here would let the two overlap.
    m_timeLabel->setHidden(true);

    // The quote is measured without a height limit and then capped. One that needs 60 gets 36,
    // which makes the box 5 + 36 + 5 = 46 high; one that needs 15 makes it 25; without a quote 10
    // remain.
    const QSizeF fits = quote.isEmpty() ? QSizeF(0, 0) : m_contentLabel->sizeThatFits(QSizeF(quoteWidth, 1e6));
    m_contentLabel->setFrame(QRectF(8, 5, std::min(fits.width(), quoteWidth), std::min(fits.height(), quoteMaxHeight)));
    m_vQuestion->setFrame(QRectF(8, 51, ViewMetrics::width(m_vQuestion), ViewMetrics::bottom(m_contentLabel) + 5));
    // Has to follow the resizing of the box, whose size it copies, so that the whole box takes the
    // tap.
    m_btnQuestion->setFrame(QRectF(QPointF(0, 0), ViewMetrics::size(m_vQuestion)));
}

void MessageCommonCell::actionShowUsersList()
{
    // Calling an empty std::function throws, so without a callback the tap does nothing.
    if (showUserList)
        showUserList(this);
}

void MessageCommonCell::actionShowAnswerDetail()
{
    if (showAnswerDetail)
        showAnswerDetail(this);
}
