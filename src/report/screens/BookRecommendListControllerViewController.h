#pragma once

#include "platform/controllers/ViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

// "好书推荐", the book recommendations by category; so far its titled page, which the book
// recommendations fill.
class BookRecommendListControllerViewController : public ViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BookRecommendListControllerViewController)

public:
    explicit BookRecommendListControllerViewController(QObject *parent = nullptr);
    ~BookRecommendListControllerViewController() override;

    static BookRecommendListControllerViewController *loadFromSB()
    {
        return new BookRecommendListControllerViewController;
    }

protected:
    void viewDidLoad() override;
};
