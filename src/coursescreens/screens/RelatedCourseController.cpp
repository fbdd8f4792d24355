/*
 * Shows a fixed notice that there are no related courses; it loads no data.
 */
#include "coursescreens/screens/RelatedCourseController.h"

#include "platform/ui/Label.h"

RelatedCourseController::RelatedCourseController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("相关课程"));
}

// Builds the whole view by hand at 375 by 558; the label's flexible width keeps the centred notice
// in the middle when the root is resized.
void RelatedCourseController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 558));
    root->setBackgroundColor(Qt::white);
    auto *label = new Label(QRectF(0, 120, 375, 24));
    label->setAutoresizingMask(View::FlexibleWidth);
    label->setText(QStringLiteral("暂无相关课程"));
    label->setAccessibilityLabel(label->text());
    label->setTextAlignment(Qt::AlignCenter);
    root->addSubview(label);
    setView(root);
}
