/*
 * Builds a fixed panel, 375 wide and kHeight high, with a caption above a large total that reads 0
 * until someone sets it. The total label is created in loadView(), so lblTotal() is null before
 * the view is first asked for; MyCreditController places the view in its table before it loads the
 * credits.
 */
#include "report/screens/MyCreditHeaderController.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

MyCreditHeaderController::MyCreditHeaderController(QObject *parent)
    : ViewController(parent)
{
}

MyCreditHeaderController::~MyCreditHeaderController() = default;

void MyCreditHeaderController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, kHeight));
    root->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#2f80ed")));
    auto *caption = new Label(QRectF(0, 16, 375, 20));
    caption->setText(QStringLiteral("我的学分"));
    caption->setFont(Font::systemFont(14));
    caption->setTextColor(QColor(Qt::white));
    caption->setTextAlignment(Qt::AlignCenter);
    m_lblTotal = new Label(QRectF(0, 40, 375, 50));
    m_lblTotal->setText(QStringLiteral("0"));
    m_lblTotal->setFont(Font::boldSystemFont(40));
    m_lblTotal->setTextColor(QColor(Qt::white));
    m_lblTotal->setTextAlignment(Qt::AlignCenter);
    root->addSubview(caption);
    root->addSubview(m_lblTotal);
    setView(root);
}
