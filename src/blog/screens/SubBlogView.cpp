/*
 * Shows an excerpt of a post and works out the height it needs. Setting a model stores it and
 * marks the view as not loaded; the next layout pass fills the labels and pictures, measures the
 * text and places the grid below it. The flag m_dataLoaded keeps later passes from repeating that
 * work. A row can ask heightForData() for the height without setting the model first.
 */
#include "blog/screens/SubBlogView.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/StringAt.h"
#include "toolkit/view/LabelSize.h"
#include "toolkit/view/MultiImageView.h"
#include "toolkit/view/ViewTap.h"

namespace {

// A list of Receiver pointers does not convert to a list of base pointers as a whole, so the
// iterator range converts it element by element.
ModelList asModels(const QList<Receiver::Ptr> &receivers)
{
    return ModelList(receivers.cbegin(), receivers.cend());
}

QVariantList asEntries(const QStringList &images)
{
    return QVariantList(images.cbegin(), images.cend());
}

} // namespace

// isEmpty() is true when either side is zero or less, so a frame with a width but no height also
// falls back to 300 by 60.
SubBlogView::SubBlogView(const QRectF &frame)
    : View(frame.isEmpty() ? QRectF(0, 0, 300, 60) : frame)
{
    // Read from the view, not from the argument: with the default empty argument the labels would
    // come out 16 points narrower than nothing.
    const double width = this->frame().width();
    setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f2f2f2")));
    m_lblBlogger = new Label(QRectF(8, 6, width - 16, 17));
    m_lblBlogger->setFont(Font::boldSystemFont(13));
    m_lblBlogger->setTextColor(AppColor::colorWithHexString(QStringLiteral("#6b84c2")));
    m_lblBlogger->setAutoresizingMask(FlexibleWidth);
    addSubview(m_lblBlogger);
    m_lblContent = new Label(QRectF(8, 26, width - 16, 17));
    m_lblContent->setFont(Font::systemFont(13));
    m_lblContent->setNumberOfLines(0);
    m_lblContent->setTextColor(AppColor::colorWithHexString(QStringLiteral("#3b3b3b")));
    // The texts follow the box's width: a row that narrows it wraps them inside it.
    m_lblContent->setAutoresizingMask(FlexibleWidth);
    addSubview(m_lblContent);
    // Starts without a size; layoutSubviews() gives it a frame once there are pictures.
    m_vImageContainer = new MultiImageView(QRectF(8, 43, 0, 0));
    addSubview(m_vImageContainer);
}

SubBlogView::~SubBlogView() = default;

void SubBlogView::awakeFromNib()
{
    View::awakeFromNib();
    m_dataLoaded = false;
    ViewTap::addTapGesWithTarget(this, this, [](GestureRecognizer *) {});
}

void SubBlogView::setSubBlogViewModel(const SubBlogViewModel::Ptr &model)
{
    m_subBlogViewModel = model;
    m_dataLoaded = false;
    setNeedsLayout();
}

// The model stays in place. No layout is requested here, as setSubBlogViewModel() does that for
// the next content.
void SubBlogView::prepareForReuse()
{
    m_vImageContainer->prepareForReuse();
    m_dataLoaded = false;
    m_block = nullptr;
}

// A null model empties the labels and the grid, so nothing of an earlier excerpt remains.
void SubBlogView::loadData()
{
    const SubBlogViewModel *model = m_subBlogViewModel.get();
    m_lblBlogger->setText(model ? QStringLiteral("@%1").arg(model->authorName) : QString());
    m_lblContent->setAttributedText(model ? StringAt::formatAtByReceivers(model->content, asModels(model->receivers))
                                          : AttributedString());
    m_vImageContainer->setImages(model ? asEntries(model->images) : QVariantList());
    m_dataLoaded = true;
}

void SubBlogView::layoutSubviews()
{
    View::layoutSubviews();
    // Passes after the first one stop here until a new model or a reuse clears the flag.
    if (m_dataLoaded)
        return;
    loadData();
    const QString text = m_subBlogViewModel ? m_subBlogViewModel->content : QString();
    QRectF content = m_lblContent->frame();
    // The width stays as the autoresizing left it, and the height alone is measured for the new
    // text.
    content.setHeight(LabelSize::sizeWithText(m_lblContent, text).height());
    m_lblContent->setFrame(content);
    const QVariantList images = m_vImageContainer->images();
    m_vImageContainer->setVisible(!images.isEmpty());
    if (!images.isEmpty()) {
        // The grid starts where the text ends: a text 40 high from y 26 puts it at y 66.
        m_vImageContainer->setFrame(QRectF(content.left(), content.bottom(), MultiImageView::sizeForContent(images).width(),
                                           MultiImageView::sizeForContent(images).height()));
        m_vImageContainer->setNeedsLayout();
    }
}

// Adds the text's top, its measured height, the grid and a 5-point bottom margin: a text 34 high
// gives 26 + 34 + 5 = 65 plus the grid. The text is measured with this view's own label, so the
// view should have its final width before the call.
float SubBlogView::heightForData(const SubBlogViewModel *model) const
{
    const QString text = model ? model->content : QString();
    const qsizetype pictures = model ? model->images.size() : 0;
    return float(m_lblContent->frame().top()) + float(LabelSize::sizeWithText(m_lblContent, text).height())
           + float(MultiImageView::sizeForContent(pictures).height()) + 5.0f;
}
