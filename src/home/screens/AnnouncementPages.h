#pragma once

#include <QtGlobal>

class BarButtonItem;
class ViewController;

// What the announcement screens share: the search button of the list and of its tab
// container, and the pages their rows open.
namespace AnnouncementPages {

// The search button (pictures "搜索_off" and "搜索_on") that pushes the search page from
// the screen's stack.
BarButtonItem *searchBarItem(ViewController *from);
void pushSearch(ViewController *from);
// A new announcement page for the announcement's number, and pushing it (bottom bar hidden).
ViewController *detailPage(qint64 announcementId);
void pushDetail(ViewController *from, qint64 announcementId);

} // namespace AnnouncementPages
