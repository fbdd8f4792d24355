/*
 * Lays out one search hit in fixed coordinates, then moves the lower parts whenever a row is
 * bound. Binding first settles whether there is a picture, because that sets the width the text
 * may take. The answer count hangs below the text and the separator below the count, so the height
 * derived from the subview frames is right only after a bind.
 */
#include "qa/screens/QuestionTableViewCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "qa/screens/QASearchTextWindow.h"
#include "qa/screens/QuestionCellObject.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/StringUtil.h"
#include "toolkit/image/ImageViewLoading.h"
#include "toolkit/view/ViewMetrics.h"

#include <QUrl>

#include <algorithm>

QuestionTableViewCell::QuestionTableViewCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    // These frames already follow the rule used on binding: text from 12 to 60, count 8 below at
    // 68, separator 10 below the count's bottom of 84, at 94.
    View *content = contentView();
    content->setBackgroundColor(Qt::white);
    m_contentLabel = new Label(QRectF(12, 12, textWidth, textAskedHeight));
    m_contentLabel->setFont(Font::systemFont(15));
    m_contentLabel->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_contentLabel->setNumberOfLines(0);
    m_contentLabel->setLineBreakMode(Label::LineBreakMode::TruncateTail);
    m_ivImage = new ImageView(QRectF(292, 12, 71, 54));
    m_ivImage->setContentMode(View::ContentMode::ScaleAspectFill);
    m_ivImage->setClipsToBounds(true);
    m_lblAnswerCount = new Label(QRectF(12, 68, 200, 16));
    m_lblAnswerCount->setFont(Font::systemFont(12));
    m_lblAnswerCount->setTextColor(AppColor::colorWithHexString(QStringLiteral("#999999")));
    m_vLine = new View(QRectF(0, 94, 375, 0.5));
    m_vLine->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e5e5e5")));
    for (View *part : {static_cast<View *>(m_contentLabel), static_cast<View *>(m_ivImage),
                       static_cast<View *>(m_lblAnswerCount), m_vLine})
        content->addSubview(part);
}

QuestionTableViewCell::~QuestionTableViewCell() = default;

void QuestionTableViewCell::updateCellWithObject(KWCellObject *object)
{
    // A row of another type, or one without a question, leaves the cell as it was.
    auto *row = qobject_cast<QuestionCellObject *>(object);
    if (!row || !row->question)
        return;
    const QuestionModel &question = *row->question;
    // The first attachment with a path wins; null entries and empty paths are passed over.
    QString picture;
    for (const AttachmentModel::Ptr &attachment : question.attachments) {
        if (attachment && !attachment->filepath.isEmpty()) {
            picture = attachment->filepath;
            break;
        }
    }
    // Both cases are set each time, since a reused cell may have shown a picture for its previous
    // row.
    m_ivImage->setHidden(picture.isEmpty());
    if (!picture.isEmpty())
        ImageViewLoading::setImageWithURL(m_ivImage, QUrl(picture), QStringLiteral("user_default_avatar"));
    else
        ImageViewLoading::clear(m_ivImage);
    // Beside a picture the text ends at 12 + 250 = 262, which leaves 30 points before the picture
    // at 292.
    const double width = picture.isEmpty() ? textWidth : textWidthBesidePicture;

    // The keyword is coloured in the shortened text, not in the whole question, and the
    // accessibility label carries that same shortened text.
    const QString shown = QASearchTextWindow::questionWindow(question.content, row->keyword);
    m_contentLabel->setAttributedText(QASearchTextWindow::coloured(shown, row->keyword));
    m_contentLabel->setAccessibilityLabel(shown);
    const QSizeF fits = m_contentLabel->sizeThatFits(QSizeF(width, textAskedHeight));
    ViewMetrics::setSize(m_contentLabel, QSizeF(std::min(fits.width(), width), std::min(fits.height(), textMaxHeight)));

    // Top to bottom order matters here: each position is read from the bottom of the part just
    // placed.
    m_lblAnswerCount->setText(QStringLiteral("%1个回答").arg(StringUtil::numberFormatToThousand(question.answer_cnt)));
    ViewMetrics::setTop(m_lblAnswerCount, ViewMetrics::bottom(m_contentLabel) + 8);
    ViewMetrics::setTop(m_vLine, ViewMetrics::bottom(m_lblAnswerCount) + 10);
}

double QuestionTableViewCell::calculatedContentHeightFromSubviewFrames()
{
    return minHeightFromSubViewFrames();
}
