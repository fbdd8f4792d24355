/*
 * Shows one scenario record: its text, folded when long, a button to unfold it, an optional
 * picture grid and the time. setModel fills the subviews and decides whether the button and the
 * grid are needed, keeping the answers in m_expendShown and m_gridHeight. arrange reads both,
 * stacks the visible parts from top to bottom and returns the total height, so layout and height
 * measurement share the same sums. Taps on the button and the pictures go to the delegate.
 */
#include "exam/screens/ScenarioListCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/DateFormat.h"
#include "toolkit/view/MultiImageView.h"

#include <QPointer>

namespace {

constexpr double scenarioCellTop = 10;
constexpr double scenarioCellBottom = 10;
// The button's share of the height: 2 above it, its own 24 and 2 below.
constexpr double scenarioExpendHeight = 28;
constexpr double scenarioTimeHeight = 18;
// Where the time sits under the text when there is no grid.
constexpr double scenarioTimeGap = 6;

// The grid takes a variant list, so each address is wrapped on its own, in the same order.
QVariantList scenarioImageEntries(const QStringList &images)
{
    QVariantList entries;
    for (const QString &address : images)
        entries.append(address);
    return entries;
}

} // namespace

ScenarioListCell::ScenarioListCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    View *content = contentView();
    m_lblContent = new Label(QRectF(margin, scenarioCellTop, defaultWidth - 2 * margin, 0));
    m_lblContent->setFont(Font::systemFont(15));
    m_lblContent->setTextColor(AppColor::colorWithHexString(QStringLiteral("#282828")));
    m_lblContent->setLineBreakMode(Label::LineBreakMode::CharWrap);
    content->addSubview(m_lblContent);
    m_btnExpend = new Button(QRectF(margin, 0, 44, 24));
    m_btnExpend->setTitle(QStringLiteral("全文"));
    m_btnExpend->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#208653")));
    m_btnExpend->setHidden(true);
    m_btnExpend->addTarget(this, Control::TouchUpInside, [this](Control *) { expend(); });
    content->addSubview(m_btnExpend);
    m_ivImage = new MultiImageView(QRectF(margin - 10, 0, 255, 0));
    m_ivImage->setHidden(true);
    content->addSubview(m_ivImage);
    m_lblTime = new Label(QRectF(margin, 0, defaultWidth - 2 * margin, scenarioTimeHeight));
    m_lblTime->setFont(Font::systemFont(12));
    m_lblTime->setTextColor(AppColor::colorWithHexString(QStringLiteral("#999999")));
    content->addSubview(m_lblTime);
}

ScenarioListCell::~ScenarioListCell() = default;

void ScenarioListCell::setModel(const ScenarioListCellModel::Ptr &model)
{
    m_model = model;
    const QString text = model ? model->content : QString();
    m_lblContent->setText(text);
    m_lblTime->setText(model && model->publishTime.isValid()
                           ? DateFormat::stringWithFormat(model->publishTime, QStringLiteral("HH:mm"))
                           : QString());
    // A cell that has not been laid out yet has no width, so the default one stands in; the clamp
    // keeps very narrow cells from giving a negative width.
    const double width = std::max(0.0, (bounds().width() > 0 ? bounds().width() : defaultWidth) - 2 * margin);
    if (model && model->extended) {
        m_expendShown = false;
        m_lblContent->setNumberOfLines(0);
    } else {
        m_lblContent->setNumberOfLines(foldedLines);
        const double folded = m_lblContent->sizeThatFits(QSizeF(width, 0)).height();
        // Measures the text with practically no height limit. The button shows only if folding
        // hides something: 54 folded against 90 whole shows it, while 36 against 36, or an empty
        // text with 0, does not.
        const double whole =
            Label::sizeWithFont(text, m_lblContent->font(), QSizeF(width, 100000), Label::LineBreakMode::CharWrap).height();
        m_expendShown = !(folded <= 0 || folded >= whole);
    }
    m_btnExpend->setHidden(!m_expendShown);

    const QStringList images = model ? model->images : QStringList();
    if (!images.isEmpty()) {
        const QVariantList entries = scenarioImageEntries(images);
        m_ivImage->setHidden(false);
        m_ivImage->setImages(entries);
        m_gridHeight = MultiImageView::sizeForContent(entries).height();
        QPointer<ScenarioListCell> self(this);
        // The images are read from the model at the time of the tap, so the delegate gets those of
        // the record shown then.
        m_ivImage->setTapImageBlock([self](MultiImageView *, ImageView *, int index) {
            if (!self || !self->m_model)
                return;
            if (ScenarioListCellDelegate *target = self->delegate())
                target->scenarioListCell(self, self->m_model->images, index);
        });
    } else {
        m_ivImage->setHidden(true);
        // A reused cell may still hold the previous record's pictures. The reset height makes
        // arrange leave the grid out.
        m_ivImage->setImages({});
        m_gridHeight.reset();
    }
    arrange(bounds().width() > 0 ? bounds().width() : defaultWidth);
}

void ScenarioListCell::expend()
{
    if (!m_model)
        return;
    // The flag is kept in the model, not the cell, so the text stays unfolded when the same model
    // is set again. This cell's line limit and button change only with that next setModel.
    m_model->extended = true;
    if (ScenarioListCellDelegate *target = delegate())
        target->expendContentInScenarioListCell(this);
}

double ScenarioListCell::heightForWidth(double width)
{
    // Whether the text needs folding depends on the width, so a new width means setting the model
    // again before measuring.
    if (bounds().width() != width) {
        setFrame(QRectF(frame().topLeft(), QSizeF(width, frame().height())));
        setModel(m_model);
    }
    return arrange(width);
}

// Each part moves y down by its own height. A text 36 high without button or grid gives 10 + 36 +
// 6 + 18 + 10 = 80; with the button it is 108.
double ScenarioListCell::arrange(double width)
{
    const double textWidth = std::max(0.0, width - 2 * margin);
    double y = scenarioCellTop;
    const double textHeight = m_lblContent->text().isEmpty() ? 0 : m_lblContent->sizeThatFits(QSizeF(textWidth, 0)).height();
    m_lblContent->setFrame(QRectF(margin, y, textWidth, textHeight));
    y += textHeight;
    if (m_expendShown) {
        m_btnExpend->setFrame(QRectF(margin, y + 2, 44, 24));
        y += scenarioExpendHeight;
    }
    if (m_gridHeight) {
        // The frame takes its width from the pictures now in the grid, while the height was stored
        // by setModel.
        const QSizeF grid = MultiImageView::sizeForContent(m_ivImage->images());
        m_ivImage->setFrame(QRectF(margin - 10, y, grid.width(), *m_gridHeight));
        y += *m_gridHeight;
    } else {
        y += scenarioTimeGap;
    }
    m_lblTime->setFrame(QRectF(margin, y, textWidth, scenarioTimeHeight));
    y += scenarioTimeHeight + scenarioCellBottom;
    return y;
}

void ScenarioListCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    // The height returned is not needed here; only the frames are.
    arrange(bounds().width());
}

void ScenarioListCell::prepareForReuse()
{
    TableViewCell::prepareForReuse();
    m_ivImage->prepareForReuse();
}
