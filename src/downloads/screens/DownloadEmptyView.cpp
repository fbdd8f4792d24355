/*
 * Builds the placeholder for an empty list and puts it into or takes it out of a table according
 * to the row count of section 0.
 */
#include "downloads/screens/DownloadEmptyView.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/TableViewHelper.h"

namespace DownloadEmptyView {

View *make(const char *message)
{
    auto *view = new View(QRectF(0, 0, 240, 170));
    view->setBackgroundColor(Qt::transparent);
    auto *picture = new ImageView(QRectF(60, 0, 120, 120));
    picture->setImage(Image::named(QStringLiteral("no_download")));
    view->addSubview(picture);
    auto *label = new Label(QRectF(0, 130, 240, 30));
    // The message is read as UTF-8, so callers must pass text in that encoding.
    label->setText(QString::fromUtf8(message));
    label->setTextAlignment(Qt::AlignCenter);
    label->setTextColor(QColor(0x99, 0x99, 0x99));
    view->addSubview(label);
    return view;
}

void show(TableView *tableView, View *emptyView)
{
    if (!tableView || !emptyView)
        return;
    // The view has to leave the table before the helper runs; a view that has no superview needs
    // no removal.
    if (tableView->numberOfRows(0) > 0 && emptyView->superview())
        emptyView->removeFromSuperview();
    TableViewHelper::showIfNoDataWithView(tableView, emptyView);
}

} // namespace DownloadEmptyView
