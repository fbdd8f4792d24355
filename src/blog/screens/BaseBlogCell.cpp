/*
 * Lays out a post card with header, text and footer, and fills it lazily. setCellModel() only
 * stores the model and marks the data stale; the next layoutSubviews() calls loadData() and sizes
 * the text label, after which m_dataLoaded blocks repeats until a new model or reuse clears it.
 * heightForData() measures a given model's text against the same label without loading that model,
 * so a prototype cell can serve for row heights.
 */
#include "blog/screens/BaseBlogCell.h"

#include "blog/screens/CellFooter.h"
#include "blog/screens/CellHeader.h"
#include "platform/ui/Font.h"
#include "platform/ui/LinkLabel.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/view/LabelSize.h"

namespace {

constexpr double sceneHeight = 200;
constexpr double cardGap = 10;
constexpr double textLeft = 60;
// Where a mention's link points: nothing opens it.
const QString mentionTarget = QStringLiteral("lumora-mention:");

} // namespace

BaseBlogCell::BaseBlogCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, sceneWidth, sceneHeight));
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f0f0f0")));

    m_rootView = new View(QRectF(0, 0, sceneWidth, sceneHeight - cardGap));
    m_rootView->setBackgroundColor(Qt::white);
    // Flexible width and height hold the card's margins as the cell resizes, keeping the gap of 10
    // below it.
    m_rootView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    contentView()->addSubview(m_rootView);

    m_cellHeader = new CellHeader(QRectF(0, 0, sceneWidth, CellHeader::height));
    m_rootView->addSubview(m_cellHeader);

    m_lblContent = new LinkLabel(QRectF(textLeft, CellHeader::height, sceneWidth - textLeft - 15, 20));
    m_lblContent->setFont(Font::systemFont(15));
    m_lblContent->setTextColor(AppColor::colorWithHexString(QStringLiteral("#3b3b3b")));
    m_lblContent->setNumberOfLines(0);
    m_lblContent->setVerticalAlignment(LinkLabel::VerticalAlignment::Top);
    m_lblContent->setAutoresizingMask(View::FlexibleWidth);
    m_rootView->addSubview(m_lblContent);

    m_cellFooter = new CellFooter(
        QRectF(0, m_rootView->frame().height() - CellFooter::height, sceneWidth, CellFooter::height));
    m_rootView->addSubview(m_cellFooter);
}

BaseBlogCell::~BaseBlogCell() = default;

void BaseBlogCell::awakeFromNib()
{
    TableViewCell::awakeFromNib();
    m_dataLoaded = false;
    // Mentions are marked, not active: a tap on one does nothing.
    m_lblContent->setDelegate(this, LinkLabel::Delegate{});
    AttributedString::Attributes link;
    link.foregroundColor = AppColor::colorWithHexString(QStringLiteral("#6b84c2"));
    m_lblContent->setLinkAttributes(link);
}

void BaseBlogCell::setCellModel(const BlogCellModel::Ptr &model)
{
    m_cellModel = model;
    m_dataLoaded = false;
    setNeedsLayout();
}

void BaseBlogCell::prepareForReuse()
{
    TableViewCell::prepareForReuse();
    m_cellHeader->prepareForReuse();
    m_dataLoaded = false;
}

void BaseBlogCell::loadData()
{
    // A missing model is allowed: header and footer get null and the text becomes empty.
    const BlogCellModel *model = m_cellModel.get();
    m_cellHeader->setCellHeaderModel(model ? model->cellHeaderModel : nullptr);
    m_cellFooter->setCellFooterModel(model ? model->cellFooterModel : nullptr);
    const QString text = model ? model->content : QString();
    m_lblContent->setText(text);
    m_atRanges = model ? StringAt::findAtByReceivers(text, ModelList(model->receivers.cbegin(), model->receivers.cend()))
                       : QList<StringAt::AtMention>();
    // The mention ranges index into the text, so links are added after setText().
    for (const StringAt::AtMention &mention : m_atRanges)
        m_lblContent->addLink(mentionTarget, TextRange{mention.location, mention.length});
}

float BaseBlogCell::textHeight(const QString &text) const
{
    return float(LabelSize::sizeWithText(m_lblContent, text).height());
}

void BaseBlogCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    if (m_dataLoaded)
        return;
    loadData();
    QRectF text = m_lblContent->frame();
    // This extra 10 comes out of the 20 that heightForData() reserves beyond the text.
    text.setHeight(double(textHeight(m_cellModel ? m_cellModel->content : QString())) + 10);
    m_lblContent->setFrame(text);
    m_dataLoaded = true;
}

// Adds up the text height, 20 spare, the label's top, the footer and the margins above and below
// the card. With text 40 high, card top 0 and a gap of 10 below, that is 40 + 20 + 0 + 10 = 70,
// plus the header and footer heights.
float BaseBlogCell::heightForData(const BlogCellModel &model) const
{
    const QRectF card = m_rootView->frame();
    const float below = float(contentView()->bounds().height() - card.bottom());
    return textHeight(model.content) + 20.0f + float(m_lblContent->frame().top()) + float(m_cellFooter->frame().height())
           + float(card.top()) + below;
}
