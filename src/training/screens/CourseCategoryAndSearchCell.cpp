/*
 * Lays out a white band with two half-width buttons and a divider, and passes each tap on to a
 * callback held by the cell. The constructor builds the views and connects the buttons to
 * actionCategory and actionSearch. Those look at the callbacks only when a tap arrives, so they
 * can be set or changed after the cell is made.
 */
#include "training/screens/CourseCategoryAndSearchCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "training/screens/TrainingCellParts.h"

namespace {

// Makes one half of the row, with the title doubling as the accessibility label. The caller still
// has to set its resizing and add it to a view.
Button *categoryRowButton(const QRectF &frame, const QString &title, const QString &picture)
{
    auto *button = new Button(frame);
    button->setTitle(title);
    button->setTitleColor(QColor(0x33, 0x33, 0x33));
    button->titleLabel()->setFont(Font::systemFont(15));
    button->setImage(Image::named(picture));
    button->setTitleEdgeInsets(QMarginsF(8, 0, 0, 0));
    button->setAccessibilityLabel(title);
    return button;
}

} // namespace

CourseCategoryAndSearchCell::CourseCategoryAndSearchCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(QColor(235, 235, 241));
    // The white part is 72 - 8 = 64 high, which leaves a strip of the cell's grey, 8 high, as a
    // gap to the next row.
    View *background = TrainingCellParts::whiteBackground(QRectF(0, 0, 375, rowHeight - 8));
    const double half = 375 / 2.0;
    m_btnCategory = categoryRowButton(QRectF(0, 0, half, rowHeight - 8), QStringLiteral("课程分类"),
                                      QStringLiteral("icon_course_category"));
    m_btnSearch = categoryRowButton(QRectF(half, 0, half, rowHeight - 8), QStringLiteral("课程搜索"),
                                    QStringLiteral("icon_course_search"));
    // Both halves stretch with the row; this one also has a flexible left margin, so its start can
    // move along with the middle.
    m_btnSearch->setAutoresizingMask(View::FlexibleLeftMargin | View::FlexibleWidth);
    m_btnCategory->setAutoresizingMask(View::FlexibleWidth);
    // Centred on the middle at 187.5: x = 187 with a width of 1. Its height is 72 - 8 - 32 = 32,
    // so 16 stay free above and below it in the white part.
    auto *divider = new View(QRectF(half - 0.5, 16, 1, rowHeight - 8 - 32));
    divider->setBackgroundColor(QColor(0xdd, 0xdd, 0xdd));
    divider->setAutoresizingMask(View::FlexibleLeftMargin | View::FlexibleRightMargin);
    background->addSubview(m_btnCategory);
    background->addSubview(m_btnSearch);
    background->addSubview(divider);
    contentView()->addSubview(background);
    m_btnCategory->addTarget(this, Control::TouchUpInside, [this](Control *) { actionCategory(); });
    m_btnSearch->addTarget(this, Control::TouchUpInside, [this](Control *) { actionSearch(); });
}

CourseCategoryAndSearchCell::~CourseCategoryAndSearchCell() = default;

void CourseCategoryAndSearchCell::actionCategory()
{
    if (onFindByCategory) {
        // Runs a copy, so the function stays alive even if it replaces onFindByCategory or deletes
        // the cell; nothing here touches the cell after the call.
        const auto block = onFindByCategory;
        block();
    }
}

void CourseCategoryAndSearchCell::actionSearch()
{
    if (onSearch) {
        // Copied before the call for the same reason as in actionCategory.
        const auto block = onSearch;
        block();
    }
}
