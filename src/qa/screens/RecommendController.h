#pragma once

#include "toolkit/container/KvTabBarController.h"

class RecommendTableViewController;

// "热门推荐": the hot lists of the last 24 hours, this week and this month under three
// tabs. All three load as soon as the screen opens.
class RecommendController : public KvTabBarController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecommendController)

public:
    explicit RecommendController(QObject *parent = nullptr);
    ~RecommendController() override;

    QList<RecommendTableViewController *> lists() const;

protected:
    void viewDidLoad() override;
};
