#include "report/screens/BookRecommendListControllerViewController.h"

#include "platform/ui/View.h"

BookRecommendListControllerViewController::BookRecommendListControllerViewController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("好书推荐"));
}

BookRecommendListControllerViewController::~BookRecommendListControllerViewController() = default;

void BookRecommendListControllerViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    view()->setBackgroundColor(QColor(235, 235, 241));
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}
