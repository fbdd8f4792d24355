/*
 * Builds a fixed page in code, a picture above one line of text, laid out for a width of 375.
 * loadView assembles the views and hands the root to setView; viewDidLoad then turns on the
 * automatic back item.
 */
#include "mine/screens/PrizeController.h"

#include "mine/screens/MineParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

PrizeController::PrizeController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("奖品"));
    setHidesBottomBarWhenPushed(true);
}

PrizeController::~PrizeController() = default;

void PrizeController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 603));
    root->setBackgroundColor(MineParts::tableBackground());
    auto *picture = new ImageView(QRectF(139, 180, 96, 96));
    picture->setImage(Image::named(QStringLiteral("icon_no_content")));
    // The picture spans 139 to 235, leaving 139 on the left and 140 on the right; two flexible
    // margins share any change in width, so it stays centred.
    picture->setAutoresizingMask(View::FlexibleLeftMargin | View::FlexibleRightMargin);
    Label *hint = MineParts::label(QRectF(0, 290, 375, 24), 17, QColor(0x3b, 0x3b, 0x3b, 102));
    hint->setTextAlignment(Qt::AlignCenter);
    hint->setAutoresizingMask(View::FlexibleWidth);
    hint->setText(QStringLiteral("暂时没有内容"));
    root->addSubview(picture);
    root->addSubview(hint);
    setView(root);
}

void PrizeController::viewDidLoad()
{
    ViewController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}
