/*
 * Shows and removes a table's hints for missing data, and wraps its row updates and scrolling.
 * Background hints go through showHint, which remembers the separator style and hides the lines,
 * and rowsPresent, which undoes that; their state is kept with the table in SideStorage, as there
 * is no object here to hold it. The show calls ask the table for its row count, so call them once
 * it knows its new data. The footer hint uses the table's footer view instead and leaves the
 * separators alone.
 */
#include "toolkit/list/TableViewHelper.h"

#include "platform/ui/SideStorage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Delayed.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Xib.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "toolkit/color/AppColor.h"

#include <QPointer>

namespace {

const QString rawSeparatorKey = QStringLiteral("rawSeparatorStyle");
// Set while a hint has put the separators away; cleared when rows bring them back.
const QString hintShownKey = QStringLiteral("TableViewHelper.noDataHintShown");
const QString defaultMessage = QStringLiteral("暂无数据");
constexpr double scrollDelay = 0.25;

// Only a null string takes the default text. An empty string that is not null is kept, so a caller
// can show a picture without words.
QString messageOrDefault(const QString &message)
{
    return message.isNull() ? defaultMessage : message;
}

bool sectionIsEmpty(TableView *tableView, int section)
{
    return tableView->numberOfRows(section) <= 0;
}

void rowsPresent(TableView *tableView)
{
    tableView->setBackgroundView(nullptr);
    const int raw = TableViewHelper::rawSeparatorStyle(tableView);
    // 0 is also the answer when no style was ever stored, so the separators are then left as they
    // stand.
    if (raw != 0)
        tableView->setSeparatorStyle(TableView::SeparatorStyle(raw));
    // With the mark gone, the next hint reads the separator style afresh and picks up a change
    // made in between.
    SideStorage::remove(tableView, hintShownKey);
}

void showHint(TableView *tableView, View *hint)
{
    // Only the first of several hints in a row saves the style. A second one would find the None
    // set below, and saving that would lose the style to bring back.
    if (!SideStorage::contains(tableView, hintShownKey)) {
        TableViewHelper::setRawSeparatorStyle(tableView, int(tableView->separatorStyle()));
        SideStorage::setValue(tableView, hintShownKey, true);
    }
    tableView->setBackgroundView(hint);
    tableView->setSeparatorStyle(TableView::SeparatorStyle::None);
}

Label *hintLabel(const QRectF &frame, const QString &text, const QColor &color)
{
    auto *label = new Label(frame);
    label->setBackgroundColor(Qt::transparent);
    label->setTextAlignment(Qt::AlignHCenter);
    label->setFont(Font::systemFont(17));
    label->setTextColor(color);
    label->setNumberOfLines(0);
    label->setText(text);
    return label;
}

QColor imageHintTextColor()
{
    QColor color = AppColor::colorWithHexString(QStringLiteral("#3b3b3b"));
    color.setAlphaF(0.4f);
    return color;
}

// Goes by the last section alone: sections of 5 and 3 rows scroll to (1,2), while an empty last
// section means no scrolling, even if earlier ones have rows. The counts come from the data
// source, not from the table.
void scrollToLastRow(TableView *tableView, bool animated)
{
    TableViewDataSource *source = tableView->dataSource();
    if (!source)
        return;
    const int sections = source->numberOfSections(tableView);
    if (sections <= 0)
        return;
    const int rows = source->numberOfRows(tableView, sections - 1);
    if (rows <= 0)
        return;
    tableView->scrollToRow(IndexPath{sections - 1, rows - 1}, TableView::ScrollPosition::Bottom, animated);
}

} // namespace

