/*
 * Fills a new tile model in one step, moving the screen maker into it rather than copying it.
 */
#include "home/screens/CommonAppModel.h"

LUMORA_REGISTER_MODEL(CommonAppModel)

CommonAppModel::Ptr CommonAppModel::tile(const QString &title, const QString &icon, std::function<ViewController *()> make)
{
    auto model = create();
    model->title = title;
    model->icon = icon;
    model->createViewControllerBlock = std::move(make);
    return model;
}
