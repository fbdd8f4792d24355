/*
 * Draws one message row in two phases: the constructor makes the card, header and text, and
 * awakeFromNib adds the embedded box, so the box is null until then. Setting a model only marks
 * the cell as not loaded and asks for layout; layoutSubviews then fills the views once, stacks
 * them and sizes the card. heightForData gives the row height for a model without loading it,
 * using the same text measurement at the label's current width.
 */
#include "blog/screens/BlogMessageCell.h"

#include "blog/screens/CellHeader.h"
#include "blog/screens/SubBlogView.h"
#include "platform/ui/Font.h"
#include "platform/ui/LinkLabel.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/StringAt.h"

namespace {

constexpr double messageCellHeight = 200;
constexpr double messageCardGap = 10;
constexpr double messageTextLeft = 8;
// Where a mention's link points: nothing opens it.
const QString messageMentionTarget = QStringLiteral("lumora-mention:");
// Room the embedded box leaves on its right inside the card.
constexpr double messageBoxRightMargin = 8;

} // namespace

BlogMessageCell::BlogMessageCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, messageCellHeight));
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f0f0f0")));
    m_rootView = new View(QRectF(0, 0, 375, messageCellHeight - messageCardGap));
    m_rootView->setBackgroundColor(Qt::white);
    m_rootView->setAutoresizingMask(View::FlexibleWidth);
    contentView()->addSubview(m_rootView);
    m_cellHeader = new CellHeader(QRectF(0, 0, 375, CellHeader::height));
    m_rootView->addSubview(m_cellHeader);
    // The text starts at 8 + 52 = 60 and is 375 - 60 - 15 = 300 wide.
    m_lblContent = new LinkLabel(QRectF(messageTextLeft + 52, CellHeader::height, 375 - messageTextLeft - 52 - 15, 20));
    m_lblContent->setFont(Font::systemFont(15));
    m_lblContent->setTextColor(AppColor::colorWithHexString(QStringLiteral("#3b3b3b")));
    m_lblContent->setNumberOfLines(0);
    m_lblContent->setLineBreakMode(Label::LineBreakMode::TruncateTail);
    m_rootView->addSubview(m_lblContent);
}

BlogMessageCell::~BlogMessageCell() = default;

void BlogMessageCell::awakeFromNib()
{
    TableViewCell::awakeFromNib();
    m_dataLoaded = false;
    // Made at the width it is laid out at, so that the prototype measures its text at the
    // width the rows draw it.
    const double boxLeft = m_lblContent->frame().left();
    // On the 375-wide card the box is 375 - 60 - 8 = 307 wide. Its height of 60 lasts only until
    // layoutSubviews sets the measured one.
    m_subBlogView = new SubBlogView(
        QRectF(boxLeft, CellHeader::height, m_rootView->frame().width() - boxLeft - messageBoxRightMargin, 60));
    TableView::awakeTree(m_subBlogView);
    // A tap on the embedded box is a tap on the row.
    m_subBlogView->setUserInteractionEnabled(false);
    m_rootView->addSubview(m_subBlogView);
    // The Delegate is empty, so it brings no handler for a tapped mention.
    m_lblContent->setDelegate(this, LinkLabel::Delegate{});
    AttributedString::Attributes link;
    link.foregroundColor = AppColor::colorWithHexString(QStringLiteral("#6b84c2"));
    m_lblContent->setLinkAttributes(link);
}

void BlogMessageCell::setMessageCellModel(const BlogMessageCellModel::Ptr &model)
{
    m_messageCellModel = model;
    // Without this reset layoutSubviews would return early and the row would keep the previous
    // model's content.
    m_dataLoaded = false;
    setNeedsLayout();
}

void BlogMessageCell::prepareForReuse()
{
    TableViewCell::prepareForReuse();
    m_cellHeader->prepareForReuse();
    if (m_subBlogView)
        m_subBlogView->prepareForReuse();
    m_dataLoaded = false;
}

double BlogMessageCell::contentHeight(const QString &text) const
{
    return Label::sizeWithFont(text, m_lblContent->font(), QSizeF(m_lblContent->frame().width(), 0),
                               Label::LineBreakMode::TruncateTail)
        .height();
}

void BlogMessageCell::loadData()
{
    const BlogMessageCellModel *model = m_messageCellModel.get();
    m_cellHeader->setCellHeaderModel(model ? model->cellHeaderModel : nullptr);
    // content is tested for presence, not for being non-empty, so an empty text still counts as
    // text. A null model passes null to the header and hides the label.
    const bool hasText = model && model->content;
    m_lblContent->setHidden(!hasText);
    m_lblContent->setText(hasText ? *model->content : QString());
    if (hasText) {
        const auto mentions =
            StringAt::findAtByReceivers(*model->content, ModelList(model->receivers.cbegin(), model->receivers.cend()));
        // The ranges index into the content just set on the label, so the text comes first.
        for (const StringAt::AtMention &mention : mentions)
            m_lblContent->addLink(messageMentionTarget, TextRange{mention.location, mention.length});
    }
    if (m_subBlogView)
        m_subBlogView->setSubBlogViewModel(model ? model->subBlogViewModel : nullptr);
    m_dataLoaded = true;
}

void BlogMessageCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    if (m_dataLoaded)
        return;
    loadData();
    const BlogMessageCellModel *model = m_messageCellModel.get();
    QRectF text = m_lblContent->frame();
    // Only the height changes, so the label's top stays under the header. Without content the
    // height is 0 and the box moves up to the header's lower edge.
    text.setHeight(model && model->content ? contentHeight(*model->content) + 1 : 0);
    m_lblContent->setFrame(text);
    if (m_subBlogView) {
        const double embedded =
            double(m_subBlogView->heightForData(model ? model->subBlogViewModel.get() : nullptr));
        m_subBlogView->setFrame(QRectF(text.left(), text.bottom(),
                                       m_rootView->frame().width() - text.left() - messageBoxRightMargin, embedded));
        QRectF root = m_rootView->frame();
        root.setHeight(m_subBlogView->frame().bottom() + 8);
        m_rootView->setFrame(root);
    }
}

// Adds up the same stack that layoutSubviews builds, plus the gap under the card. With no content,
// a box of 60 and a header of height H it gives 60 + H + 8 + 0 + 0 + 10 = H + 78: a card of H + 68
// and the gap of 10.
float BlogMessageCell::heightForData(const BlogMessageCellModel &model) const
{
    const double embedded = m_subBlogView ? double(m_subBlogView->heightForData(model.subBlogViewModel.get())) : 0;
    const double text = model.content ? contentHeight(*model.content) : 0;
    const QRectF root = m_rootView->frame();
    // The card's gap under it stays as the cell was drawn.
    const double below = messageCellHeight - (messageCellHeight - messageCardGap);
    return float(embedded + m_cellHeader->frame().bottom() + 8 + text + root.top() + below);
}
