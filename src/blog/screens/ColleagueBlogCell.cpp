/*
 * Extends the base post row with a picture grid and a shared question, stacked under the text in
 * that order. loadData fills both, layoutSubviews places them from the bottom of the text frame
 * once the base class has laid out, and heightForData works out the height for a model without
 * placing anything.
 */
#include "blog/screens/ColleagueBlogCell.h"

#include "blog/screens/BlogQuestionView.h"
#include "platform/ui/LinkLabel.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/view/MultiImageView.h"

namespace {

QVariantList imageEntries(const QStringList &images)
{
    return QVariantList(images.cbegin(), images.cend());
}

} // namespace

ColleagueBlogCell::ColleagueBlogCell(CellStyle style, const QString &reuseIdentifier)
    : BaseBlogCell(style, reuseIdentifier)
{
    // The size stays zero until layoutSubviews knows the pictures.
    m_vImageContainer = new MultiImageView(QRectF(lblContent()->frame().left(), lblContent()->frame().bottom(), 0, 0));
    rootView()->addSubview(m_vImageContainer);
}

ColleagueBlogCell::~ColleagueBlogCell() = default;

void ColleagueBlogCell::awakeFromNib()
{
    BaseBlogCell::awakeFromNib();
}

// Const because heightForData needs the view to measure with, hence the mutable member. It starts
// hidden, so measuring alone shows nothing; layoutSubviews reveals it.
BlogQuestionView *ColleagueBlogCell::vQuestion() const
{
    if (!m_vQuestion) {
        m_vQuestion = new BlogQuestionView(QRectF(lblContent()->frame().left(), 0, lblContent()->frame().width(), 80));
        TableView::awakeTree(m_vQuestion);
        m_vQuestion->setVisible(false);
        rootView()->addSubview(m_vQuestion);
    }
    return m_vQuestion;
}

void ColleagueBlogCell::prepareForReuse()
{
    BaseBlogCell::prepareForReuse();
    m_vImageContainer->prepareForReuse();
}

void ColleagueBlogCell::loadData()
{
    BaseBlogCell::loadData();
    const BlogCellModel::Ptr model = cellModel();
    m_vImageContainer->setImages(model ? imageEntries(model->images) : QVariantList());
    // The getter creates the view, so the other branch tests the field: a row without a question
    // must not build one just to empty it.
    if (model && model->questionModel)
        vQuestion()->setQuestion(model->questionModel);
    else if (m_vQuestion)
        m_vQuestion->setQuestion(nullptr);
}

void ColleagueBlogCell::layoutSubviews()
{
    BaseBlogCell::layoutSubviews();
    const BlogCellModel::Ptr model = cellModel();
    const QRectF text = lblContent()->frame();
    // Running bottom edge: with text ending at 100 and a grid 80 high, the question starts at 180;
    // without pictures it starts at 100.
    double y = text.bottom();
    if (!model || model->images.isEmpty()) {
        m_vImageContainer->setVisible(false);
    } else {
        const QSizeF grid = MultiImageView::sizeForContent(imageEntries(model->images));
        m_vImageContainer->setVisible(true);
        m_vImageContainer->setFrame(QRectF(QPointF(text.left(), y), grid));
        m_vImageContainer->setNeedsLayout();
        y += grid.height();
    }
    if (model && model->questionModel) {
        BlogQuestionView *question = vQuestion();
        question->setVisible(true);
        question->setFrame(QRectF(text.left(), y, question->frame().width(),
                                  double(question->heightForData(model->questionModel.get()))));
        question->setNeedsLayout();
    } else if (m_vQuestion) {
        m_vQuestion->setVisible(false);
    }
}

float ColleagueBlogCell::heightForData(const BlogCellModel &model) const
{
    float height = BaseBlogCell::heightForData(model);
    const float grid = float(MultiImageView::sizeForContent(model.images.size()).height());
    // A grid of no height counts as 10: a base height of 120 gives 130 without pictures and 200
    // with a grid 80 high.
    height += grid > 0 ? grid : 10.0f;
    if (model.questionModel)
        height += vQuestion()->heightForData(model.questionModel.get());
    return height;
}
