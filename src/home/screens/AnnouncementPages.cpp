/*
 * Creates the search and detail pages and hands them to TaskPages with the screen they are opened
 * from, so the announcement screens need not know how either page is set up.
 */
#include "home/screens/AnnouncementPages.h"

#include "exam/screens/AnnouncementDetailController.h"
#include "home/screens/AnnouncementSearchController.h"
#include "home/screens/TaskPages.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/ui/Image.h"
#include "toolkit/view/BarButtonItemImage.h"

#include <QPointer>

namespace AnnouncementPages {

BarButtonItem *searchBarItem(ViewController *from)
{
    // The button's handler may run after the screen is deleted; the weak pointer then makes the
    // tap do nothing.
    const QPointer<ViewController> screen(from);
    BarButtonItem *search = BarButtonItemImage::barItemWithImage(
        Image::named(QStringLiteral("搜索_off")), Image::named(QStringLiteral("搜索_on")), from, [screen](Control *) {
            if (screen)
                pushSearch(screen);
        });
    search->customView()->setAccessibilityLabel(QStringLiteral("搜索"));
    return search;
}

void pushSearch(ViewController *from)
{
    TaskPages::push(from, AnnouncementSearchController::loadFromSB(), true);
}

ViewController *detailPage(qint64 announcementId)
{
    auto *detail = new AnnouncementDetailController;
    // The number is set before the page is returned, so it is in place by the time a caller pushes
    // the page.
    detail->setAnnouncement_id(announcementId);
    return detail;
}

void pushDetail(ViewController *from, qint64 announcementId)
{
    TaskPages::push(from, detailPage(announcementId), true);
}

} // namespace AnnouncementPages
