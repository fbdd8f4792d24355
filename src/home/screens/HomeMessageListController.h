#pragma once

#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/list/EasyTableViewController.h"

class Image;

// What the message lists share (the announcements, their search results, the system
// messages): one untitled section of rows whose heights follow their content, on the lists'
// grey, a pull-down that calls loadData and, for the paged ones, a load-more footer that calls
// loadMoreData, hidden until a page says there is more. Both stop spinning as soon as their
// load has started.
class HomeMessageListController : public EasyTableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HomeMessageListController)

public:
    ~HomeMessageListController() override;

    virtual void loadData() = 0;
    virtual void loadMoreData() {}

protected:
    explicit HomeMessageListController(bool paged, QObject *parent = nullptr);

    void setupParams() override;
    void setupCorvelModel() override;
    void viewDidLoad() override;

    // After the rows changed: the footer by `hasMore`, the table reloaded, and the hint over
    // an empty list.
    void showRows(bool hasMore, const Image &emptyImage, const QString &emptyText);

private:
    bool m_paged = false;
};