namespace TableViewHelper {

void scrollsToBottom(TableView *tableView)
{
    if (!tableView)
        return;
    // The table may be deleted before the delay is over; the guarded pointer is then null and
    // nothing is scrolled.
    const QPointer<TableView> table(tableView);
    Delayed::performAfter(tableView, scrollDelay, [table] {
        if (table)
            scrollToLastRow(table, false);
    });
}

void scrollsToBottomAnimate(TableView *tableView, bool animated)
{
    if (tableView)
        scrollToLastRow(tableView, animated);
}

void reloadRows(TableView *tableView, const QList<IndexPath> &indexPaths)
{
    if (tableView)
        tableView->reloadRows(indexPaths, TableView::RowAnimation::None);
}

void insertRows(TableView *tableView, const QList<IndexPath> &indexPaths)
{
    if (tableView)
        tableView->insertRows(indexPaths, TableView::RowAnimation::Fade);
}

void deleteRows(TableView *tableView, const QList<IndexPath> &indexPaths)
{
    if (!tableView)
        return;
    tableView->deleteRows(indexPaths, TableView::RowAnimation::Fade);
    // The scroll comes after the delay and uses the row counts that hold by then.
    scrollsToBottom(tableView);
}

void reloadIndexPathIfNeed(TableView *tableView, const IndexPath &indexPath)
{
    // A row for which the table has no cell at the moment is left out.
    if (tableView && tableView->cellForRow(indexPath))
        reloadRows(tableView, {indexPath});
}

void registerNibNamed(TableView *tableView, const QString &name, TableView::NibFactory builtInCode)
{
    if (!tableView)
        return;
    // A layout file of that name wins; the built-in factory is used only when there is none.
    if (!Xib::contains(name)) {
        tableView->registerNib(std::move(builtInCode), name);
        return;
    }
    tableView->registerNib(
        [name]() -> TableViewCell * {
            View *view = Xib::viewFromXib(name);
            auto *cell = qobject_cast<TableViewCell *>(view);
            // A view that is not a table cell is deleted here, because the null answer leaves
            // nobody holding it.
            if (!cell)
                delete view;
            return cell;
        },
        name);
}

void showIfNoDataWithMsg(TableView *tableView, const QString &message)
{
    showIfNoDataWithMsg(tableView, message, 0);
}

void showIfNoDataWithMsg(TableView *tableView, const QString &message, int section)
{
    if (!tableView)
        return;
    // Calling this after every load is enough to keep the hint right: rows take it down, no rows
    // put it up.
    if (!sectionIsEmpty(tableView, section)) {
        rowsPresent(tableView);
        return;
    }
    // The table stretches its background view over itself, so the text stands in the middle.
    showHint(tableView, hintLabel(QRectF(0, 0, 320, 48), messageOrDefault(message), QColor(127, 127, 127)));
}

void showIfNoDataWithImage(TableView *tableView, const Image &image, const QString &message)
{
    // Without a picture the text-only hint is used, so no gap is left above the words.
    if (image.isNull())
        showIfNoDataWithMsg(tableView, message, 0);
    else
        showIfNoDataWithImage(tableView, image, message, 0);
}

void showIfNoDataWithImage(TableView *tableView, const Image &image, const QString &message, int section)
{
    if (!tableView)
        return;
    if (!sectionIsEmpty(tableView, section)) {
        rowsPresent(tableView);
        return;
    }
    const QSizeF table = tableView->bounds().size();
    const QSizeF size = image.size();
    constexpr double labelHeight = 60;
    // Picture, a gap of 10 and the label are centred as one block. In a table 400 high, a picture
    // 100 high gives (400 - 100 - 60 - 10) / 2 = 115: the picture spans 115 to 215 and the label
    // 225 to 285, with 115 left below.
    const double top = (table.height() - size.height() - labelHeight - 10) / 2;
    auto *container = new View(QRectF(QPointF(), table));
    container->setBackgroundColor(Qt::transparent);
    auto *picture = new ImageView(QRectF((table.width() - size.width()) / 2, top, size.width(), size.height()));
    picture->setImage(image);
    container->addSubview(picture);
    container->addSubview(hintLabel(QRectF(0, top + size.height() + 10, table.width(), labelHeight),
                                    messageOrDefault(message), imageHintTextColor()));
    showHint(tableView, container);
}

void showNoDataFooterViewWithImage(TableView *tableView, const Image &image, const QString &message, int section)
{
    if (!tableView)
        return;
    if (!sectionIsEmpty(tableView, section)) {
        // Rows in the section take away whatever footer the table has at that moment.
        tableView->setTableFooterView(nullptr);
        return;
    }
    const double width = tableView->bounds().width();
    const QSizeF size = image.size();
    // The 90 are 20 above the picture, 60 for the label and 10 below. A picture 100 high stands
    // from 20 to 120, the label from 120 to 180, and the footer is 190 high.
    auto *footer = new View(QRectF(0, 0, 320, size.height() + 90));
    footer->setBackgroundColor(Qt::transparent);
    auto *picture = new ImageView(QRectF((width - size.width()) / 2, 20, size.width(), size.height()));
    picture->setImage(image);
    footer->addSubview(picture);
    footer->addSubview(hintLabel(QRectF(0, size.height() + 20, width, 60), messageOrDefault(message),
                                 imageHintTextColor()));
    tableView->setTableFooterView(footer);
}

void showIfNoDataWithView(TableView *tableView, View *view)
{
    if (!tableView || !view)
        return;
    if (!sectionIsEmpty(tableView, 0)) {
        rowsPresent(tableView);
        return;
    }
    const QSizeF table = tableView->bounds().size();
    const QSizeF size = view->frame().size();
    auto *container = new View(QRectF(QPointF(), table));
    container->setBackgroundColor(Qt::transparent);
    // The view keeps its size and is only centred: 300 by 102 in a table of 320 by 480 goes to
    // (10,189). A view larger than the table gets a negative origin and sticks out evenly on both
    // sides.
    view->setFrame(QRectF((table.width() - size.width()) / 2, (table.height() - size.height()) / 2, size.width(),
                          size.height()));
    container->addSubview(view);
    showHint(tableView, container);
}

void showLoadFailure(TableView *tableView, const QString &message, std::function<void()> retry)
{
    if (!tableView)
        return;
    constexpr double width = 300;
    constexpr double labelHeight = 48;
    // The button starts 10 below the label and is 36 high, so it ends at 94 of the 102 and leaves
    // 8 beneath.
    auto *hint = new View(QRectF(0, 0, width, labelHeight + 54));
    hint->setBackgroundColor(Qt::transparent);
    // A message of blanks alone counts as missing; any other is shown as given, not trimmed.
    const QString said = message.trimmed().isEmpty() ? QStringLiteral("加载失败") : message;
    Label *label = hintLabel(QRectF(0, 0, width, labelHeight), said, QColor(127, 127, 127));
    label->setAccessibilityLabel(said);
    hint->addSubview(label);
    auto *button = new Button(QRectF((width - 110) / 2, labelHeight + 10, 110, 36));
    button->setTitle(QStringLiteral("重新加载"));
    button->setAccessibilityLabel(QStringLiteral("重新加载"));
    button->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    button->titleLabel()->setFont(Font::systemFont(15));
    button->setBorderColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    button->setBorderWidth(1);
    button->setCornerRadius(4);
    // The block keeps its own copy of retry, since the press comes after this call has returned.
    // With an empty retry the button does nothing.
    button->addTarget(button, Control::TouchUpInside, [retry](Control *) {
        if (retry)
            retry();
    });
    hint->addSubview(button);
    // Going this way, the failure appears only while section 0 has no rows; a failed refresh
    // leaves the rows already shown in place.
    showIfNoDataWithView(tableView, hint);
}

// Takes away the two views only. The separator style and the hint mark stay as they are until a
// later call finds rows.
void resetNoDataHint(TableView *tableView)
{
    if (!tableView)
        return;
    tableView->setBackgroundView(nullptr);
    tableView->setTableFooterView(nullptr);
}

int rawSeparatorStyle(const TableView *tableView)
{
    if (const int *style = SideStorage::find<int>(tableView, rawSeparatorKey))
        return *style;
    // 0 stands for nothing stored, which rowsPresent takes as a sign to leave the separators
    // alone.
    return 0;
}

// A style set here while a hint is up is the one that comes back with the rows, because later
// hints do not save over it.
void setRawSeparatorStyle(TableView *tableView, int style)
{
    if (tableView)
        SideStorage::setValue(tableView, rawSeparatorKey, style);
}

} // namespace TableViewHelper
